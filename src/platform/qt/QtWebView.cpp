#include "platform/qt/QtWebView.h"

#include <cctype>
#include <cmath>

#include <QBuffer>
#include <QMimeDatabase>
#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <QWidget>

#include "platform/Drives.h"
#include "platform/qt/QtText.h"

namespace lumora {

namespace {

// A drive letter's scheme: "c" of "c:\church\dove.gif".
bool IsDriveScheme(const QString& scheme) {
  return scheme.size() == 1 && scheme.front() >= 'a' && scheme.front() <= 'z';
}

// Serves "c:\church\dove.gif" and its kin from the drive map: the file's
// bytes with the type its extension gives, or not found.
class DriveSchemeHandler : public QWebEngineUrlSchemeHandler {
 public:
  DriveSchemeHandler(const Drives& drives, QObject* parent)
      : QWebEngineUrlSchemeHandler(parent), drives_(drives) {}

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    // The page's text, undone of the engine's escapes: "c:\church\my dove.gif".
    const std::string path =
        FromQ(QUrl::fromPercentEncoding(job->requestUrl().toEncoded(QUrl::RemoveFragment)));
    std::string bytes;
    if (!drives_.IsFile(path) || !drives_.ReadFile(path, bytes)) {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    auto* body = new QBuffer(job);
    body->setData(QByteArray::fromStdString(bytes));
    const QString type =
        QMimeDatabase().mimeTypeForFile(ToQ(path), QMimeDatabase::MatchExtension).name();
    job->reply(type.toUtf8(), body);
  }

 private:
  const Drives& drives_;
};

// The handler serves every view of the program's profile; it is installed
// with the first view and lives as long as the profile.
void InstallDriveSchemes(const Drives& drives) {
  QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
  if (QWebEngineUrlScheme::schemeByName("c").name().isEmpty()) return;  // not registered
  if (profile->urlSchemeHandler("c")) return;
  auto* handler = new DriveSchemeHandler(drives, profile);
  for (char letter = 'a'; letter <= 'z'; ++letter)
    profile->installUrlSchemeHandler(QByteArray(1, letter), handler);
}

}  // namespace

// Blocks every request that is not for a local file (on a drive of the
// program or of the host) or an empty page while the view is offline.
class OfflineInterceptor : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  bool offline = false;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (!offline) return;
    const QString scheme = info.requestUrl().scheme().toLower();
    if (scheme != "file" && scheme != "about" && scheme != "data" && scheme != "qrc" &&
        !IsDriveScheme(scheme)) {
      info.block(true);
    }
  }
};

void QtWebView::RegisterDriveSchemes() {
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    QWebEngineUrlScheme scheme(QByteArray(1, letter));
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local files: pages from other local files may use them, pages from
    // the network may not.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
  }
}

namespace {

// "http://x", "about:blank": a scheme of two or more letters before the colon
// (a Windows path has one, its drive letter).
bool HasScheme(const std::string& path) {
  const size_t colon = path.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  for (size_t i = 0; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(path[i]);
    if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.')) return false;
  }
  return std::isalpha(static_cast<unsigned char>(path[0])) != 0;
}

}  // namespace

QtWebView::QtWebView(QWidget* parent, const Drives& drives) : parent_(parent), drives_(drives) {}

QtWebView::~QtWebView() { delete view_.data(); }

QWebEngineView* QtWebView::EnsureView() {
  if (view_) return view_;
  InstallDriveSchemes(drives_);
  view_ = new QWebEngineView(parent_);
  interceptor_ = new OfflineInterceptor(view_);
  interceptor_->offline = offline_;
  view_->page()->setUrlRequestInterceptor(interceptor_);
  ApplyGeometry();
  view_->setVisible(visible_);
  return view_;
}

void QtWebView::Navigate(const std::string& path) {
  if (path.empty()) {
    // An empty page: nothing to do while there is no view.
    if (view_) view_->setUrl(QUrl("about:blank"));
    return;
  }
  QUrl url;
  if (HasScheme(path)) {
    url = QUrl(ToQ(path));
  } else if (const auto host = drives_.Resolve(drives_.FullPath(path))) {
    url = QUrl::fromLocalFile(QString::fromStdString(host->string()));
  } else {
    // A path on no drive: the view shows what it shows for a missing file.
    url = QUrl::fromLocalFile(ToQ(path));
  }
  EnsureView()->setUrl(url);
}

void QtWebView::SetVisible(bool visible) {
  visible_ = visible;
  if (visible) EnsureView();
  if (view_) view_->setVisible(visible);
}

void QtWebView::Place(int left, int top, int width, int height) {
  twips_ = QRect(left, top, width, height);
  placed_ = true;
  ApplyGeometry();
}

void QtWebView::SetTwipsPerPixel(double twipsPerPixel) {
  if (twipsPerPixel > 0) twipsPerPixel_ = twipsPerPixel;
  ApplyGeometry();
}

void QtWebView::ApplyGeometry() {
  if (!view_ || !placed_) return;
  auto px = [this](int twips) { return static_cast<int>(std::lround(twips / twipsPerPixel_)); };
  view_->setGeometry(px(twips_.x()), px(twips_.y()), px(twips_.width()), px(twips_.height()));
}

void QtWebView::SetFocus() {
  if (view_) view_->setFocus();
}

void QtWebView::SetOffline(bool offline) {
  offline_ = offline;
  if (view_ && interceptor_) interceptor_->offline = offline;  // it lives as long as the view
}

}  // namespace lumora

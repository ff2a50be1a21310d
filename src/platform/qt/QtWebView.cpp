#include "platform/qt/QtWebView.h"

#include <cctype>
#include <cmath>

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>
#include <QWidget>

#include "platform/Drives.h"
#include "platform/qt/QtText.h"

namespace lumora {

// Blocks every request that is not for a local file or an empty page while
// the view is offline.
class OfflineInterceptor : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  bool offline = false;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    if (!offline) return;
    const QString scheme = info.requestUrl().scheme().toLower();
    if (scheme != "file" && scheme != "about" && scheme != "data" && scheme != "qrc") {
      info.block(true);
    }
  }
};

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

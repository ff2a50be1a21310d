#pragma once

#include <string>

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "platform/WebView.h"

class QWebEngineView;

namespace lumora {

class Drives;
class OfflineInterceptor;

// An HTML view inside a screen, on QWebEngineView. The view (and with it the
// browser engine) is made the first time a page is shown or the view is made
// visible; until then navigating to "" and hiding, placing or focusing cost
// nothing, so a program that never shows a web page never starts the engine.
class QtWebView : public WebView {
 public:
  // Pages name their pictures and sounds by Windows paths
  // (<IMG SRC="c:\church\dove.gif">), which the views serve from the drive
  // map: each drive letter is a scheme of its own. The schemes must be known
  // before the application object is made; views made without them show
  // such pictures as missing.
  static void RegisterDriveSchemes();

  QtWebView(QWidget* parent, const Drives& drives);
  ~QtWebView() override;
  QtWebView(const QtWebView&) = delete;
  QtWebView& operator=(const QtWebView&) = delete;

  // A Windows path of a local file, an address with a scheme ("http://..."),
  // or "" for an empty page.
  void Navigate(const std::string& path) override;
  void SetVisible(bool visible) override;
  bool Visible() const override { return visible_; }
  void Place(int left, int top, int width, int height) override;
  void SetFocus() override;
  // Offline, only local files (and empty pages) load; other requests are blocked.
  void SetOffline(bool offline) override;

  // Twips per pixel of the parent (15 unless the screen maps twips otherwise).
  void SetTwipsPerPixel(double twipsPerPixel);
  // The view, once made; nullptr before.
  QWebEngineView* View() const { return view_; }

 private:
  QWebEngineView* EnsureView();
  void ApplyGeometry();

  QPointer<QWidget> parent_;
  const Drives& drives_;
  QPointer<QWebEngineView> view_;
  OfflineInterceptor* interceptor_ = nullptr;  // owned by the view
  bool visible_ = false;
  bool offline_ = false;
  bool placed_ = false;
  QRect twips_;
  double twipsPerPixel_ = 15;
};

}  // namespace lumora

#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "platform/WebView.h"

namespace lumora {

struct Program;
class QtWebView;
class SSPanel;

// The web page screen: the web page builder's full-screen preview. A
// borderless black window whose web view (WebBrowser1) covers the screen edge
// to edge, with a close strip (SSPanel3) along the bottom edge. Moving the
// mouse over the strip shows the pointer; a click on the strip or the window
// (or Escape) empties the view, hides the window and shows the editor again.
class Form7 : public QWidget {
  Q_OBJECT

 public:
  // `editor` is the screen that comes back. `webView` replaces the real web
  // view (tests); without it the screen makes its own.
  Form7(Program& program, QWidget* editor, std::unique_ptr<WebView> webView = nullptr,
        QWidget* parent = nullptr);
  ~Form7() override;

  // Shows `path` full screen with the strip black along the bottom; the
  // editor hides.
  void ShowPage(const std::string& path);
  // The strip's or the window's click: the view empties, the window hides,
  // the editor comes back.
  void Close();

  WebView* WebBrowser1 = nullptr;
  SSPanel* SSPanel3 = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceStrip();

  Program& program_;
  QPointer<QWidget> editor_;
  std::unique_ptr<WebView> webView_;
  QtWebView* qtView_ = nullptr;  // the real view, when it is one
};

}  // namespace lumora

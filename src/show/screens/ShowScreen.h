#pragma once

#include <memory>

#include <QWidget>

namespace lumora {

struct Program;
class QtSurface;
class QtWebView;
class SSPanel;
class SurfaceWidget;

// The show screen: a borderless, black window over the whole screen that
// shows the show surface, with the web view (WebBrowser1) and its close strip
// (SSPanel1) over it when a web page is up. Its keys go to the show's key
// translation; moving the mouse keeps it full screen and shows the pointer
// over a web page.
class Form2 : public QWidget {
  Q_OBJECT

 public:
  Form2(Program& program, QtSurface& surface, QWidget* parent = nullptr);
  ~Form2() override;

  // Full screen on the screen the show is drawn for, in front, with the focus.
  void ShowFullScreen();
  // The black background of the form (the surface covers it when drawn).
  void SetBlack();
  // The web view hidden, emptied and placed edge to edge; the strip placed.
  void PlaceViews();
  void SetCloseStripVisible(bool visible);

  SurfaceWidget* Picture1 = nullptr;  // the show surface
  SSPanel* SSPanel1 = nullptr;        // the web view's close strip
  QtWebView& WebBrowser1() { return *webView_; }

 signals:
  // The close strip or the surface was clicked while a web page is up.
  void CloseWebViewClicked();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MouseMoved();
  void PlaceStrip();

  Program& program_;
  QtSurface& surface_;
  std::unique_ptr<QtWebView> webView_;
};

// The classic key code of a key of the show screen (Qt's Printer key is the
// Print key 42 there, which few keyboards have).
int ShowScreenKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// Full screen on the display the show is painted for (the primary one).
void ShowFullScreenOnShowDisplay(QWidget& window);

}  // namespace lumora

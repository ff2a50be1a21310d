/*
 * Shows a built web page full screen on the show display and then hands back to the editor.
 * ShowPage raises and activates the window, reloads the view by going to an empty page and then to
 * the path, puts the black strip on top and hides the editor. Close undoes this: the editor comes
 * back maximised and active, the view is emptied and hidden, and the window hides. Escape, a click
 * on the window and a click on the strip all end in Close.
 */
#include "webpage/screens/WebPageScreen.h"

#include <algorithm>
#include <utility>

#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWebEngineView>  // complete for the web view's pointer

#include "files/screens/FileSelectionWidgets.h"
#include "platform/qt/QtWebView.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "show/ShowController.h"
#include "show/ShowLaunch.h"
#include "show/screens/ShowScreen.h"

namespace lumora {

Form7::Form7(Program& program, QWidget* editor, std::unique_ptr<WebView> webView, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), program_(program), editor_(editor) {
  setObjectName("Form7");
  setWindowTitle("LUMORA");
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  setAutoFillBackground(true);
  // qtView_ is set only for a view made here, so the twips scaling on resize only ever touches a
  // real QtWebView.
  if (webView) {
    webView_ = std::move(webView);
  } else {
    auto real = std::make_unique<QtWebView>(this, program_.platform.drives);
    qtView_ = real.get();
    webView_ = std::move(real);
  }
  WebBrowser1 = webView_.get();
  // Placed once, like the show screen's view, and emptied.
  PlaceFullScreenWebView(program_.platform.screen, *WebBrowser1);

  SSPanel3 = new SSPanel(this);
  SSPanel3->setObjectName("SSPanel3");
  SSPanel3->setMouseTracking(true);
  SSPanel3->installEventFilter(this);
  SSPanel3->setBackColor(Qt::black);
  SSPanel3->setBevelOuter(SSPanel::Bevel::None);
  PlaceStrip();

  // The pointer is hidden over the page; Escape is the way back that needs
  // no pointer.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, [this] {
    ShowPointer(program_);
    Close();
  });
}

Form7::~Form7() = default;

// Emptying the view first makes the same path be read again from its file.
void Form7::ShowPage(const std::string& path) {
  ShowFullScreenOnShowDisplay(*this);
  raise();
  activateWindow();
  WebBrowser1->Navigate("");
  WebBrowser1->Navigate(path);
  WebBrowser1->SetVisible(true);
  SSPanel3->setBackColor(Qt::black);
  SSPanel3->show();
  SSPanel3->raise();
  WebBrowser1->SetFocus();
  if (editor_) editor_->hide();
}

// The editor comes back before this window hides, so some screen stays in front.
void Form7::Close() {
  if (editor_) {
    ShowScreenMaximized(*editor_);
    editor_->raise();
    editor_->activateWindow();
  }
  WebBrowser1->Navigate("");
  WebBrowser1->SetVisible(false);
  hide();
}

void Form7::PlaceStrip() {
  const StripGeometry strip = CloseStripGeometry(width(), height());
  SSPanel3->setGeometry(strip.left, strip.top, strip.width, strip.height);
}

void Form7::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The view is placed in twips of the logical screen; on a larger display
  // it still has to cover every edge.
  if (qtView_) {
    const Screen& screen = program_.platform.screen;
    // The smaller of the two ratios is kept so the view covers both edges. For a logical width of
    // 800 in a window 1600 wide, 15 times 800 over 1600 gives 7.5. std::max guards against a width
    // or height of zero.
    qtView_->SetTwipsPerPixel(std::min(15.0 * screen.Width() / std::max(1, width()),
                                       15.0 * screen.Height() / std::max(1, height())));
  }
  PlaceStrip();
}

// A click anywhere on the window shows the pointer again and closes.
void Form7::mousePressEvent(QMouseEvent* event) {
  QWidget::mousePressEvent(event);
  ShowPointer(program_);
  Close();
}

// A press on the strip is consumed and closes the screen; a mouse move over it only shows the
// pointer.
bool Form7::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SSPanel3) {
    if (event->type() == QEvent::MouseMove) ShowPointer(program_);
    if (event->type() == QEvent::MouseButtonPress) {
      Close();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace lumora

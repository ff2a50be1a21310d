/*
 * Builds the show screen window and the helpers it shares with the blank screen: key translation
 * and going full screen on the primary display. Form2 lays a SurfaceWidget over its whole area
 * with an SSPanel strip above it, filters both children's mouse events, and re-places the surface,
 * web view and strip on each resize. Keys go to ShowKeyDown. A click on the strip, or on the
 * surface while the web view is visible, emits CloseWebViewClicked.
 */
#include "show/screens/ShowScreen.h"

#include <algorithm>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWebEngineView>  // complete for the web view's pointer

#include "platform/Keys.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtSurface.h"
#include "platform/qt/QtWebView.h"
#include "platform/qt/SSPanel.h"
#include "platform/qt/SurfaceWidget.h"
#include "program/Program.h"
#include "show/ShowController.h"
#include "show/ShowLaunch.h"

namespace lumora {
namespace {

void MakeBlack(QWidget& widget) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, Qt::black);
  widget.setPalette(palette);
  // Without auto fill Qt would not paint the black window colour behind the children.
  widget.setAutoFillBackground(true);
}

}  // namespace

int ShowScreenKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (qtKey == Qt::Key_Printer) return keys::Print;
  return ClassicKeyCode(qtKey, modifiers);
}

void ShowFullScreenOnShowDisplay(QWidget& window) {
  // Without a primary screen the geometry is left as it is, and the window still goes full screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    window.setScreen(screen);
    window.setGeometry(screen->geometry());
  }
  window.showFullScreen();
}

Form2::Form2(Program& program, QtSurface& surface, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      program_(program),
      surface_(surface),
      webView_(std::make_unique<QtWebView>(this, program.platform.drives)) {
  setObjectName("Form2");
  setWindowTitle("LUMORA");
  SetBlack();
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);

  Picture1 = new SurfaceWidget(surface_, this);
  Picture1->setObjectName("Picture1");
  Picture1->setMouseTracking(true);
  // The children cover the form, so their mouse events reach eventFilter only through this filter.
  Picture1->installEventFilter(this);

  SSPanel1 = new SSPanel(this);
  SSPanel1->setObjectName("SSPanel1");
  SSPanel1->setMouseTracking(true);
  SSPanel1->installEventFilter(this);
  // The strip stays hidden until SetCloseStripVisible shows it.
  SSPanel1->hide();
}

Form2::~Form2() = default;

void Form2::SetBlack() { MakeBlack(*this); }

void Form2::ShowFullScreen() {
  ShowFullScreenOnShowDisplay(*this);
  raise();
  activateWindow();
  setFocus();
}

void Form2::PlaceViews() {
  // The web view is placed in twips of the logical canvas; on a larger
  // display it still has to cover every edge.
  const QSize logical = surface_.LogicalSize();
  // The smaller ratio is kept so the view reaches each edge. Example: a logical 800×600 on
  // 1600×1000 gives 7.5 and 9, so 7.5. max(1, ...) keeps a zero size from dividing.
  const double twipsPerPixel = std::min(15.0 * logical.width() / std::max(1, width()),
                                        15.0 * logical.height() / std::max(1, height()));
  webView_->SetTwipsPerPixel(twipsPerPixel);
  PlaceFullScreenWebView(program_.platform.screen, *webView_);
  SSPanel1->hide();
  PlaceStrip();
}

void Form2::PlaceStrip() {
  const StripGeometry strip = CloseStripGeometry(width(), height());
  SSPanel1->setGeometry(strip.left, strip.top, strip.width, strip.height);
}

void Form2::SetCloseStripVisible(bool visible) {
  SSPanel1->setVisible(visible);
  // Raised so the strip stands above the web view.
  if (visible) SSPanel1->raise();
}

void Form2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Picture1->setGeometry(rect());
  PlaceViews();
}

void Form2::keyPressEvent(QKeyEvent* event) {
  ShowKeyDown(program_, ShowScreenKeyCode(event->key(), event->modifiers()),
              ClassicShift(event->modifiers()));
}

void Form2::MouseMoved() {
  // Any mouse move brings a visible window that has left full screen back to it.
  if (isVisible() && !isFullScreen()) ShowFullScreenOnShowDisplay(*this);
  const ShowState& show = program_.show;
  if (IsWebPageItem(program_) || (show.PreviewMode && !show.PreviewHtml.empty())) {
    ShowPointer(program_);
  }
}

void Form2::mouseMoveEvent(QMouseEvent* event) {
  MouseMoved();
  QWidget::mouseMoveEvent(event);
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Picture1 || watched == SSPanel1) {
    if (event->type() == QEvent::MouseMove) MouseMoved();
    // Returning true consumes the click, so the child never sees it.
    if (event->type() == QEvent::MouseButtonPress && (watched == SSPanel1 || webView_->Visible())) {
      emit CloseWebViewClicked();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace lumora

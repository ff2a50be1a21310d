/*
 * The black, borderless, full-screen window a show ends on. Each key press goes first to
 * BlankKeyDown as a classic key code, then, if it types a character, to BlankScreenKeyPress.
 * Moving the mouse brings the window back to full screen.
 */
#include "show/screens/ShowScreenBlank.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt/QtKeys.h"
#include "program/Program.h"
#include "show/ShowController.h"
#include "show/ShowLaunch.h"
#include "show/screens/ShowScreen.h"

namespace lumora {

Form5::Form5(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), program_(program) {
  setObjectName("Form5");
  setWindowTitle("LUMORA");
  SetBlack();
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

void Form5::SetBlack() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
}

void Form5::ShowFullScreen() {
  ShowFullScreenOnShowDisplay(*this);
  raise();
  activateWindow();
  setFocus();
}

void Form5::keyPressEvent(QKeyEvent* event) {
  // The key as the key-down handler sees it, then the character it types.
  BlankKeyDown(program_, ShowScreenKeyCode(event->key(), event->modifiers()),
               ClassicShift(event->modifiers()));
  const int ascii = ClassicKeyAscii(*event);
  // A value of zero or less means the key typed no character.
  if (ascii > 0) BlankScreenKeyPress(program_, ascii);
}

void Form5::mouseMoveEvent(QMouseEvent* event) {
  if (isVisible() && !isFullScreen()) ShowFullScreenOnShowDisplay(*this);
  QWidget::mouseMoveEvent(event);
}

}  // namespace lumora

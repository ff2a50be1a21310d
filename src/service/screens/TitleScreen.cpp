/*
 * Builds the frameless About/title dialog and its three controls, then places them for a given
 * screen. The constructor only creates and colours the two panels and the button; LayOut gives
 * them their geometry and fonts, so it has to run after construction and whenever the screen
 * changes. LayOut works in fractions of the real screen rectangle and scales every font by how
 * much taller that screen is than the class's nominal height.
 */
#include "service/screens/TitleScreen.h"

#include <cmath>
#include <string>

#include "platform/qt/ClassicControls.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"

namespace lumora {
namespace {

constexpr int kLightGrey = 12632256;  // QBColor 7

// Rounds to the nearest pixel instead of truncating: 0.15 × 1366 = 204.9 gives 205.
int Scaled(double fraction, int size) { return static_cast<int>(std::lround(fraction * size)); }

// The title's font size by screen class; the small screen has its own.
double TitlePoints(int screenClass) {
  // Any class other than 640 or 800, 1024 included, gets 44 points.
  switch (screenClass) {
    case 640:
      return 28;
    case 800:
      return 36;
    default:
      return 44;
  }
}

}  // namespace

Form10::Form10(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName("Form10");
  setWindowTitle("About Lumora");
  setAutoFillBackground(true);
  QPalette back = palette();
  // The window is a darker shade of the panels' grey, so the panels stand out as raised plates.
  back.setColor(QPalette::Window, ClassicColor(kLightGrey).darker(130));
  setPalette(back);

  Panel3D1 = new SSPanel("L U M O R A", this);
  Panel3D1->setObjectName("Panel3D1");
  Panel3D1->setBackColor(ClassicColor(kLightGrey));
  Panel3D1->setBevelWidth(3);
  Panel3D2 = new SSPanel(this);
  Panel3D2->setObjectName("Panel3D2");
  Panel3D2->setBackColor(ClassicColor(kLightGrey));
  Panel3D2->setBevelOuter(SSPanel::Bevel::Inset);
  Command3D1 = new SSCommand("OK", this);
  Command3D1->setObjectName("Command3D1");
}

void Form10::LayOut(int screenClass, const QRect& screen, const char* version) {
  // 15% in from the left and top, 70% wide and 60% tall: a 1920 × 1080 screen at the origin gives
  // x 288, y 162, 1344 × 648.
  setGeometry(screen.x() + Scaled(0.15, screen.width()), screen.y() + Scaled(0.15, screen.height()),
              Scaled(0.7, screen.width()), Scaled(0.6, screen.height()));
  const int w = width();
  const int h = height();
  // Fonts grow with the real screen as the panels do.
  const double grow = static_cast<double>(screen.height()) / (screenClass * 3 / 4);
  Panel3D1->setGeometry(Scaled(0.05, w), Scaled(0.06, h), Scaled(0.9, w), Scaled(0.5, h));
  SetClassicFont(*Panel3D1, "Arial", TitlePoints(screenClass) * grow, true);
  Panel3D2->setGeometry(Scaled(0.05, w), Scaled(0.62, h), Scaled(0.9, w), Scaled(0.12, h));
  SetClassicFont(*Panel3D2, "Arial", (screenClass == 640 ? 9 : 11) * grow);
  Panel3D2->setCaption(std::string("Program Rev ") + version);
  Command3D1->setGeometry(Scaled(0.4, w), Scaled(0.8, h), Scaled(0.2, w), Scaled(0.12, h));
  SetClassicFont(*Command3D1, "Arial", (screenClass == 640 ? 9 : 11) * grow, true);
}

// Only the children change; the dialog window itself stays as it is.
void Form10::SetPanelsVisible(bool visible) {
  Panel3D1->setVisible(visible);
  Panel3D2->setVisible(visible);
  Command3D1->setVisible(visible);
}

}  // namespace lumora

// The main screen's toolbar: sixteen icon buttons, each with a hint panel
// that shows while the mouse is over it.
#include <cmath>

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include "files/ExternalPrograms.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/MainScreenDialogues.h"
#include "service/Service.h"
#include "service/SettingsReset.h"
#include "service/screens/MainScreen.h"
#include "ui/Navigation.h"

namespace lumora {
namespace {

// Picks the shape IconButton::Draw paints; each kTools entry names one, and SingleLines and
// DoubleLines share one drawing branch.
enum class Icon {
  NewPage,
  OpenFolder,
  SaveDisk,
  Printer,
  Import,
  FileCabinet,
  Gear,
  Note,
  Palette,
  Door,
  Colors,
  SingleLines,
  DoubleLines,
  Clock,
  Reset,
  Letter
};

// A 3D command button that shows a drawn icon instead of a caption.
class IconButton : public SSCommand {
 public:
  IconButton(Icon icon, QWidget* parent) : SSCommand(parent), icon_(icon) {}

 protected:
  // The icon is drawn over SSCommand's face, in the largest square that fits inside the bevel plus
  // 3 pixels. A 40×30 button with bevel 2 gives a 30×20 box and a centred 20×20 square.
  void paintEvent(QPaintEvent* event) override {
    SSCommand::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int inset = bevelWidth() + 3;
    QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const double side = std::min(box.width(), box.height());
    box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    if (isDown()) box.translate(1, 1);
    Draw(painter, box);
  }

 private:
  void Draw(QPainter& p, const QRectF& b) const;
  Icon icon_;
};

// A point of the icon's box, given in sixteenths of its side.
QPointF At(const QRectF& b, double x, double y) {
  // Example: for a 32-pixel box with its top-left at (10, 10), At(b, 8, 4) is (26, 18).
  return {b.left() + b.width() * x / 16, b.top() + b.height() * y / 16};
}
// A rectangle given by its top-left corner and its size, all in sixteenths: Area(b, 1, 5, 14, 9)
// runs from At(1, 5) to At(15, 14).
QRectF Area(const QRectF& b, double x, double y, double w, double h) {
  return QRectF(At(b, x, y), At(b, x + w, y + h));
}

// Shapes are laid out on a 16-by-16 grid through At and Area, so the icon grows with the box. A
// pen or brush set in a case stays set for that case's later shapes.
void IconButton::Draw(QPainter& p, const QRectF& b) const {
  const double unit = b.width() / 16;
  // The outline is 0.6 of a unit but never under one pixel: a 16-pixel box has unit 1, and its 0.6
  // width is raised to 1.
  p.setPen(QPen(Qt::black, std::max(1.0, unit * 0.6)));
  switch (icon_) {
    case Icon::NewPage: {
      QPolygonF page{At(b, 3, 1), At(b, 10, 1), At(b, 13, 4), At(b, 13, 15), At(b, 3, 15)};
      p.setBrush(Qt::white);
      p.drawPolygon(page);
      p.drawPolyline(QPolygonF{At(b, 10, 1), At(b, 10, 4), At(b, 13, 4)});
      break;
    }
    case Icon::OpenFolder:
      p.setBrush(Form1::QBColor(14));
      p.drawRect(Area(b, 1, 5, 14, 9));
      p.drawRect(Area(b, 1, 3, 5, 2));
      break;
    case Icon::SaveDisk:
      p.setBrush(Form1::QBColor(1));
      p.drawRect(Area(b, 2, 2, 12, 12));
      p.setBrush(Qt::white);
      p.drawRect(Area(b, 4, 2, 8, 5));
      p.setBrush(Form1::QBColor(8));
      p.drawRect(Area(b, 5, 10, 6, 4));
      break;
    case Icon::Printer:
      p.setBrush(Qt::white);
      p.drawRect(Area(b, 4, 1, 8, 6));
      p.setBrush(Form1::QBColor(8));
      p.drawRect(Area(b, 1, 7, 14, 6));
      p.setBrush(Qt::white);
      p.drawRect(Area(b, 4, 11, 8, 4));
      break;
    case Icon::Import:
      p.setBrush(Form1::QBColor(6));
      p.drawRect(Area(b, 2, 9, 12, 6));
      p.setBrush(Form1::QBColor(2));
      p.drawPolygon(QPolygonF{At(b, 6, 1), At(b, 10, 1), At(b, 10, 6), At(b, 12, 6), At(b, 8, 10),
                              At(b, 4, 6), At(b, 6, 6)});
      break;
    case Icon::FileCabinet:
      p.setBrush(Form1::QBColor(7));
      p.drawRect(Area(b, 3, 1, 10, 14));
      p.drawLine(At(b, 3, 8), At(b, 13, 8));
      p.drawLine(At(b, 6, 4.5), At(b, 10, 4.5));
      p.drawLine(At(b, 6, 11.5), At(b, 10, 11.5));
      break;
    case Icon::Gear: {
      p.setBrush(Form1::QBColor(8));
      const QPointF c = At(b, 8, 8);
      // Eight teeth 45 degrees apart: each 2-by-3-unit rectangle lies 4 to 7 units above the
      // centre, drawn in a moved and turned painter that restore puts back.
      for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45.0);
        p.drawRect(QRectF(-unit, -7 * unit, 2 * unit, 3 * unit));
        p.restore();
      }
      // The body is drawn after the teeth so its 5-unit circle covers their inner ends; the white
      // 2-unit circle is the hub.
      p.drawEllipse(c, 5 * unit, 5 * unit);
      p.setBrush(Qt::white);
      p.drawEllipse(c, 2 * unit, 2 * unit);
      break;
    }
    case Icon::Note:
      p.setBrush(Qt::black);
      p.drawEllipse(Area(b, 3, 11, 5, 4));
      p.drawLine(At(b, 7.7, 13), At(b, 7.7, 2));
      p.drawLine(At(b, 7.7, 2), At(b, 13, 5));
      p.drawLine(At(b, 7.7, 4.5), At(b, 13, 7.5));
      break;
    case Icon::Palette: {
      p.setBrush(Form1::QBColor(14).lighter(110));
      p.drawEllipse(Area(b, 1, 3, 14, 11));
      const int colors[] = {12, 10, 9, 13};
      for (int i = 0; i < 4; ++i) {
        p.setBrush(Form1::QBColor(colors[i]));
        p.drawEllipse(Area(b, 3 + i * 2.6, 5 + (i % 2) * 2, 2.2, 2.2));
      }
      p.setBrush(Qt::white);
      p.drawEllipse(Area(b, 9, 10, 3, 2.5));
      break;
    }
    case Icon::Door:
      p.setBrush(QColor(139, 90, 43));
      p.drawRect(Area(b, 4, 1, 8, 14));
      p.setBrush(Form1::QBColor(14));
      p.drawEllipse(At(b, 10, 8.5), unit, unit);
      p.setPen(QPen(Form1::QBColor(12), unit * 1.5));
      p.drawLine(At(b, 13, 8), At(b, 15.5, 8));
      break;
    case Icon::Colors: {
      const int colors[] = {12, 10, 9, 14};
      for (int i = 0; i < 4; ++i) {
        p.setBrush(Form1::QBColor(colors[i]));
        // A 2-by-2 grid of 6.5-unit squares: i % 2 picks the column and i / 2 the row, so i = 3
        // lands at (8.5, 8.5).
        p.drawRect(Area(b, 1 + (i % 2) * 7.5, 1 + (i / 2) * 7.5, 6.5, 6.5));
      }
      break;
    }
    case Icon::SingleLines:
    case Icon::DoubleLines: {
      const bool single = icon_ == Icon::SingleLines;
      const int count = single ? 6 : 3;
      const double gap = single ? 2.4 : 4.8;
      p.setPen(QPen(Qt::black, unit * 1.2));
      for (int i = 0; i < count; ++i) p.drawLine(At(b, 2, 2.5 + i * gap), At(b, 14, 2.5 + i * gap));
      break;
    }
    case Icon::Clock: {
      const QPointF c = At(b, 8, 8);
      p.setBrush(Qt::white);
      p.drawEllipse(c, 7 * unit, 7 * unit);
      p.drawLine(c, At(b, 8, 3));
      p.drawLine(c, At(b, 11.5, 9.5));
      break;
    }
    case Icon::Reset: {
      p.setPen(QPen(Form1::QBColor(2), unit * 1.6));
      p.setBrush(Qt::NoBrush);
      // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock: the
      // arc starts at 60° and runs 290°, leaving a 70° gap.
      p.drawArc(Area(b, 2, 2, 12, 12), 60 * 16, 290 * 16);
      p.setPen(Qt::NoPen);
      p.setBrush(Form1::QBColor(2));
      p.drawPolygon(QPolygonF{At(b, 8, 0), At(b, 13, 2.5), At(b, 8, 5.5)});
      break;
    }
    case Icon::Letter: {
      QFont font("Times New Roman");
      font.setPixelSize(std::max(6, static_cast<int>(14 * unit)));
      font.setBold(true);
      p.setFont(font);
      p.drawText(Area(b, 0, 0, 11, 16), Qt::AlignCenter, "A");
      font.setPixelSize(std::max(5, static_cast<int>(8 * unit)));
      p.setFont(font);
      p.drawText(Area(b, 9, 6, 7, 10), Qt::AlignCenter, "a");
      break;
    }
  }
}

// One slot: the Form1 members that receive its button and hint, their object names, the caption
// shown as both tooltip and hint text, and the icon.
struct ToolSpec {
  SSCommand* Form1::*button;
  SSPanel* Form1::*hint;
  const char* buttonName;
  const char* hintName;
  const char* caption;
  Icon icon;
};

// #b and #h turn the member names into the object-name strings, so each widget's objectName
// matches the Form1 member it is stored in.
#define LUMORA_TOOL(b, h, caption, icon) \
  { &Form1::b, &Form1::h, #b, #h, caption, Icon::icon }
// Index k is slot k of toolbar and its place from the left. Member numbers do not follow slot
// order, so only this table ties a slot to its members and their click handler.
const ToolSpec kTools[16] = {
    LUMORA_TOOL(Command3D41, Panel3D1, "NEW SERVICE", NewPage),
    LUMORA_TOOL(Command3D42, Panel3D2, "OPEN SERVICE", OpenFolder),
    LUMORA_TOOL(Command3D43, Panel3D3, "SAVE SERVICE", SaveDisk),
    LUMORA_TOOL(Command3D44, Panel3D4, "PRINT SERVICE", Printer),
    LUMORA_TOOL(Command3D45, Panel3D5, "IMPORT", Import),
    LUMORA_TOOL(Command3D46, Panel3D6, "FILE MANAGER", FileCabinet),
    LUMORA_TOOL(Command3D47, Panel3D7, "SETUP", Gear),
    LUMORA_TOOL(Command3D48, Panel3D8, "CREATE SONG", Note),
    LUMORA_TOOL(Command3D49, Panel3D9, "CREATE GRAPHICS", Palette),
    LUMORA_TOOL(Command3D50, Panel3D10, "EXIT", Door),
    LUMORA_TOOL(Command3D51, Panel3D14, "CHANGE PROGRAM COLORS", Colors),
    LUMORA_TOOL(Command3D16, Panel3D17, "LINE SPACING - SINGLE", SingleLines),
    LUMORA_TOOL(Command3D52, Panel3D18, "LINE SPACING - DOUBLE", DoubleLines),
    LUMORA_TOOL(Command3D53, Panel3D19, "SET AUTO SHOW", Clock),
    LUMORA_TOOL(Command3D54, Panel3D20, "RESET ALL SETTINGS TO SYSTEM DEFAULTS", Reset),
    LUMORA_TOOL(Command3D55, Panel3D21, "CHANGE FONT", Letter),
};
#undef LUMORA_TOOL

// Rounds a fraction of a size to whole pixels: Scaled(0.052, 800) is 41.6, rounded to 42.
int Scaled(double fraction, int size) { return static_cast<int>(std::lround(fraction * size)); }

}  // namespace

// Every slot's button and hint are created and stored before clicks are connected through the
// named members the loop fills. kTools is read by toolbar's index, so toolbar must not exceed
// sixteen entries. Mouse tracking and the installed filter hand moves over a button to Form1's
// event filter, and each hint starts hidden.
void Form1::BuildToolbar() {
  for (size_t k = 0; k < toolbar.size(); ++k) {
    const ToolSpec& spec = kTools[k];
    auto* button = new IconButton(spec.icon, face_);
    button->setObjectName(spec.buttonName);
    button->setBackColor(Form1::QBColor(7));
    button->setToolTip(spec.caption);
    button->setMouseTracking(true);
    button->installEventFilter(this);
    auto* hint = new SSPanel(spec.caption, face_);
    hint->setObjectName(spec.hintName);
    hint->setBackColor(Form1::QBColor(14));
    hint->hide();
    toolbar[k] = {button, hint};
    this->*spec.button = button;
    this->*spec.hint = hint;
  }

  Program& p = program_;
  connect(Command3D41, &QPushButton::clicked, this, [&p] { NewService(p); });
  connect(Command3D42, &QPushButton::clicked, this, [&p] { OpenService(p); });
  connect(Command3D43, &QPushButton::clicked, this, [&p] { SaveService(p); });
  connect(Command3D44, &QPushButton::clicked, this, [this] { navigation_.PrintService(); });
  connect(Command3D45, &QPushButton::clicked, this,
          [this] { navigation_.OpenImport(ImportReturn::MainScreen); });
  connect(Command3D46, &QPushButton::clicked, this, [&p] { RunFileManager(p); });
  connect(Command3D47, &QPushButton::clicked, this, &Form1::EnterSetup);
  connect(Command3D48, &QPushButton::clicked, this, [this] {
    SelectCategory(1);
    navigation_.CreateSong();
  });
  connect(Command3D49, &QPushButton::clicked, this, [this] {
    SelectCategory(program_.CurrentCategory);
    RunForegroundEditor(program_, "");
  });
  connect(Command3D50, &QPushButton::clicked, this, &Form1::ShutDownAndEnd);
  connect(Command3D51, &QPushButton::clicked, this, [this] { ChangeProgramColorClick(false); });
  connect(Command3D16, &QPushButton::clicked, this, [&p] { SingleSpacingHint(p); });
  connect(Command3D52, &QPushButton::clicked, this, [&p] { DoubleSpacingHint(p); });
  connect(Command3D53, &QPushButton::clicked, this, [this] { SetWaitTimeClick(false); });
  connect(Command3D54, &QPushButton::clicked, this, [this] {
    // The reset goes on to leave the setup screen, which writes the
    // settings it has put back.
    ResetSysDefaults(program_);
    ExitSetup();
  });
  connect(Command3D55, &QPushButton::clicked, this, [&p] { ChangeFontHint(p); });
}

// Buttons sit in a row from 1.5% of the face width, one every 6.07%, each 5.2% wide and 6.5% high,
// 1% from the top. On a 1000-pixel face, slot 3 starts at 0.1971 × 1000 → 197.
void Form1::LayOutToolbar() {
  const int w = face_->width();
  const int h = face_->height();
  for (size_t k = 0; k < toolbar.size(); ++k) {
    const int left = Scaled(0.015 + 0.0607 * static_cast<double>(k), w);
    toolbar[k].button->setGeometry(left, Scaled(0.01, h), Scaled(0.052, w), Scaled(0.065, h));
    SSPanel* hint = toolbar[k].hint;
    // The font is set before sizeHint is read, so the hint's width is measured in the font it will
    // show.
    SetClassicFont(*hint, "Arial", ScaledPoints(8), true);
    // A hint is at least 16% of the face wide, or its text plus 1%, and is pulled left to end 1%
    // inside the face. On a 1000-pixel face slot 15 starts at 926, but a 160-pixel hint moves to
    // 830.
    const int width = std::max(Scaled(0.16, w), hint->sizeHint().width() + Scaled(0.01, w));
    hint->setGeometry(std::min(left, w - width - Scaled(0.01, w)), Scaled(0.08, h), width,
                      Scaled(0.035, h));
  }
}

// Shows the given hint, hides every other hint in toolbar, and raises it above the controls it may
// overlap; hint must not be null.
void Form1::ShowHint(SSPanel* hint) {
  for (const ToolButton& tool : toolbar) tool.hint->setVisible(tool.hint == hint);
  hint->raise();
}

void Form1::HideHints() {
  for (const ToolButton& tool : toolbar) tool.hint->hide();
}

}  // namespace lumora

// The setup screen: the main screen switched into its settings mode, and the
// settings dialogues of its menus and toolbar buttons.
#include <cmath>

#include <QListWidget>

#include "files/ExternalPrograms.h"
#include "foundation/ClassicPalette.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/MainScreenTexts.h"
#include "service/SettingsReset.h"
#include "service/SetupSettings.h"
#include "service/screens/MainScreen.h"

namespace lumora {
namespace {

constexpr int kBlack = 0;
constexpr int kLightGrey = 7;
constexpr int kBrightWhite = 15;

// Where the overview lines stand, as fractions of the screen: below the
// status panels, one under the other with a small gap.
constexpr double kLinesLeft = 0.01;
constexpr double kLinesTop = 0.16;
constexpr double kLineWidth = 0.98;
constexpr double kLineHeight = 0.032;
constexpr double kLineStep = 0.043;

int Scaled(double fraction, int size) { return static_cast<int>(std::lround(fraction * size)); }

}  // namespace

void Form1::BuildSetupLines() {
  for (int i = 1; i <= kCategoryCount; ++i) {
    auto* line = new SSPanel(std::string(), face_);
    line->setObjectName(QStringLiteral("Panel3D23(%1)").arg(i));
    line->setBackColor(QBColor(kLightGrey));
    line->setForeColor(QBColor(kBlack));
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setIndent(6);
    line->hide();
    Panel3D23[static_cast<size_t>(i)] = line;
  }
}

void Form1::LayOutSetupLines() {
  const int w = face_->width();
  const int h = face_->height();
  // 8, 10 or 12 points on the 640, 800 and 1024 screens.
  const double points = program_.ScreenClass <= 640 ? 8 : program_.ScreenClass <= 800 ? 10 : 12;
  const double scaled = ScaledPoints(points * 1024.0 / program_.ScreenClass);
  for (int i = 1; i <= kCategoryCount; ++i) {
    SSPanel* line = Panel3D23[static_cast<size_t>(i)];
    line->setGeometry(Scaled(kLinesLeft, w), Scaled(kLinesTop + kLineStep * (i - 1), h),
                      Scaled(kLineWidth, w), Scaled(kLineHeight, h));
    SetClassicFont(*line, "Arial", scaled, false);
  }
}

void Form1::RefreshSetupLines() {
  // Each Category is made current in turn, as its line is written; the
  // Category current before is current again at the end.
  const int current = program_.CurrentCategory;
  for (int i = 1; i <= kCategoryCount; ++i) {
    SelectCategory(i);
    Panel3D23[static_cast<size_t>(i)]->setCaption(SetupOverviewLine(program_.category(i)));
  }
  SelectCategory(current);
}

void Form1::SetFaceColors(std::uint32_t back, std::uint32_t text) {
  QPalette colors = face_->palette();
  colors.setColor(QPalette::Window, ClassicColor(back));
  colors.setColor(QPalette::WindowText, ClassicColor(text));
  face_->setPalette(colors);
}

void Form1::EnterSetup() {
  HideHints();
  // Refreshes and hints keep quiet while the setup screen is up.
  SelectionTransfer = true;
  for (const ToolButton& tool : toolbar) tool.button->hide();
  for (int i = 1; i <= kCategoryCount; ++i) {
    const Column& col = columns[static_cast<size_t>(i)];
    col.category->hide();
    col.list->hide();
    col.showAll->hide();
    col.autoShow->hide();
  }
  program_.SettingsChanged = false;

  SetMainMenusVisible(false);
  SetSetupMenusVisible(true);
  RefreshSetupStatus();
  WriteAutoShowCaption();
  Panel3D24->show();
  Panel3D25->show();
  Panel3D26->show();

  SetFaceColors(PaletteColor(kBlack), PaletteColor(kBrightWhite));
  SetupMode = true;
  RefreshSetupLines();
  for (int i = 1; i <= kCategoryCount; ++i) {
    Panel3D23[static_cast<size_t>(i)]->show();
    Panel3D23[static_cast<size_t>(i)]->raise();
  }
}

void Form1::ExitSetup() {
  Panel3D24->hide();
  Panel3D25->hide();
  Panel3D26->hide();
  for (int i = 1; i <= kCategoryCount; ++i) Panel3D23[static_cast<size_t>(i)]->hide();
  SetFaceColors(program_.ProgramColor, program_.ServiceForeColor);
  SelectionTransfer = false;
  SetupMode = false;

  SetSetupMenusVisible(false);
  SetMainMenusVisible(true);
  RefreshMainScreen();
  QFont plain = font();
  plain.setItalic(false);
  setFont(plain);
  for (const ToolButton& tool : toolbar) tool.button->show();

  SaveSetupSettings(program_);
  program_.screens.main->ApplyProgramColor();
}

void Form1::ChangeServiceColorClick(bool foreground) {
  const bool changed = foreground ? ChangeServiceForeground(program_, ColorDialog)
                                  : ChangeServiceBackground(program_, ColorDialog);
  if (!changed) return;
  if (foreground)
    SetFaceColors(SetupMode ? PaletteColor(kBlack) : program_.ProgramColor,
                  program_.ServiceForeColor);
  Panel3D25->setCaption(ShowHelpStatusText(program_.ShowHelp));
}

void Form1::ChangeProgramColorClick(bool fromMenu) {
  // The program colour goes onto the screens through the hook; the menu
  // item also gives the main screen's text the service foreground colour.
  if (!lumora::ChangeProgramColor(program_, ColorDialog, fromMenu) || !fromMenu) return;
  SetFaceColors(program_.ProgramColor, program_.ServiceForeColor);
}

void Form1::SetTitleClick() {
  lumora::SetTitle(program_);
  setWindowTitle(ToQ(program_.Title));
}

void Form1::SetWaitTimeClick(bool fromMenu) {
  if (!lumora::SetWaitTime(program_, fromMenu)) return;
  WriteAutoShowCaption();
  Panel3D25->setCaption(ShowHelpStatusText(program_.ShowHelp));
}

void Form1::ResetSysDefaultsClick() {
  ResetSysDefaults(program_);
  FollowSettingsPutBack();
}

void Form1::KeptSettingsClick() {
  if (RestoreKeptSettings(program_)) FollowSettingsPutBack();
}

void Form1::FollowSettingsPutBack() {
  RefreshMainScreen();
  // On the setup screen the overview follows the settings put back.
  if (SetupMode) {
    RefreshSetupLines();
    WriteAutoShowCaption();
  }
}

}  // namespace lumora

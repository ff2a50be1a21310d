// The main screen: construction, the seam it serves, the refresh,
// the current Category, the clock, and the start-up and exit it runs.
#include "service/screens/MainScreen.h"
#include "ui/Navigation.h"

#include <cmath>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QScreen>

#include "files/ExternalPrograms.h"
#include "foundation/ClassicPalette.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "program/Program.h"
#include "service/ClockPanel.h"
#include "service/MainScreenDialogues.h"
#include "service/MainScreenTexts.h"
#include "service/Notes.h"
#include "service/screens/NotesWindow.h"
#include "service/screens/TitleScreen.h"
#include "show/ShowLauncher.h"

namespace lumora {
namespace {

// These are numbers in the classic sixteen-colour palette, turned into colours by QBColor.
constexpr int kLightGrey = 7;
constexpr int kBlue = 1;
constexpr int kRed = 4;

// Panels are parented to the given widget, which owns them. Only the caption and colours are set
// here; LayOutAll gives them their place and font.
SSPanel* NewPanel(QWidget* parent, const char* name, const std::string& caption = std::string()) {
  auto* panel = new SSPanel(caption, parent);
  panel->setObjectName(name);
  panel->setBackColor(Form1::QBColor(kLightGrey));
  return panel;
}

// The result is rounded to the nearest pixel. For example, 0.015 of 1024 is 15.36, which gives 15,
// and 0.875 of 768 gives 672.
int Scaled(double fraction, int size) { return static_cast<int>(std::lround(fraction * size)); }

}  // namespace

// The face widget has to be the central widget before the Build steps run, because they parent
// their controls to it. program_.screens.main is set before the colour and the first refresh.
Form1::Form1(Program& program, Navigation& navigation, ShowLauncher& shows, QWidget* parent)
    : QMainWindow(parent), program_(program), navigation_(navigation), shows_(shows) {
  setObjectName("Form1");
  setWindowTitle("LUMORA");
  face_ = new QWidget(this);
  face_->setObjectName("Form1Face");
  face_->setAutoFillBackground(true);
  // Mouse tracking lets moves arrive without a button held, and the event filter passes them to
  // MainScreenMouseMove.
  face_->setMouseTracking(true);
  face_->installEventFilter(this);
  setCentralWidget(face_);

  BuildColumns();
  BuildToolbar();
  BuildPanels();
  BuildSetupLines();
  BuildMenus();
  TitleScreen = new Form10(this);
  connect(TitleScreen->Command3D1, &QPushButton::clicked, this, &Form1::TitleButtonClick);
  NotesWindow = new Form3(program_, this);
  program_.screens.main = this;
  ApplyProgramColor();
  RefreshMainScreen();
}

// Both timers are stopped first, because their callbacks call into this object. The object then
// stops serving as the main screen seam.
Form1::~Form1() {
  program_.platform.pump.StopTimer(kTitleTimer);
  program_.platform.pump.StopTimer(kClockTimer);
  program_.screens.Release(static_cast<MainScreenView*>(this));
}

void Form1::BuildPanels() {
  Panel3D16 = NewPanel(face_, "Panel3D16", "LUMORA");
  Panel3D16->setForeColor(Form1::QBColor(kBlue));
  Panel3D11 = NewPanel(face_, "Panel3D11");
  Panel3D15 = NewPanel(face_, "Panel3D15");
  Panel3D27 = NewPanel(face_, "Panel3D27",
                       "TO AVOID YOUR SCREEN SAVER FROM COMING ON DURING THE SERVICE, SET YOUR "
                       "SCREEN SAVER TO NONE");
  Panel3D27->setForeColor(Form1::QBColor(kRed));
  SSPanel1 = NewPanel(face_, "SSPanel1", "LOADING THE SERVICE - PLEASE WAIT");
  SSPanel1->setBevelWidth(3);
  Panel3D24 = NewPanel(face_, "Panel3D24", "View Files = ");
  Panel3D25 = NewPanel(face_, "Panel3D25", "Show Help Files");
  Panel3D26 = NewPanel(face_, "Panel3D26", "Graphics Editor");
}

void Form1::HideHintPanel() { Panel3D27->hide(); }

void Form1::RefreshClockPanel() {
  ShowClockPanel(DateClockPanel(program_.platform.pump.LocalTime()));
}

// A show pauses the clock while it draws and resumes it when it ends.
void Form1::PauseClock() { program_.platform.pump.StopTimer(kClockTimer); }

void Form1::ResumeClock() {
  if (!program_.platform.pump.TimerRunning(kClockTimer)) StartClock(kClockMs);
}

void Form1::ResetShowAllButtons() {
  // Categories run from 1 to kCategoryCount, and element 0 of columns is never used.
  for (int i = 1; i <= kCategoryCount; ++i) {
    SSCommand* button = columns.at(static_cast<size_t>(i)).showAll;
    button->setCaption("SHOW ALL");
    button->setForeColor(QBColor(9));
  }
}

void Form1::EndProgram() { QCoreApplication::exit(0); }

bool Form1::FontInstalled(const std::string& name) const { return IsFontInstalled(name); }

// The size is first scaled to the screen class and then grown with the window, but never shrunk
// below that. For example, 10 points at ScreenClass 800 gives 7.8125; a window 900 high on a
// screen 600 high gives about 11.72. The guard avoids dividing by zero.
double Form1::ScaledPoints(double points1024) const {
  const int screenHeight = program_.platform.screen.Height();
  const double forClass = points1024 * program_.ScreenClass / 1024.0;
  if (screenHeight <= 0 || height() <= 0) return forClass;
  // On a display larger than the screen class the fonts grow with the layout.
  return std::max(forClass, forClass * height() / screenHeight);
}

// Each panel's place is a set of fractions of the face's size, and its font is the scaled 10-point
// size times points/10. On a 1000 by 800 face, Panel3D16 gets left 15, top 700, width 300 and
// height 40, with a font of 1.2 times text.
void Form1::LayOutAll() {
  const int w = face_->width();
  const int h = face_->height();
  LayOutColumns();
  LayOutToolbar();
  const double text = ScaledPoints(10);
  struct Place {
    SSPanel* panel;
    double left, top, width, height;
    double points;
    bool bold;
  };
  const Place places[] = {
      {Panel3D16, 0.015, 0.875, 0.30, 0.05, 12, true},
      {Panel3D11, 0.33, 0.875, 0.40, 0.05, 11, true},
      {Panel3D15, 0.745, 0.875, 0.24, 0.05, 10, true},
      {Panel3D27, 0.015, 0.935, 0.97, 0.045, 9, true},
      {SSPanel1, 0.30, 0.45, 0.40, 0.08, 14, true},
      {Panel3D24, 0.015, 0.10, 0.30, 0.04, 9, false},
      {Panel3D25, 0.33, 0.10, 0.30, 0.04, 9, false},
      {Panel3D26, 0.645, 0.10, 0.34, 0.04, 9, false},
  };
  for (const Place& p : places) {
    p.panel->setGeometry(Scaled(p.left, w), Scaled(p.top, h), Scaled(p.width, w),
                         Scaled(p.height, h));
    SetClassicFont(*p.panel, "Arial", text * p.points / 10, p.bold);
  }
  LayOutSetupLines();
  // The start-up panel is raised last, so it stays over the controls laid out before it.
  SSPanel1->raise();
}

void Form1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayOutAll();
}

void Form1::ApplyProgramColor() {
  QPalette back = face_->palette();
  back.setColor(QPalette::Window, ClassicColor(program_.ProgramColor));
  face_->setPalette(back);
}

void Form1::ApplyCategoryFont() {
  const Category& c = program_.category(program_.CurrentCategory);
  QFont font(FontFamilyFor(c.fontName));
  // A size of zero or less becomes 1, because QFont point sizes must be positive.
  font.setPointSizeF(c.fontSize > 0 ? c.fontSize : 1);
  font.setBold(c.bold);
  font.setItalic(c.italic);
  font.setUnderline(c.underline);
  CategoryFont = font;
}

void Form1::ApplyViewMode() { RefreshSetupStatus(); }

void Form1::RefreshSetupStatus() {
  Panel3D24->setCaption(ViewModeStatusText(program_.ViewMode));
  Panel3D25->setCaption(ShowHelpStatusText(program_.ShowHelp));
  Panel3D26->setCaption(GraphicsEditorStatusText(program_));
}

void Form1::ShowServiceName(const std::string& name) { Panel3D16->setCaption(name); }

void Form1::RefreshMainScreen() {
  // While a selection is being handed over, the whole refresh is skipped.
  if (SelectionTransfer) return;
  for (int i = 1; i <= kCategoryCount; ++i) {
    const Category& c = program_.category(i);
    if (editOrPrintItems[i]) editOrPrintItems[i]->setText(ToQ(EditOrPrintCaption(c.title)));
    const Column& col = columns[i];
    // Only a visible value of exactly 1 shows the column; any other value hides it.
    const bool shown = c.visible == 1;
    col.category->setVisible(shown);
    col.list->setVisible(shown);
    if (shown) {
      // An "&" in a title is shown, not taken as an access key.
      col.category->setText(ToQ(c.title).replace('&', QStringLiteral("&&")));
      FillList(i);
    }
    // SHOW ALL and AUTO SHOW appear only for a shown Category that has items.
    col.showAll->setVisible(shown && !c.items.empty());
    col.autoShow->setVisible(shown && !c.items.empty());
  }
  setWindowTitle(ToQ(program_.Title));
  Panel3D15->setCaption(AutoShowPanelText(program_.WaitTime));
  Panel3D25->setCaption(ShowHelpStatusText(program_.ShowHelp));
}

// Any pending show is cleared before the switch. CurrentCategory must be set before
// ApplyCategoryFont, which reads it. EditorCaption takes LastOpenedTitle, not the newly selected
// Category's title.
void Form1::SelectCategory(int index) {
  shows_.ClearPendingShow();
  if (NotesBlinking(program_)) SaveNotes(program_);
  Panel3D27->hide();
  program_.CurrentCategory = index;
  ApplyCategoryFont();
  const Category& c = program_.category(index);
  CategorySettingsText = lumora::CategorySettingsText(c);
  EditorCaption = LastOpenedTitle + "    Max lines per page=" + MessageNumber(c.linesPerPage);
}

// For example, with the clock running at 1000 ms, a request for 60000 only records the wanted
// interval, and the next tick restarts the timer at 60000. A faster request restarts the timer at
// once.
void Form1::StartClock(int intervalMs) {
  EventPump& pump = program_.platform.pump;
  clockWanted_ = intervalMs;
  // A slower interval waits for the next tick, so that the first, quick
  // tick still puts the date line up at once.
  if (pump.TimerRunning(kClockTimer) && intervalMs >= clockInterval_) return;
  clockInterval_ = intervalMs;
  pump.StartTimer(kClockTimer, intervalMs, [this] { ClockTick(); });
}

// The panel is shown first, and only then is the timer restarted at the wanted interval if
// StartClock changed it.
void Form1::ClockTick() {
  ShowClockPanel(NextClockPanel(program_.notes, program_.platform.pump.LocalTime()));
  if (clockWanted_ != clockInterval_) {
    clockInterval_ = clockWanted_;
    program_.platform.pump.StartTimer(kClockTimer, clockInterval_, [this] { ClockTick(); });
  }
}

void Form1::ShowClockPanel(const ClockPanel& panel) {
  Panel3D11->setCaption(panel.Caption);
  Panel3D11->setBackColor(ClassicColor(panel.BackColor));
  Panel3D11->setForeColor(ClassicColor(panel.ForeColor));
}

void Form1::MainScreenMouseMove() {
  // Every move over the face maximises the window if it is not maximised already. It also hides
  // the screen saver hint and, unless a selection is being handed over, the toolbar hints.
  if (isVisible() && !isMaximized() && !isFullScreen()) ShowMaximized();
  Panel3D27->hide();
  if (!SelectionTransfer) HideHints();
  if (program_.notes.Visible) NotesWindow->Place();
  SaveNotesOnMainScreenMove(program_);
  shows_.EndShowCleanup();
  // The first movement settles which program shows the help documents.
  SettleDocumentViewer(program_);
}

void Form1::ShowMaximized() {
  // Without a window manager nothing maximises a window, so it is also
  // given the whole screen by hand.
  if (const QScreen* where = screen()) setGeometry(where->availableGeometry());
  showMaximized();
}

QColor Form1::QBColor(int number) { return ClassicColor(PaletteColor(number)); }

// ---- Start-up ----

bool Form1::Load() {
  // When start-up fails, the main screen and the title screen are never shown.
  if (!RunStartup(program_, *this)) return false;
  ShowMaximized();
  TitleScreen->show();
  TitleScreen->raise();
  return true;
}

void Form1::SetShowScreensBlack() { shows_.SetShowScreensBlack(); }

void Form1::PlaceShowScreenViews() { shows_.PlaceShowScreenViews(); }

// Without a QScreen, the platform's screen size gives the area. The title button stays hidden
// until ShowTitleButton.
void Form1::ShowTitleScreen() {
  const QScreen* where = screen();
  const QRect area =
      where ? where->geometry()
            : QRect(0, 0, program_.platform.screen.Width(), program_.platform.screen.Height());
  TitleScreen->LayOut(program_.ScreenClass, area, kVersionText);
  TitleScreen->SetPanelsVisible(true);
  TitleScreen->Command3D1->hide();
  TitleScreen->show();
}

void Form1::StopStartTimers() {
  program_.platform.pump.StopTimer(kTitleTimer);
  shows_.StopAutoShowTimer();
}

bool Form1::ArialInstalled() { return FontInstalled("Arial"); }

void Form1::SetCaption(const std::string& caption) { setWindowTitle(ToQ(caption)); }

void Form1::LayOutScreens() {
  // The program's other screens lay themselves out when they are made and
  // follow the program colour.
  ApplyProgramColor();
  NotesWindow->Place();
}

void Form1::LayOutMainScreen() {
  LayOutAll();
  RefreshMainScreen();
}

void Form1::HideSetupControls() {
  Panel3D24->hide();
  Panel3D25->hide();
  Panel3D26->hide();
  for (int i = 1; i <= kCategoryCount; ++i) Panel3D23[i]->hide();
  SetSetupMenusVisible(false);
  for (int i = 1; i <= kCategoryCount; ++i) {
    columns[i].showAll->hide();
    columns[i].autoShow->hide();
  }
}

// TitleScreenPending makes the title button or the title timer finish the start-up, whichever
// comes first.
void Form1::BeginTitleScreen() {
  hide();
  TitleScreenPending = true;
  QFont plain = font();
  plain.setItalic(false);
  setFont(plain);
}

void Form1::WriteAutoShowCaption() { Panel3D15->setCaption(AutoShowPanelText(program_.WaitTime)); }

void Form1::ShowTitleButton() { TitleScreen->Command3D1->show(); }

void Form1::HideStartupPanel() { SSPanel1->hide(); }

void Form1::StartTitleTimer() {
  program_.platform.pump.StartTimer(kTitleTimer, kTitleScreenMs, [this] { TitleTimerTick(); });
}

void Form1::TitleButtonClick() {
  if (!TitleScreenPending) {
    // Opened from Help, About: the button only puts it away.
    TitleScreen->SetPanelsVisible(false);
    TitleScreen->hide();
    return;
  }
  // The flag is cleared first, so a title timer tick that comes later returns early.
  TitleScreenPending = false;
  TitleScreen->SetPanelsVisible(false);
  program_.platform.pump.StopTimer(kTitleTimer);
  shows_.StopAutoShowTimer();
  ShowMaximized();
  TitleScreen->hide();
  // The notes window comes up only when there is note text.
  if (!program_.notes.Text.empty()) {
    program_.notes.Visible = true;
    program_.screens.notes->NotesChanged();
  }
  SSPanel1->hide();
}

void Form1::TitleTimerTick() {
  EventPump& pump = program_.platform.pump;
  // Pending events may include the title button click, which clears the flag, so the flag is
  // checked after DoEvents.
  pump.DoEvents();
  if (!TitleScreenPending) return;
  TitleScreenPending = false;
  pump.StopTimer(kTitleTimer);
  program_.platform.dialogs.SetBusyPointer(false);

  if (const auto line = ReadAutoShowLine(program_)) {
    ShowMaximized();
    SSPanel1->hide();
    // The Category comes from the Auto Show line read at start-up; an index of zero or less starts
    // nothing.
    const int index = AutoShowCategory(*line);
    // Only a Category with items has its AUTO SHOW button up.
    if (index > 0 && !columns[index].autoShow->isHidden()) AutoShowClick(index);
  }
  // The start-up panel goes with the title screen; left up it would go on
  // saying that the service is being loaded.
  SSPanel1->hide();
  TitleScreen->SetPanelsVisible(false);
  TitleScreen->hide();
}

// ---- Exits ----

void Form1::ShutDownAndEnd() {
  // ending_ makes any call after the first return at once, including the close that ending the
  // program may bring back through closeEvent.
  if (ending_) return;
  ending_ = true;
  ShutDown(program_);
  TitleScreen->hide();
  NotesWindow->hide();
  EndProgram();
}

void Form1::FileExitAndEnd() {
  // When FileExit returns false the operator stays, and ending_ remains unset so a later exit can
  // still run.
  if (ending_ || !FileExit(program_)) return;
  ending_ = true;
  TitleScreen->hide();
  NotesWindow->hide();
  EndProgram();
}

void Form1::closeEvent(QCloseEvent* event) {
  // Closing the main screen is the full exit; once the program is ending the
  // close only lets it go.
  ShutDownAndEnd();
  event->accept();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // A mouse move over the face is handled here and then also goes to FilterControlEvent. Other
  // watched controls reach it only for key presses, enters and mouse moves.
  if (watched == face_ && event->type() == QEvent::MouseMove) MainScreenMouseMove();
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::Enter ||
      event->type() == QEvent::MouseMove) {
    if (FilterControlEvent(watched, event)) return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace lumora

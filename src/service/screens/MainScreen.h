#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <QColor>
#include <QFont>
#include <QMainWindow>

#include "program/MainScreenView.h"
#include "service/Startup.h"

class QAction;
class QListWidget;
class QListWidgetItem;
class QMenu;

namespace lumora {

struct ClockPanel;
struct Program;
class Form3;
class Form10;
class Navigation;
class ShowLauncher;
class SSCommand;
class SSPanel;

// The main screen: the thirteen Categories as columns of a category button,
// a list of the Service's items and the SHOW ALL and AUTO SHOW buttons; the
// toolbar with its hint panels; the service name, clock, Auto Show and hint
// panels; the menus. It runs the program's start-up (Load) and its exits.
//
// Its controls carry their classic names as member names and object names.
// Everything is placed as fractions of the screen's real size, so the screen
// fills any display.
class Form1 : public QMainWindow, public MainScreenView, private StartupScreens {
  Q_OBJECT

 public:
  // `navigation` leads to the other screens, `shows` to the show screens.
  // The screen serves the program's main screen seam while it exists.
  Form1(Program& program, Navigation& navigation, ShowLauncher& shows, QWidget* parent = nullptr);
  ~Form1() override;

  // The start-up sequence; false when it ended the program (a message said
  // why), true when the main screen is up with the title screen over it.
  bool Load();

  // MainScreenView
  void RefreshMainScreen() override;
  void SelectCategory(int index) override;
  void ApplyProgramColor() override;
  void ApplyViewMode() override;
  void RefreshSetupStatus() override;
  void ShowServiceName(const std::string& name) override;
  void ResetShowButtons() override;
  void ShowCategoryButtons(int index) override;
  void ResetAutoShowButtons() override;
  void ResetShowAllButtons() override;
  void ApplyCategoryFont() override;
  void HideHintPanel() override;
  void RefreshClockPanel() override;
  void PauseClock() override;
  void ResumeClock() override;
  // The title screen's button, and the one-shot title timer.
  void TitleButtonClick();
  void TitleTimerTick();
  // The full exit and File, Exit; each ends the program unless the operator
  // chose to stay.
  void ShutDownAndEnd();
  void FileExitAndEnd();
  // The setup screen: the columns and the toolbar give way to the settings
  // overview of the thirteen Categories, and the setup menus come up.
  // Leaving it writes General.ch and fonts.ch.
  void EnterSetup();
  void ExitSetup();

  // State of the screen.
  bool TitleScreenPending = false;
  // A category selection is handed to the selection screen (or the setup
  // screen shows): refreshes and hints keep quiet meanwhile.
  bool SelectionTransfer = false;
  bool SetupMode = false;                  // the setup screen is shown
  std::string LastOpenedTitle;             // the Category whose files were opened last
  std::string CategorySettingsText;        // of the current Category
  std::string EditorCaption;               // title + "    Max lines per page=" + lines
  std::array<bool, 14> PickingPossible{};  // per Category 1 to 13
  QFont CategoryFont;                      // the current Category's font
  CommonDialog FontDialog;                 // the Ctrl+F dialog, kept between uses
  CommonDialog ColorDialog;                // the setup colour dialog, kept between uses

  // Per Category 1 to 13 (element 0 unused).
  struct Column {
    SSCommand* category = nullptr;
    QListWidget* list = nullptr;
    SSCommand* showAll = nullptr;
    SSCommand* autoShow = nullptr;
  };
  std::array<Column, 14> columns{};

  // The columns.
  SSCommand *Command3D1, *Command3D2, *Command3D17, *Command3D3, *Command3D9, *Command3D36,
      *Command3D39, *Command3D11, *Command3D4, *Command3D19, *Command3D14, *Command3D21,
      *Command3D23;
  QListWidget *list1, *List2, *List9, *List3, *List4, *List13, *List14, *List5, *List6, *List10,
      *List7, *List11, *List12;
  SSCommand *Command3D5, *Command3D6, *Command3D12, *Command3D7, *Command3D8, *Command3D35,
      *Command3D38, *Command3D10, *Command3D13, *Command3D18, *Command3D15, *Command3D20,
      *Command3D22;
  SSCommand *Command3D30, *Command3D31, *Command3D32, *Command3D33, *Command3D34, *Command3D37,
      *Command3D40, *Command3D24, *Command3D25, *Command3D26, *Command3D27, *Command3D28,
      *Command3D29;

  // The toolbar and its hint panels, in toolbar order.
  struct ToolButton {
    SSCommand* button = nullptr;
    SSPanel* hint = nullptr;
  };
  std::array<ToolButton, 16> toolbar{};
  SSCommand *Command3D41, *Command3D42, *Command3D43, *Command3D44, *Command3D45, *Command3D46,
      *Command3D47, *Command3D48, *Command3D49, *Command3D50, *Command3D51, *Command3D16,
      *Command3D52, *Command3D53, *Command3D54, *Command3D55;
  SSPanel *Panel3D1, *Panel3D2, *Panel3D3, *Panel3D4, *Panel3D5, *Panel3D6, *Panel3D7, *Panel3D8,
      *Panel3D9, *Panel3D10, *Panel3D14, *Panel3D17, *Panel3D18, *Panel3D19, *Panel3D20, *Panel3D21;

  // The other panels.
  SSPanel* Panel3D16;  // service name
  SSPanel* Panel3D11;  // clock and message
  SSPanel* Panel3D15;  // Auto Show
  SSPanel* Panel3D27;  // screen saver hint
  SSPanel* SSPanel1;   // start-up
  SSPanel* Panel3D24;  // setup: file view
  SSPanel* Panel3D25;  // setup: show help
  SSPanel* Panel3D26;  // setup: graphics editors
  // The setup screen's settings overview, one line per Category 1 to 13
  // (element 0 unused); object names "Panel3D23(1)" to "Panel3D23(13)".
  std::array<SSPanel*, 14> Panel3D23{};

  Form10* TitleScreen = nullptr;
  Form3* NotesWindow = nullptr;

  // A colour of the classic sixteen-colour palette (0 black ... 15 white).
  static QColor QBColor(int number);

  // Shows or hides an item of the menu bar; a hidden item gives up its
  // access key, so that a shown item with the same key gets it.
  void SetMenuBarItemVisible(QAction* item, bool visible);

  // Menus and items that other code or tests reach by name.
  QMenu* EditOrPrint = nullptr;
  std::array<QAction*, 14> editOrPrintItems{};  // per Category 1 to 13

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  // How the program ends: leaves the event loop (tests count the ends).
  virtual void EndProgram();
  // Whether a font can be used: the toolkit's font database.
  virtual bool FontInstalled(const std::string& name) const;

 private:
  // StartupScreens.
  void SetShowScreensBlack() override;
  void PlaceShowScreenViews() override;
  void ShowTitleScreen() override;
  void StopStartTimers() override;
  bool ArialInstalled() override;
  void StartClock(int intervalMs) override;
  void SetCaption(const std::string& caption) override;
  void LayOutScreens() override;
  void LayOutMainScreen() override;
  void HideSetupControls() override;
  void BeginTitleScreen() override;
  void WriteAutoShowCaption() override;
  void ShowTitleButton() override;
  void HideStartupPanel() override;
  void StartTitleTimer() override;

  // MainScreen.cpp
  void BuildPanels();
  void ClockTick();
  void ShowClockPanel(const ClockPanel& panel);
  void MainScreenMouseMove();
  void ShowMaximized();

  // MainScreen_Lists.cpp: the columns.
  void BuildColumns();
  void LayOutColumns();
  void FillList(int index);
  void CategoryClick(int index);
  void ListClick(int index, QListWidgetItem* item);
  void ListDoubleClick(int index);
  void ShowAllClick(int index);
  void AutoShowClick(int index);
  void SetShowAllCaption(int index);
  void SetAutoShowCaption(int index);

  // MainScreen_Keys.cpp: key commands on the category and AUTO SHOW buttons,
  // and the mouse over the toolbar. True when the event was used.
  bool FilterControlEvent(QObject* watched, QEvent* event);
  bool CategoryKeyPress(int index, int keyAscii);
  bool AutoShowKeyPress(int index, int keyAscii);

  // MainScreen_Toolbar.cpp
  void BuildToolbar();
  void LayOutToolbar();
  void ShowHint(SSPanel* hint);
  void HideHints();

  // MainScreen_Menus.cpp
  void BuildMenus();
  void SetSetupMenusVisible(bool visible);
  void SetMainMenusVisible(bool visible);
  void AboutLumora();

  // MainScreen_Setup.cpp: the setup screen and its settings dialogues.
  void BuildSetupLines();
  void LayOutSetupLines();
  void RefreshSetupLines();
  void SetFaceColors(std::uint32_t back, std::uint32_t text);
  void ChangeServiceColorClick(bool foreground);
  void ChangeProgramColorClick(bool fromMenu);
  void SetTitleClick();
  void SetWaitTimeClick(bool fromMenu);
  void ResetSysDefaultsClick();
  void KeptSettingsClick();
  // The main screen (and the setup overview) after settings were put back.
  void FollowSettingsPutBack();

  void LayOutAll();

  // A font size of the 1024 screen class, scaled to the screen class and to
  // the real height of the screen.
  double ScaledPoints(double points1024) const;
  ShowLauncher& Shows() const { return shows_; }

  Program& program_;
  Navigation& navigation_;
  ShowLauncher& shows_;
  QWidget* face_ = nullptr;  // the central widget on which everything stands
  int clockInterval_ = 0;    // the interval the clock runs at
  int clockWanted_ = 0;      // the interval it should run at after its next tick
  bool ending_ = false;      // the program is on its way out: a close ends quietly
  std::array<QAction*, 6> setupMenus_{};
  // File (with its Notes), Help, Setup, Show and the menu bar's Exit: the
  // main screen's menus that the setup screen hides.
  std::array<QAction*, 6> mainMenus_{};
};

}  // namespace lumora

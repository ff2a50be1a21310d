// The main screen and the program's start-up and exits, on real widgets
// offscreen, with the boxes answered from a script and the show screens
// recorded.
#include <gtest/gtest.h>

#include <vector>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "StartupFixture.h"
#include "foundation/ClassicPalette.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "platform/qt/ClassicControls.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "platform/qt/SSPanel.h"
#include "service/MainScreenTexts.h"
#include "service/Startup.h"
#include "service/screens/MainScreen.h"
#include "service/screens/NotesWindow.h"
#include "service/screens/TitleScreen.h"
#include "show/ShowLauncher.h"
#include "support/NavigationSpy.h"

using namespace lumora;

namespace {

// Records only arm, launch and preview, as strings such as "arm 1", so tests can compare the order
// in which shows start. The calls for placement, timers and cleanup do nothing.
class RecordingShows : public ShowLauncher {
 public:
  std::vector<std::string> calls;
  void SetShowScreensBlack() override {}
  void PlaceShowScreenViews() override {}
  void StopAutoShowTimer() override {}
  void ClearPendingShow() override {}
  void EndShowCleanup() override {}
  void ArmAutoShow(int category) override { calls.push_back("arm " + std::to_string(category)); }
  void LaunchCategoryShow(int category) override {
    calls.push_back("launch " + std::to_string(category));
  }
  void LaunchPreview() override { calls.push_back("preview"); }
};

// The main screen with every font taken as installed, counting its ends
// instead of leaving the event loop.
class TestForm1 : public Form1 {
 public:
  // ended is held by reference to the fixture's counter, so the test sees each end.
  TestForm1(Program& program, Navigation& navigation, ShowLauncher& shows, int& ended)
      : Form1(program, navigation, shows), ended_(ended) {}

 protected:
  // Counts the end instead of quitting, so one test can check that a second close does not end the
  // program again.
  void EndProgram() override { ++ended_; }
  bool FontInstalled(const std::string&) const override { return true; }

 private:
  int& ended_;
};

// The members are built in the order they are declared, so dialogs, shows, navigation and ended
// all exist before form takes references to them.
class MainScreenTest : public lumora::test::StartupFixture {
 protected:
  // Start-up with today's service holding `counts[i]` items in Category i+1.
  void Start(const std::vector<int>& counts = {}, const std::string& notes = "") {
    // Without counts no service file is written. Load must succeed, or the test stops here.
    if (!counts.empty()) WriteTodaysService(counts, notes);
    ASSERT_TRUE(form.Load());
  }
  std::string Caption(const char* name) {
    auto* button = form.findChild<SSCommand*>(name);
    // A missing button records a failure and returns an empty caption, so the test runs on.
    EXPECT_NE(button, nullptr) << name;
    return button ? button->caption() : std::string();
  }
  QAction* Action(const char* name) {
    auto* action = form.findChild<QAction*>(name);
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  // Line `number` (from 1) of a settings file in the data root.
  std::string SettingsLine(const char* file, size_t number) {
    // Settings files are split into lines at CR LF. A line beyond the end comes back as
    // "<missing>", so the comparison fails with a readable value.
    const std::vector<std::string> lines = SplitLines(Read(std::string("c:\\church\\") + file));
    return number <= lines.size() ? lines[number - 1] : "<missing>";
  }
  SSPanel* SetupLine(int category) {
    // The setup screen's line for category n is the panel named Panel3D23(n).
    return form.findChild<SSPanel*>(QStringLiteral("Panel3D23(%1)").arg(category));
  }
  QColor FaceColor() { return form.centralWidget()->palette().color(QPalette::Window); }
  void CtrlKey(QWidget* button, Qt::Key key) { QTest::keyClick(button, key, Qt::ControlModifier); }
  // Clicks the middle of the row inside the viewport, where a real click lands.
  void ClickEntry(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }

  lumora::test::ScriptedDialogs& dialogs = tp.dialogs;
  RecordingShows shows;
  lumora::test::NavigationSpy navigation{program};
  int ended = 0;
  TestForm1 form{program, navigation, shows, ended};
};

// Other code and these tests find controls by object name, so each name is checked with findChild.
// The columns and toolbar tables must point at the same widgets as the named members.
TEST_F(MainScreenTest, ControlsAndMenusKeepTheirNames) {
  for (const char* name : {"Command3D1", "Command3D23", "Command3D5", "Command3D22", "Command3D30",
                           "Command3D29", "Command3D41", "Command3D16", "Command3D55"})
    EXPECT_NE(form.findChild<SSCommand*>(name), nullptr) << name;
  for (const char* name : {"list1", "List2", "List9", "List14", "List12"})
    EXPECT_NE(form.findChild<QListWidget*>(name), nullptr) << name;
  for (const char* name : {"Panel3D16", "Panel3D11", "Panel3D15", "Panel3D27", "SSPanel1",
                           "Panel3D1", "Panel3D21", "Panel3D24"})
    EXPECT_NE(form.findChild<SSPanel*>(name), nullptr) << name;
  EXPECT_EQ(form.columns[3].list, form.List9);
  EXPECT_EQ(form.columns[13].autoShow, form.Command3D29);
  EXPECT_EQ(Action("ExitProgram")->text(), "E&xit");
  EXPECT_EQ(Action("FileExit")->text(), "E&xit");
  EXPECT_EQ(Action("NamesDefault")->text(), "&Rename Buttons Directories  to Defaults");
  EXPECT_EQ(Action("Fonts")->text(), "F&onts");
  EXPECT_EQ(Action("Praise")->text(), "Praise");
  EXPECT_EQ(Action("Illustration")->text(), "Illustration");
  EXPECT_EQ(form.toolbar[0].hint->caption(), "NEW SERVICE");
  EXPECT_EQ(form.toolbar[14].hint->caption(), "RESET ALL SETTINGS TO SYSTEM DEFAULTS");
}

TEST_F(MainScreenTest, StartShowsTodaysServiceBehindTheTitleScreen) {
  // Category 1 holds two items and category 3 one. Category 2 is empty, so its show button is
  // hidden.
  Start({2, 0, 1});
  EXPECT_TRUE(form.isVisible());
  ASSERT_TRUE(form.TitleScreen->isVisible());
  EXPECT_TRUE(form.TitleScreen->Command3D1->isVisible());
  EXPECT_EQ(form.TitleScreen->Panel3D2->caption(),
            "Program Rev  6.53 Updated 09/19/1999   (32 BIT VERSION)");
  EXPECT_TRUE(form.TitleScreenPending);

  ASSERT_EQ(form.list1->count(), 2);
  EXPECT_EQ(form.list1->item(1)->text(), "c1s2.txt");
  EXPECT_EQ(form.List9->count(), 1);
  EXPECT_FALSE(form.Command3D5->isHidden());
  EXPECT_FALSE(form.Command3D30->isHidden());
  EXPECT_TRUE(form.Command3D6->isHidden());  // PRAISE holds nothing
  EXPECT_EQ(form.Command3D2->text(), "PRAISE");
  EXPECT_EQ(form.Panel3D16->caption(), "09191999pm.srv");
  EXPECT_EQ(form.Panel3D15->caption(), "Auto Show - every 15 seconds");
  EXPECT_EQ(form.windowTitle(), "LUMORA");
  EXPECT_TRUE(form.Panel3D24->isHidden());
  EXPECT_FALSE(Action("ExitSetup")->isVisible());
  EXPECT_FALSE(Action("ShowFiles")->isVisible());
  EXPECT_TRUE(Action("ShowMenu")->isVisible());

  // After 50 ms the clock timer has ticked, filling the clock panel and setting its interval.
  tp.pump.RunFor(50);
  EXPECT_EQ(form.Panel3D11->caption(), "Sunday, September 19, 1999   7:45 PM");
  EXPECT_EQ(tp.pump.Interval(kClockTimer), kClockMs);

  // Three seconds later the title screen goes by itself; no show starts.
  tp.pump.RunFor(3000);
  EXPECT_FALSE(form.TitleScreen->isVisible());
  EXPECT_FALSE(form.TitleScreenPending);
  EXPECT_TRUE(form.SSPanel1->isHidden());
  EXPECT_TRUE(shows.calls.empty());
}

TEST_F(MainScreenTest, NotesAreRemindedAndShownWhenTheTitleIsDismissed) {
  // With notes in the service, the clock panel reports a waiting message. The notes window only
  // appears once the title screen is dismissed.
  Start({1}, "Bring candles");
  tp.pump.RunFor(50);
  EXPECT_EQ(form.Panel3D11->caption(), "YOU HAVE A MESSAGE WAITING!!");
  EXPECT_FALSE(form.NotesWindow->isVisible());
  QTest::mouseClick(form.TitleScreen->Command3D1, Qt::LeftButton);
  EXPECT_FALSE(form.TitleScreen->isVisible());
  EXPECT_TRUE(form.NotesWindow->isVisible());
  EXPECT_TRUE(form.SSPanel1->isHidden());
}

TEST_F(MainScreenTest, AnUnsupportedWidthShowsNothing) {
  // A 1280 by 1024 screen is not supported. Load reports the error and returns false, and no
  // screen is shown.
  tp.screen.width = 1280;
  tp.screen.height = 1024;
  dialogs.ExpectMessage("DISPLAY ERROR");
  EXPECT_FALSE(form.Load());
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.TitleScreen->isVisible());
}

// ---- The "autoshow" file ----

TEST_F(MainScreenTest, TheAutoShowFileStartsTheOpeningAutoShowAfterThreeSeconds) {
  Put("c:\\church\\autoshow", "AUTOSHOW7\r\n");
  Start({3});
  // The auto show starts at exactly 3000 ms: nothing happens at 2999, and one more millisecond
  // launches it. The code after AUTOSHOW is not the category number; 7 asks for category 1, while
  // the later test shows 1 asking for category 8.
  tp.pump.RunFor(2999);
  EXPECT_TRUE(shows.calls.empty());
  tp.pump.RunFor(1);
  EXPECT_EQ(shows.calls, (std::vector<std::string>{"arm 1", "launch 1"}));
  EXPECT_FALSE(form.TitleScreen->isVisible());
}

TEST_F(MainScreenTest, TheAutoShowFileStartsNothingForAnEmptyCategory) {
  Put("c:\\church\\autoshow", "AUTOSHOW7\r\n");
  // Category 1 is empty, so no show starts, though the title screen still leaves on time.
  Start({0, 2});
  tp.pump.RunFor(3000);
  EXPECT_TRUE(shows.calls.empty());
  EXPECT_FALSE(form.TitleScreen->isVisible());
}

TEST_F(MainScreenTest, TheAutoShowFileStartsNothingForAnUnknownCode) {
  Put("c:\\church\\autoshow", "AUTOSHOW14\r\n");
  // Every one of the thirteen categories holds an item, so only the unknown code 14 can stop the
  // show.
  Start({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  tp.pump.RunFor(3000);
  EXPECT_TRUE(shows.calls.empty());
}

TEST_F(MainScreenTest, TheAutoShowFileStartsNothingWhenItsLineIsShort) {
  // A line without the AUTOSHOW prefix starts nothing.
  Put("c:\\church\\autoshow", "7\r\n");
  Start({1});
  tp.pump.RunFor(3000);
  EXPECT_TRUE(shows.calls.empty());
}

TEST_F(MainScreenTest, TheAutoShowFileAsksForTheCategoryOfItsCode) {
  Put("c:\\church\\autoshow", "AUTOSHOW1\r\n");
  Start({0, 0, 0, 0, 0, 0, 0, 2});
  tp.pump.RunFor(3000);
  EXPECT_EQ(shows.calls, (std::vector<std::string>{"arm 8", "launch 8"}));
}

TEST_F(MainScreenTest, TheTitleButtonBeforeThreeSecondsSuppressesTheAutoShow) {
  Put("c:\\church\\autoshow", "AUTOSHOW7\r\n");
  Start({3});
  // The title button at one second stops the title timer, so even five seconds later no auto show
  // starts.
  tp.pump.RunFor(1000);
  QTest::mouseClick(form.TitleScreen->Command3D1, Qt::LeftButton);
  EXPECT_FALSE(form.TitleScreen->isVisible());
  EXPECT_FALSE(tp.pump.TimerRunning(kTitleTimer));
  tp.pump.RunFor(5000);
  EXPECT_TRUE(shows.calls.empty());
}

TEST_F(MainScreenTest, AboutShowsTheTitleScreenWhoseButtonOnlyHidesIt) {
  Start({1});
  QTest::mouseClick(form.TitleScreen->Command3D1, Qt::LeftButton);
  // About reuses the title screen. Its button then only hides it, and the main screen stays.
  Action("AboutLumora")->trigger();
  ASSERT_TRUE(form.TitleScreen->isVisible());
  EXPECT_TRUE(form.TitleScreen->Command3D1->isVisible());
  QTest::mouseClick(form.TitleScreen->Command3D1, Qt::LeftButton);
  EXPECT_FALSE(form.TitleScreen->isVisible());
  EXPECT_TRUE(form.isVisible());
}

// ---- Columns, picks and show buttons ----

TEST_F(MainScreenTest, AHiddenCategoryWithItemsShowsNoneOfItsControls) {
  Start({0, 0, 0, 0, 2});
  // Category 5 holds items but is marked hidden, so refreshing hides its button, list and show
  // buttons. Displaybuttons brings them back without changing the flag.
  program.category(5).visible = 0;
  form.RefreshMainScreen();
  EXPECT_TRUE(form.Command3D9->isHidden());
  EXPECT_TRUE(form.List4->isHidden());
  EXPECT_TRUE(form.Command3D8->isHidden());
  EXPECT_TRUE(form.Command3D34->isHidden());
  EXPECT_FALSE(form.Command3D1->isHidden());

  Action("Displaybuttons")->trigger();
  EXPECT_FALSE(form.Command3D9->isHidden());
  EXPECT_FALSE(form.Command3D8->isHidden());
}

TEST_F(MainScreenTest, PickingCountsEveryClickUpToTheItemsAndADoubleClickStartsAgain) {
  Start({0, 0, 0, 5});
  QListWidget* list = form.List3;
  ASSERT_EQ(list->count(), 5);
  // Each click adds a pick, even on a row already picked, and picks keep the files in click order:
  // row 4, the fifth item, comes first.
  for (int row : {4, 1, 2}) ClickEntry(list, row);
  EXPECT_EQ(Caption("Command3D7"), "SHOW  3");
  EXPECT_EQ(form.Command3D7->foreColor(), ClassicColor(PaletteColor(12)));
  const auto& picks = program.PickLists[4];
  ASSERT_EQ(picks.size(), 3u);
  EXPECT_EQ(picks[0].foreground, "c:\\church\\songs\\c4s5.txt");
  EXPECT_EQ(picks[1].foreground, "c:\\church\\songs\\c4s2.txt");

  // Seven clicks in all, but the count stops at 5, the number of items in the list.
  for (int row : {0, 0, 3, 4}) ClickEntry(list, row);
  EXPECT_EQ(Caption("Command3D7"), "SHOW  5");
  EXPECT_EQ(picks.size(), 5u);

  QSignalSpy doubled(list, &QListWidget::itemDoubleClicked);
  // A double click as the window system delivers it: a click, then a second
  // press that is the double click.
  const QPointF at = list->visualItemRect(list->item(0)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    // The release events hold no button; the press and the double click hold the left one.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &event);
  }
  // The double click clears every pick and the selection, and the caption goes back to SHOW ALL in
  // the other colour.
  EXPECT_EQ(doubled.count(), 1);
  EXPECT_EQ(Caption("Command3D7"), "SHOW ALL");
  EXPECT_EQ(form.Command3D7->foreColor(), ClassicColor(PaletteColor(9)));
  EXPECT_TRUE(picks.empty());
  EXPECT_TRUE(list->selectedItems().empty());
}

TEST_F(MainScreenTest, ShowButtonsGoToTheShowScreens) {
  Start({2});
  QTest::mouseClick(form.Command3D5, Qt::LeftButton);
  QTest::mouseClick(form.Command3D30, Qt::LeftButton);
  // The show button launches category 1 at once. The auto show button arms it first and then
  // launches it.
  EXPECT_EQ(shows.calls, (std::vector<std::string>{"launch 1", "arm 1", "launch 1"}));
}

TEST_F(MainScreenTest, CtrlRTenTimesComesBackToAnEndlessAutoShow) {
  Start({1});
  std::vector<std::string> captions;
  // Ctrl+R counts the rounds from 1 to 9. The tenth press returns to the endless AUTO SHOW with
  // rounds 0, and one more press starts again at 1.
  for (int i = 0; i < 10; ++i) {
    CtrlKey(form.Command3D30, Qt::Key_R);
    captions.push_back(Caption("Command3D30"));
  }
  EXPECT_EQ(captions[0], " Auto Show  1");
  EXPECT_EQ(captions[8], " Auto Show  9");
  EXPECT_EQ(form.Command3D30->foreColor(), ClassicColor(PaletteColor(9)));
  EXPECT_EQ(captions[9], "AUTO SHOW");
  EXPECT_EQ(program.AutoShowRounds[1], 0);
  CtrlKey(form.Command3D30, Qt::Key_R);
  EXPECT_EQ(program.AutoShowRounds[1], 1);
}

// ---- Key commands on a category button ----

TEST_F(MainScreenTest, CtrlTChangesLinesPerPageOnlyForANumberOfOneOrMore) {
  Start();
  // 0 and an empty answer are both refused without a message, so the value stays 6 and nothing
  // counts as changed. The input box's preset shows the current value.
  dialogs.ExpectInput("LINES PER PAGE SET TO  6", "0",
                      "For ALTAR, how many lines do you want displayed per page?");
  CtrlKey(form.Command3D17, Qt::Key_T);
  dialogs.ExpectInput("LINES PER PAGE SET TO  6", "");
  CtrlKey(form.Command3D17, Qt::Key_T);
  EXPECT_EQ(program.category(3).linesPerPage, 6);
  EXPECT_FALSE(program.SettingsChanged);
  EXPECT_EQ(dialogs.shown().back().preset, "6");

  // 12 is accepted and confirmed, and the category becomes the current one.
  dialogs.ExpectInput("LINES PER PAGE SET TO  6", "12")
      .ExpectMessage("TOTAL LINES 12", MsgAnswer::Ok,
                     "Your maximum lines per page for ALTAR has been changed to 12 lines");
  CtrlKey(form.Command3D17, Qt::Key_T);
  EXPECT_EQ(program.category(3).linesPerPage, 12);
  EXPECT_EQ(program.CurrentCategory, 3);

  // The exit then offers to keep the change.
  dialogs.ExpectMessage("DISPLAY SETTINGS", MsgAnswer::Yes);
  Action("ExitProgram")->trigger();
  EXPECT_EQ(ended, 1);
  // Keeping the change on exit writes 12 as a line of its own into General.ch.
  EXPECT_NE(Read("c:\\church\\General.ch").find("\r\n 12 \r\n"), std::string::npos);
}

TEST_F(MainScreenTest, CtrlCRefusesAnythingButCOrL) {
  Start();
  // The answer "x" is refused with a critical box. A lower-case "l" is taken as L and marks the
  // settings changed.
  dialogs.ExpectInput("JUSTIFICATION", "x", "Your justification for CLOSING is CENTER\r\r")
      .ExpectMessage("ABORTED", MsgAnswer::Ok, "You must enter a C or L");
  CtrlKey(form.Command3D3, Qt::Key_C);
  EXPECT_EQ(program.category(4).justification, "CENTER");
  EXPECT_EQ(dialogs.shown()[1].icon, MsgIcon::Critical);
  EXPECT_FALSE(program.SettingsChanged);

  dialogs.ExpectInput("JUSTIFICATION", "l")
      .ExpectMessage("", MsgAnswer::Ok, "YOUR JUSTIFICATION CLOSING has been changed to LEFT");
  CtrlKey(form.Command3D3, Qt::Key_C);
  EXPECT_EQ(program.category(4).justification, "LEFT");
  EXPECT_TRUE(program.SettingsChanged);

  // Ctrl+L on OPENING takes "D" and sets double line spacing.
  dialogs.ExpectInput("LINE SPACE", "D", "Your line setting for OPENING is SINGLE")
      .ExpectMessage("", MsgAnswer::Ok, "You line spacing for OPENING has been changed to DOUBLE");
  CtrlKey(form.Command3D1, Qt::Key_L);
  EXPECT_EQ(program.category(1).lineSpacing, "DOUBLE");
}

TEST_F(MainScreenTest, TheFontSummaryShowsUnderlineAndTheDialogsChangeStays) {
  Start();
  program.category(2).underline = true;
  // The size chosen in the dialog, 20.4, is kept as a whole 20. Underline, bold and the name
  // follow the dialog as well.
  CommonDialog chosen;
  chosen.FontName = "Times New Roman";
  chosen.FontSize = 20.4;
  chosen.FontBold = false;
  chosen.FontUnderline = false;
  dialogs.ExpectMessage("SETTINGS", MsgAnswer::Ok, "Current settings PRAISE has. To change fonts")
      .ExpectFont(chosen)
      .ExpectMessage("SETTINGS", MsgAnswer::Ok, "Your settings for PRAISE have been changed to:");
  CtrlKey(form.Command3D2, Qt::Key_F);
  const auto& shown = dialogs.shown();
  // The summary before the dialog shows the underline as on, and the dialog is preset with it.
  EXPECT_NE(shown[0].text.find("Font name --> ARIAL\rFont size ---->  34\r"), std::string::npos);
  EXPECT_NE(shown[0].text.find("Underline --> on"), std::string::npos);
  EXPECT_TRUE(shown[1].dialog.FontUnderline);
  EXPECT_NE(shown[2].text.find("Underline --> off"), std::string::npos);
  const Category& c = program.category(2);
  EXPECT_FALSE(c.underline);
  EXPECT_EQ(c.fontName, "Times New Roman");
  EXPECT_EQ(c.fontSize, 20);
  EXPECT_FALSE(c.bold);
  EXPECT_TRUE(program.SettingsChanged);

  // A cancelled font dialog leaves the category's font as it was.
  dialogs.ExpectMessage("SETTINGS", MsgAnswer::Ok, "Current settings for OPENING.")
      .ExpectFont(chosen, false)
      .ExpectMessage("ABORTED", MsgAnswer::Ok, "No changes have been made");
  CtrlKey(form.Command3D1, Qt::Key_F);
  EXPECT_EQ(program.category(1).fontName, "ARIAL");
}

TEST_F(MainScreenTest, CtrlSShowsTheSettingsSummaryAndRestoresTheCaption) {
  Start();
  dialogs.ExpectMessage("SETTINGS", MsgAnswer::Ok,
                        "All settings for PRAYER are displayed on the very top window");
  // The summary stays in CategorySettingsText. The window title is back to the program's name
  // afterwards, and PRAYER is category 8.
  CtrlKey(form.Command3D11, Qt::Key_S);
  EXPECT_EQ(form.CategorySettingsText,
            " ARIAL   30-points   Align-center  Spacing-single  Max Lines- 45  Bold-on  "
            "Italic-off  Underline-off  ");
  EXPECT_EQ(form.windowTitle(), "LUMORA");
  EXPECT_EQ(program.CurrentCategory, 8);
}

// ---- Toolbar and menus ----

TEST_F(MainScreenTest, AToolbarHintShowsWhileTheMouseIsOverItsButton) {
  Start();
  // Entering a button shows its own hint panel and hides the others.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(form.Command3D42, &enter);
  EXPECT_FALSE(form.Panel3D2->isHidden());
  EXPECT_TRUE(form.Panel3D1->isHidden());
  QApplication::sendEvent(form.Command3D50, &enter);
  EXPECT_TRUE(form.Panel3D2->isHidden());
  EXPECT_FALSE(form.Panel3D10->isHidden());

  // The first movement over the screen also settles the document viewer;
  // here none can be used, so the operator is asked to choose one, once.
  dialogs.ExpectMessage("", MsgAnswer::Ok, "You have not selected a program to view documents")
      .ExpectOpen("", false)
      .ExpectMessage("LUM", MsgAnswer::Ok, "No selection has been made!!");
  // A move over the face hides the hint panels. The first move also tries to settle the document
  // viewer, and the second is sent with no box left in the script.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 400), QPointF(5, 400), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(form.centralWidget(), &move);
  EXPECT_TRUE(form.Panel3D10->isHidden());
  EXPECT_TRUE(form.Panel3D27->isHidden());
  QApplication::sendEvent(form.centralWidget(), &move);
}

TEST_F(MainScreenTest, ScreensOfLaterReleasesSayTheyAreNotAvailable) {
  Start();
  struct Case {
    const char* action;
    const char* what;
  };
  // Each of these items shows the same NOT AVAILABLE box, naming what it stands for.
  const Case cases[] = {
      {"PrintService", "The service printout"},
      {"DeleteService", "The service archive screen"},
      {"CreateTextFiles", "The slide editor"},
      {"Praise", "The edit-a-file screen"},
  };
  for (const Case& c : cases) {
    dialogs.ExpectMessage("NOT AVAILABLE", MsgAnswer::Ok,
                          std::string(c.what) + " is not available yet");
    Action(c.action)->trigger();
  }
  EXPECT_EQ(program.CurrentCategory, 2);  // the Edit Or Print item made PRAISE current

  // Create, Web Page opens the web page builder, which comes back here.
  std::vector<WebPageReturn> builder;
  // The builder is opened through navigation, marked to return to the main screen.
  navigation.onCreateWebPage = [&](WebPageReturn from) { builder.push_back(from); };
  Action("CreateWebSite")->trigger();
  EXPECT_EQ(builder, std::vector<WebPageReturn>{WebPageReturn::MainScreen});

  dialogs.ExpectMessage("NOT AVAILABLE", MsgAnswer::Ok, "The file selection screen");
  // The category button makes category 10 current and keeps the title it opened. No box is left
  // waiting afterwards.
  QTest::mouseClick(form.Command3D19, Qt::LeftButton);
  EXPECT_EQ(program.CurrentCategory, 10);
  EXPECT_EQ(form.LastOpenedTitle, "ANNOUNCEMENTS");
  EXPECT_FALSE(dialogs.busy());
}

TEST_F(MainScreenTest, TheImportItemAndToolButtonOpenTheImportScreenFromHere) {
  Start();
  std::vector<ImportReturn> opened;
  // The menu item and the tool button both open the import screen, marked to return to the main
  // screen.
  navigation.onOpenImport = [&opened](ImportReturn from) { opened.push_back(from); };
  Action("Import")->trigger();
  QTest::mouseClick(form.Command3D45, Qt::LeftButton);
  EXPECT_EQ(opened,
            (std::vector<ImportReturn>{ImportReturn::MainScreen, ImportReturn::MainScreen}));
}

TEST_F(MainScreenTest, OutsideProgramsStartThroughTheLauncher) {
  Start();
  dialogs.ExpectMessage("FILE MANAGER UTILITY", MsgAnswer::Ok, "CAUTION!!");
  Action("EditDeletefile")->trigger();
  QTest::mouseClick(form.Command3D46, Qt::LeftButton);  // the warning comes once a run
  Action("HowToUse")->trigger();
  // Three starts in all. The first two start the same program, and help opens its document by
  // path.
  const auto& calls = tp.launcher.calls;
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].program, "winfile.exe");
  EXPECT_EQ(calls[1].program, "winfile.exe");
  EXPECT_EQ(calls[2].arguments, std::vector<std::string>{"c:\\church\\howto.wri"});
}

TEST_F(MainScreenTest, ALinkedScreenOpensInsteadOfTheMessage) {
  Start();
  int opened = 0;
  // A button linked to a selection screen opens it, here index 6, instead of showing a message.
  navigation.onOpenSelectionScreen = [&](int index) { opened = index; };
  QTest::mouseClick(form.Command3D36, Qt::LeftButton);
  EXPECT_EQ(opened, 6);
}

TEST_F(MainScreenTest, HelpMessagesNameTheButtonRange) {
  Start();
  // Both help texts name the range of buttons from OPENING to ILLUSTRATION.
  dialogs.ExpectMessage("FONT", MsgAnswer::Ok,
                        "To change font name or font size, highlight  (OPENING to ILLUSTRATION)  "
                        "and press Ctrl F");
  QTest::mouseClick(form.Command3D55, Qt::LeftButton);
  dialogs.ExpectMessage("SPACING", MsgAnswer::Ok,
                        "point the mouse to any button from  (OPENING to ILLUSTRATION) \r\rPress "
                        "and hold");
  Action("Linesperpage")->trigger();
}

// ---- The setup screen ----

TEST_F(MainScreenTest, TheSetupScreenTakesThePlaceOfTheColumnsAndTheToolbarUntilItIsLeft) {
  Start({2});
  program.CurrentCategory = 4;
  program.SettingsChanged = true;  // changed before: not confirmed on leaving
  // Entering setup clears SettingsChanged, so only changes made on the setup screen are confirmed
  // on leaving. The columns and toolbar hide, the setup lines show, and the menus are swapped.
  Action("Setup")->trigger();
  EXPECT_TRUE(form.SetupMode);
  EXPECT_FALSE(program.SettingsChanged);
  for (const Form1::ToolButton& tool : form.toolbar) EXPECT_TRUE(tool.button->isHidden());
  for (int i = 1; i <= kCategoryCount; ++i) {
    EXPECT_TRUE(form.columns[i].category->isHidden()) << i;
    EXPECT_TRUE(form.columns[i].list->isHidden()) << i;
    EXPECT_TRUE(form.columns[i].showAll->isHidden()) << i;
    ASSERT_NE(SetupLine(i), nullptr) << i;
    EXPECT_FALSE(SetupLine(i)->isHidden()) << i;
  }
  EXPECT_EQ(SetupLine(1)->caption(),
            "OPENING --> " + LowerCase(CategorySettingsText(program.category(1))));
  EXPECT_EQ(SetupLine(13)->caption().rfind("ILLUSTRATION -->  arial   30-points", 0), 0u);
  EXPECT_EQ(program.CurrentCategory, 4);
  EXPECT_EQ(FaceColor(), Form1::QBColor(0));
  for (const char* name : {"ExitSetup", "GraFeditor", "ShowHelpFiles", "AutoShowTimer", "ShowFiles",
                           "SetupBibleProgram", "ColorsMenu", "TitleMenu"})
    EXPECT_TRUE(Action(name)->isVisible()) << name;
  for (const char* name : {"FileMenu", "HelpMenu", "Setup", "ShowMenu", "ExitProgram"})
    EXPECT_FALSE(Action(name)->isVisible()) << name;
  for (SSPanel* panel : {form.Panel3D24, form.Panel3D25, form.Panel3D26})
    EXPECT_FALSE(panel->isHidden());
  EXPECT_EQ(form.Panel3D24->caption(), "View both graphics and text files");
  EXPECT_EQ(form.Panel3D26->caption(), "No graphics editor selected");

  // Leaving writes the settings files even with nothing changed, quietly.
  tp.drive.drives().RemoveFile("c:\\church\\General.ch");
  tp.drive.drives().RemoveFile("c:\\church\\fonts.ch");
  Action("ExitSetup")->trigger();
  EXPECT_FALSE(form.SetupMode);
  EXPECT_TRUE(Exists("c:\\church\\General.ch"));
  EXPECT_TRUE(Exists("c:\\church\\fonts.ch"));
  EXPECT_TRUE(dialogs.shown().empty());
  for (const Form1::ToolButton& tool : form.toolbar) EXPECT_FALSE(tool.button->isHidden());
  EXPECT_FALSE(form.Command3D1->isHidden());
  EXPECT_FALSE(form.list1->isHidden());
  EXPECT_FALSE(form.Command3D5->isHidden());  // Category 1 holds items
  EXPECT_TRUE(form.Command3D6->isHidden());   // Category 2 does not
  EXPECT_TRUE(SetupLine(1)->isHidden());
  EXPECT_TRUE(form.Panel3D24->isHidden());
  EXPECT_EQ(FaceColor(), ClassicColor(program.ProgramColor));
  EXPECT_TRUE(Action("FileMenu")->isVisible());
  EXPECT_TRUE(Action("ExitProgram")->isVisible());
  EXPECT_FALSE(Action("ExitSetup")->isVisible());
}

TEST_F(MainScreenTest, SettingsChangedOnTheSetupScreenAreWrittenAndConfirmedOnLeaving) {
  Start();
  QTest::mouseClick(form.Command3D47, Qt::LeftButton);
  ASSERT_TRUE(form.SetupMode);

  dialogs.ExpectMessage("AUTO SHOW")
      .ExpectInput("SHOW TIMER", "66")
      .ExpectMessage("DURATION", MsgAnswer::Ok, "Duration cannot exceed 65 seconds!!!!")
      .ExpectInput("SHOW TIMER", "2.5");
  Action("SetWaitTime")->trigger();
  EXPECT_EQ(form.Panel3D15->caption(), "Auto Show - every 2.5 seconds");

  dialogs.ExpectInput("Church Title", "Grace Chapel, Main Street");
  Action("ChurchName")->trigger();
  EXPECT_EQ(FromQ(form.windowTitle()), "Grace Chapel, Main Street");

  dialogs.ExpectMessage("VIEW OPTION", MsgAnswer::Yes, "only BMP FILES");
  Action("BmpFiles")->trigger();
  EXPECT_EQ(form.Panel3D24->caption(), "View graphics files");

  dialogs.ExpectMessage("SHOW HELP").ExpectMessage("SHOW HELP DISABLED");
  Action("DontShow")->trigger();
  EXPECT_EQ(form.Panel3D25->caption(), "Don't Show Help Files");

  dialogs.ExpectMessage("FOREGROUND COLORS").ExpectColor(255);
  Action("ChangeForegroundColors")->trigger();

  dialogs.ExpectMessage("SETUP", MsgAnswer::Ok, "All changes have been saved");
  // Leaving writes the files, confirms with an exclamation box and clears SettingsChanged.
  Action("ExitSetup")->trigger();
  EXPECT_FALSE(program.SettingsChanged);
  EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
  EXPECT_EQ(SettingsLine("General.ch", 2), " 255 ");
  EXPECT_EQ(SettingsLine("General.ch", 16), "Grace Chapel, Main Street");
  EXPECT_EQ(SettingsLine("General.ch", 17), " 2500 ");
  EXPECT_EQ(SettingsLine("fonts.ch", 66), " 0 ");
  EXPECT_EQ(SettingsLine("fonts.ch", 68), " 2 ");
  EXPECT_EQ(FromQ(form.windowTitle()), "Grace Chapel, Main Street");
}

TEST_F(MainScreenTest, CancelledSetupDialoguesChangeNothing) {
  Start();
  Action("Setup")->trigger();
  const std::string generalBefore = Read("c:\\church\\General.ch");
  // Cancelled colour dialogs, an empty wait time and a No to the view option leave every setting
  // as it was.
  dialogs.ExpectMessage("BACKGROUND COLORS").ExpectColor(255, false);
  Action("ChangeBackgroundColors")->trigger();
  dialogs.ExpectColor(255, false);
  Action("ChangeProgramColors")->trigger();
  dialogs.ExpectMessage("AUTO SHOW")
      .ExpectInput("SHOW TIMER", "")
      .ExpectMessage("CANCEL", MsgAnswer::Ok, "No changes have been made");
  Action("SetWaitTime")->trigger();
  dialogs.ExpectMessage("VIEW OPTION", MsgAnswer::No);
  Action("TextFiles")->trigger();
  EXPECT_FALSE(program.SettingsChanged);
  EXPECT_EQ(FaceColor(), Form1::QBColor(0));

  const size_t boxes = dialogs.shown().size();
  Action("ExitSetup")->trigger();
  // With nothing changed, leaving asks nothing and writes General.ch back unchanged.
  EXPECT_EQ(dialogs.shown().size(), boxes);  // no confirmation
  EXPECT_EQ(Read("c:\\church\\General.ch"), generalBefore);
  EXPECT_EQ(form.Panel3D15->caption(), "Auto Show - every 15 seconds");
}

TEST_F(MainScreenTest, TheToolbarChangesTheProgramColourAndTheWaitTimeWithoutExplaining) {
  Start();
  // The toolbar's colour button changes only the program colour, with no explanation box, and
  // marks the settings changed.
  dialogs.ExpectColor(32768);
  QTest::mouseClick(form.Command3D51, Qt::LeftButton);
  EXPECT_EQ(program.ProgramColor, 32768u);
  EXPECT_EQ(program.ServiceBackColor, 0u);
  EXPECT_EQ(FaceColor(), ClassicColor(32768));
  EXPECT_TRUE(program.SettingsChanged);

  dialogs.ExpectInput("SHOW TIMER", "1");
  QTest::mouseClick(form.Command3D53, Qt::LeftButton);
  // A wait of 1 shows "1 second", in the singular.
  EXPECT_EQ(form.Panel3D15->caption(), "Auto Show - every 1 second");

  // The reset button puts the defaults back and leaves the setup screen,
  // which writes them.
  dialogs.ExpectMessage("CHANGE ALL SETTINGS", MsgAnswer::Yes)
      .ExpectMessage("ORIGINAL SETTINGS")
      .ExpectMessage("SETUP", MsgAnswer::Ok, "All changes have been saved");
  // The reset writes the defaults back, among them 15000 for the wait time.
  QTest::mouseClick(form.Command3D54, Qt::LeftButton);
  EXPECT_EQ(SettingsLine("General.ch", 17), " 15000 ");
  EXPECT_EQ(SettingsLine("General.ch", 60), " 8421376 ");
  EXPECT_EQ(FaceColor(), ClassicColor(8421376));
}

// ---- The exits ----

TEST_F(MainScreenTest, ExitWithNothingChangedAsksNothingAndWritesNoSettings) {
  Start({1});
  tp.drive.drives().RemoveFile("c:\\church\\General.ch");
  // With nothing changed, the exit writes no settings. It writes "0000" to the session file and
  // turns Num Lock off.
  Action("ExitProgram")->trigger();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Exists("c:\\church\\General.ch"));
  EXPECT_EQ(Read("c:\\church\\session.dat"), "0000\r\n");
  EXPECT_FALSE(tp.keyState.numLock);
  // Closing the screen afterwards does not run the exit again.
  form.close();
  EXPECT_EQ(ended, 1);
}

TEST_F(MainScreenTest, ClosingTheMainScreenIsTheFullExit) {
  Start({1});
  program.SettingsChanged = true;
  // Closing the window asks to keep the changed settings. After a No it shows the SETTINGS box,
  // and the program ends once.
  dialogs.ExpectMessage("DISPLAY SETTINGS", MsgAnswer::No).ExpectMessage("SETTINGS");
  form.close();
  EXPECT_EQ(ended, 1);
}

TEST_F(MainScreenTest, FileExitWritesTheSettingsWithoutAsking) {
  Start({1});
  tp.drive.drives().RemoveFile("c:\\church\\General.ch");
  tp.drive.drives().RemoveFile("c:\\church\\fonts.ch");
  // File, Exit writes both settings files without asking and leaves no session file.
  Action("FileExit")->trigger();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(Exists("c:\\church\\General.ch"));
  EXPECT_TRUE(Exists("c:\\church\\fonts.ch"));
  EXPECT_FALSE(Exists("c:\\church\\session.dat"));
}

TEST_F(MainScreenTest, FileExitWithAChangedServiceCanStay) {
  Start({1});
  program.ServiceModified = true;
  // With a changed service, answering No to the abort question keeps the program running.
  dialogs.ExpectMessage("EXIT", MsgAnswer::No, "Are you sure you want to abort?");
  Action("FileExit")->trigger();
  EXPECT_EQ(ended, 0);
}

}  // namespace

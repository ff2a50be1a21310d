// The setup screen's display settings: the dialogues that change them and
// what leaving the setup screen writes.
#include "service/SetupSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "program/Program.h"
#include "service/MainScreenTexts.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

class SetupSettingsTest : public ::testing::Test {
 protected:
  SetupSettingsTest() {
    tp.screens.main.on.ApplyProgramColor = [this] { ++programColorApplied; };
    tp.screens.main.on.ApplyViewMode = [this] { ++viewModeApplied; };
    tp.screens.main.on.RefreshSetupStatus = [this] { ++statusRefreshes; };
  }
  // Line `number` (from 1) of a settings file in the data root.
  std::string Line(const char* file, size_t number) {
    const std::vector<std::string> lines =
        SplitLines(tp.drive.Read(std::string("c:\\church\\") + file));
    return number <= lines.size() ? lines[number - 1] : "<missing>";
  }

  TestPlatform tp;
  Program& program = tp.program;
  ScriptedDialogs& dialogs = tp.dialogs;
  CommonDialog colorDialog;
  int programColorApplied = 0;
  int viewModeApplied = 0;
  int statusRefreshes = 0;
};

// ---- Wait time ----

TEST(WaitTimeCheck, JudgesSecondsByTheirRange) {
  struct Case {
    double seconds;
    WaitTimeVerdict verdict;
  };
  const Case cases[] = {
      {0, WaitTimeVerdict::Invalid},     {0.05, WaitTimeVerdict::Invalid},
      {-3, WaitTimeVerdict::Invalid},    {0.1, WaitTimeVerdict::TooShort},
      {0.5, WaitTimeVerdict::TooShort},  {1, WaitTimeVerdict::Valid},
      {2.5, WaitTimeVerdict::Valid},     {65, WaitTimeVerdict::Valid},
      {65.01, WaitTimeVerdict::TooLong}, {66, WaitTimeVerdict::TooLong},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckWaitTime(c.seconds), c.verdict) << c.seconds;
}

TEST_F(SetupSettingsTest, RefusedWaitTimesAreAskedAgainUntilAValidOne) {
  dialogs.ExpectMessage("AUTO SHOW", MsgAnswer::Ok, "The AUTO SHOW feature allows you")
      .ExpectInput("SHOW TIMER", "0.05", "Range can be from 1 to 65 seconds")
      .ExpectMessage("DURATION", MsgAnswer::Ok, "Entry invalid!!!!")
      .ExpectInput("SHOW TIMER", "soon")
      .ExpectMessage("DURATION", MsgAnswer::Ok, "Entry invalid!!!!")
      .ExpectInput("SHOW TIMER", "0.5")
      .ExpectMessage("DURATION", MsgAnswer::Ok, "Duration cannot be less then 1 seconds!!!")
      .ExpectInput("SHOW TIMER", "66")
      .ExpectMessage("DURATION", MsgAnswer::Ok, "Duration cannot exceed 65 seconds!!!!")
      .ExpectInput("SHOW TIMER", "2.5");
  EXPECT_TRUE(SetWaitTime(program, true));
  EXPECT_EQ(program.WaitTime, 2500);
  EXPECT_TRUE(program.SettingsChanged);
  EXPECT_EQ(dialogs.shown()[1].preset, "15");  // the current time, in seconds, no blank
  EXPECT_EQ(dialogs.shown()[2].icon, MsgIcon::Exclamation);
  EXPECT_EQ(dialogs.shown()[6].icon, MsgIcon::None);
  EXPECT_EQ(dialogs.shown()[8].icon, MsgIcon::Information);
  EXPECT_EQ(AutoShowPanelText(program.WaitTime), "Auto Show - every 2.5 seconds");

  // From the toolbar there is no explanation first; one second is singular.
  dialogs.ExpectInput("SHOW TIMER", "1");
  EXPECT_TRUE(SetWaitTime(program, false));
  EXPECT_EQ(dialogs.shown()[10].preset, "2.5");
  EXPECT_EQ(program.WaitTime, 1000);
  EXPECT_EQ(AutoShowPanelText(program.WaitTime), "Auto Show - every 1 second");
}

TEST_F(SetupSettingsTest, AnEmptyWaitTimeChangesNothingAndSaysSo) {
  program.WaitTime = 7000;
  dialogs.ExpectInput("SHOW TIMER", "")
      .ExpectMessage("CANCEL", MsgAnswer::Ok, "No changes have been made");
  EXPECT_FALSE(SetWaitTime(program, false));
  EXPECT_EQ(dialogs.shown()[0].preset, "7");
  EXPECT_EQ(program.WaitTime, 7000);
  EXPECT_FALSE(program.SettingsChanged);
  EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
}

// ---- Colours ----

TEST_F(SetupSettingsTest, ServiceColoursComeFromTheColourDialogPresetWithTheCurrentOne) {
  program.ServiceBackColor = 128;
  dialogs.ExpectMessage("BACKGROUND COLORS", MsgAnswer::Ok, "preview the background color")
      .ExpectColor(8388608);
  EXPECT_TRUE(ChangeServiceBackground(program, colorDialog));
  const CommonDialog& asked = dialogs.shown()[1].dialog;
  EXPECT_EQ(asked.Color, 128u);
  EXPECT_EQ(asked.Flags, 1);
  EXPECT_EQ(program.ServiceBackColor, 8388608u);
  EXPECT_TRUE(program.SettingsChanged);

  dialogs.ExpectMessage("FOREGROUND COLORS", MsgAnswer::Ok, "preview the foreground color")
      .ExpectColor(255);
  EXPECT_TRUE(ChangeServiceForeground(program, colorDialog));
  EXPECT_EQ(dialogs.last().title, "SERVICE FOREGROUND COLORS");
  EXPECT_EQ(dialogs.last().dialog.Color, 65535u);
  EXPECT_EQ(program.ServiceForeColor, 255u);
  EXPECT_EQ(program.ServiceBackColor, 8388608u);
  EXPECT_EQ(programColorApplied, 0);
}

TEST_F(SetupSettingsTest, CancelledColourDialogsChangeNothing) {
  dialogs.ExpectMessage("BACKGROUND COLORS").ExpectColor(255, false);
  EXPECT_FALSE(ChangeServiceBackground(program, colorDialog));
  dialogs.ExpectMessage("FOREGROUND COLORS").ExpectColor(255, false);
  EXPECT_FALSE(ChangeServiceForeground(program, colorDialog));
  dialogs.ExpectColor(255, false);
  EXPECT_FALSE(ChangeProgramColor(program, colorDialog, true));
  EXPECT_EQ(program.ServiceBackColor, 0u);
  EXPECT_EQ(program.ServiceForeColor, 65535u);
  EXPECT_EQ(program.ProgramColor, 8421376u);
  EXPECT_FALSE(program.SettingsChanged);
  EXPECT_EQ(programColorApplied, 0);
}

TEST_F(SetupSettingsTest, ANewProgramColourLeavesTheServiceBackgroundAsItWas) {
  program.ServiceBackColor = 16711680;
  dialogs.ExpectColor(32768).ExpectMessage(
      "PROGRAM COLORS CHANGED", MsgAnswer::Ok,
      "Background colors for program have been changed. Service Background is "
      "still the same");
  EXPECT_TRUE(ChangeProgramColor(program, colorDialog, true));
  EXPECT_EQ(dialogs.shown()[0].title, "PROGRAM COLORS");
  EXPECT_EQ(dialogs.shown()[0].dialog.Color, 8421376u);
  EXPECT_EQ(program.ProgramColor, 32768u);
  EXPECT_EQ(program.ServiceBackColor, 16711680u);
  EXPECT_EQ(programColorApplied, 1);
  EXPECT_TRUE(program.SettingsChanged);

  // The toolbar's button says nothing.
  dialogs.ExpectColor(255);
  EXPECT_TRUE(ChangeProgramColor(program, colorDialog, false));
  EXPECT_EQ(dialogs.shown().size(), 3u);
  EXPECT_EQ(program.ProgramColor, 255u);
}

// ---- Title ----

TEST_F(SetupSettingsTest, TheTitleIsAskedForWithTheCurrentOneOrAnExample) {
  program.Title = "FIRST CHURCH, MAIN STREET";
  dialogs.ExpectInput("Church Title", "Grace Chapel",
                      "adding a title to Lumora.\r\rWhat title would you like");
  EXPECT_TRUE(SetTitle(program));
  EXPECT_EQ(dialogs.last().preset, "FIRST CHURCH, MAIN STREET");
  EXPECT_EQ(program.Title, "Grace Chapel");
  EXPECT_TRUE(program.SettingsChanged);

  program.Title = "  ";
  dialogs.ExpectInput("Church Title", "Grace Chapel");
  SetTitle(program);
  EXPECT_FALSE(dialogs.last().preset.empty());
  EXPECT_NE(dialogs.last().preset, "  ");
}

TEST_F(SetupSettingsTest, AnEmptyTitleBringsBackTheProgramName) {
  program.Title = "Grace Chapel";
  for (const char* answer : {"", "   "}) {
    dialogs.ExpectInput("Church Title", answer)
        .ExpectMessage("NO TITLE SELECTED", MsgAnswer::Ok, "No title has been selected");
    EXPECT_FALSE(SetTitle(program));
    EXPECT_EQ(program.Title, "LUMORA");
    EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
  }
}

// ---- View mode and show help ----

TEST(ViewModePatterns, EachModeListsItsKindOfFiles) {
  EXPECT_EQ(ViewModePattern(1), "*.txt;*.htm;*.html");
  EXPECT_EQ(ViewModePattern(2), "*.bmp;*.gif;*.jpg");
  EXPECT_EQ(ViewModePattern(3), "*.html;*.htm;*.txt;*.bmp;*.gif;*.jpg");
  EXPECT_EQ(ViewModePattern(0), "");
  EXPECT_EQ(ViewModePattern(4), "");
}

TEST_F(SetupSettingsTest, TheViewModeChangesOnlyOnYes) {
  dialogs.ExpectMessage("VIEW OPTION", MsgAnswer::No, "Do you want to view only BMP FILES?");
  EXPECT_FALSE(SetViewMode(program, 2));
  EXPECT_EQ(program.ViewMode, 3);
  EXPECT_EQ(viewModeApplied, 0);
  EXPECT_FALSE(program.SettingsChanged);
  EXPECT_EQ(dialogs.last().buttons, MsgButtons::YesNo);

  dialogs.ExpectMessage("VIEW OPTION", MsgAnswer::Yes, "Do you want to view only BMP FILES?");
  EXPECT_TRUE(SetViewMode(program, 2));
  EXPECT_EQ(program.ViewMode, 2);
  EXPECT_EQ(viewModeApplied, 1);
  EXPECT_TRUE(program.SettingsChanged);

  dialogs.ExpectMessage("VIEW OPTION", MsgAnswer::Yes, "view only TEXT FILES?");
  SetViewMode(program, 1);
  dialogs.ExpectMessage("VIEW OPTION", MsgAnswer::Yes, "view BMP AND TEXT FILES?");
  SetViewMode(program, 3);
  EXPECT_EQ(program.ViewMode, 3);
}

TEST_F(SetupSettingsTest, ShowHelpIsSwitchedAndAnnounced) {
  dialogs.ExpectMessage("SHOW HELP", MsgAnswer::Ok, "toggles help on or off.")
      .ExpectMessage("SHOW HELP DISABLED", MsgAnswer::Ok, "Show help is now disabled");
  SetShowHelp(program, false);
  EXPECT_EQ(program.ShowHelp, 0);
  EXPECT_EQ(statusRefreshes, 1);
  EXPECT_TRUE(program.SettingsChanged);
  dialogs.ExpectMessage("SHOW HELP")
      .ExpectMessage("SHOW HELP ENABLED", MsgAnswer::Ok, "Show help is now enabled");
  SetShowHelp(program, true);
  EXPECT_EQ(program.ShowHelp, 1);
}

// ---- The overview and leaving ----

TEST_F(SetupSettingsTest, TheOverviewLineJoinsTitleAndSummary) {
  Category& c = program.category(8);
  c.title = "Pick A Song";
  c.fontName = "Times New Roman";
  EXPECT_EQ(SetupOverviewLine(c), "PICK A SONG --> " + LowerCase(CategorySettingsText(c)));
  EXPECT_NE(SetupOverviewLine(c).find("times new roman   30-points"), std::string::npos);
}

TEST_F(SetupSettingsTest, LeavingWritesEverySettingToItsLineAndConfirmsChanges) {
  program.ServiceBackColor = 8388608;
  program.ServiceForeColor = 255;
  program.Title = "Grace Chapel";
  program.WaitTime = 2500;
  program.ProgramColor = 32768;
  program.ShowHelp = 0;
  program.ViewMode = 2;
  program.SettingsChanged = true;
  dialogs.ExpectMessage("SETUP", MsgAnswer::Ok, "All changes have been saved");
  SaveSetupSettings(program);
  EXPECT_FALSE(program.SettingsChanged);
  EXPECT_EQ(tp.surface.element(Surface::kBackgroundElement).path, "");
  EXPECT_EQ(Line("General.ch", 1), " 8388608 ");
  EXPECT_EQ(Line("General.ch", 2), " 255 ");
  EXPECT_EQ(Line("General.ch", 16), "Grace Chapel");
  EXPECT_EQ(Line("General.ch", 17), " 2500 ");
  EXPECT_EQ(Line("General.ch", 60), " 32768 ");
  EXPECT_EQ(Line("fonts.ch", 66), " 0 ");
  EXPECT_EQ(Line("fonts.ch", 68), " 2 ");

  // Nothing changed since: the files are written again, without a message.
  tp.drive.drives().RemoveFile("c:\\church\\fonts.ch");
  SaveSetupSettings(program);
  EXPECT_EQ(Line("fonts.ch", 68), " 2 ");
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(SetupSettingsTest, AFailedWriteIsReportedAndTheChangesStayMarked) {
  // A directory where General.ch should be cannot be replaced by the file.
  std::filesystem::create_directories(tp.drive.HostPath("church/General.ch/x"));
  program.SettingsChanged = true;
  dialogs.ExpectMessage("SETUP", MsgAnswer::Ok,
                        "Display settings could not be saved in C:\\CHURCH");
  SaveSetupSettings(program);
  EXPECT_TRUE(program.SettingsChanged);
}

}  // namespace

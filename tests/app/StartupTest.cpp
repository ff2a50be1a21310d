// The start-up sequence, the "autoshow" request and the two exits, without
// any screen: the screens' part is recorded.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "foundation/SettingsFiles.h"
#include "service/ServiceFile.h"
#include "service/Startup.h"

using namespace lumora;
using lumora::test::kTodaysService;
using lumora::test::ScriptedDialogs;

namespace {

// Stands in for the screens during start-up: each override appends one entry to `calls`, so a test
// can compare the exact order in which start-up drives the screens, and ArialInstalled answers
// from `arial`.
class RecordingScreens : public StartupScreens {
 public:
  // One entry per call, in call order; calls with an argument record it, so StartClock(50) is
  // stored as "clock 50" and SetCaption("LUMORA") as "caption LUMORA".
  std::vector<std::string> calls;
  // Returned by ArialInstalled; setting it false sends start-up down the font-error path.
  bool arial = true;

  void SetShowScreensBlack() override { calls.push_back("black"); }
  void PlaceShowScreenViews() override { calls.push_back("views"); }
  void ShowTitleScreen() override { calls.push_back("title"); }
  void StopStartTimers() override { calls.push_back("stop timers"); }
  bool ArialInstalled() override {
    calls.push_back("arial");
    return arial;
  }
  void StartClock(int ms) override { calls.push_back("clock " + std::to_string(ms)); }
  void SetCaption(const std::string& caption) override { calls.push_back("caption " + caption); }
  void LayOutScreens() override { calls.push_back("screens"); }
  void LayOutMainScreen() override { calls.push_back("main screen"); }
  void HideSetupControls() override { calls.push_back("hide setup"); }
  void BeginTitleScreen() override { calls.push_back("pending"); }
  void WriteAutoShowCaption() override { calls.push_back("auto show caption"); }
  void ShowTitleButton() override { calls.push_back("title button"); }
  void HideStartupPanel() override { calls.push_back("hide startup panel"); }
  void StartTitleTimer() override { calls.push_back("title timer"); }
};

class StartupTest : public lumora::test::StartupFixture {
 protected:
  // Runs start-up against the fixture's program and these recording screens and returns its
  // result, false when start-up ends early.
  bool Start() { return RunStartup(program, screens); }
  RecordingScreens screens;
  // A reference to the platform's scripted dialogs, so boxes expected here are the ones start-up
  // actually meets.
  ScriptedDialogs& dialogs = tp.dialogs;
};

TEST_F(StartupTest, RunsTheScreensPartsInOrderAndLoadsTodaysService) {
  // Counts {2, 0, 1} give c1s1.txt and c1s2.txt in Category 1, nothing in Category 2 and c3s1.txt
  // in Category 3, which the size checks below rely on.
  WriteTodaysService({2, 0, 1});
  int windowSettingsApplied = 0;
  // Counts the editor's window-settings hook so the test can check it fires exactly once per
  // start-up.
  tp.screens.editor.on.ApplyWindowSettings = [&] { ++windowSettingsApplied; };
  ASSERT_TRUE(Start());
  // The full sequence is compared, so "clock 50" before the caption, "clock 3000" later and the
  // doubled "title button" are all part of what start-up must produce.
  const std::vector<std::string> expected = {"black",
                                             "views",
                                             "title",
                                             "stop timers",
                                             "arial",
                                             "clock 50",
                                             "caption LUMORA",
                                             "screens",
                                             "main screen",
                                             "hide setup",
                                             "pending",
                                             "clock 3000",
                                             "auto show caption",
                                             "title button",
                                             "title button",
                                             "title timer"};
  EXPECT_EQ(screens.calls, expected);
  EXPECT_EQ(program.category(1).items.size(), 2u);
  EXPECT_EQ(program.category(3).items.size(), 1u);
  EXPECT_EQ(program.ServiceDialog.FileName, kTodaysService);
  EXPECT_EQ(program.BackgroundDir, "c:\\church\\backgrnd\\res1024");
  EXPECT_EQ(program.ScreenClass, 1024);
  // Start-up leaves Num Lock on; ShutDown turns it off while FileExit leaves it on, as the exit
  // tests show.
  EXPECT_TRUE(tp.keyState.numLock);
  EXPECT_FALSE(dialogs.busy());
  // A first run writes the settings files it did not find.
  for (const char* name : {"General.ch", "fonts.ch", "LineData.dt", "Justify.dt", "SetWindow"})
    EXPECT_TRUE(Exists(std::string("c:\\church\\") + name)) << name;
  // The editor windows take the SetWindow settings just read.
  EXPECT_EQ(windowSettingsApplied, 1);
}

// Each leftover is a real file name with a leading dot and a six-character suffix, placed at
// several directory depths, from the drive root down to the background directory.
TEST_F(StartupTest, LeftoversOfSavesKilledInEarlierRunsAreRemoved) {
  const std::vector<std::string> leftovers = {
      "c:\\.churdriv.sy.a1B2c3", "c:\\church\\.General.ch.Q9w8E7",
      "c:\\church\\service\\.easter.srv.zZ0zZ0", "c:\\church\\songs\\.amazing.txt.123456",
      "c:\\church\\backgrnd\\res1024\\.cross.bmp.abcdef"};
  // Every leftover is back-dated five minutes so it counts as old at start-up.
  const auto before = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const std::string& path : leftovers) {
    Put(path, "half a save");
    // Resolve gives the host path behind the drive path; the timestamp is set there because the
    // test drive keeps its files on the real file system.
    std::filesystem::last_write_time(*tp.drive.drives().Resolve(path), before);
  }
  // A dotted file without the leftover shape, which start-up must keep.
  Put("c:\\church\\service\\.keep.me", "not ours");
  ASSERT_TRUE(Start());
  for (const std::string& path : leftovers) EXPECT_FALSE(Exists(path)) << path;
  EXPECT_TRUE(Exists("c:\\church\\service\\.keep.me"));
}

TEST_F(StartupTest, WithoutTodaysServiceTheStartupPanelGoes) {
  ASSERT_TRUE(Start());
  // Two calls follow the panel being hidden; indexing size() - 3 relies on the recorded list
  // having at least three entries.
  EXPECT_EQ(screens.calls[screens.calls.size() - 3], "hide startup panel");
  EXPECT_FALSE(ServiceHasItems(program));
}

TEST_F(StartupTest, FirstRunCreatesTheDirectoriesAndSaysSo) {
  // Removing one category directory is enough for start-up to treat this as a first run, show the
  // setup box and recreate the directory.
  tp.drive.drives().RemoveDirectory("c:\\church\\Illustra");
  dialogs.ExpectMessage("FIRST TIME SETUP", MsgAnswer::Ok, "update and create startup");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Exists("c:\\church\\Illustra"));
}

// 1280 wide is not one of the supported widths, so start-up stops right after blacking the show
// screens: only "black" is recorded and no settings file is written.
TEST_F(StartupTest, AnUnsupportedWidthEndsBeforeAnyFileIsTouched) {
  tp.screen.width = 1280;
  tp.screen.height = 1024;
  dialogs.ExpectMessage("DISPLAY ERROR", MsgAnswer::Ok,
                        "You must be running windows 95 at 640x480, 800x600 or 1024x768");
  EXPECT_FALSE(Start());
  EXPECT_EQ(dialogs.last().icon, MsgIcon::Critical);
  EXPECT_EQ(screens.calls, std::vector<std::string>{"black"});
  EXPECT_FALSE(Exists("c:\\church\\General.ch"));
}

TEST_F(StartupTest, EachScreenClassHasItsBackgroundDirectory) {
  for (int width : {640, 800}) {
    tp.screen.width = width;
    tp.drive.drives().CreateDirectory("c:\\church\\backgrnd\\res" + std::to_string(width));
    // Start runs twice here on the same program and dialogs, and AllowLeftover is called before
    // each run.
    dialogs.AllowLeftover();
    ASSERT_TRUE(Start());
    EXPECT_EQ(program.ScreenClass, width);
    EXPECT_EQ(program.BackgroundDir, "c:\\church\\backgrnd\\res" + std::to_string(width));
  }
}

// The font check comes before any settings file is written, so General.ch must still be missing
// after the failed start.
TEST_F(StartupTest, WithoutArialTheProgramEnds) {
  screens.arial = false;
  dialogs.ExpectMessage("FONT ERROR", MsgAnswer::Ok,
                        "Arial font is not installed. Select CONTROL PANEL, FONTS and install the "
                        "arial font. ");
  EXPECT_FALSE(Start());
  EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
  EXPECT_FALSE(dialogs.busy());
  EXPECT_FALSE(Exists("c:\\church\\General.ch"));
}

TEST_F(StartupTest, WithoutThePointerFileTheProgramEnds) {
  // Removing the pointer file at the drive root is enough to end start-up with the setup error.
  tp.drive.drives().RemoveFile("c:\\churpath.sy");
  dialogs.ExpectMessage("SETUP ERROR", MsgAnswer::Ok, "Church path not set!!!");
  EXPECT_FALSE(Start());
}

// The missing background directory is found after the caption is set and before the screens are
// laid out, so "caption LUMORA" is the last recorded call.
TEST_F(StartupTest, AMissingBackgroundDirectoryAsksToRerunTheSetup) {
  tp.drive.drives().RemoveDirectory("c:\\church\\backgrnd\\res1024");
  dialogs.ExpectMessage("LUM", MsgAnswer::Ok,
                        "Path not found setting up screens\r\rRe-run the setup program");
  EXPECT_FALSE(Start());
  EXPECT_EQ(dialogs.last().icon, MsgIcon::Information);
  EXPECT_EQ(screens.calls.back(), "caption LUMORA");
}

// General.ch is written with the operator's values while fonts.ch is absent; start-up then resets
// categories, colours and timing to defaults (ALTAR, songs, 45 lines, 0, 15000) but keeps the two
// program paths.
TEST_F(StartupTest, ADeletedFontsFileResetsGeneralSettingsButKeepsProgramPaths) {
  // A General.ch of the operator's own, and no fonts.ch.
  program.category(3).title = "HYMNS";
  program.category(3).directory = "hymns";
  program.category(9).linesPerPage = 12;
  program.ServiceBackColor = 255;
  program.WaitTime = 4000;
  program.ForegroundEditor = "c:\\paint\\paint.exe";
  program.BibleProgram = "c:\\bible\\bible.exe";
  // Uses the program's own drives and data root, so the file lands where start-up will read it.
  ASSERT_TRUE(WriteGeneralSettings(program.platform.drives, program.DataRoot, program));

  ASSERT_TRUE(Start());
  EXPECT_EQ(program.category(3).title, "ALTAR");
  EXPECT_EQ(program.category(3).directory, "songs");
  EXPECT_EQ(program.category(9).linesPerPage, 45);
  EXPECT_EQ(program.ServiceBackColor, 0u);
  EXPECT_EQ(program.WaitTime, 15000);
  EXPECT_EQ(program.ForegroundEditor, "c:\\paint\\paint.exe");
  EXPECT_EQ(program.BibleProgram, "c:\\bible\\bible.exe");
  const std::string general = Read("c:\\church\\General.ch");
  // Each value is written on its own CRLF-terminated line, so the new title appears as "ALTAR\r\n"
  // and the old one not at all.
  EXPECT_NE(general.find("ALTAR\r\n"), std::string::npos);
  EXPECT_EQ(general.find("HYMNS"), std::string::npos);
  EXPECT_NE(general.find("c:\\paint\\paint.exe\r\n"), std::string::npos);
  EXPECT_TRUE(Exists("c:\\church\\fonts.ch"));
}

// The cases show that the prefix text is not checked ("12345678 1" gives 8), that surrounding
// spaces are ignored, and that only whole codes in the table count: 7→1, 1→8, 6→13, 12→6, 13→7;
// 14, 0, "07", letters, extra words or a missing code give 0.
TEST(AutoShowRequest, TakesTheCodeFromTheNinthCharacter) {
  struct Case {
    const char* line;
    int category;
  };
  const Case cases[] = {
      {"AUTOSHOW7", 1},  {"autoshow 7  ", 1}, {"12345678 1", 8}, {"AUTOSHOW6", 13},
      {"AUTOSHOW12", 6}, {"AUTOSHOW13", 7},   {"AUTOSHOW14", 0}, {"AUTOSHOW0", 0},
      {"AUTOSHOW07", 0}, {"AUTOSHOW", 0},     {"7", 0},          {"", 0},
      {"AUTOSHOWx", 0},  {"AUTOSHOW7 8", 0},
  };
  // Streaming the line names the failing case in the test output.
  for (const Case& c : cases) EXPECT_EQ(AutoShowCategory(c.line), c.category) << c.line;
}

TEST_F(StartupTest, TheAutoShowFileIsReadForItsFirstLine) {
  // A missing file and an empty file both give no line; otherwise only the first line comes back,
  // without its CRLF.
  EXPECT_FALSE(ReadAutoShowLine(program).has_value());
  Put("c:\\church\\autoshow", "");
  EXPECT_FALSE(ReadAutoShowLine(program).has_value());
  Put("c:\\church\\autoshow", "AUTOSHOW3\r\nAUTOSHOW4\r\n");
  EXPECT_EQ(ReadAutoShowLine(program).value_or(""), "AUTOSHOW3");
}

// ---- The exits ----

class ExitTest : public StartupTest {
 protected:
  // Starts with a two-item service, then deletes four settings files so each exit test can see
  // which ones the exit writes; SetWindow is left in place.
  void SetUp() override {
    WriteTodaysService({2});
    ASSERT_TRUE(Start());
    tp.drive.drives().RemoveFile("c:\\church\\General.ch");
    tp.drive.drives().RemoveFile("c:\\church\\fonts.ch");
    tp.drive.drives().RemoveFile("c:\\church\\LineData.dt");
    tp.drive.drives().RemoveFile("c:\\church\\Justify.dt");
  }
  bool SettingsWritten(const char* name) { return Exists(std::string("c:\\church\\") + name); }
};

// With no changes ShutDown shows no box and writes no settings, but it still writes session.dat as
// "0000\r\n", removes temp.wri and turns Num Lock off.
TEST_F(ExitTest, ShutDownWithNothingChangedAsksNothingAndWritesNoSettings) {
  Put("c:\\church\\temp.wri", "scratch");
  ShutDown(program);
  EXPECT_TRUE(dialogs.shown().empty());
  for (const char* name : {"General.ch", "fonts.ch", "LineData.dt", "Justify.dt"})
    EXPECT_FALSE(SettingsWritten(name)) << name;
  EXPECT_EQ(Read("c:\\church\\session.dat"), "0000\r\n");
  EXPECT_FALSE(Exists("c:\\church\\temp.wri"));
  EXPECT_FALSE(tp.keyState.numLock);
}

TEST_F(ExitTest, ShutDownWritesTheSessionFileUnderTheLivePrefix) {
  tp.drive.drives().CreateDirectory("c:\\live");
  // The live prefix ends in a backslash and is followed by CRLF; session.dat goes under that
  // prefix instead of the data root.
  Put("c:\\church\\livepath.txt", "c:\\live\\\r\n");
  ShutDown(program);
  EXPECT_EQ(Read("c:\\live\\session.dat"), "0000\r\n");
}

// Yes to the exit box opens a save dialog on today's service in the service directory, and Yes to
// the file-exists box overwrites it; the first box has default button 2, and the flag is cleared
// after the save.
TEST_F(ExitTest, ShutDownAsksToSaveAChangedServiceWithNoPreselected) {
  program.ServiceModified = true;
  dialogs
      .ExpectMessage("EXIT", MsgAnswer::Yes, "Before you exit, do you want to save this service?")
      .ExpectSave(kTodaysService)
      .ExpectMessage("FILE EXIST", MsgAnswer::Yes);
  ShutDown(program);
  EXPECT_EQ(dialogs.shown()[0].defaultButton, 2);
  EXPECT_EQ(dialogs.shown()[1].dialog.InitDir, "c:\\church\\service");
  EXPECT_FALSE(program.ServiceModified);
}

// After No the settings stay unwritten and a warning follows; SettingsChanged is still set, so the
// second ShutDown asks again.
TEST_F(ExitTest, ChangedSettingsAreWrittenOnlyOnYes) {
  program.SettingsChanged = true;
  dialogs.ExpectMessage("DISPLAY SETTINGS", MsgAnswer::No, "Display settings have been changed.")
      .ExpectMessage("SETTINGS", MsgAnswer::Ok, "Changes have not been saved!!");
  ShutDown(program);
  EXPECT_FALSE(SettingsWritten("General.ch"));

  // Changed between the two runs so the written file is known to hold current values:
  // LineData.dt's second line carries Category 2's spacing.
  program.category(2).lineSpacing = "DOUBLE";
  dialogs.ExpectMessage("DISPLAY SETTINGS", MsgAnswer::Yes);
  ShutDown(program);
  for (const char* name : {"General.ch", "fonts.ch", "LineData.dt", "Justify.dt"})
    EXPECT_TRUE(SettingsWritten(name)) << name;
  EXPECT_EQ(Read("c:\\church\\LineData.dt").substr(0, 16), "SINGLE\r\nDOUBLE\r\n");
}

// Unlike ShutDown, FileExit writes General.ch and fonts.ch even with nothing changed, writes no
// session file and leaves Num Lock on.
TEST_F(ExitTest, FileExitWithAnUnchangedServiceAsksNothingAndWritesTwoFiles) {
  EXPECT_TRUE(FileExit(program));
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_TRUE(SettingsWritten("General.ch"));
  EXPECT_TRUE(SettingsWritten("fonts.ch"));
  EXPECT_FALSE(SettingsWritten("LineData.dt"));
  EXPECT_FALSE(Exists("c:\\church\\session.dat"));
  EXPECT_TRUE(tp.keyState.numLock);
}

// No keeps the program open (false) and writes nothing; a later Yes exits (true) and writes the
// settings.
TEST_F(ExitTest, FileExitWithAChangedServiceMayStay) {
  program.ServiceModified = true;
  dialogs.ExpectMessage("EXIT", MsgAnswer::No,
                        "All songs on the screen will be lost!! Are you sure you want to abort?");
  EXPECT_FALSE(FileExit(program));
  EXPECT_FALSE(SettingsWritten("General.ch"));
  dialogs.ExpectMessage("EXIT", MsgAnswer::Yes);
  EXPECT_TRUE(FileExit(program));
  EXPECT_TRUE(SettingsWritten("General.ch"));
}

TEST(MultiSelectNote, StartsWithABlankLine) {
  // The note starts with two bare carriage returns, not CRLF pairs, ahead of its text.
  EXPECT_EQ(MultiSelectNote().substr(0, 30), "\r\rNOTE: To select multiple fil");
  EXPECT_NE(MultiSelectNote().find("dragging it into the list box"), std::string::npos);
}

}  // namespace

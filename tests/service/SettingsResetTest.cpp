/*
 * Tests for reading, and resetting to defaults, the settings files General.ch, fonts.ch,
 * LineData.dt and Justify.dt through ReadStartupSettings and ResetSysDefaults. SetUp replaces four
 * main-screen handlers with recorders, so each test can check which screen updates ran and in what
 * order. WriteChangedFiles writes all four files with values that differ from the defaults, and
 * DefaultGeneral builds the General.ch that a reset is expected to leave, with three program paths
 * supplied by the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/SettingsFiles.h"
#include "platform/LineFile.h"
#include "service/SettingsReset.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;
using namespace lumora;

namespace {

class SettingsResetTest : public ::testing::Test {
 protected:
  // Each handler only appends its name to calls, so a test compares the whole sequence of screen
  // updates.
  void SetUp() override {
    auto& h = tp.screens.main.on;
    h.ApplyProgramColor = [this] { calls.push_back("program colour"); };
    h.RefreshSetupStatus = [this] { calls.push_back("setup status"); };
    h.SelectCategory = [this](int i) { calls.push_back("select " + std::to_string(i)); };
    h.ApplyViewMode = [this] { calls.push_back("view mode"); };
  }
  std::string File(const char* name) { return tp.drive.Read(std::string("c:\\church\\") + name); }
  void Put(const char* name, const std::vector<std::string>& lines) {
    tp.drive.Write(std::string("c:\\church\\") + name, JoinLines(lines));
  }

  // Settings files that differ from the defaults everywhere it matters.
  void WriteChangedFiles() {
    ProgramData changed;
    for (int i = 1; i <= kCategoryCount; ++i) {
      Category& c = changed.category(i);
      c.title = "T" + std::to_string(i);
      c.directory = "d" + std::to_string(i);
      c.linesPerPage = 3;
      c.visible = 0;
      c.fontName = "COURIER NEW";
      c.fontSize = 20;
      c.bold = false;
      c.lineSpacing = "DOUBLE";
      c.justification = "LEFT";
    }
    changed.Title = "Grace Chapel";
    changed.WaitTime = 4000;
    changed.ServiceBackColor = 255;
    changed.ProgramColor = 0;
    changed.BackgroundEditor = "c:\\tools\\pbrush.exe";
    changed.ForegroundEditor = "pbrush.exe";
    changed.BibleProgram = "z:\\opt\\bible\\run";
    changed.ShowHelp = 0;
    changed.ViewMode = 1;
    Put("General.ch", GeneralSettingsLines(changed));
    // GeneralSettingsLines already drops a path without a drive: put it back.
    auto general = SplitLines(File("General.ch"));
    // Index 58 gets the drive-less editor name back; a read of good files expects it as
    // ForegroundEditor, and a reset turns it into "NONE".
    general[58] = "pbrush.exe";
    Put("General.ch", general);
    Put("fonts.ch", FontSettingsLines(changed));
    std::vector<std::string> spacing, justify;
    WriteLineSpacingBlock(changed, spacing);
    WriteJustificationBlock(changed, justify);
    Put("LineData.dt", spacing);
    Put("Justify.dt", justify);
  }

  // The files every full reset ends with (General.ch rewritten by the
  // settings writer, so its reserved line is empty).
  static std::string DefaultGeneral(const std::string& back, const std::string& fore,
                                    const std::string& bible) {
    ProgramData d;
    d.BackgroundEditor = back;
    d.ForegroundEditor = fore;
    d.BibleProgram = bible;
    return JoinLines(GeneralSettingsLines(d));
  }

  // tp owns the drive, dialogs, screens and surface; program refers to the program inside it.
  test::TestPlatform tp;
  Program& program = tp.program;
  std::vector<std::string> calls;
};

}  // namespace

TEST_F(SettingsResetTest, StartUpWithoutFontsResetsGeneralKeepingProgramPathsWithADrive) {
  WriteChangedFiles();
  // fonts.ch is removed from the host folder behind the test drive, so the startup read fails.
  fs::remove(tp.drive.HostPath("church/fonts.ch"));

  EXPECT_FALSE(ReadStartupSettings(program));

  EXPECT_EQ(File("General.ch"),
            DefaultGeneral("c:\\tools\\pbrush.exe", "NONE", "z:\\opt\\bible\\run"));
  EXPECT_EQ(File("fonts.ch"), JoinLines(FontSettingsLines(ProgramData{})));
  // Both .dt files are rewritten with 13 lines of their default value.
  EXPECT_EQ(File("LineData.dt"), JoinLines(std::vector<std::string>(13, "SINGLE")));
  EXPECT_EQ(File("Justify.dt"), JoinLines(std::vector<std::string>(13, "CENTER")));
  EXPECT_EQ(program.Title, "LUMORA");
  EXPECT_EQ(program.WaitTime, 15000);
  EXPECT_EQ(program.category(8).title, "PRAYER");
  EXPECT_EQ(program.category(8).directory, "prayer");
  EXPECT_EQ(program.category(8).linesPerPage, 45);
  EXPECT_EQ(program.category(8).visible, 1);
  EXPECT_EQ(program.category(8).fontName, "ARIAL");
  EXPECT_EQ(program.category(8).justification, "CENTER");
  EXPECT_EQ(program.ProgramColor, 8421376u);
  EXPECT_EQ(program.BackgroundEditor, "c:\\tools\\pbrush.exe");
  EXPECT_EQ(program.ForegroundEditor, "NONE");
  EXPECT_EQ(program.ShowHelp, 1);
  EXPECT_EQ(program.ViewMode, 3);
  // Only the program colour is applied. The surface also drops its background picture.
  EXPECT_EQ(calls, (std::vector<std::string>{"program colour"}));
  EXPECT_EQ(tp.surface.element(Surface::kBackgroundElement).path, "");
}

TEST_F(SettingsResetTest, StartUpWithAGeneralFileOfSixtyLinesResetsBothFiles) {
  WriteChangedFiles();
  auto general = SplitLines(File("General.ch"));
  // One line is removed from the end, so the file is one line short.
  general.pop_back();
  Put("General.ch", general);

  EXPECT_FALSE(ReadStartupSettings(program));

  // Lines 58 to 60 were read before the file ended; line 61 was not.
  EXPECT_EQ(File("General.ch"), DefaultGeneral("c:\\tools\\pbrush.exe", "NONE", "NONE"));
  // fonts.ch was intact, yet it is reset as well.
  EXPECT_EQ(File("fonts.ch"), JoinLines(FontSettingsLines(ProgramData{})));
  EXPECT_EQ(program.category(1).fontName, "ARIAL");
  EXPECT_EQ(program.category(1).title, "OPENING");
}

TEST_F(SettingsResetTest, StartUpWithGoodFilesReadsThemAndWritesNothing) {
  WriteChangedFiles();
  std::string general = File("General.ch");
  std::string fonts = File("fonts.ch");
  EXPECT_TRUE(ReadStartupSettings(program));
  // A successful read leaves both files byte for byte and calls no screen handler.
  EXPECT_EQ(File("General.ch"), general);
  EXPECT_EQ(File("fonts.ch"), fonts);
  EXPECT_EQ(program.Title, "Grace Chapel");
  EXPECT_EQ(program.ForegroundEditor, "pbrush.exe");
  EXPECT_EQ(program.category(4).justification, "LEFT");
  EXPECT_EQ(program.category(4).fontName, "COURIER NEW");
  EXPECT_TRUE(calls.empty());
}

TEST_F(SettingsResetTest, MenuResetAnsweredNoChangesNothing) {
  WriteChangedFiles();
  std::string general = File("General.ch");
  program.Title = "Grace Chapel";
  tp.dialogs.ExpectMessage("CHANGE ALL SETTINGS", MsgAnswer::No)
      .ExpectMessage("NO CHANGE", MsgAnswer::Ok, "Display settings HAVE NOT been changed!");
  // Answering No shows an Information message; the only screen call is the view mode.
  ResetSysDefaults(program);
  EXPECT_EQ(tp.dialogs.shown()[1].icon, MsgIcon::Information);
  EXPECT_EQ(File("General.ch"), general);
  EXPECT_EQ(program.Title, "Grace Chapel");
  EXPECT_FALSE(program.SettingsChanged);
  EXPECT_EQ(calls, (std::vector<std::string>{"view mode"}));
}

TEST_F(SettingsResetTest, MenuResetAnsweredYesResetsAllButFonts) {
  WriteChangedFiles();
  std::string fonts = File("fonts.ch");
  ASSERT_TRUE(ReadStartupSettings(program));
  program.CurrentCategory = 7;
  tp.dialogs
      .ExpectMessage("CHANGE ALL SETTINGS", MsgAnswer::Yes,
                     "If you make a lot of changes in setup you can always go back to the original "
                     "system default settings\r\rAre you sure you want to change all settings to "
                     "original system defaults?")
      .ExpectMessage("ORIGINAL SETTINGS", MsgAnswer::Ok,
                     "Settings have been set to their original default system values");
  ResetSysDefaults(program);

  EXPECT_EQ(tp.dialogs.shown()[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(tp.dialogs.shown()[1].icon, MsgIcon::Information);
  EXPECT_EQ(File("General.ch"),
            DefaultGeneral("c:\\tools\\pbrush.exe", "NONE", "z:\\opt\\bible\\run"));
  EXPECT_EQ(File("LineData.dt"), JoinLines(std::vector<std::string>(13, "SINGLE")));
  EXPECT_EQ(File("Justify.dt"), JoinLines(std::vector<std::string>(13, "CENTER")));
  // The reset brings default fonts into memory but leaves fonts.ch on disk as it was.
  EXPECT_EQ(File("fonts.ch"), fonts) << "fonts.ch waits for the exit question";
  EXPECT_EQ(program.category(2).fontName, "ARIAL");
  EXPECT_EQ(program.category(2).fontSize, 34);
  EXPECT_TRUE(program.category(2).bold);
  EXPECT_EQ(program.category(2).title, "PRAISE");
  EXPECT_EQ(program.category(2).lineSpacing, "SINGLE");
  EXPECT_EQ(program.ServiceBackColor, 0u);
  EXPECT_EQ(program.ShowHelp, 1);
  EXPECT_EQ(program.ViewMode, 3);
  // CurrentCategory goes back to 1 even though it was 7, and SettingsChanged is set.
  EXPECT_EQ(program.CurrentCategory, 1);
  EXPECT_TRUE(program.SettingsChanged);
  // The program colour is applied twice: once before the status refresh and the selection of
  // Category 1, and once before the view mode.
  EXPECT_EQ(calls, (std::vector<std::string>{"program colour", "setup status", "select 1",
                                             "program colour", "view mode"}));
  // The show surface forgot its background picture and took the service colours.
  EXPECT_EQ(tp.surface.element(Surface::kBackgroundElement).path, "");
  EXPECT_EQ(tp.surface.BackColor(), program.ServiceBackColor);
}

// The edit-a-file screen's logic: opening on a Category, previews, opening
// files, deleting and renaming.
#include "files/EditAFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "program/Program.h"
#include "service/SetupSettings.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

// Only amazing.txt exists in c:\church\songs. screen holds the Category and PreviewOn state that
// the free functions read and change.
class EditAFileTest : public ::testing::Test {
 protected:
  // The <F1> code in the content lets the rename test check that the bytes move unchanged.
  EditAFileTest() { tp.drive.Write(kSong, "Amazing grace <F1>\r\nHow sweet\r\n"); }
  bool Exists(const std::string& path) { return tp.drive.drives().Exists(path); }
  ScriptedDialogs& dialogs() { return tp.dialogs; }

  static constexpr const char* kDir = "c:\\church\\songs";
  static constexpr const char* kSong = "c:\\church\\songs\\amazing.txt";
  TestPlatform tp;
  Program& program = tp.program;
  EditAFile screen;
};

TEST_F(EditAFileTest, OpeningMakesTheCategoryDirectoryCurrent) {
  // Writing x.txt into the category folder makes that folder exist before OpenEditAFile makes it
  // current.
  const std::string expected = "c:\\church\\" + program.category(3).directory;
  tp.drive.Write(expected + "\\x.txt", "x");
  EXPECT_EQ(OpenEditAFile(program, screen, 3), expected);
  EXPECT_EQ(screen.Category, 3);
  // The paths are compared lower-cased, since the drive may report them in another case.
  EXPECT_EQ(LowerCase(tp.drive.drives().CurrentDirectory()), LowerCase(expected));
}

TEST_F(EditAFileTest, OpeningPatternFollowsTheFileTypeSettingOnlyWhenItChanged) {
  program.ViewMode = 1;
  // The first call returns the pattern for ViewMode 1. A second call with ViewMode unchanged
  // returns "", so a pattern picked from a View item in between is kept.
  EXPECT_EQ(OpeningPattern(program, screen, 1), ViewModePattern(1));
  EXPECT_EQ(OpeningPattern(program, screen, 1), "");  // a View item's choice holds
  // kSpecialCategory gets kTextAndWebPattern, not a ViewMode pattern.
  EXPECT_EQ(OpeningPattern(program, screen, kSpecialCategory), kTextAndWebPattern);
  program.ViewMode = 3;
  // Changing ViewMode to 3 makes the next call return that mode's pattern again.
  EXPECT_EQ(OpeningPattern(program, screen, 2), ViewModePattern(3));
}

TEST_F(EditAFileTest, PreviewFollowsTheSettingTheKindAndTheFileTypeSetting) {
  struct Case {
    bool on;
    const char* name;
    bool fromViewOn;
    int viewMode;
    EditPreview expected;
  };
  // Off or an empty name gives None, and extensions match in any case. With VIEW ON and ViewMode
  // 1, pictures stay hidden, while ViewMode 2 or 3 shows them. An .htm file has no picture to
  // load.
  const std::vector<Case> cases = {
      {false, "a.txt", false, 3, EditPreview::None},
      {true, "", false, 3, EditPreview::None},
      {true, "a.TXT", false, 1, EditPreview::Text},
      {true, "a.txt", true, 1, EditPreview::Text},
      {true, "b.Bmp", false, 1, EditPreview::Picture},  // a click shows it whatever the setting
      {true, "b.jpg", true, 1, EditPreview::None},      // VIEW ON with text files only
      {true, "b.gif", true, 2, EditPreview::Picture},
      {true, "b.jpg", true, 3, EditPreview::Picture},
      {true, "page.htm", false, 3, EditPreview::None},  // no picture to load
  };
  for (const Case& c : cases) {
    // Each row sets PreviewOn and ViewMode first, because PreviewFor reads them from screen and
    // program. The streamed text names the failing row.
    screen.PreviewOn = c.on;
    program.ViewMode = c.viewMode;
    EXPECT_EQ(PreviewFor(program, screen, c.name, c.fromViewOn), c.expected)
        << c.name << " on=" << c.on << " viewOn=" << c.fromViewOn << " mode=" << c.viewMode;
  }
}

TEST_F(EditAFileTest, OpeningSendsPicturesToTheGraphicsEditorAndTheRestToTheEditor) {
  tp.drive.Write("c:\\tools\\paint.exe", "MZ");
  program.ForegroundEditor = "c:\\tools\\paint.exe";
  // An empty name does nothing. .txt and .htm go to the editor without any launch.
  EXPECT_EQ(OpenFromEditScreen(program, kDir, ""), EditOpen::Nothing);
  EXPECT_EQ(OpenFromEditScreen(program, kDir, "amazing.txt"), EditOpen::Editor);
  EXPECT_EQ(OpenFromEditScreen(program, kDir, "page.htm"), EditOpen::Editor);
  EXPECT_TRUE(tp.launcher.calls.empty());
  // A picture launches ForegroundEditor with kDir and the name joined into one argument, keeping
  // the name's case.
  EXPECT_EQ(OpenFromEditScreen(program, kDir, "cross.JPG"), EditOpen::GraphicsEditor);
  ASSERT_EQ(tp.launcher.calls.size(), 1u);
  EXPECT_EQ(tp.launcher.calls[0].program, "c:\\tools\\paint.exe");
  EXPECT_EQ(tp.launcher.calls[0].arguments,
            std::vector<std::string>{"c:\\church\\songs\\cross.JPG"});
}

TEST_F(EditAFileTest, DeleteAsksFirstAndNeedsAFile) {
  // With no file named, the call shows the "select a file" message and returns false without
  // asking.
  dialogs().ExpectMessage("DELETE A FILE", MsgAnswer::Ok, "You must first select a file");
  EXPECT_FALSE(DeleteEditFile(program, kDir, ""));

  dialogs().ExpectMessage("DELETE A FILE", MsgAnswer::No,
                          "Are you sure you want to delete file: amazing.txt?");
  // Answering No keeps the file and returns false.
  EXPECT_FALSE(DeleteEditFile(program, kDir, "amazing.txt"));
  EXPECT_TRUE(Exists(kSong));

  dialogs().ExpectMessage("DELETE A FILE", MsgAnswer::Yes);
  EXPECT_TRUE(DeleteEditFile(program, kDir, "amazing.txt"));
  EXPECT_FALSE(Exists(kSong));
  // Done confirms that every scripted dialog was used.
  EXPECT_TRUE(dialogs().Done());
}

TEST_F(EditAFileTest, RenameRefusesBadNamesAndKeepsOtherFiles) {
  tp.drive.Write("c:\\church\\songs\\other.txt", "other");
  tp.drive.Write("c:\\church\\outside.txt", "outside");
  struct Case {
    const char* answer;
    const char* title;  // of the message after the input box, "" for none
    RenameResult expected;
  };
  const std::vector<Case> cases = {
      {"", "", RenameResult::Cancelled},
      {"grace", "NAME ERROR", RenameResult::Refused},
      {"OTHER.TXT", "FILE NAME ERROR", RenameResult::Failed},
      {"..\\outside.txt", "NAME ERROR", RenameResult::Failed},
      {"..\\elsewhere.txt", "NAME ERROR", RenameResult::Failed},
  };
  for (const Case& c : cases) {
    dialogs().ExpectInput("Filename", c.answer, "Enter new filename");
    // An empty title means no message follows the input box.
    if (*c.title) dialogs().ExpectMessage(c.title);
    EXPECT_EQ(RenameEditFile(program, kDir, "amazing.txt"), c.expected) << c.answer;
    EXPECT_TRUE(dialogs().Done()) << c.answer;
    // After every refused or failed case, amazing.txt is still in place.
    EXPECT_TRUE(Exists(kSong)) << c.answer;
  }
  // Neither the same-folder file nor the one outside it was overwritten, and nothing was created
  // beside the songs folder.
  EXPECT_EQ(tp.drive.Read("c:\\church\\songs\\other.txt"), "other");
  EXPECT_EQ(tp.drive.Read("c:\\church\\outside.txt"), "outside");
  EXPECT_FALSE(Exists("c:\\church\\elsewhere.txt"));
}

TEST_F(EditAFileTest, RenameMovesTheFileWithinItsDirectory) {
  dialogs().ExpectMessage("RENAME A FILE", MsgAnswer::Ok, "You must first select a file");
  EXPECT_EQ(RenameEditFile(program, kDir, ""), RenameResult::NoFile);

  dialogs().ExpectInput("Filename", "grace.txt");
  dialogs().ExpectMessage("SUCCESS", MsgAnswer::Ok, "File: amazing.txt has been renamed grace.txt");
  EXPECT_EQ(RenameEditFile(program, kDir, "amazing.txt"), RenameResult::Renamed);
  EXPECT_FALSE(Exists(kSong));
  EXPECT_EQ(tp.drive.Read("c:\\church\\songs\\grace.txt"), "Amazing grace <F1>\r\nHow sweet\r\n");
  // Entry 1 is the input box of the second call. It is preset with "name.txt", not with the
  // current name.
  EXPECT_EQ(dialogs().shown().at(1).preset, "name.txt");
}

TEST_F(EditAFileTest, CreateHintIsSharedWithTheSelectionScreenAndCancelStops) {
  program.ShowHelp = 1;
  // ShowHelp 1 turns hints on. Cancel at the CREATE hint returns false, and Ok returns true.
  dialogs().ExpectMessage("CREATE", MsgAnswer::Cancel, "move the mouse to any window");
  EXPECT_FALSE(EditCreateTextHint(program));
  dialogs().ExpectMessage("CREATE", MsgAnswer::Ok);
  EXPECT_TRUE(EditCreateTextHint(program));
  EXPECT_TRUE(CreateTextHint(program));  // shown once a run, whichever screen
  EXPECT_TRUE(dialogs().Done());
}

// The hand-over shows the HIGHLIGHTING hint once per run, switches NumLock off, and hides and
// clears picture element 0.
TEST_F(EditAFileTest, HandOverToTheEditorHintsOnceAndSwitchesNumLockOff) {
  program.ShowHelp = 1;
  tp.keyState.numLock = true;
  tp.surface.LoadPictureElement(0, "/pictures/cross.bmp");
  tp.surface.ShowPictureElement(0, 0, 0);
  dialogs().ExpectMessage("HIGHLIGHTING", MsgAnswer::Ok, "--> HIGHLIGHTED <--");
  PrepareEditorHandOver(program);
  EXPECT_FALSE(tp.keyState.numLock);
  EXPECT_FALSE(tp.surface.element(0).shown);
  EXPECT_EQ(tp.surface.element(0).path, "");

  PrepareEditorHandOver(program);  // no second hint in this run
  EXPECT_TRUE(dialogs().Done());
  // Across both calls, NumLock was written only once, to false.
  EXPECT_EQ(tp.keyState.changes, std::vector<bool>{false});
}

}  // namespace

/*
 * Exercises RenameCategory and ResetNamesToDefaults against a test platform whose category table
 * starts from defaults: category 1 is OPENING with directory songs, category 3 is ALTAR, and
 * category 8 uses the directory prayer. RenameCategory asks for a title, then for a directory name
 * unless the title is -1 or empty. A refused directory name is asked for again. An accepted one is
 * created under c:\church, reported, and the main screen is refreshed once. ResetNamesToDefaults
 * confirms twice, and only titles and directories change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/CategoryTable.h"
#include "program/Program.h"
#include "service/CategoryNames.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;
using namespace lumora;

namespace {

// Both prompts are compared whole against the shown text, so any change to their wording breaks
// these tests.
const char* const kTitlePrompt =
    "ENTER BUTTON TITLE\r\rBe sure to keep character length within the limits of the button."
    "\r\rTo make the button INVISIBLE, enter -1.\r\rTo make button VISIBLE, select SHOW BUTTONS "
    "from the menu.";
const char* const kDirectoryPrompt =
    "Enter DIRECTORY NAME where you wish to store all files created with this button.\r\r"
    "Directory names must not exceed 8 characters.\r\rIf this button is used to display songs, "
    "then the directory name can be SONGS";

class RenameCategoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counts main screen refreshes. A completed rename must refresh once, and an abandoned one not
    // at all.
    tp.screens.main.on.RefreshMainScreen = [this] { ++refreshes; };
  }
  test::TestPlatform tp;
  int refreshes = 0;
};

// -1 sets visible to 0 and keeps the old title, and no directory prompt follows. The title box is
// preset with the current title.
TEST_F(RenameCategoryTest, MinusOneHidesTheButtonWithoutAskingForADirectory) {
  tp.dialogs.ExpectInput("BUTTON TITLE", "-1");
  RenameCategory(tp.program, 3);
  EXPECT_EQ(tp.program.category(3).visible, 0);
  EXPECT_EQ(tp.program.category(3).title, "ALTAR");
  EXPECT_EQ(refreshes, 1);
  ASSERT_EQ(tp.dialogs.shown().size(), 1u);
  EXPECT_EQ(tp.dialogs.last().text, kTitlePrompt);
  EXPECT_EQ(tp.dialogs.last().preset, "ALTAR");
}

// The directory box is preset with the category's current directory, prayer. It is asked again
// with that same preset after each refusal, not with the refused input. "you_th:9" passes the
// check. The closing Exclamation box shows the title and the directory in upper case, while the
// stored directory keeps the case as typed. Seven boxes are shown: title, then three directory
// inputs and their three replies.
TEST_F(RenameCategoryTest, RefusesBadDirectoryNamesAndAsksAgain) {
  tp.dialogs.ExpectInput("BUTTON TITLE", "Youth")
      .ExpectInput("DIRECTORY NAME", "ninelettr")
      .ExpectMessage("FILENAME ERROR", MsgAnswer::Ok)
      .ExpectInput("DIRECTORY NAME", "my dir")
      .ExpectMessage("FILENAME ERROR", MsgAnswer::Ok)
      .ExpectInput("DIRECTORY NAME", "you_th:9")
      .ExpectMessage("DIRECTORY NAME", MsgAnswer::Ok);
  RenameCategory(tp.program, 8);

  const auto& shown = tp.dialogs.shown();
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown[1].text, kDirectoryPrompt);
  EXPECT_EQ(shown[1].preset, "prayer");
  EXPECT_EQ(shown[2].text, "Filename: NINELETTR cannot exceed 8 characters!!");
  EXPECT_EQ(shown[2].icon, MsgIcon::Critical);
  EXPECT_EQ(shown[3].preset, "prayer") << "asked again with the current name";
  EXPECT_EQ(shown[4].text, "Filename: MY DIR is not a valid filename!!");
  EXPECT_EQ(shown[6].text,
            "All files that you create or edit for YOUTH button will be stored in directory "
            "c:\\church\\YOU_TH:9");
  EXPECT_EQ(shown[6].icon, MsgIcon::Exclamation);

  EXPECT_EQ(tp.program.category(8).title, "Youth");
  EXPECT_EQ(tp.program.category(8).directory, "you_th:9");
  EXPECT_TRUE(fs::is_directory(tp.drive.HostPath("church/you_th:9")));
  EXPECT_EQ(refreshes, 1);
}

// An empty title ends the dialogue, and an empty directory name discards the title already typed.
// Title, directory and visibility stay as they were, and nothing is refreshed.
TEST_F(RenameCategoryTest, AnEmptyAnswerChangesNothing) {
  // Empty title: the dialogue ends at once.
  tp.dialogs.ExpectInput("BUTTON TITLE", "");
  RenameCategory(tp.program, 1);
  // Empty directory: the new title is dropped too.
  tp.dialogs.ExpectInput("BUTTON TITLE", "Welcome").ExpectInput("DIRECTORY NAME", "");
  RenameCategory(tp.program, 1);
  EXPECT_EQ(tp.program.category(1).title, "OPENING");
  EXPECT_EQ(tp.program.category(1).directory, "songs");
  EXPECT_EQ(tp.program.category(1).visible, 1);
  EXPECT_EQ(refreshes, 0);
}

TEST_F(RenameCategoryTest, AnExistingDirectoryIsNoError) {
  // The directory already exists on the host as Songs. Entering SONGS is accepted, is stored as
  // typed and still gets the notice box.
  fs::create_directories(tp.drive.HostPath("church/Songs"));
  tp.dialogs.ExpectInput("BUTTON TITLE", "Hymns")
      .ExpectInput("DIRECTORY NAME", "SONGS")
      .ExpectMessage("DIRECTORY NAME");
  RenameCategory(tp.program, 2);
  EXPECT_EQ(tp.program.category(2).directory, "SONGS");
  EXPECT_EQ(tp.program.category(2).title, "Hymns");
}

TEST(ResetNamesToDefaults, AsksTwiceAndResetsTitlesAndDirectories) {
  // sure answers the first box and upper the second. title1 and directory13 are the values
  // expected afterwards.
  struct Case {
    MsgAnswer sure, upper;
    const char* title1;
    const char* directory13;
  };
  // No changes nothing. Yes then Yes gives upper-case titles, and Yes then No gives mixed-case
  // titles. In both Yes cases category 13's directory returns to its default.
  for (auto c : {Case{MsgAnswer::No, MsgAnswer::Yes, "Intro", "pics"},
                 Case{MsgAnswer::Yes, MsgAnswer::Yes, "OPENING", "Illustra"},
                 Case{MsgAnswer::Yes, MsgAnswer::No, "Opening", "Illustra"}}) {
    // Each case builds its own platform, so one case's changes never reach the next.
    test::TestPlatform tp;
    int refreshes = 0;
    tp.screens.main.on.RefreshMainScreen = [&] { ++refreshes; };
    tp.program.category(1).title = "Intro";
    tp.program.category(13).directory = "pics";
    tp.program.category(13).visible = 0;
    tp.program.category(13).linesPerPage = 9;
    tp.dialogs.ExpectMessage(
        "RESET BUTTONS", c.sure,
        "They will be:\r\rPRAYER, GREETING, ANNOUNCEMENTS, OUTLINE, "
        "SCRIPTURE, ILLUSTRATION, OPENING, PRAISE, WORSHIP, CLOSING, "
        "REQUESTS, SPECIAL AND MISSIONS.\r\rARE YOU SURE YOU WANT TO DO THIS?");
    // The upper-case question is asked only after Yes to the first box.
    if (c.sure == MsgAnswer::Yes)
      tp.dialogs.ExpectMessage("BUTTON NAMES", c.upper,
                               "Do you want all button names to be in upper case?\r\rUpper Case = "
                               "OPENING\r\rLower case = Opening");
    ResetNamesToDefaults(tp.program);
    EXPECT_EQ(tp.dialogs.shown().front().buttons, MsgButtons::YesNo);
    EXPECT_EQ(tp.program.category(1).title, c.title1);
    EXPECT_EQ(tp.program.category(13).directory, c.directory13);
    // Visibility and lines per page are kept in every case, and a reset never creates directories.
    EXPECT_EQ(tp.program.category(13).visible, 0);
    EXPECT_EQ(tp.program.category(13).linesPerPage, 9);
    EXPECT_EQ(refreshes, c.sure == MsgAnswer::Yes ? 1 : 0);
    EXPECT_FALSE(tp.drive.drives().Exists("c:\\church\\songs")) << "no directory is created";
  }
}

}  // namespace

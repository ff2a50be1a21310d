// The import: where each box copies to, the copy with its checks and the
// replace question, the lists of what was imported, and opening a file.
#include "files/Import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/Program.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

class ImportTest : public ::testing::Test {
 protected:
  // The data root, the background root and every box directory are created. The source holds a
  // mixed-case text and a picture.
  ImportTest() {
    // The data root's directories, as start-up makes them.
    const Drives& drives = tp.drive.drives();
    for (const char* dir : {"c:\\church", "c:\\church\\backgrnd"}) drives.CreateDirectory(dir);
    for (int box = 1; box <= kImportBoxCount; ++box) drives.CreateDirectory(Dir(box));
    tp.drive.Write(kSource + std::string("\\Amazing.TXT"), "Amazing grace\r\n");
    tp.drive.Write(kSource + std::string("\\cross.jpg"), "JPEGDATA");
  }
  std::string Dir(int box) { return ImportBoxDirectory(program, box); }
  // This copies a source file into the box's own directory, returning true only when the copy was
  // made.
  bool Import(int box, const std::string& name) {
    return ImportFile(program, state, box, kSource, name, Dir(box));
  }
  std::string Read(const std::string& path) {
    std::string bytes;
    tp.drive.drives().ReadFile(path, bytes);
    return bytes;
  }
  ScriptedDialogs& dialogs() { return tp.dialogs; }

  static constexpr const char* kSource = "c:\\usb\\songs";
  TestPlatform tp;
  Program& program = tp.program;
  ImportState state;
};

// A category box copies to its category directory under c:\church. The background box has a fixed
// directory, accepts only pictures, and has its own heading. Every list starts with just the
// placeholder.
TEST_F(ImportTest, BoxesAreTheCategoriesAndTheBackgrounds) {
  EXPECT_EQ(Dir(1), "c:\\church\\" + program.category(1).directory);
  EXPECT_EQ(ImportBoxHeading(program, 7), program.category(7).title);
  EXPECT_EQ(Dir(kBackgroundBox), "c:\\church\\backgrnd\\res1024");
  EXPECT_EQ(ImportBoxHeading(program, kBackgroundBox), "BACKGROUNDS");
  EXPECT_STREQ(ImportBoxPattern(kBackgroundBox), "*.bmp;*.gif;*.jpg");
  EXPECT_STREQ(ImportBoxPattern(3), "*.html;*.htm;*.txt;*.bmp;*.gif;*.jpg");
  for (int box = 1; box <= kImportBoxCount; ++box)
    EXPECT_EQ(state.list(box), std::vector<std::string>{"Import to this box"});
}

TEST_F(ImportTest, TheSameFileTwiceAsksToReplaceAndIsListedOnce) {
  EXPECT_TRUE(Import(1, "Amazing.TXT"));
  EXPECT_EQ(Read(Dir(1) + "\\Amazing.TXT"), "Amazing grace\r\n");
  // The list shows the name in lower case, while the copy on disk keeps its case.
  EXPECT_EQ(state.list(1), std::vector<std::string>{"amazing.txt"});  // the placeholder is gone
  EXPECT_EQ(Read(kSource + std::string("\\Amazing.TXT")), "Amazing grace\r\n");  // source kept

  tp.drive.Write(kSource + std::string("\\Amazing.TXT"), "Amazing grace, second\r\n");
  dialogs().ExpectMessage("COPY FILE", MsgAnswer::No,
                          "File: Amazing.TXT already exist. Do you want to replace the old file?");
  // Answering No keeps the old copy, and the import counts as not done.
  EXPECT_FALSE(Import(1, "Amazing.TXT"));
  EXPECT_EQ(Read(Dir(1) + "\\Amazing.TXT"), "Amazing grace\r\n");

  dialogs().ExpectMessage("COPY FILE", MsgAnswer::Yes);
  EXPECT_TRUE(Import(1, "Amazing.TXT"));
  EXPECT_EQ(Read(Dir(1) + "\\Amazing.TXT"), "Amazing grace, second\r\n");
  // Replacing the file does not list it a second time.
  EXPECT_EQ(state.list(1), std::vector<std::string>{"amazing.txt"});
}

// A picture may go into a category box. Each box copies only to its own directory and lists only
// its own files.
TEST_F(ImportTest, PicturesGoIntoCategoriesAndEachBoxKeepsItsOwnDirectory) {
  EXPECT_TRUE(Import(7, "cross.jpg"));
  EXPECT_TRUE(Import(1, "Amazing.TXT"));
  EXPECT_EQ(Read(Dir(7) + "\\cross.jpg"), "JPEGDATA");
  EXPECT_EQ(Read(Dir(1) + "\\amazing.txt"), "Amazing grace\r\n");
  EXPECT_FALSE(tp.drive.drives().Exists(Dir(7) + "\\amazing.txt"));
  EXPECT_EQ(state.list(7), std::vector<std::string>{"cross.jpg"});
  EXPECT_EQ(state.list(2), std::vector<std::string>{"Import to this box"});
}

// The background box refuses a text file, and it refuses a picture bound for any directory but its
// own, each time with the same message. Only the third case copies.
TEST_F(ImportTest, TheBackgroundBoxTakesOnlyPicturesIntoTheBackgroundDirectory) {
  struct Case {
    const char* name;
    const char* target;  // "" for the box's own directory
    bool copied;
  };
  const std::vector<Case> cases = {
      {"Amazing.TXT", "", false},
      {"cross.jpg", "c:\\church\\songs", false},
      {"cross.jpg", "", true},
  };
  for (const Case& c : cases) {
    // An empty target string stands for the background box's own directory.
    const std::string target = *c.target ? c.target : Dir(kBackgroundBox);
    if (!c.copied)
      dialogs().ExpectMessage("FILE ERROR", MsgAnswer::Ok,
                              "The BACKGROUND files must be .bmp, .gif or .jpg graphics files and "
                              "must be located in C:\\CHURCH\\BACKGRND\\RES1024");
    EXPECT_EQ(ImportFile(program, state, kBackgroundBox, kSource, c.name, target), c.copied)
        << c.name << " to " << target;
  }
  EXPECT_EQ(state.list(kBackgroundBox), std::vector<std::string>{"cross.jpg"});
  EXPECT_FALSE(tp.drive.drives().Exists("c:\\church\\songs\\cross.jpg"));
}

TEST_F(ImportTest, NothingHappensWithoutAFileAndAFailedCopyLeavesNoTornFile) {
  // An empty or blank name fails without any message, since none is scripted.
  EXPECT_FALSE(Import(1, ""));
  EXPECT_FALSE(Import(1, "   "));

  // A source that does not exist fails with a message, and the list keeps its placeholder.
  dialogs().ExpectMessage("COPY FILE", MsgAnswer::Ok, "File: gone.txt could not be copied to");
  EXPECT_FALSE(Import(1, "gone.txt"));
  EXPECT_EQ(state.list(1), std::vector<std::string>{"Import to this box"});

  // A target that cannot be replaced (a directory of that name stands
  // there): the operator is told why, and nothing is left beside it.
  tp.drive.Write(Dir(2) + "\\amazing.txt\\inside.txt", "the old song\r\n");
  dialogs()
      .ExpectMessage("COPY FILE", MsgAnswer::Yes, "already exist")
      .ExpectMessage("COPY FILE", MsgAnswer::Ok, "could not be copied");
  EXPECT_FALSE(Import(2, "Amazing.TXT"));
  EXPECT_EQ(Read(Dir(2) + "\\amazing.txt\\inside.txt"), "the old song\r\n");
  std::vector<DirEntry> entries;
  tp.drive.drives().ListDirectory(Dir(2), entries);
  EXPECT_EQ(entries.size(), 1u);  // no temporary file left behind
  EXPECT_EQ(state.list(2), std::vector<std::string>{"Import to this box"});
}

TEST_F(ImportTest, ACopyKeepsItsOwnNameWhateverTheListSays) {
  tp.drive.Write("c:\\usb\\songs\\sub\\deep.txt", "deep\r\n");
  // A name with a subfolder is copied under its last part only, and no subfolder is made.
  EXPECT_TRUE(Import(3, "sub\\deep.txt"));
  EXPECT_TRUE(tp.drive.drives().Exists(Dir(3) + "\\deep.txt"));
  EXPECT_FALSE(tp.drive.drives().Exists(Dir(3) + "\\sub"));
  EXPECT_EQ(state.list(3), std::vector<std::string>{"deep.txt"});
}

TEST_F(ImportTest, OpeningAFileForEditing) {
  // A box and a file name give the file's path in that box's directory. The placeholder gives an
  // empty path.
  EXPECT_EQ(ImportedFilePath(program, 4, "x.txt"), Dir(4) + "\\x.txt");
  EXPECT_EQ(ImportedFilePath(program, kBackgroundBox, "a.bmp"), Dir(kBackgroundBox) + "\\a.bmp");
  EXPECT_EQ(ImportedFilePath(program, 4, "Import to this box"), "");
  EXPECT_EQ(OpenImportedFile(program, ""), ImportOpen::Nothing);
  // An empty path opens nothing, and a text file goes to the editor.
  EXPECT_EQ(OpenImportedFile(program, "c:\\church\\songs\\a.txt"), ImportOpen::Editor);

  tp.drive.Write("c:\\tools\\paint.exe", "MZ");
  // A background editor set to an existing program takes the picture, and the file is passed as
  // the last argument.
  program.BackgroundEditor = "c:\\tools\\paint.exe";
  EXPECT_EQ(OpenImportedFile(program, "c:\\church\\backgrnd\\res1024\\a.BMP"),
            ImportOpen::GraphicsEditor);
  ASSERT_EQ(tp.launcher.calls.size(), 1u);
  EXPECT_EQ(tp.launcher.calls[0].arguments.back(), "c:\\church\\backgrnd\\res1024\\a.BMP");
}

}  // namespace

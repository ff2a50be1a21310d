// The browser boxes the screens make and keep in step: drive, directory and
// file list box following each other, and a screen keeping them quiet while it
// sets them itself.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <QWidget>

#include "files/screens/FileSelectionWidgets.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::TestPlatform;

namespace {

class BrowserBoxesTest : public ::testing::Test {
 protected:
  BrowserBoxesTest() {
    tp.drive.Write("c:\\church\\songs\\amazing.txt", "x");
    // A drive whose host directory is gone: its root cannot be shown.
    tp.drive.drives().Map('e', tp.drive.HostPath("missing"));
    std::tie(drive, dir, file) =
        NewBrowserBoxes(tp.drive.drives(), &face, "Drive1", "Dir1", "File1");
    // What the screen sees of the file box when it hears of a directory change.
    ConnectBrowserBoxes(&face, tp.dialogs, *drive, *dir, file, quiet,
                        [this] { heard.push_back(file->path()); });
  }

  TestPlatform tp;
  QWidget face;
  DriveListBox* drive = nullptr;
  DirListBox* dir = nullptr;
  FileListBox* file = nullptr;
  bool quiet = false;
  std::vector<std::string> heard;
};

TEST_F(BrowserBoxesTest, DriveAndDirectoryChangesReachTheFileBoxBeforeTheScreen) {
  ASSERT_TRUE(dir->setPath("c:\\church\\songs"));
  EXPECT_EQ(file->path(), "c:\\church\\songs");
  EXPECT_EQ(file->count(), 1);
  EXPECT_EQ(heard, std::vector<std::string>{"c:\\church\\songs"});

  // The screen puts the boxes where it wants them: the drive box moves alone.
  quiet = true;
  ASSERT_TRUE(drive->setDrive("e:"));
  EXPECT_EQ(dir->path(), "c:\\church\\songs");
  EXPECT_EQ(heard.size(), 1U);

  quiet = false;
  ASSERT_TRUE(drive->setDrive("c:"));
  EXPECT_EQ(dir->path(), "c:\\");
  EXPECT_EQ(file->path(), "c:\\");
  EXPECT_EQ(heard, (std::vector<std::string>{"c:\\church\\songs", "c:\\"}));
}

TEST_F(BrowserBoxesTest, ADriveThatCannotBeShownIsReportedAndGivenUp) {
  ASSERT_TRUE(dir->setPath("c:\\church\\songs"));
  tp.dialogs.ExpectMessage("", MsgAnswer::Ok, "Path not found");
  ASSERT_TRUE(drive->setDrive("e:"));
  EXPECT_TRUE(tp.dialogs.Done());
  EXPECT_EQ(drive->drive(), "c:");
  EXPECT_EQ(dir->path(), "c:\\church\\songs");
  EXPECT_EQ(heard.size(), 1U);
}

}  // namespace

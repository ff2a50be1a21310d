/*
 * Tests the file, directory and drive list boxes against a TempDrive whose songs directory has
 * mixed-case names, a name with byte 0xE9, a hidden file and a hidden subdirectory. The file list
 * filters by wildcard patterns without case, sorts and selects; the directory list shows ancestors
 * and subdirectories; the drive list follows the drive map. Each list reports changes by signal,
 * and a refused path leaves it unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QSignalSpy>
#include <QTest>

#include "platform/qt/DirListBox.h"
#include "platform/qt/DriveListBox.h"
#include "platform/qt/FileListBox.h"
#include "support/TempDrive.h"

namespace lumora {
namespace {

using test::TempDrive;

// Collects the name of every row in order.
std::vector<std::string> Names(const FileListBox& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.count(); ++i) names.push_back(list.fileName(i));
  return names;
}

class ListBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    // ".hidden.txt" and ".cache" never show in the lists.
    for (const char* name : {"b.TXT", "A.txt", "c.htm", "d.html", "e.BMP", "README", ".hidden.txt",
                             "Zeta.txt", "caf\xE9.txt"})
      drive_.Write(std::string("c:\\church\\songs\\") + name, "x");
    std::filesystem::create_directories(drive_.HostPath("church/songs/Sub"));
    std::filesystem::create_directories(drive_.HostPath("church/songs/archive"));
    std::filesystem::create_directories(drive_.HostPath("church/songs/.cache"));
  }
  TempDrive drive_;
};

TEST_F(ListBoxes, FileListFiltersByPatternsWithoutCaseAndSortsByName) {
  FileListBox files(drive_.drives());
  // path() keeps the spelling it was given.
  ASSERT_TRUE(files.setPath("c:\\CHURCH\\Songs"));
  EXPECT_EQ(files.path(), "c:\\CHURCH\\Songs");
  EXPECT_EQ(files.pattern(), "*.*");
  // The default "*.*" also matches README, and sorting ignores case; "c.htm" precedes the name
  // with 0xE9 because '.' sorts before 'a'.
  EXPECT_EQ(Names(files), (std::vector<std::string>{"A.txt", "b.TXT", "c.htm", "caf\xE9.txt",
                                                    "d.html", "e.BMP", "README", "Zeta.txt"}));
  // Patterns are split at ';' with surrounding spaces ignored; "*.htm" does not match "d.html".
  files.setPattern("*.txt; *.HTM");
  EXPECT_EQ(Names(files),
            (std::vector<std::string>{"A.txt", "b.TXT", "c.htm", "caf\xE9.txt", "Zeta.txt"}));
  files.setPattern("*.htm*");
  EXPECT_EQ(Names(files), (std::vector<std::string>{"c.htm", "d.html"}));
  files.setPattern("*.bmp;*.gif;*.jpg");
  EXPECT_EQ(Names(files), (std::vector<std::string>{"e.BMP"}));
  files.setPattern("*.ttt");
  // A pattern matching nothing leaves the list empty.
  EXPECT_EQ(files.count(), 0);
}

TEST_F(ListBoxes, FileListSelectsSeveralAndRereads) {
  FileListBox files(drive_.drives());
  ASSERT_TRUE(files.setPath("c:\\church\\songs"));
  files.setPattern("*.txt");
  EXPECT_EQ(files.selectionMode(), QAbstractItemView::ExtendedSelection);
  files.setCurrentRow(0);
  // Shift+Down selects rows 0 and 1, and row 3 is added, which under "*.txt" is Zeta.txt.
  QTest::keyClick(&files, Qt::Key_Down, Qt::ShiftModifier);
  files.item(3)->setSelected(true);
  EXPECT_EQ(files.selectedRows(), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(files.selectedFileNames(), (std::vector<std::string>{"A.txt", "b.TXT", "Zeta.txt"}));
  // With no index, fileName() gives the current row, which Shift+Down moved to b.TXT.
  EXPECT_EQ(files.fileName(), "b.TXT");
  files.clearFileName();
  EXPECT_EQ(files.fileName(), "");
  // An index out of range gives "".
  EXPECT_EQ(files.fileName(99), "");

  drive_.Write("c:\\church\\songs\\new.txt", "x");
  // refresh rereads the directory, so new.txt appears in sorted place and the selection is
  // cleared.
  files.refresh();
  EXPECT_EQ(Names(files),
            (std::vector<std::string>{"A.txt", "b.TXT", "caf\xE9.txt", "new.txt", "Zeta.txt"}));
  EXPECT_TRUE(files.selectedRows().empty());
}

TEST_F(ListBoxes, FileListRefusesAMissingDirectory) {
  FileListBox files(drive_.drives());
  ASSERT_TRUE(files.setPath("c:\\church\\songs"));
  QSignalSpy changed(&files, &FileListBox::pathChanged);
  std::string error;
  // A missing directory fails with "Path not found", keeps the old path and emits no pathChanged.
  EXPECT_FALSE(files.setPath("c:\\church\\nothere", &error));
  EXPECT_EQ(error, "Path not found");
  EXPECT_EQ(files.path(), "c:\\church\\songs");
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(files.setPath("c:\\"));
  EXPECT_EQ(files.path(), "c:\\");
  EXPECT_EQ(changed.count(), 1);
}

TEST(FileListBoxPatterns, ClassicWildcards) {
  struct Case {
    const char* name;
    const char* patterns;
    bool matches;
  };
  const Case cases[] = {
      {"SONG.TXT", "*.txt", true},
      {"song.txt", "*.TXT", true},
      {"song.txt", "*.htm", false},
      {"page.html", "*.htm", false},
      {"page.html", "*.htm*", true},
      {"README", "*.*", true},
      {"README", "readme.*", true},
      {"README", "*.", true},
      {"a.b", "*.", false},
      {"pr1.bmp", "pr*.bmp;.gif;.jpg", true},
      {"pr1.gif", "pr*.bmp;.gif;.jpg", false},
      {"ab.txt", "a?.txt", true},
      {"abc.txt", "a?.txt", false},
      {"x.txt", " *.htm ; *.txt ", true},
      {"x.txt", ";;", false},
      {"x.txt", "", false},
      {"CAF\xC9.TXT", "caf\xE9*", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileListBox::MatchesPatterns(c.name, c.patterns), c.matches)
        << c.name << " / " << c.patterns;
  }
}

TEST_F(ListBoxes, DirListShowsAncestorsAndSubdirectoriesAndOpensOnEnter) {
  DirListBox dirs(drive_.drives());
  QSignalSpy changed(&dirs, &DirListBox::pathChanged);
  // setPath emits pathChanged once.
  ASSERT_TRUE(dirs.setPath("c:\\church\\songs"));
  EXPECT_EQ(dirs.path(), "c:\\church\\songs");
  EXPECT_EQ(changed.count(), 1);
  // The current directory's subdirectories are sorted without case, so archive comes before Sub.
  ASSERT_EQ(dirs.childCount(), 2);
  EXPECT_EQ(dirs.childPath(0), "c:\\church\\songs\\archive");
  EXPECT_EQ(dirs.childPath(1), "c:\\church\\songs\\Sub");

  // c:\ > church > songs (current) > archive, Sub
  ASSERT_EQ(dirs.topLevelItemCount(), 1);
  QTreeWidgetItem* root = dirs.topLevelItem(0);
  EXPECT_EQ(root->text(0), "c:\\");
  // Ancestors form a chain of single children down to the current directory.
  QTreeWidgetItem* songs = root->child(0)->child(0);
  EXPECT_EQ(root->child(0)->text(0), "church");
  EXPECT_EQ(songs->text(0), "songs");
  EXPECT_EQ(dirs.currentItem(), songs);
  ASSERT_EQ(songs->childCount(), 2);
  EXPECT_EQ(songs->child(1)->text(0), "Sub");

  dirs.setCurrentItem(songs->child(1));
  EXPECT_EQ(dirs.path(), "c:\\church\\songs");  // a click only highlights
  // Return opens the highlighted directory; Sub has no subdirectories of its own.
  QTest::keyClick(&dirs, Qt::Key_Return);
  EXPECT_EQ(dirs.path(), "c:\\church\\songs\\Sub");
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(dirs.childCount(), 0);

  // Going up to an ancestor and setting the same path again (which rereads).
  dirs.setCurrentItem(dirs.topLevelItem(0));
  // Enter opens the highlighted item just as Return does.
  QTest::keyClick(&dirs, Qt::Key_Enter);
  EXPECT_EQ(dirs.path(), "c:\\");
  // Setting the unchanged path still emits pathChanged.
  EXPECT_TRUE(dirs.setPath("c:\\"));
  EXPECT_EQ(changed.count(), 3);
  std::string error;
  // A refused path leaves the current one in place.
  EXPECT_FALSE(dirs.setPath("c:\\nothere", &error));
  EXPECT_EQ(error, "Path not found");
  EXPECT_EQ(dirs.path(), "c:\\");
}

TEST_F(ListBoxes, DriveListShowsTheDriveMapAndFollowsChanges) {
  TempDrive other(false);
  drive_.drives().Map('d', other.host());
  DriveListBox drives(drive_.drives());
  ASSERT_EQ(drives.count(), 2);
  // Each drive shows as "letter: [host root]", and c: comes first.
  EXPECT_EQ(drives.itemText(0), QString::fromStdString("c: [" + drive_.host().string() + "]"));
  EXPECT_EQ(drives.drive(), "c:");
  QSignalSpy changed(&drives, &DriveListBox::driveChanged);
  // setDrive accepts a whole path, takes its letter in lowercase and emits driveChanged.
  EXPECT_TRUE(drives.setDrive("D:\\some\\dir"));
  EXPECT_EQ(drives.drive(), "d:");
  EXPECT_EQ(changed.count(), 1);
  // An unmapped drive is refused without changing the selection.
  EXPECT_FALSE(drives.setDrive("q:"));
  EXPECT_EQ(drives.drive(), "d:");

  drive_.drives().Unmap('d');
  // After d: is unmapped, refresh drops it and falls back to c:, emitting driveChanged again.
  drives.refresh();
  EXPECT_EQ(drives.count(), 1);
  EXPECT_EQ(drives.drive(), "c:");
  EXPECT_EQ(changed.count(), 2);
}

}  // namespace
}  // namespace lumora

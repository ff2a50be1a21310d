/*
 * Tests for Drives, which maps drive letters to host directories and reads and writes files
 * through Windows-style paths. The tests cover case-insensitive resolution of each path component,
 * folding relative forms against the current directory, conversion between host and Windows forms,
 * map-file parsing, atomic writes through a temporary file, removal of stale temporaries, and
 * plain file operations. Each test gets its Drives from a TempDrive, whose host() is the root of
 * c:, and checks results against real files under it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Drives.h"
#include "support/TempDrive.h"

namespace fs = std::filesystem;
using namespace lumora;

// Resolve matches every component against the directory's entries without case and returns the
// host spelling, so "c:\church\songs\amazing.txt" yields .../Church/SONGS/Amazing.TXT.
TEST(Drives, ResolvesEachComponentWithoutRegardToCase) {
  test::TempDrive drive(false);
  fs::create_directories(drive.HostPath("Church/SONGS"));
  std::ofstream(drive.HostPath("Church/SONGS/Amazing.TXT")) << "x";
  auto& d = drive.drives();
  EXPECT_EQ(*d.Resolve("c:\\church\\songs\\amazing.txt"),
            drive.HostPath("Church/SONGS/Amazing.TXT"));
  // A missing component keeps its spelling, and so does everything below it.
  EXPECT_EQ(*d.Resolve("C:\\CHURCH\\New\\File.txt"), drive.HostPath("Church/New/File.txt"));
  // Forward slashes are accepted as separators too.
  EXPECT_TRUE(d.IsFile("c:/church/songs/AMAZING.txt"));
  // A trailing backslash still names the directory.
  EXPECT_TRUE(d.IsDirectory("c:\\CHURCH\\songs\\"));
  EXPECT_FALSE(d.Exists("c:\\church\\hymns"));
}

TEST(Drives, FullPathFoldsRelativeForms) {
  test::TempDrive drive(false);
  fs::create_directories(drive.HostPath("church/songs"));
  auto& d = drive.drives();
  // The cases below depend on c:\church being current, so a failure here stops the test.
  ASSERT_TRUE(d.ChangeDirectory("c:\\church"));
  EXPECT_EQ(d.CurrentDirectory(), "c:\\church");
  struct Case {
    const char* in;
    const char* out;
  };
  // A leading backslash starts at the drive root, "c:songs" is relative to c:'s current directory,
  // ".." never climbs above the root (three ups from c:\church reach c:\), "." is dropped, and the
  // drive letter is lowercased. A UNC path and the empty string both give "". Folding is pure
  // text: c:\x and c:\a\c do not exist.
  for (auto c : {Case{"songs\\a.txt", "c:\\church\\songs\\a.txt"}, Case{"\\x", "c:\\x"},
                 Case{"c:songs", "c:\\church\\songs"}, Case{"..\\..\\..\\y", "c:\\y"},
                 Case{"C:\\a\\.\\b\\..\\c", "c:\\a\\c"}, Case{"z:/usr/bin", "z:\\usr\\bin"},
                 Case{"\\\\server\\share", ""}, Case{"", ""}}) {
    // The input is streamed so that a failing case names itself.
    EXPECT_EQ(d.FullPath(c.in), c.out) << c.in;
  }
  // A refused ChangeDirectory leaves the current directory as it was.
  EXPECT_FALSE(d.ChangeDirectory("c:\\nothere"));
  EXPECT_EQ(d.CurrentDirectory(), "c:\\church");
}

TEST(Drives, HostAndWindowsFormsRoundTrip) {
  test::TempDrive drive(false);
  auto& d = drive.drives();
  // z: maps to "/", so every host path also lies under z:.
  d.Map('z', "/");
  fs::create_directories(drive.HostPath("church/service"));
  // ToWindows returns an empty optional when no mapped root contains the path.
  auto win = d.ToWindows(drive.HostPath("church/service/x.srv"));
  ASSERT_TRUE(win);
  EXPECT_EQ(*win, "c:\\church\\service\\x.srv");  // the longest matching drive wins over z:
  EXPECT_EQ(*d.ToWindows("/usr/bin/gimp"), "z:\\usr\\bin\\gimp");
  // The drive's own root maps to "c:\" with its trailing backslash.
  EXPECT_EQ(*d.ToWindows(drive.host()), "c:\\");
  // Resolving the Windows form gives back the host path it came from.
  EXPECT_EQ(*d.Resolve(*win), drive.HostPath("church/service/x.srv"));
  d.Unmap('z');
  // After Unmap, /usr/bin/gimp lies under no root.
  EXPECT_FALSE(d.ToWindows("/usr/bin/gimp"));
}

TEST(Drives, UnmappedDriveFailsLikeAMissingFile) {
  test::TempDrive drive;
  auto& d = drive.drives();
  std::string bytes, error;
  EXPECT_FALSE(d.Resolve("q:\\x.txt"));
  // Reading through an unmapped drive fails with an error text, just as a missing file does.
  EXPECT_FALSE(d.ReadFile("q:\\x.txt", bytes, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(d.WriteFileAtomic("q:\\x.txt", "x", &error));
  EXPECT_FALSE(d.Exists("q:\\"));
  // ChangeDrive refuses q: and leaves c: current.
  EXPECT_FALSE(d.ChangeDrive("q:"));
  EXPECT_EQ(d.CurrentDrive(), "c:");
}

TEST(Drives, MapFileSkipsGarbageWithOneWarning) {
  test::TempDrive drive;
  fs::path map = drive.HostPath("drives");
  // Trace: the comment and the blank line are passed over silently; "garbage", "d:relative" (not
  // an absolute host path) and "1: /x" (not a letter) are the three skipped lines; the CR before
  // q:'s line end is trimmed.
  std::ofstream(map) << "# comment\nc: /data/c\n\ngarbage\nd:relative\nq: /mnt/q\r\n1: /x\n";
  // A fresh Drives, so only the map file's entries are present.
  Drives d;
  std::ostringstream warnings;
  d.LoadMapFile(map, warnings);
  EXPECT_EQ(*d.HostRoot('c'), "/data/c");
  // Lookup by letter ignores case.
  EXPECT_EQ(*d.HostRoot('Q'), "/mnt/q");
  EXPECT_FALSE(d.HostRoot('d'));
  std::string w = warnings.str();
  EXPECT_NE(w.find("skipped 3 line(s)"), std::string::npos) << w;
  // A single newline in the output means one warning covers every skipped line.
  EXPECT_EQ(std::count(w.begin(), w.end(), '\n'), 1);
  // ApplyOption takes "letter:=absolute path"; it refuses a missing colon and a relative path.
  EXPECT_TRUE(d.ApplyOption("d:=/srv/d"));
  EXPECT_EQ(*d.HostRoot('d'), "/srv/d");
  EXPECT_FALSE(d.ApplyOption("d=/srv/d"));
  EXPECT_FALSE(d.ApplyOption("d:=relative"));
}

TEST(Drives, AtomicWriteLeavesTheOldFileWhenTheWriteFails) {
  test::TempDrive drive;
  auto& d = drive.drives();
  ASSERT_TRUE(d.WriteFileAtomic("c:\\church\\General.ch", "old\r\n"));
  // A file size limit makes the write fail half-way, as a full disk would.
  struct rlimit saved {};
  getrlimit(RLIMIT_FSIZE, &saved);
  // With SIGXFSZ ignored, going past the size limit makes the write return an error instead of
  // ending the process.
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // 16 bytes fit the 5-byte old file but not the 1000 bytes written next.
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  std::string error;
  // The lowercase name reaches the existing General.ch.
  bool ok = d.WriteFileAtomic("c:\\church\\general.ch", std::string(1000, 'n'), &error);
  // The limit and handler are restored before the checks so that later writes run with the usual
  // limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(drive.Read("c:\\church\\General.ch"), "old\r\n");
  std::vector<DirEntry> entries;
  ASSERT_TRUE(d.ListDirectory("c:\\church", entries));
  // A single entry means the temporary file was removed after the failure.
  EXPECT_EQ(entries.size(), 1u) << "the temporary file was left behind";
}

TEST(Drives, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
  test::TempDrive drive;
  auto& d = drive.drives();
  ASSERT_TRUE(d.WriteFileAtomic("c:\\church\\a.txt", std::string(100000, 'x')));
  // Shrinking from 100000 bytes to 5 must leave no old tail, and a differently cased name replaces
  // the existing file while keeping its spelling "a.txt".
  ASSERT_TRUE(d.WriteFileAtomic("c:\\CHURCH\\A.TXT", "short"));
  EXPECT_EQ(drive.Read("c:\\church\\a.txt"), "short");
  std::vector<DirEntry> entries;
  ASSERT_TRUE(d.ListDirectory("c:\\church", entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "a.txt");
  // A directory in the way is refused, not replaced.
  ASSERT_TRUE(d.CreateDirectory("c:\\church\\dir"));
  // Writing onto a directory fails and the directory survives.
  EXPECT_FALSE(d.WriteFileAtomic("c:\\church\\dir", "x"));
  EXPECT_TRUE(d.IsDirectory("c:\\church\\dir"));
}

TEST(Drives, TemporaryNamesOfTheAtomicWrite) {
  // A temporary name is a dot, a non-empty target name, a dot and exactly six letters or digits.
  // Five characters, a '-', a missing leading dot, an empty target name or a three-letter suffix
  // all fail.
  const std::vector<std::pair<const char*, bool>> cases = {
      {".easter.srv.Ab12Cd", true}, {".General.ch.000000", true}, {".a.zzzzzz", true},
      {"easter.srv.Ab12Cd", false}, {".easter.srv.Ab12C", false}, {".easter.srv.Ab-2Cd", false},
      {"..Ab12Cd", false},          {".easter.srv", false},       {".Ab12Cd", false},
  };
  for (const auto& [name, temporary] : cases)
    EXPECT_EQ(IsAtomicTemporaryName(name), temporary) << name;
}

TEST(Drives, LeftoverTemporariesOlderThanTheRunAreRemovedAndNothingElse) {
  test::TempDrive drive;
  const fs::path dir = drive.HostPath("church/service");
  // A directory with a temporary-looking name must be kept.
  fs::create_directories(dir / ".dir.srv.Ab12Cd");
  // An hour ago is before this run began.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  // Only ".easter.srv.Ab12Cd" and ".notes.txt.x9Y8z7" are temporary names; the others fail
  // IsAtomicTemporaryName.
  for (const char* name :
       {".easter.srv.Ab12Cd", ".notes.txt.x9Y8z7", "easter.srv", ".hidden", ".easter.srv.Ab12C"}) {
    std::ofstream(dir / name) << "x";
    fs::last_write_time(dir / name, old);
  }
  // Written after this run started: a save of another run still in progress.
  std::ofstream(dir / ".easter.srv.Zz99Zz") << "x";
  // Five seconds ahead puts this file surely after the run's start.
  fs::last_write_time(dir / ".easter.srv.Zz99Zz",
                      fs::file_time_type::clock::now() + std::chrono::seconds(5));

  // Exactly the two old temporary files go.
  EXPECT_EQ(drive.drives().RemoveStaleTemporaries("c:\\church\\service"), 2);
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(dir)) left.push_back(entry.path().filename());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{".dir.srv.Ab12Cd", ".easter.srv.Ab12C",
                                            ".easter.srv.Zz99Zz", ".hidden", "easter.srv"}));
  // A missing directory removes nothing and returns 0.
  EXPECT_EQ(drive.drives().RemoveStaleTemporaries("c:\\nowhere"), 0);
}

TEST(Drives, DirectorySyncAnswersForTheDirectory) {
  test::TempDrive drive;
  std::string error;
  // SyncDirectory succeeds on an existing directory and fails with an error text on a missing one.
  EXPECT_TRUE(SyncDirectory(drive.HostPath("church"), &error)) << error;
  EXPECT_FALSE(SyncDirectory(drive.HostPath("church/missing"), &error));
  EXPECT_FALSE(error.empty());
}

TEST(Drives, FileOperations) {
  test::TempDrive drive;
  auto& d = drive.drives();
  ASSERT_TRUE(d.WriteFileAtomic("c:\\church\\a.txt", "abc"));
  // FileSize returns an optional, found here through a differently cased name.
  EXPECT_EQ(*d.FileSize("c:\\church\\A.txt"), 3u);
  ASSERT_TRUE(d.CopyFile("c:\\church\\a.txt", "c:\\church\\b.txt"));
  std::string error;
  // B.TXT resolves to the existing b.txt, so the rename is refused.
  EXPECT_FALSE(d.Rename("c:\\church\\a.txt", "c:\\church\\B.TXT", &error));  // target exists
  EXPECT_TRUE(d.Rename("c:\\church\\a.txt", "c:\\church\\c.txt"));
  ASSERT_TRUE(d.AppendFile("c:\\church\\c.txt", "def"));
  EXPECT_EQ(drive.Read("c:\\church\\c.txt"), "abcdef");
  EXPECT_TRUE(d.RemoveFile("c:\\church\\C.TXT"));
  // The second removal fails and reports "File not found".
  EXPECT_FALSE(d.RemoveFile("c:\\church\\c.txt", &error));
  EXPECT_EQ(error, "File not found");
}

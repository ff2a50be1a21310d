/*
 * Checks that FindDataRoot builds the data root from the first lines of c:\churpath.sy and
 * c:\churdriv.sy. The test platform backs drive c: with a host directory and maps drive d: to
 * another. It also checks that CreateCategoryDirectories fills a root with its category
 * directories. Each case starts from a fresh TestPlatform, writes only the pointer files it names,
 * and clears DataRoot so that nothing left in memory can pass for a result. A success must set
 * DataRoot, make the root the current directory and leave it existing; a failure must show one
 * critical SETUP ERROR box.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DataRoot.h"
#include "platform/Platform.h"
#include "support/TestPlatform.h"

namespace fs = std::filesystem;
using namespace lumora;

namespace {

// Text of the setup error box; both the expectation given to the dialogs and the final check on
// the last dialog compare it whole.
const char* const kSetupError = "Church path not set!!! Please run LMSETUP.EXE ";

struct RootCase {
  const char* what;
  std::optional<std::string> churchFile;  // bytes of c:\churpath.sy, nothing when missing
  std::optional<std::string> driveFile;   // bytes of c:\churdriv.sy
  const char* root;                       // the DataRoot, or nullptr for the SETUP ERROR
};

}  // namespace

TEST(FindDataRoot, DerivesTheRootFromThePointerFiles) {
  // The drive always comes from churdriv.sy and the result is lower-cased, so "C:\CHURCH" with
  // "d:\" gives "d:\church". A drive in churpath.sy is dropped with or without its backslash, so
  // "c:CHURCH" gives "c:\church", not "c:\cchurch". An empty first line, "---", an empty file or
  // no file gives the setup error, even when a later line names a directory.
  const std::vector<RootCase> cases = {
      {"drive text names another drive", "C:\\CHURCH\r\n", "d:\\\r\n", "d:\\church"},
      {"drive and path in mixed case", "C:\\Church\r\n", "c:\\\r\n", "c:\\church"},
      {"path without a drive", "Church\r\n", "C:\\\r\n", "c:\\church"},
      {"only the first line counts", "church\r\nother\r\n", "c:\\\r\nd:\\\r\n", "c:\\church"},
      {"a drive without backslash loses no letter", "c:CHURCH", "c:\\", "c:\\church"},
      {"a missing root is created", "c:\\NewRoot\r\n", "c:\\\r\n", "c:\\newroot"},
      {"three hyphens", "---\r\n", "c:\\\r\n", nullptr},
      {"an empty first line", "\r\nchurch\r\n", "c:\\\r\n", nullptr},
      {"an empty file", "", "c:\\\r\n", nullptr},
      {"no church path file", std::nullopt, "c:\\\r\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestPlatform tp(false);
    // Both candidate roots exist on the host before each call, and drive d: is mapped to its own
    // host directory so that a root on d: can be reached.
    fs::create_directories(tp.drive.HostPath("church"));
    fs::create_directories(tp.drive.HostPath("d/Church"));
    tp.drive.drives().Map('d', tp.drive.HostPath("d"));
    if (c.churchFile) tp.drive.Write("c:\\churpath.sy", *c.churchFile);
    if (c.driveFile) tp.drive.Write("c:\\churdriv.sy", *c.driveFile);
    tp.program.DataRoot.clear();
    // The SETUP ERROR box with an Ok answer is expected only for the cases that have no root.
    if (!c.root) tp.dialogs.ExpectMessage("SETUP ERROR", MsgAnswer::Ok, kSetupError);
    // The busy pointer is on before the call, so the check on busyAtBox shows that FindDataRoot
    // turns it off before the box appears.
    tp.dialogs.SetBusyPointer(true);

    bool ok =
        FindDataRoot(tp.program.platform.drives, tp.program.platform.dialogs, tp.program.DataRoot);

    EXPECT_EQ(ok, c.root != nullptr);
    if (c.root) {
      EXPECT_EQ(tp.program.DataRoot, c.root);
      // On success the root also becomes the current directory of the drives. The "c:\newroot"
      // case shows that a root missing on disk is created rather than rejected.
      EXPECT_EQ(tp.drive.drives().CurrentDirectory(), c.root);
      EXPECT_TRUE(tp.drive.drives().IsDirectory(c.root));
    } else {
      ASSERT_EQ(tp.dialogs.shown().size(), 1u);
      EXPECT_EQ(tp.dialogs.last().text, kSetupError);
      EXPECT_EQ(tp.dialogs.last().icon, MsgIcon::Critical);
      EXPECT_FALSE(tp.dialogs.busyAtBox().back()) << "the normal pointer comes back first";
    }
  }
}

// With churdriv.sy naming q:, a drive absent from the map, the error text must begin by naming Q:
// and the file, then list the map (here only c: with its host root). It must also carry a --drive
// q:=/directory hint.
TEST(FindDataRoot, ADriveMissingFromTheMapIsNamedWithTheMap) {
  test::TestPlatform tp(false);
  tp.drive.Write("c:\\churpath.sy", "church\r\n");
  tp.drive.Write("c:\\churdriv.sy", "q:\\\r\n");
  tp.dialogs.ExpectMessage("SETUP ERROR");
  EXPECT_FALSE(
      FindDataRoot(tp.program.platform.drives, tp.program.platform.dialogs, tp.program.DataRoot));
  const std::string& text = tp.dialogs.last().text;
  // rfind with start position 0 can only match at the very beginning, so this checks that the text
  // starts with the given prefix.
  EXPECT_EQ(text.rfind("Drive Q: named in c:\\churdriv.sy is not in the drive map.\r\r"
                       "Drives in the map: c: = " +
                           tp.drive.drives().HostRoot('c')->string(),
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("--drive q:=/directory"), std::string::npos);
  EXPECT_EQ(tp.dialogs.last().icon, MsgIcon::Critical);
}

// Without churdriv.sy, FindDataRoot writes it as "c:\" plus CRLF and then takes the root from it,
// here "c:\church".
TEST(FindDataRoot, WritesAMissingDriveFileAndReadsIt) {
  test::TestPlatform tp(false);
  tp.drive.Write("c:\\churpath.sy", "C:\\Church\r\n");
  fs::create_directories(tp.drive.HostPath("church"));
  ASSERT_TRUE(
      FindDataRoot(tp.program.platform.drives, tp.program.platform.dialogs, tp.program.DataRoot));
  EXPECT_EQ(tp.program.DataRoot, "c:\\church");
  EXPECT_EQ(tp.drive.Read("c:\\churdriv.sy"), "c:\\\r\n");
}

TEST(FindDataRoot, EndsWithTheSetupErrorWhenTheDriveFileCannotBeWritten) {
  test::TestPlatform tp(false);
  tp.drive.Write("c:\\churpath.sy", "church\r\n");
  // A directory in the file's place can be neither read nor written: the
  // repeat happens once and start-up ends.
  fs::create_directories(tp.drive.HostPath("churdriv.sy"));
  tp.dialogs.ExpectMessage("SETUP ERROR", MsgAnswer::Ok, kSetupError);
  EXPECT_FALSE(
      FindDataRoot(tp.program.platform.drives, tp.program.platform.dialogs, tp.program.DataRoot));
  // One box in all: the setup error is the only dialog, with nothing shown before it for the
  // failed write.
  EXPECT_EQ(tp.dialogs.shown().size(), 1u);
}

// A root that already holds SERVICE gains the missing category directories, and the call returns
// true because something was created. The existing directory keeps its upper-case name and is not
// added again in lower case.
TEST(CreateCategoryDirectories, CreatesWhatIsMissingAndSaysSo) {
  test::TestPlatform tp;
  fs::create_directories(tp.drive.HostPath("church/SERVICE"));
  EXPECT_TRUE(CreateCategoryDirectories(tp.program.platform.drives, tp.program.DataRoot));

  std::vector<DirEntry> entries;
  ASSERT_TRUE(tp.drive.drives().ListDirectory("c:\\church", entries));
  std::vector<std::string> names;
  for (const auto& e : entries) {
    EXPECT_TRUE(e.isDirectory) << e.name;
    names.push_back(e.name);
  }
  // The expected listing is in case-insensitive alphabetical order, which places SERVICE between
  // prayer and songs and Special between songs and verse.
  EXPECT_EQ(names,
            (std::vector<std::string>{"announce", "greeting", "illustra", "missions", "outline",
                                      "prayer", "SERVICE", "songs", "Special", "verse"}));
  // A complete data root needs nothing: no first-time warning.
  EXPECT_FALSE(CreateCategoryDirectories(tp.program.platform.drives, tp.program.DataRoot));
}

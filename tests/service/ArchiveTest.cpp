// The archive screen's routines without widgets: clearing, deleting, moving
// and creating directories on a temporary drive.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program/Program.h"
#include "service/Archive.h"
#include "support/TestPlatform.h"

using namespace lumora;
using lumora::test::ScriptedDialogs;
using lumora::test::TestPlatform;

namespace {

constexpr const char* kService = "c:\\church\\service";
constexpr const char* kOld = "c:\\church\\old";

class ArchiveTest : public ::testing::Test {
 protected:
  ArchiveTest() {
    drives().CreateDirectory("c:\\church");
    drives().CreateDirectory(kService);
    drives().CreateDirectory(kOld);
  }

  Drives& drives() { return tp.drive.drives(); }
  ScriptedDialogs& dialogs() { return tp.dialogs; }
  // Writes a service file, its text its own name.
  std::string Put(const std::string& directory, const std::string& name) {
    const std::string path = directory + "\\" + name;
    // The text of each file is its own name, so a later Read shows which file ended up at a path.
    // For example, c:\church\old\easter.srv reads back as "Easter.SRV", the file written under
    // that mixed-case name.
    tp.drive.Write(path, name);
    return path;
  }
  // Checks the host file system under the drive's root, not the drive layer, so the test sees the
  // name the file really has on disk. The relative path uses forward slashes.
  bool HostHas(const std::string& relative) const {
    return std::filesystem::is_regular_file(tp.drive.HostPath(relative));
  }
  // Each entry gets the same string as its name and its path. An empty string adds a blank entry,
  // which the routines under test must skip as naming no file.
  static FileSelectionList List(const std::vector<std::string>& paths) {
    FileSelectionList list;
    for (const std::string& path : paths) list.Add(path, path);
    return list;
  }

  // tp is declared before program because members are initialised in declaration order, and
  // program binds to tp.program.
  TestPlatform tp;
  Program& program = tp.program;
};

// The list holds a blank entry, which is skipped, and Easter.SRV listed as easter.srv arrives in
// kOld under the lower-case name. The older may8.srv already in kOld is overwritten without a
// second question, so the one confirmation box is the only box shown. Afterwards no busy state is
// left on.
TEST_F(ArchiveTest, MovingTakesEachFileUnderItsOwnLowerCaseNameAndEmptiesTheList) {
  Put(kService, "Easter.SRV");
  Put(kService, "may1.srv");
  Put(kService, "may8.srv");
  tp.drive.Write(std::string(kOld) + "\\may8.srv", "an older may8");
  FileSelectionList list = List({"c:\\church\\service\\easter.srv", "",
                                 "c:\\church\\service\\may1.srv", "c:\\church\\service\\may8.srv"});
  // The queued answer Yes goes to the next box with this title. The text argument is matched as
  // part of the shown text, which the shorter texts in later tests rely on.
  dialogs().ExpectMessage("DELETE", MsgAnswer::Yes,
                          "Do you want to permamently move the selected file(s) from "
                          "c:\\church\\service to c:\\church\\old?");

  EXPECT_TRUE(MoveListedFiles(program, list, kService, kOld));

  EXPECT_TRUE(list.Empty());
  for (const char* name : {"easter.srv", "may1.srv", "may8.srv"}) {
    EXPECT_TRUE(HostHas(std::string("church/old/") + name)) << name;
    EXPECT_FALSE(drives().Exists(std::string(kService) + "\\" + name)) << name;
  }
  EXPECT_EQ(tp.drive.Read("c:\\church\\old\\easter.srv"), "Easter.SRV");
  EXPECT_EQ(tp.drive.Read("c:\\church\\old\\may8.srv"), "may8.srv");  // replaced without asking
  EXPECT_EQ(dialogs().shown().size(), 1u);
  EXPECT_FALSE(dialogs().busy());
}

// The directories are compared without regard to case, so kService and C:\Church\SERVICE count as
// the same. The refusal comes before any confirmation question, and only the MOVE box is queued.
// It shows both directories as they were given, returns false and leaves the list and the file
// untouched.
TEST_F(ArchiveTest, AMoveBetweenTheSameDirectoryIsRefusedBeforeAnythingHappens) {
  Put(kService, "may1.srv");
  FileSelectionList list = List({"c:\\church\\service\\may1.srv"});
  dialogs().ExpectMessage("MOVE", MsgAnswer::Ok,
                          "Source and DESTINATION cannot be the same\r\rSource         : "
                          "c:\\church\\service\rDestination : C:\\Church\\SERVICE");

  EXPECT_FALSE(MoveListedFiles(program, list, kService, "C:\\Church\\SERVICE"));

  EXPECT_EQ(dialogs().last().icon, MsgIcon::Exclamation);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(tp.drive.Read("c:\\church\\service\\may1.srv"), "may1.srv");
}

TEST_F(ArchiveTest, AFailingCopyKeepsItsSourceTheOthersMoveAndOneMessageNamesIt) {
  Put(kService, "a.srv");
  Put(kService, "b.srv");
  Put(kService, "c.srv");
  // A directory of the same name in the destination: b.srv cannot be put there.
  drives().CreateDirectory("c:\\church\\old\\b.srv");
  FileSelectionList list = List(
      {"c:\\church\\service\\a.srv", "c:\\church\\service\\b.srv", "c:\\church\\service\\c.srv"});
  dialogs().ExpectMessage("DELETE", MsgAnswer::Yes);
  dialogs().ExpectMessage("MOVE ERROR", MsgAnswer::Ok, "c:\\church\\service\\b.srv : ");

  EXPECT_TRUE(MoveListedFiles(program, list, kService, kOld));

  EXPECT_EQ(tp.drive.Read("c:\\church\\service\\b.srv"), "b.srv");
  EXPECT_TRUE(HostHas("church/old/a.srv"));
  EXPECT_TRUE(HostHas("church/old/c.srv"));
  EXPECT_FALSE(drives().Exists("c:\\church\\service\\a.srv"));
  const ScriptedDialogs::Shown& report = dialogs().last();
  EXPECT_EQ(report.icon, MsgIcon::Critical);
  EXPECT_EQ(report.text.find("a.srv"), std::string::npos) << report.text;
  // busyAtBox records the busy state at each box shown. The last entry being false means the error
  // report appears after the busy state is cleared.
  EXPECT_FALSE(dialogs().busyAtBox().back());
  EXPECT_TRUE(list.Empty());
}

TEST_F(ArchiveTest, AFileAlreadyInTheDestinationIsNeverDeleted) {
  // Listed from the destination, then the source browser moved elsewhere;
  // a second drive mapped onto the same directory is the same file too.
  Put(kOld, "keep.srv");
  Put(kOld, "mine.srv");
  // Maps drive d: onto the host's church directory, so d:\old\mine.srv and c:\church\old\mine.srv
  // are one file. Both listed entries already sit in the destination, and neither may be lost.
  // Both keep their contents, and the one error box names both paths.
  drives().Map('d', tp.drive.HostPath("church"));
  FileSelectionList list = List({"c:\\church\\old\\keep.srv", "d:\\old\\mine.srv"});
  dialogs().ExpectMessage("DELETE", MsgAnswer::Yes);
  dialogs().ExpectMessage("MOVE ERROR", MsgAnswer::Ok, "c:\\church\\old\\keep.srv : ");

  EXPECT_TRUE(MoveListedFiles(program, list, kService, kOld));

  EXPECT_EQ(tp.drive.Read("c:\\church\\old\\keep.srv"), "keep.srv");
  EXPECT_EQ(tp.drive.Read("c:\\church\\old\\mine.srv"), "mine.srv");
  EXPECT_NE(dialogs().last().text.find("d:\\old\\mine.srv : "), std::string::npos);
}

// The duplicate a.srv is deleted only once. The missing gone.srv is skipped with no box, and
// c.srv, which is not listed, survives. The confirmation is the only box shown, and the list is
// emptied.
TEST_F(ArchiveTest, DeletingRemovesEachListedFileOnceAndSkipsFailuresSilently) {
  Put(kService, "a.srv");
  Put(kService, "b.srv");
  Put(kService, "c.srv");
  FileSelectionList list = List({"c:\\church\\service\\a.srv", "c:\\church\\service\\b.srv",
                                 "c:\\church\\service\\a.srv", "c:\\church\\service\\gone.srv"});
  dialogs().ExpectMessage(
      "DELETE", MsgAnswer::Yes,
      "Do you want to permamently delete the selected file(s) from your hard drive?");

  EXPECT_TRUE(DeleteListedFiles(program, list));

  EXPECT_FALSE(drives().Exists("c:\\church\\service\\a.srv"));
  EXPECT_FALSE(drives().Exists("c:\\church\\service\\b.srv"));
  EXPECT_TRUE(drives().Exists("c:\\church\\service\\c.srv"));
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(dialogs().shown().size(), 1u);
}

TEST_F(ArchiveTest, NothingListedOrNoLeavesListAndDiskAsTheyWere) {
  Put(kService, "a.srv");
  // Runs the same checks for delete (false) and move (true). SCOPED_TRACE labels any failure with
  // the branch it came from.
  for (const bool move : {false, true}) {
    SCOPED_TRACE(move ? "move" : "delete");
    // A list of only blank entries counts as no selection. It produces an Information box and a
    // false return, before any confirmation is asked.
    FileSelectionList empty = List({"", ""});
    dialogs().ExpectMessage(
        "NO SELECTION", MsgAnswer::Ok,
        "No files have been selected. You must first select a file from the list.");
    EXPECT_FALSE(move ? MoveListedFiles(program, empty, kService, kOld)
                      : DeleteListedFiles(program, empty));
    EXPECT_EQ(dialogs().last().icon, MsgIcon::Information);

    FileSelectionList list = List({"c:\\church\\service\\a.srv"});
    // Answering No to the confirmation returns false. The list keeps its entry, the file keeps its
    // contents and nothing reaches kOld.
    dialogs().ExpectMessage("DELETE", MsgAnswer::No);
    EXPECT_FALSE(move ? MoveListedFiles(program, list, kService, kOld)
                      : DeleteListedFiles(program, list));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(tp.drive.Read("c:\\church\\service\\a.srv"), "a.srv");
    EXPECT_FALSE(drives().Exists("c:\\church\\old\\a.srv"));
  }
}

// An empty list gets an Information box and false without a question. For a non-empty list, No
// keeps the entry and returns false, and Yes empties the list and returns true.
TEST_F(ArchiveTest, ClearingAsksAndAnEmptyListSaysSo) {
  FileSelectionList list;
  dialogs().ExpectMessage("CLEAR", MsgAnswer::Ok, "There are no files to clear");
  EXPECT_FALSE(ClearArchiveList(program, list));
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Information);

  list = List({"c:\\church\\service\\a.srv"});
  dialogs().ExpectMessage("CLEAR THE LIST", MsgAnswer::No,
                          "Are you sure you want to clear the list?");
  EXPECT_FALSE(ClearArchiveList(program, list));
  EXPECT_EQ(list.Count(), 1);
  dialogs().ExpectMessage("CLEAR THE LIST", MsgAnswer::Yes);
  EXPECT_TRUE(ClearArchiveList(program, list));
  EXPECT_TRUE(list.Empty());
}

TEST_F(ArchiveTest, ADropAppendsTheCurrentFileAsALowerCasePath) {
  FileSelectionList list = List({"c:\\church\\service\\a.srv"});
  // The directory and the file name are joined with a backslash and the whole path is lower-cased,
  // giving c:\church\songs\amazing.txt.
  EXPECT_TRUE(DropOnArchiveList(list, {"C:\\Church\\Songs", {}, "Amazing.TXT"}));
  // At the root "c:\" no second backslash is added, so the result is c:\a.srv.
  EXPECT_TRUE(DropOnArchiveList(list, {"c:\\", {}, "a.srv"}));
  // A drop whose last field is empty is refused and adds nothing, even though its middle field
  // holds a name.
  EXPECT_FALSE(DropOnArchiveList(list, {"c:\\church", {"x.srv"}, ""}));
  EXPECT_EQ(list.paths, (std::vector<std::string>{"c:\\church\\service\\a.srv",
                                                  "c:\\church\\songs\\amazing.txt", "c:\\a.srv"}));
  EXPECT_EQ(list.names, list.paths);
}

// The first input box is preset with LastDirectoryName. Each refused name becomes the next preset,
// as shown[2] checks. Refusals echo the name in upper case in a Critical box. Names are refused
// for being over 8 characters or for containing a space, a dot or a leading ~. An existing
// directory is matched without regard to case: EASTER hits Easter. The accepted y2026 is created,
// returned as a full path and stored in LastDirectoryName.
TEST_F(ArchiveTest, DirectoryNamesAreCheckedAndAskedAgainUntilOneIsCreated) {
  Archive archive;
  archive.LastDirectoryName = "prev";
  // Each refused name comes back as the next preset.
  dialogs().ExpectInput("DIRECTORY NAME", "ninechars",
                        "Enter sub-directory below \r\rc:\\church\\service\r\rDirectory names must "
                        "not exceed 8 characters.");
  dialogs().ExpectMessage("FILENAME ERROR", MsgAnswer::Ok,
                          "Filename: NINECHARS cannot exceed 8 characters!!");
  dialogs().ExpectInput("DIRECTORY NAME", "a b");
  dialogs().ExpectMessage("FILENAME ERROR", MsgAnswer::Ok,
                          "Filename: A B is not a valid filename!!");
  dialogs().ExpectInput("DIRECTORY NAME", "a.b");
  dialogs().ExpectMessage("FILENAME ERROR", MsgAnswer::Ok,
                          "Filename: A.B is not a valid filename!!");
  dialogs().ExpectInput("DIRECTORY NAME", "~home");
  dialogs().ExpectMessage("FILENAME ERROR", MsgAnswer::Ok, "is not a valid filename!!");
  drives().CreateDirectory("c:\\church\\service\\Easter");
  dialogs().ExpectInput("DIRECTORY NAME", "EASTER");
  // The existing directory is reported with its path in lower case, under the title LUMORA.
  dialogs().ExpectMessage("LUMORA", MsgAnswer::Ok,
                          "Directory c:\\church\\service\\easter\ralready exist");
  dialogs().ExpectInput("DIRECTORY NAME", "y2026");

  EXPECT_EQ(CreateArchiveDirectory(program, archive, kService), "c:\\church\\service\\y2026");

  EXPECT_TRUE(drives().IsDirectory("c:\\church\\service\\y2026"));
  const std::vector<ScriptedDialogs::Shown>& shown = dialogs().shown();
  EXPECT_EQ(shown[0].preset, "prev");
  EXPECT_EQ(shown[2].preset, "ninechars");
  EXPECT_EQ(shown[1].icon, MsgIcon::Critical);
  EXPECT_EQ(archive.LastDirectoryName, "y2026");
}

TEST_F(ArchiveTest, ABackslashIsAcceptedAnEmptyNameStopsAndAFailureEndsTheDialogue) {
  Archive archive;
  drives().CreateDirectory("c:\\church\\service\\easter");
  // A backslash in the name creates a directory below an existing subdirectory, and the full
  // nested path is returned.
  dialogs().ExpectInput("DIRECTORY NAME", "easter\\a");
  EXPECT_EQ(CreateArchiveDirectory(program, archive, kService), "c:\\church\\service\\easter\\a");
  EXPECT_TRUE(drives().IsDirectory("c:\\church\\service\\easter\\a"));

  // An empty answer ends the dialogue at once, with no box, and returns an empty string.
  dialogs().ExpectInput("DIRECTORY NAME", "");
  EXPECT_EQ(CreateArchiveDirectory(program, archive, kService), "");

  // Below a directory that is not there: the platform's reason is the title.
  dialogs().ExpectInput("DIRECTORY NAME", "none\\a");
  // The parent none does not exist. Creation fails with one Exclamation box, and the function
  // returns "" without asking again, because no further input is queued.
  dialogs().ExpectMessage("", MsgAnswer::Ok, "Unable to create ");
  EXPECT_EQ(CreateArchiveDirectory(program, archive, kService), "");
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Exclamation);
  EXPECT_FALSE(dialogs().last().title.empty());

  // At a drive root the name follows the root's backslash.
  dialogs().ExpectInput("DIRECTORY NAME", "top");
  EXPECT_EQ(CreateArchiveDirectory(program, archive, "c:\\"), "c:\\top");
}

}  // namespace

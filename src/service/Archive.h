#pragma once

#include <string>
#include <string_view>

#include "files/FileSelectionList.h"
#include "program/Program.h"

// What the archive screen does, apart from its widgets: the list of files to
// act on (full paths, shown as they are), deleting them, moving them into
// another directory, and creating directories, with the screen's questions
// and messages. The screen (service/ArchiveScreen.h) keeps the list in a
// list box and hands it to these routines; ADD TO LIST is
// InsertForegroundFiles with InsertTarget::ArchiveScreen.
namespace lumora {

class Drives;

// The screen the archive screen goes back to.
enum class ArchiveReturn { MainScreen, SelectionScreen };

// The longest directory name CREATE DIRECTORY accepts.
inline constexpr size_t kMaxDirectoryName = 8;

// The state of the screen besides its list.
struct Archive {
  ArchiveReturn ReturnTo = ArchiveReturn::MainScreen;
  std::string LastDirectoryName;  // the preset of CREATE DIRECTORY's input box
};

// The pattern of the source file list when the main screen opens the screen
// on the service directory.
inline constexpr const char* kServicePattern = "*.srv";

// Whether two paths name the same file or directory: the same path without
// regard to case, or, when both exist, the same entry on the host (two
// drives mapped onto one directory, a link).
bool SameEntry(const Drives& drives, std::string_view a, std::string_view b);

// A file dragged from the source file list box and dropped on the list: its
// current file is appended as a lower-case full path. False when the box has
// no current file.
bool DropOnArchiveList(FileSelectionList& list, const FileBoxSelection& file1);

// CLEAR LIST: the whole list, after a question. True when it was emptied.
bool ClearArchiveList(Program& program, FileSelectionList& list);

// DELETE FROM HARD DRIVE: every listed file, after a question. A file that
// cannot be deleted (or is listed twice) is skipped without a word. True
// when the files were dealt with: the list is then empty and the caller
// rereads its source file list.
bool DeleteListedFiles(Program& program, FileSelectionList& list);

// MOVE (Source to Destination): every listed file is copied under its own
// name, in lower case, into `destination` (replacing a file of that name)
// and then deleted. Refused when `source` and `destination` are the same
// directory. A file whose copy fails, or which already lies in the
// destination, keeps its source; such files are named in one message at the
// end with the reason. True when the files were dealt with: the list is
// then empty and the caller rereads its source file list.
bool MoveListedFiles(Program& program, FileSelectionList& list, const std::string& source,
                     const std::string& destination);

// CREATE DIRECTORY: asks for a name below `source` (at most 8 characters,
// codes 48 to 122 only) until one is created or the operator gives none.
// Returns the directory created, "" when none was.
std::string CreateArchiveDirectory(Program& program, Archive& archive, const std::string& source);

}  // namespace lumora

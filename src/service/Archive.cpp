// The archive screen's list routines: clearing, deleting and moving the listed
// files, and creating directories.
#include "service/Archive.h"

#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "platform/Codepage.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"

namespace lumora {
namespace {

// Shared by the too-long and bad-character refusals of CREATE DIRECTORY, so both carry one title.
constexpr const char* kFilenameError = "FILENAME ERROR";

Dialogs& DialogsOf(Program& program) { return program.platform.dialogs; }

// A Yes/No box without an icon; any answer but Yes counts as No.
bool Ask(Program& program, const std::string& text, const std::string& title) {
  return DialogsOf(program).Message(text, title, MsgIcon::None, MsgButtons::YesNo) ==
         MsgAnswer::Yes;
}

// The listed files to act on, in list order: empty entries skipped, and a
// file listed more than once taken once (the second attempt could only fail).
std::vector<std::string> CollectListed(const Drives& drives, const FileSelectionList& list) {
  std::vector<std::string> files;
  // The keys are upper-cased full paths, so "c:\srv\a.srv" and "C:\SRV\A.SRV" count as one file;
  // the first spelling is the one kept.
  std::set<std::string> seen;
  for (const std::string& entry : list.paths) {
    if (entry.empty()) continue;
    const std::string full = drives.FullPath(entry);
    // When FullPath gives "", the raw entry is the key instead, so such entries are still matched
    // against each other by text.
    if (!seen.insert(UpperCase(full.empty() ? entry : full)).second) continue;
    files.push_back(entry);
  }
  return files;
}

// The question before a delete or a move; false when the operator says No or
// the move is refused.
bool ConfirmDelete(Program& program) {
  return Ask(program,
             "Do you want to permamently delete the selected file(s) from your hard drive?",
             "DELETE");
}

bool ConfirmMove(Program& program, const std::string& source, const std::string& destination) {
  // Checked before the question, so the operator is never asked about a move that would be
  // refused.
  if (SameEntry(program.platform.drives, source, destination)) {
    DialogsOf(program).Message("Source and DESTINATION cannot be the same\r\rSource         : " +
                                   source + "\rDestination : " + destination,
                               "MOVE", MsgIcon::Exclamation);
    return false;
  }
  return Ask(program,
             "Do you want to permamently move the selected file(s) from " + source + " to " +
                 destination + "?",
             "DELETE");
}

void NoSelection(Program& program) {
  DialogsOf(program).Message(
      "No files have been selected. You must first select a file from the list.", "NO SELECTION",
      MsgIcon::Information);
}

// Moves one file; "" when it was moved, else why it was not.
std::string MoveOne(const Drives& drives, const std::string& file, const std::string& destination) {
  // The target is the file's own name under `destination`, whatever directory the file was listed
  // from.
  const std::string target = JoinPath(destination, EntryName(file));
  // Copying a file onto itself and then deleting the "source" would leave
  // no copy at all.
  if (SameEntry(drives, file, target)) return "it is already in " + destination;
  std::string error;
  // The source is removed only after a good copy, so a failed copy leaves the file untouched; a
  // failed removal leaves it in both places and says so.
  if (!drives.CopyFile(file, target, &error)) return error;
  if (!drives.RemoveFile(file, &error))
    return "copied, but not removed from its directory: " + error;
  return {};
}

}  // namespace

bool SameEntry(const Drives& drives, std::string_view a, std::string_view b) {
  const std::string fullA = drives.FullPath(a);
  const std::string fullB = drives.FullPath(b);
  // An empty fullA never matches, so two paths that FullPath cannot expand are not equal by text
  // alone.
  if (!fullA.empty() && EqualsNoCase(fullA, fullB)) return true;
  const auto hostA = drives.Resolve(a);
  const auto hostB = drives.Resolve(b);
  // Without a host path for both, only the text comparison above decides.
  if (!hostA || !hostB) return false;
  std::error_code ec;
  // The error_code overload does not throw; a missing entry sets ec, and the result is then false.
  return std::filesystem::equivalent(*hostA, *hostB, ec) && !ec;
}

bool DropOnArchiveList(FileSelectionList& list, const FileBoxSelection& file1) {
  if (file1.current.empty()) return false;
  // The lower-cased full path is both the name and the path, so the list shows full paths.
  const std::string path = LowerCase(JoinPath(file1.directory, file1.current));
  list.Add(path, path);
  return true;
}

bool ClearArchiveList(Program& program, FileSelectionList& list) {
  // Checked first, so an empty list gets a message instead of a question.
  if (list.Empty()) {
    DialogsOf(program).Message("There are no files to clear", "CLEAR", MsgIcon::Information);
    return false;
  }
  if (!Ask(program, "Are you sure you want to clear the list?", "CLEAR THE LIST")) return false;
  list.Clear();
  return true;
}

bool DeleteListedFiles(Program& program, FileSelectionList& list) {
  const Drives& drives = program.platform.drives;
  const std::vector<std::string> files = CollectListed(drives, list);
  if (files.empty()) {
    NoSelection(program);
    return false;
  }
  if (!ConfirmDelete(program)) return false;
  Dialogs& dialogs = DialogsOf(program);
  // The busy pointer covers only the loop; RemoveFile's result is ignored, so one locked file does
  // not stop the rest.
  dialogs.SetBusyPointer(true);
  for (const std::string& file : files) drives.RemoveFile(file);  // failures are skipped
  dialogs.SetBusyPointer(false);
  // Cleared even when some files remain; the caller rereads its source list to show what is left.
  list.Clear();
  return true;
}

bool MoveListedFiles(Program& program, FileSelectionList& list, const std::string& source,
                     const std::string& destination) {
  const Drives& drives = program.platform.drives;
  const std::vector<std::string> files = CollectListed(drives, list);
  if (files.empty()) {
    NoSelection(program);
    return false;
  }
  if (!ConfirmMove(program, source, destination)) return false;
  Dialogs& dialogs = DialogsOf(program);
  dialogs.SetBusyPointer(true);
  std::string notMoved;
  for (const std::string& file : files) {
    const std::string why = MoveOne(drives, file, destination);
    if (!why.empty()) notMoved += "\r" + file + " : " + why;
  }
  dialogs.SetBusyPointer(false);
  // The list is emptied before the message, whether or not every file moved.
  list.Clear();
  if (!notMoved.empty()) {
    dialogs.Message("These file(s) were not moved and are still where they were:\r" + notMoved,
                    "MOVE ERROR", MsgIcon::Critical);
  }
  return true;
}

std::string CreateArchiveDirectory(Program& program, Archive& archive, const std::string& source) {
  Dialogs& dialogs = DialogsOf(program);
  const Drives& drives = program.platform.drives;
  const std::string prompt = "Enter sub-directory below \r\r" + source +
                             "\r\rDirectory names must not exceed 8 characters.";
  for (;;) {
    // The last name typed is the preset, so a refused name can be corrected instead of retyped; it
    // is saved before any check.
    const std::string name = dialogs.InputBox(prompt, "DIRECTORY NAME", archive.LastDirectoryName);
    // A cancelled or blank answer ends the loop with "".
    if (name.empty()) return {};
    archive.LastDirectoryName = name;
    if (name.size() > kMaxDirectoryName) {
      dialogs.Message("Filename: " + UpperCase(name) + " cannot exceed 8 characters!!",
                      kFilenameError, MsgIcon::Critical);
      continue;
    }
    // Digits, letters and the signs between them; no blank, no dot (so no
    // way up), no wildcard.
    bool valid = true;
    for (const char c : name) {
      const int code = static_cast<unsigned char>(c);
      // Example: "old_1" passes ('_' is 95), while "old.1" fails on the dot (46) and "old~" on the
      // tilde (126).
      if (code < 48 || code > 122) valid = false;
    }
    if (!valid) {
      dialogs.Message("Filename: " + UpperCase(name) + " is not a valid filename!!", kFilenameError,
                      MsgIcon::Critical);
      continue;
    }
    const std::string path = JoinPath(source, name);
    // An existing entry of that name is refused and the name is asked for again.
    if (drives.Exists(path)) {
      dialogs.Message("Directory " + LowerCase(path) + "\ralready exist", "LUMORA",
                      MsgIcon::Critical);
      continue;
    }
    std::string error;
    if (!drives.CreateDirectory(path, &error)) {
      dialogs.Message("Unable to create ", error, MsgIcon::Exclamation);
      // A failure to create ends the loop without another attempt.
      return {};
    }
    return path;
  }
}

}  // namespace lumora

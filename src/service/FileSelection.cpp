// The list routines of the file selection screen: filling the lists, insert,
// append, replace, remove, clear, NONE and the drops from the file list boxes.
#include "service/FileSelection.h"

#include <vector>

#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "service/Service.h"
#include "service/Startup.h"

namespace lumora {
namespace {

// The title shared by the messages about an empty file box and a missing highlight.
constexpr const char* kNothingHighlighted = "NOTHING HIGHLIGHTED";

Dialogs& DialogsOf(Program& program) { return program.platform.dialogs; }

bool Ask(Program& program, const std::string& text, const std::string& title) {
  return DialogsOf(program).Message(text, title, MsgIcon::None, MsgButtons::YesNo) ==
         MsgAnswer::Yes;
}

void Warn(Program& program, const std::string& text, const std::string& title) {
  DialogsOf(program).Message(text, title, MsgIcon::Exclamation);
}

// The text carries MultiSelectNote, like the other list warnings.
void NoFilesInBox(Program& program) {
  Warn(program, "There are no file(s) selected on the list" + MultiSelectNote(),
       kNothingHighlighted);
}

// Rebuilds a list with `inserted` placed above entry `at`.
void InsertAbove(FileSelectionList& list, int at, const std::vector<std::string>& inserted) {
  // `at` must be an existing index: the inserted paths are emitted only when the loop reaches it.
  // Example: a,b,c with at 1 and x,y inserted gives a,x,y,b,c.
  std::vector<std::string> emitted;
  for (int i = 0; i < list.Count(); ++i) {
    if (i == at) emitted.insert(emitted.end(), inserted.begin(), inserted.end());
    emitted.push_back(list.paths[static_cast<size_t>(i)]);
  }
  list.Refill(emitted);
}

// The insert and append rule shared by foregrounds and backgrounds.
bool InsertFiles(Program& program, InsertMode mode, FileSelectionList& list,
                 const FileBoxSelection& files, const char* kind, bool pathsAsNames) {
  // Without files there is nothing to insert or append; asking first would
  // only lead to a Yes that does nothing.
  if (files.selected.empty()) {
    NoFilesInBox(program);
    return false;
  }
  std::vector<std::string> paths;
  // Lower-case copies, in the order SelectedPaths gives them.
  for (const std::string& path : files.SelectedPaths()) paths.push_back(LowerCase(path));

  // COPY - ADD always appends; INSERT appends only when InsertionPoint is negative.
  const int at = mode == InsertMode::CopyAdd ? -1 : list.InsertionPoint();
  if (at < 0) {
    for (const std::string& path : paths) {
      if (pathsAsNames)
        list.Add(path, path);
      else
        list.AddPath(path);
    }
    // After an append no entry is current.
    list.current = -1;
    return true;
  }
  const std::string question = std::string("Do you want to insert the selected ") + kind +
                               " file(s) above " + UpperCase(list.names[static_cast<size_t>(at)]) +
                               "?";
  if (!Ask(program, question, "INSERT/COPY")) return false;
  InsertAbove(list, at, paths);
  // On the archive screen the names mirror the paths, so the list shows full paths after the
  // refill as well.
  if (pathsAsNames) list.names = list.paths;
  return true;
}

}  // namespace

void FillSelection(const Program& program, int category, FileSelection& selection) {
  selection.Category = category;
  selection.Title = program.category(category).title;
  // Both lists are emptied first so they stay paired entry by entry with the Category's items.
  selection.foregrounds.Clear();
  selection.backgrounds.Clear();
  for (const ServiceItem& item : program.category(category).items) {
    selection.foregrounds.Add(DisplayName(item.foreground), item.foreground);
    // A background whose text contains NONE in any case becomes the "none" entry.
    if (UpperCase(item.background).find("NONE") != std::string::npos)
      selection.backgrounds.Add(kNoneEntry, kNoneEntry);
    else
      selection.backgrounds.Add(EntryName(item.background), LowerCase(item.background));
  }
}

bool InsertForegroundFiles(Program& program, InsertMode mode, FileSelectionList& list,
                           const FileBoxSelection& files, InsertTarget target) {
  // Archive inserts use paths as names and leave ServiceModified alone, since the Service is not
  // touched.
  const bool archive = target == InsertTarget::ArchiveScreen;
  if (!InsertFiles(program, mode, list, files, "foreground", archive)) return false;
  if (!archive) program.ServiceModified = true;
  return true;
}

bool InsertBackgroundFiles(Program& program, InsertMode mode, FileSelectionList& list,
                           const FileBoxSelection& files) {
  if (!InsertFiles(program, mode, list, files, "background", false)) return false;
  program.ServiceModified = true;
  return true;
}

bool ReplaceSelectedFiles(Program& program, FileSelectionList& list, const FileBoxSelection& files,
                          bool backgrounds) {
  // The checks run in this order: an empty list, then nothing highlighted, then nothing chosen in
  // the box; only then comes the question.
  if (list.Empty()) {
    Warn(program, "There are no files to replace" + MultiSelectNote(), "REPLACE");
    return false;
  }
  const int first = list.FirstSelected();
  if (first < 0) {
    Warn(program,
         "In order to replace a file, you must first highlighted it\r\rNothing is higlighted." +
             MultiSelectNote(),
         kNothingHighlighted);
    return false;
  }
  // Replacing by nothing would silently remove the selected entries.
  if (files.selected.empty()) {
    NoFilesInBox(program);
    return false;
  }
  const char* question =
      backgrounds ? "Do you want to replace the selected right background file(s) with the "
                    "selected left background file(s)?"
                  : "Do you want to replace the selected left foreground file(s) with the "
                    "selected right foreground file(s)?";
  if (!Ask(program, question, "REPLACE")) return false;

  // Example: a,b,c,d with b and d selected (first is 1) and x,y chosen in the box gives a,x,y,c.
  std::vector<std::string> emitted;
  for (int i = 0; i < list.Count(); ++i) {
    if (i == first) {
      for (const std::string& path : files.SelectedPaths()) emitted.push_back(path);
    } else if (!list.IsSelected(i)) {
      emitted.push_back(list.paths[static_cast<size_t>(i)]);
    }
  }
  list.Refill(emitted);
  program.ServiceModified = true;
  return true;
}

bool RemoveSelectedFiles(Program& program, FileSelectionList& list) {
  if (!list.AnySelected()) {
    Warn(program,
         "No files have been selected. You must first select a file from the list." +
             MultiSelectNote(),
         kNothingHighlighted);
    return false;
  }
  if (!Ask(program, "Do you want remove the selected file(s)?", "REMOVE")) return false;
  // FirstSelected is asked again after each removal because RemoveAt shifts the later indexes; the
  // loop ends when nothing is selected.
  for (int i = list.FirstSelected(); i >= 0; i = list.FirstSelected()) list.RemoveAt(i);
  return true;
}

bool ClearSelectedFiles(Program& program, FileSelectionList& list) {
  if (list.Empty()) {
    Warn(program, "There are no files to clear", "CLEAR");
    return false;
  }
  if (!Ask(program, "Are you sure you want to clear the list?", "CLEAR THE LIST")) return false;
  list.Clear();
  program.ServiceModified = true;
  return true;
}

void SetNoBackground(Program& program, FileSelectionList& backgrounds) {
  // With nothing selected, or with No as the answer, a "none" entry is appended instead.
  const int first = backgrounds.FirstSelected();
  if (first >= 0 &&
      Ask(program,
          "Do you want replace " + backgrounds.names[static_cast<size_t>(first)] + " with none?",
          "REPLACE")) {
    // A changed copy goes through Refill, so the entry keeps its position.
    std::vector<std::string> paths = backgrounds.paths;
    paths[static_cast<size_t>(first)] = kNoneEntry;
    backgrounds.Refill(paths);
    return;
  }
  backgrounds.Add(kNoneEntry, kNoneEntry);
}

bool DropOnForegrounds(Program& program, FileSelection& selection, const FileBoxSelection& file1,
                       bool searching, bool* failedMark) {
  if (selection.SelectionSource == kBackgroundSource) {
    DialogsOf(program).Message("Background files cannot be dropped here", "FILE SELECTION",
                               MsgIcon::Information);
    return false;
  }
  // A set mark takes this one drop and is cleared, so the next drop goes through.
  if (failedMark && *failedMark) {
    *failedMark = false;
    return false;
  }
  const std::string& name = file1.current;
  // The last three characters, or the whole name when it is shorter. The drop is ignored when
  // these are empty or all blanks, or while searching.
  const std::string extension = name.size() >= 3 ? name.substr(name.size() - 3) : name;
  if (extension.find_first_not_of(' ') == std::string::npos || searching) return false;
  // The path keeps the case the file system gives it.
  selection.foregrounds.Add(LowerCase(name), JoinPath(file1.directory, name));
  program.ServiceModified = true;
  return true;
}

bool DropOnBackgrounds(Program& program, FileSelection& selection, const FileBoxSelection& file2) {
  if (selection.SelectionSource == kForegroundSource) {
    DialogsOf(program).Message("Foreground files cannot be dropped here", "FILE SELECTION",
                               MsgIcon::Information);
    return false;
  }
  // A box with no current file adds nothing.
  if (file2.current.empty()) return false;
  selection.backgrounds.AddPath(JoinPath(file2.directory, file2.current));
  return true;
}

bool ReorderAllowed(Program& program, int foregroundCount) {
  // No files and one file get different messages; any other count opens the order screen.
  if (foregroundCount == 0) {
    Warn(program, "There are no files to re-order", "RE-ORDER");
    return false;
  }
  if (foregroundCount == 1) {
    DialogsOf(program).Message(
        "There must be at least 2 files on the list before you can re-order the list", "RE-ORDER",
        MsgIcon::Information);
    return false;
  }
  return true;
}

bool ConfirmAbortSelection(Program& program, const FileSelection& selection) {
  // With no foregrounds listed the screen is left without a question.
  if (selection.foregrounds.Empty()) return true;
  return Ask(program, "Are you sure you want to abort?", "ABORT");
}

}  // namespace lumora

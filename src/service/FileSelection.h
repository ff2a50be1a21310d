#pragma once

#include <array>
#include <string>

#include "files/FileBrowsing.h"
#include "files/FileSelectionList.h"
#include "program/Program.h"

// What the file selection screen does, apart from its widgets: the four
// parallel lists (the selected foregrounds with their paths, the selected
// backgrounds with theirs), the routines that fill and edit them, the checks
// before they are written back into a Category of the Service, and the
// screen's messages. The screen (service/FileSelectionScreen.h) keeps its
// lists in list boxes; it hands them to these routines and shows what comes
// back.
namespace lumora {

struct SlideTextState;

// The most foregrounds a Category can hold in the Service.
inline constexpr int kMaxSelectedFiles = 100;

enum class InsertMode { Insert = 0, CopyAdd = 1 };
// The list an insert fills: the selection screen's foregrounds (names and
// paths), or the archive screen's list (full paths only, the Service untouched).
enum class InsertTarget { SelectionScreen, ArchiveScreen };

// Which file list box was clicked last: it decides which list takes a drop.
enum SelectionSourceValue { kNoSource = 0, kForegroundSource = 1, kBackgroundSource = 2 };

// The state of the screen for the Category being edited.
struct FileSelection {
  int Category = 0;
  std::string Title;  // the Category's button title: the caption on entry
  int SelectionSource = kNoSource;
  bool RefreshAfterEditor = false;  // a graphics editor was started from here
  std::string LastPath;             // the file last clicked or previewed
  FileSelectionList foregrounds;    // list1, with List3 behind it
  FileSelectionList backgrounds;    // List2, with List4 behind it
};

// The four lists from a Category's ServiceItems, as the category button
// fills them: foreground paths as stored, names as the main screen shows
// them, backgrounds lower-cased, "none" for an item without one.
void FillSelection(const Program& program, int category, FileSelection& selection);

// INSERT and COPY - ADD of foregrounds from a file list box: appended, or
// inserted above the first selected entry after a question. True when the
// list changed (the caller refreshes its counts).
bool InsertForegroundFiles(Program& program, InsertMode mode, FileSelectionList& list,
                           const FileBoxSelection& files,
                           InsertTarget target = InsertTarget::SelectionScreen);
// The same for the backgrounds.
bool InsertBackgroundFiles(Program& program, InsertMode mode, FileSelectionList& list,
                           const FileBoxSelection& files);
// REPLACE: the selected entries give way to the files selected in the box,
// put where the first selected entry was.
bool ReplaceSelectedFiles(Program& program, FileSelectionList& list, const FileBoxSelection& files,
                          bool backgrounds);
// REMOVE: every selected entry, after a question.
bool RemoveSelectedFiles(Program& program, FileSelectionList& list);
// CLEAR ALL: the whole list, after a question.
bool ClearSelectedFiles(Program& program, FileSelectionList& list);
// NONE: the first selected background becomes "none" after a question, or a
// "none" entry is appended.
void SetNoBackground(Program& program, FileSelectionList& backgrounds);

// A file dragged from a file list box and dropped on a list. The foreground
// list refuses a drop while the background box was clicked last (and the
// other way round); `failedMark` (a slide line that failed in the editor's
// preview) swallows one drop and is cleared. True when an entry was added.
bool DropOnForegrounds(Program& program, FileSelection& selection, const FileBoxSelection& file1,
                       bool searching, bool* failedMark);
bool DropOnBackgrounds(Program& program, FileSelection& selection, const FileBoxSelection& file2);

// " Files Selected:  3 " and " Total Files:  12 ".
// The MAX FILES message when more than 100 foregrounds are selected; true
// when the count can be written back.
bool AcceptSelectionCount(Program& program, int count);

// The check of every selected slide text file before write-back.
enum class SelectionProblem { None, ReadError, Empty, TooLong, TooWide, TooMany };
struct SelectionCheck {
  SelectionProblem Problem = SelectionProblem::None;
  int Index = -1;    // the foreground entry at fault
  std::string Line;  // the line beyond column 80
};
SelectionCheck ValidateSelection(Program& program, const FileSelectionList& foregrounds);

// OK and File, Exit: the count limit and the file checks (a problem is shown
// and the screen stays, its failing entry made current), then the lists,
// paired position by position, become the Category's ServiceItems and the
// main screen follows. `textState`, when given, gets its picture-message
// once-flag cleared. True when written back.
bool WriteBackSelection(Program& program, FileSelection& selection,
                        SlideTextState* textState = nullptr);

// Escape and Abort: true when the screen may be left (asked first when
// foregrounds are listed).
bool ConfirmAbortSelection(Program& program, const FileSelection& selection);

// RE-ORDER LIST: true when the order list screen may open (two entries at least).
bool ReorderAllowed(Program& program, int foregroundCount);

// The size check of a picture preview: false, with the message shown, when
// the picture is wider than the screen.
bool PictureFitsScreen(Program& program, int pictureWidth, int pictureHeight);

// Deleting the files selected in a file list box, after a question; true
// when any file was deleted.
bool DeleteSelectedFiles(Program& program, const FileBoxSelection& files, bool backgrounds);

// View, Background, Choose Files To View: the pattern of the background
// file list box, or "" when the operator stopped.
std::string AskPartialViewPattern(Program& program);

// Print, Selected Foreground Text File: asks, then prints through the
// outside programs.
void PrintSelectedForeground(Program& program, const FileBoxSelection& file1);

// Opening a picture in the graphics editor of its kind, with a hint when
// help is on; a missing or failing editor is chosen anew. NoEditor leaves
// the platform's last error text in `error`.
enum class PictureEditorResult { Started, Cancelled, NoEditor };
PictureEditorResult OpenPictureInEditor(Program& program, bool background,
                                        const std::string& picturePath, FileSelection& selection,
                                        std::string* error = nullptr);

// The Help and Edit menu messages.
void FileSelectionHelp(Program& program);
void FileSelectionEditHint(Program& program);

}  // namespace lumora

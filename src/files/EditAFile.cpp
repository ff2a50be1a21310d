/*
 * Helpers for the edit-a-file screen: they switch to a category's directory and pick its listing
 * pattern, decide which preview a selected name gets, send a name to the graphics editor or the
 * text editor, ready the show surface and keyboard before the editor takes over, and delete or
 * rename files with confirmations and error dialogs. State is split between the EditAFile screen
 * (Category, ViewModeApplied, PreviewOn) and Program (ViewMode, HighlightHintShown, ShowHelp).
 * OpeningPattern depends on ViewModeApplied to return an empty pattern while the view mode is
 * unchanged.
 */
#include "files/EditAFile.h"

#include "files/ExternalPrograms.h"
#include "files/FileSelectionList.h"
#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/KeyState.h"
#include "platform/Surface.h"
#include "program/Program.h"

namespace lumora {
namespace {

// Shared by delete and rename when no name is selected.
constexpr const char* kSelectFirst = "You must first select a file from the list";
constexpr const char* kDeleteTitle = "DELETE A FILE";

Dialogs& DialogsOf(Program& program) { return program.platform.dialogs; }

// A new name stays in the file's own directory: a path or a drive in it is
// no name.
bool IsPlainName(const std::string& name) {
  // Rejects any backslash, slash or colon and the two dot entries: "a.txt" passes, "sub\a.txt",
  // "C:a.txt" and ".." do not.
  return name.find_first_of("\\/:") == std::string::npos && name != "." && name != "..";
}

}  // namespace

// Five lines each, padded with a blank at both ends.
const PreviewLines kEditRestTexts = {" SELECT ", " ANY FILE ", " AND THE ", " TEXT WILL ",
                                     " APPEAR HERE "};
const PreviewLines kViewOffRestTexts = {" TO SEE THE ", " FIRST FIVE ", " LINES OF ANY ",
                                        " TEXT FILE ", " SELECT VIEW ON "};

// Records the category and makes DataRoot plus "\" plus the category's directory current; with
// DataRoot "Root" and directory "Songs" the result is "Root\Songs".
std::string OpenEditAFile(Program& program, EditAFile& screen, int category) {
  screen.Category = category;
  const std::string directory = program.DataRoot + "\\" + program.category(category).directory;
  program.platform.drives.ChangeDirectory(directory);
  return directory;
}

std::string OpeningPattern(const Program& program, EditAFile& screen, int category) {
  // The special category gets the text-and-web pattern whatever the view mode.
  if (category == kSpecialCategory) return kTextAndWebPattern;
  const int mode = program.ViewMode;
  // An empty result means keep the current pattern: with ViewMode 2 and ViewModeApplied 1, mode 2
  // is recorded and ViewModePattern(2) returned, and the next call with 2 returns empty; 0 or 4
  // also return empty.
  if (mode == screen.ViewModeApplied || mode < 1 || mode > 3) return {};
  screen.ViewModeApplied = mode;
  return ViewModePattern(mode);
}

EditPreview PreviewFor(const Program& program, const EditAFile& screen, const std::string& name,
                       bool fromViewOn) {
  if (!screen.PreviewOn || name.empty()) return EditPreview::None;
  // Text is tested before pictures, so a name that ends as text always gets the text preview.
  if (EndsAsText(name)) return EditPreview::Text;
  // A web page is no picture: trying to load it as one only earns an error.
  if (!NamesPicture(name)) return EditPreview::None;
  // From View On, pictures show only in view modes 2 and 3; other callers get pictures in any
  // mode.
  if (fromViewOn && program.ViewMode != 2 && program.ViewMode != 3) return EditPreview::None;
  return EditPreview::Picture;
}

EditOpen OpenFromEditScreen(Program& program, const std::string& directory,
                            const std::string& name) {
  const std::string kind = FileKind(name);
  // A kind that is empty or only blanks and tabs opens nothing.
  if (kind.find_first_not_of(" \t") == std::string::npos) return EditOpen::Nothing;
  // Pictures go to the outside graphics editor; any other named kind is left to the caller to load
  // into the editor.
  if (EndsAsPicture(name)) {
    RunForegroundEditor(program, JoinPath(directory, name));
    return EditOpen::GraphicsEditor;
  }
  return EditOpen::Editor;
}

void PrepareEditorHandOver(Program& program) {
  Surface& show = program.platform.surface;
  // Picture element 0 is hidden and emptied so no picture stays over the editor.
  show.HidePictureElement(0);
  show.LoadPictureElement(0, "");
  // The highlighting note comes up at most once a run, and only while ShowHelp is 1.
  if (program.ShowHelp == 1 && !program.HighlightHintShown) {
    program.HighlightHintShown = true;
    DialogsOf(program).Message(
        "General info:\r\rUnless you receive specific instructions, you can make changes to "
        "selected lines, if selected lines are --> HIGHLIGHTED <--\r\rIf no text is "
        "highlighted, the change will only effect the current line!!!\r\r",
        "HIGHLIGHTING", MsgIcon::Exclamation);
  }
  KeyState& keys = program.platform.keyState;
  if (keys.NumLock()) keys.SetNumLock(false);
}

bool EditCreateTextHint(Program& program) {
  return CreateTextHint(
      program,
      "To create text files, move the mouse to any window and begin typing. After you have "
      "created the file, select SAVE AS, on the bottom of the window.\r\rTo create a graphic bmp "
      "file, select Create and BMP-Files from the menu.\r\rTo edit a bmp file, select View, "
      "Bmp-Files, then drag and drop any bmp file to any window");
}

// True only when the file is removed; an empty name, a No answer or a failed removal give false,
// the last with the drive's error text.
bool DeleteEditFile(Program& program, const std::string& directory, const std::string& name) {
  Dialogs& dialogs = DialogsOf(program);
  if (name.empty()) {
    dialogs.Message(kSelectFirst, kDeleteTitle, MsgIcon::Information);
    return false;
  }
  if (dialogs.Message("Are you sure you want to delete file: " + name + "?", kDeleteTitle,
                      MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  std::string error;
  if (!program.platform.drives.RemoveFile(JoinPath(directory, name), &error)) {
    dialogs.Message(error, kDeleteTitle, MsgIcon::Exclamation);
    return false;
  }
  return true;
}

RenameResult RenameEditFile(Program& program, const std::string& directory,
                            const std::string& name) {
  Dialogs& dialogs = DialogsOf(program);
  if (name.empty()) {
    dialogs.Message(kSelectFirst, "RENAME A FILE", MsgIcon::Exclamation);
    return RenameResult::NoFile;
  }
  const std::string answer = dialogs.InputBox(
      "Enter new filename. Enter full name including extension. Example: Amazing.txt", "Filename",
      "name.txt");
  // An empty answer counts as a cancel.
  if (answer.empty()) return RenameResult::Cancelled;
  // Any dot passes here, so "a.b" or "." go on; "." is refused as a name below.
  if (answer.find('.') == std::string::npos) {
    dialogs.Message("Name must contain an extension", "NAME ERROR", MsgIcon::Critical);
    return RenameResult::Refused;
  }
  Drives& drives = program.platform.drives;
  const std::string target = JoinPath(directory, answer);
  // Renaming over another file would lose that file.
  if (IsPlainName(answer) && drives.Exists(target)) {
    dialogs.Message("File already exists", "FILE NAME ERROR", MsgIcon::Critical);
    return RenameResult::Failed;
  }
  if (!IsPlainName(answer) || !drives.Rename(JoinPath(directory, name), target)) {
    dialogs.Message("Error renaming " + name, "NAME ERROR", MsgIcon::Exclamation);
    return RenameResult::Failed;
  }
  dialogs.Message("File: " + name + " has been renamed " + answer, "SUCCESS", MsgIcon::Exclamation);
  return RenameResult::Renamed;
}

// These hint dialogs only inform; nothing is returned.
void ShowEditPrintHint(Dialogs& dialogs) {
  dialogs.Message("To print a file, select a file and drag it into the PRINT window.", "PRINT",
                  MsgIcon::Information);
}

void ShowEditEditHint(Dialogs& dialogs) {
  dialogs.Message(
      "To edit a file, select a file and double click on it or drag it into the EDIT window.",
      "EDIT", MsgIcon::Information);
}

void ShowEditAFileHelp(Dialogs& dialogs) {
  dialogs.Message(
      "Wordpad will be used to print txt files. Bmp files will be printed using Paint Brush.\r"
      "You can change the Font size attributes and format the text anyway you like because the "
      "original file is not changed.\rTo edit a file, double click on any file.\r\rTo View any "
      "file, click on VIEW ON. You can then either double click on any file or use the UP/DOWN "
      "arrow keys to view the file.",
      "HELP", MsgIcon::Exclamation);
}

}  // namespace lumora

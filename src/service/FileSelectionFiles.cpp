// The file-level work of the file selection screen: previews, deleting,
// printing, the partial view of the backgrounds, the graphics editors, and
// the screen's explanatory messages.
#include <vector>

#include "files/ExternalPrograms.h"
#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"
#include "program/Program.h"
#include "service/FileSelection.h"

namespace lumora {

namespace {

// Shared by the delete and print paths, which differ only in the title and icon they show with it.
constexpr const char* kNoFilesSelected =
    "No files have been selected. You must first select a file from the list.";

Dialogs& DialogsOf(Program& program) { return program.platform.dialogs; }

}  // namespace

// Returns true when the picture's width is within the screen width. Otherwise it shows the
// operator both sizes and returns false, and the caller decides what to do next.
bool PictureFitsScreen(Program& program, int pictureWidth, int pictureHeight) {
  const Screen& screen = program.platform.screen;
  if (pictureWidth <= screen.Width()) return true;
  DialogsOf(program).Message(
      "Image size must be equal to or less then the screen size. Screen size is " +
          MessageNumber(screen.Width()) + " x " + MessageNumber(screen.Height()) +
          " but the image size is " + MessageNumber(pictureWidth) + " x " +
          MessageNumber(pictureHeight),
      "");
  return false;
}

// Asks once for confirmation, then tries every selected path in turn. A failed removal is reported
// with its error text and does not stop the rest. The result is true when at least one file was
// removed. An empty selection, a No answer or every removal failing gives false.
bool DeleteSelectedFiles(Program& program, const FileBoxSelection& files, bool backgrounds) {
  Dialogs& dialogs = DialogsOf(program);
  if (files.selected.empty()) {
    // The background list shows this notice as information, the foreground list as a warning.
    dialogs.Message(kNoFilesSelected, "NO SELECTION",
                    backgrounds ? MsgIcon::Information : MsgIcon::Exclamation);
    return false;
  }
  if (dialogs.Message("Do you want to delete the selected file(s) from " + files.directory + "?",
                      "DELETE", MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  bool deleted = false;
  for (const std::string& path : files.SelectedPaths()) {
    std::string error;
    if (program.platform.drives.RemoveFile(path, &error)) {
      deleted = true;
    } else {
      dialogs.Message(error + "\r\rwhen deleting " + path, "DELETE", MsgIcon::Exclamation);
    }
  }
  return deleted;
}

// Keeps asking until the answer is empty or has no period and at most 8 characters. An empty
// answer returns an empty string, so the caller can tell the view was cancelled. A valid answer
// gets the picture extensions appended: "pr*" becomes "pr*.bmp;.gif;.jpg".
std::string AskPartialViewPattern(Program& program) {
  Dialogs& dialogs = DialogsOf(program);
  for (;;) {
    const std::string input = dialogs.InputBox(
        "Enter filename to view. Do not enter period. Filename cannot exceed 8 characters. "
        "(Example: pr*, ba*)",
        "VIEW PARTIAL FILES", "pr*");
    if (input.empty()) return {};
    if (input.find('.') == std::string::npos && input.size() <= 8) return input + ".bmp;.gif;.jpg";
    // Anything else, such as "pr.bmp" or a nine-character name, is refused and the question is
    // asked again.
    dialogs.Message("Invalid file type", "", MsgIcon::Exclamation);
  }
}

// Only the first selected name is printed. The question names the program that will print it,
// chosen by the NamesTextOrWebPage test on that name.
void PrintSelectedForeground(Program& program, const FileBoxSelection& file1) {
  Dialogs& dialogs = DialogsOf(program);
  if (file1.selected.empty()) {
    dialogs.Message(kNoFilesSelected, "NOTHING HIGHLIGHTED", MsgIcon::Information);
    return;
  }
  const std::string& name = file1.selected.front();
  const bool text = NamesTextOrWebPage(name);
  const std::string question =
      text
          ? "Wordpad will be used to print this text file\r\rDo you want to use wordpad to print " +
                name + "?"
          : "Your graphics program will be used to print this file\r\rDo you want to run your "
            "selected graphics program to print " +
                name + "?";
  if (dialogs.Message(question, "Print", MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  PrintWithProgram(program, name, JoinPath(file1.directory, name));
}

// An unusable configured editor is first replaced through ChooseEditor; declining gives NoEditor
// with "File not found" as the error. With ShowHelp at 1, the operator is reminded where to save
// and may cancel. Start is then retried, with another editor offered after each failure, until one
// starts or none is chosen. When none is chosen, the launcher's last error text is returned.
PictureEditorResult OpenPictureInEditor(Program& program, bool background,
                                        const std::string& picturePath, FileSelection& selection,
                                        std::string* error) {
  // The picture goes to the editor of its own kind, and a missing editor is
  // asked for as that kind.
  const GraphicsEditor editor =
      background ? GraphicsEditor::Background : GraphicsEditor::Foreground;
  Dialogs& dialogs = DialogsOf(program);
  std::string lastError = "File not found";
  if (!ProgramUsable(program, EditorPath(program, editor)) && !ChooseEditor(program, editor)) {
    if (error) *error = lastError;
    return PictureEditorResult::NoEditor;
  }
  if (program.ShowHelp == 1) {
    const std::string hint = "If you make any changes to " + UpperCase(EntryName(picturePath)) +
                             ", be sure to save it back in directory:\r\r(" +
                             UpperCase(picturePath) + ")" +
                             ResolutionNotes(program.platform.screen);
    if (dialogs.Message(hint, "GRAPHIC EDITOR", MsgIcon::None, MsgButtons::OkCancel) !=
        MsgAnswer::Ok)
      return PictureEditorResult::Cancelled;
  }
  for (;;) {
    // The busy pointer covers only the launch attempt and is cleared whether the launch succeeded
    // or not.
    dialogs.SetBusyPointer(true);
    const bool started =
        program.platform.launcher.Start(EditorPath(program, editor), {picturePath}, &lastError);
    dialogs.SetBusyPointer(false);
    if (started) break;
    if (!ChooseEditor(program, editor)) {
      if (error) *error = lastError;
      return PictureEditorResult::NoEditor;
    }
  }
  // Only a successful start sets this flag; every earlier return leaves the selection as it was.
  selection.RefreshAfterEditor = true;
  dialogs.SetPointerVisible(true);
  return PictureEditorResult::Started;
}

void FileSelectionHelp(Program& program) {
  DialogsOf(program).Message(
      "To select multiple files, using the SHIFT/CTRL KEYS, UP/DOWN ARROW KEYS or the MOUSE, "
      "highlight any file(s) then click on the INSERT/COPY button or you can select any file by "
      "holding the left mouse button and dragging it into the list box.\r\rTo edit a foreground "
      "or background file, double click on any file\r\rTo Delete one or more files from the hard "
      "drive, select FILE, ARCHIVE/MOVE/DELETE\r\rTo display the entire path for the "
      "background/foreground files, highlight the file and press the SPACEBAR\r\rIf you press "
      "the ESC key, all changes made in this screen will be canceled except the files that were "
      "deleted.",
      "HELP", MsgIcon::Exclamation);
}

void FileSelectionEditHint(Program& program) {
  DialogsOf(program).Message("To edit a file, double click on any file.", "EDIT",
                             MsgIcon::Information);
}

}  // namespace lumora

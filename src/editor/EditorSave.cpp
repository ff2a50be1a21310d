// Save As, and Notepad, which takes a window's file once it is saved.
#include <string>
#include <vector>

#include "editor/EditorFiles.h"
#include "files/ExternalPrograms.h"
#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "program/Program.h"
#include "show/LineRender.h"
#include "show/SlideFileCheck.h"

namespace lumora {
namespace {

// A write that fails is tried again; the save gives up at this failure.
constexpr int kWriteTries = 10;

bool EndsWith(const std::string& text, char c) { return !text.empty() && text.back() == c; }

// Lines of the text whose last character is ">" go through the reader; the
// first that fails ends the check.
bool AllCodeLinesUsable(Program& program, const std::string& text) {
  for (const std::string& line : SplitLines(text)) {
    if (line.empty() || line.back() != '>') continue;
    if (!LineCodesUsable(program, program.show.text, line)) return false;
  }
  return true;
}

// The checks a slide text passes before it is saved; false, after telling
// the operator, when it may not be saved.
bool CheckSlideText(Program& program, const std::string& text) {
  Editor& editor = program.editor;
  Dialogs& dialogs = program.platform.dialogs;
  const std::string title = editor.CurrentWindow == 1
                                ? "<-- LEFT WINDOW --< CURSOR SHOULD BE HERE (Save as)"
                                : "(Save as) CURSOR SHOULD BE HERE >-- RIGHT WINDOW --> ";
  const bool checkCodes =
      dialogs.Message(
          "Do you want to check every character for valid control codes?\r\rNote: Be "
          "sure to do a FINAL PREVIEW before saving your final file",
          title, MsgIcon::None, MsgButtons::YesNo, 2) == MsgAnswer::Yes;

  // The check reads the text from its work file, as the show's checks do; a
  // work file that cannot be written would leave an older text to check.
  dialogs.SetBusyPointer(true);
  const std::string checkPath = EditorWorkFile(program, kCheckFile);
  std::string error;
  if (!program.platform.drives.WriteFileAtomic(checkPath, text, &error)) {
    dialogs.SetBusyPointer(false);
    dialogs.Message(error + "\r\rwhen writing " + checkPath, "FILE ERROR", MsgIcon::Exclamation);
    return false;
  }
  program.screens.editor->ShowCheckButton(editor.CurrentWindow == 1 ? 0.005 : 0.505,
                                          std::string("CHECKING CONTROL CODES..."), checkCodes);

  const SlideFileCheck check = CheckSlideFile(program, checkPath);
  const bool tooLong =
      check.Result == SlideFileResult::Lines && check.LineCount > kMaxSavedSlideLines;
  const bool readError = check.Result == SlideFileResult::ReadError;
  bool lineFailed = false;
  if (!tooLong && !readError && checkCodes) lineFailed = !AllCodeLinesUsable(program, text);

  program.screens.editor->HideCheckButton();
  dialogs.SetBusyPointer(false);
  program.screens.editor->FocusWindow(editor.CurrentWindow);

  if (lineFailed) {
    program.show.text.LastLineFailed = false;
    return false;
  }
  if (tooLong) {
    dialogs.Message("File size too large", "FILE TOO LONG!!", MsgIcon::Critical);
    return false;
  }
  if (check.Result == SlideFileResult::TooWide) {
    dialogs.Message(
        "This file contains more then 80 characters per line. Each line must be less then 80 "
        "characters!!!",
        check.WideLine, MsgIcon::Information);
    return false;
  }
  return !readError;
}

// The name the save dialog proposes: the window's file, or the file panel's
// directory when the window has none.
std::string DefaultSaveName(const Editor& editor, const EditorWindow& window) {
  const bool noFile = window.FilePath.empty() || UpperCase(window.Caption.substr(0, 6)) == "WINDOW";
  return noFile ? editor.FilePanelDir + "\\" : window.FilePath;
}

// Writes the text, trying again after a failure; false, after telling the
// operator, when every try failed.
bool WriteWithRetries(Program& program, const std::string& name, const std::string& text) {
  std::string error;
  for (int failures = 0; failures < kWriteTries; ++failures) {
    if (program.platform.drives.WriteFileAtomic(name, text, &error)) return true;
  }
  program.platform.dialogs.Message("Unable to save " + name, error, MsgIcon::Exclamation);
  return false;
}

}  // namespace

std::string SaveName(const std::string& chosen, bool html) {
  std::string name = chosen;
  const bool named = html ? MentionsWebPage(name) : EndsAsDotTxt(name);
  if (!named) name += EndsWith(name, '.') ? (html ? "htm" : "txt") : (html ? ".htm" : ".txt");
  return name;
}

bool SaveAs(Program& program, bool forNotepad) {
  // A line that failed in the preview: this Save As only takes the mark away.
  if (program.show.text.LastLineFailed) {
    program.show.text.LastLineFailed = false;
    return false;
  }
  Editor& editor = program.editor;
  Dialogs& dialogs = program.platform.dialogs;
  if (!CheckWindowHasText(program)) return false;
  EditorWindow& window = editor.current();
  const std::string text = window.Text;
  const bool html = UpperCase(text).find("<HTM") != std::string::npos;
  if (!html && !CheckSlideText(program, text)) return false;

  const std::string proposal = DefaultSaveName(editor, window);
  if (forNotepad) {
    dialogs.Message(
        "Caution!! The text in the current window will be cleared so it's important that you "
        "save your work",
        "SAVE", MsgIcon::Information);
  }
  CommonDialog& dialog = editor.SaveDialog;
  dialog.DialogTitle = "SAVE AS";
  dialog.InitDir = editor.WorkingDirectory;
  dialog.Filter = html ? kHtmlFilter : kTxtFilter;
  dialog.FilterIndex = 1;
  dialog.CancelError = true;
  dialog.FileName = EndsWith(proposal, '\\') ? std::string() : proposal;
  if (!dialogs.ShowSave(dialog) || dialog.FileName.empty()) return false;

  const std::string name = SaveName(dialog.FileName, html);
  if (program.platform.drives.Exists(name)) {
    if (dialogs.Message("File " + UpperCase(name) + " already exist.  Do you want to replace it?",
                        "FILE EXIST", MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes) {
      dialogs.Message("File not saved!!!", "ABORTED", MsgIcon::Critical);
      return false;
    }
  }
  dialogs.SetBusyPointer(true);
  const bool written = WriteWithRetries(program, name, text);
  dialogs.SetBusyPointer(false);
  // A file that could not be written leaves the window as it was: still
  // changed, and still belonging to its earlier file.
  if (!written) return false;

  editor.Modified = false;
  window.SetFile(name);
  program.screens.editor->ShowWindow(window.Number);
  program.screens.editor->RereadFileLists();
  program.screens.selection->RereadFiles();
  program.screens.editor->FocusWindow(window.Number);
  return true;
}

bool LaunchNotepad(Program& program, int window) {
  Editor& editor = program.editor;
  std::string path;
  if (window != 0) {
    editor.CurrentWindow = window;
    if (!CheckWindowHasText(program)) return false;
    const bool saved = SaveAs(program, true);
    EditorWindow& handed = editor.window(window);
    path = handed.FilePath;
    // Notepad takes the file over; text that did not reach a file stays in
    // the window rather than being lost.
    if (saved) {
      handed.Clear();
      program.screens.editor->ShowWindow(window);
      program.screens.editor->TextReplaced(window);
    }
  }
  Drives& drives = program.platform.drives;
  const std::string previous = drives.CurrentDirectory();
  drives.ChangeDirectory(editor.WorkingDirectory);
  const bool started = RunNotepad(program, path);
  drives.ChangeDirectory(previous);
  return started;
}

}  // namespace lumora

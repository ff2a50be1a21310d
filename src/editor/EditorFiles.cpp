/*
 * Handles the editor screen's file work on its two windows through the shared state in
 * Program::editor; questions go through the platform's dialogs and redraws through the editor
 * screen. A file arrives through OpenEditor, a double-click, or a drag that StartFileDrag records
 * and DropFile ends. Every route meets in LoadFileIntoWindow, which asks before replacing text,
 * sends pictures to the graphics editor, applies the size limit, stores the text and path, then
 * writes the undo copy. UndoWindow and RestoreLastFile read that copy back from work files in the
 * data root. Modified, set by KeyTyped, decides whether ExitEditor asks before leaving.
 */
#include "editor/EditorFiles.h"

#include <optional>

#include "editor/EditorCodes.h"
#include "files/ExternalPrograms.h"
#include "files/FileSelectionList.h"
#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "program/Program.h"
#include "service/FileSelection.h"

namespace lumora {
namespace {

constexpr const char* kNothingToRestore = "There is no file to restore";
constexpr const char* kCannotFindCaretYet =
    "The editor cannot search for the line yet. Look for the line shown in the last message.";

Dialogs& DialogsOf(Program& program) { return program.platform.dialogs; }

void ShowWindow(Program& program, int window) { program.screens.editor->ShowWindow(window); }

void ReplaceText(Program& program, int window) {
  ShowWindow(program, window);
  program.screens.editor->TextReplaced(window);
}

// Only Yes gives true; any other answer counts as No.
bool AskYesNo(Program& program, const std::string& text, const std::string& title,
              MsgIcon icon = MsgIcon::None) {
  return DialogsOf(program).Message(text, title, icon, MsgButtons::YesNo) == MsgAnswer::Yes;
}

// Asked before a file replaces the text of a window.
bool MayReplaceText(Program& program, const EditorWindow& target, OpenWay way) {
  // Direct loads never ask, and neither does an empty window. A drop's question points an arrow at
  // the window, while a double-click's names the file it would clear.
  if (way == OpenWay::Direct || !target.HasText()) return true;
  std::string text;
  if (way == OpenWay::Drop) {
    text = target.Number == 1 ? "<--< You have text in Window 1" : "You have text in Window 2 >-->";
    text += "\r\rDo you want to clear it?";
  } else {
    text = "You have text in Window " + std::to_string(target.Number) +
           "\r\rDo you want to clear file " + UpperCase(target.FilePath) + "?";
  }
  return AskYesNo(program, text, "EDIT");
}

}  // namespace

std::string CursorTitle(const Editor& editor) {
  // Any window other than 1 gets the right-window title.
  return editor.CurrentWindow == 1 ? "<-- LEFT WINDOW --< CURSOR SHOULD BE HERE"
                                   : "CURSOR SHOULD BE HERE >-- RIGHT WINDOW --> ";
}

std::string EditorWorkFile(const Program& program, const std::string& name) {
  return program.DataRoot + "\\" + name;
}

std::string EditorWorkingDirectory(const Program& program) {
  // A category outside 1 to kCategoryCount counts as none. No directory, or "service" in any case,
  // falls back to Category 1's. With Category 3 at "hymns", the result is DataRoot followed by
  // "\hymns".
  const bool known = program.CurrentCategory >= 1 && program.CurrentCategory <= kCategoryCount;
  std::string directory = known ? program.category(program.CurrentCategory).directory : "";
  if (directory.empty() || EqualsNoCase(directory, "service"))
    directory = program.category(1).directory;
  return program.DataRoot + "\\" + directory;
}

void OpenEditor(Program& program, EditorReturn returnScreen, const std::string& file) {
  Editor& editor = program.editor;
  editor.WorkingDirectory = EditorWorkingDirectory(program);
  editor.FilePanelDir = editor.WorkingDirectory;
  editor.ReturnScreen = returnScreen;
  for (EditorWindow& window : editor.windows) {
    window.Clear();
    ShowWindow(program, window.Number);
  }
  editor.CurrentWindow = 1;
  if (file.empty()) return;
  LoadFileIntoWindow(program, 1, file, OpenWay::Direct);
  // Reset only when a file was named, even if its load failed; without a file, the flag keeps its
  // earlier value.
  editor.Modified = false;
}

void ClickWindow(Program& program, int window) {
  Editor& editor = program.editor;
  editor.CurrentWindow = window;
  // Clearing BackFromPreview lets the next Escape leave the editor again.
  editor.BackFromPreview = false;
  program.screens.editor->CloseFilePanel();
  program.screens.editor->ClosePicturePanel();
  program.screens.editor->HideSmallBrowser();
}

void KeyTyped(Program& program, int window) {
  program.editor.CurrentWindow = window;
  // This flag is what makes ExitEditor ask before clearing the windows.
  program.editor.Modified = true;
}

// ---- The file panel ----

void OpenFilePanel(Program& program) {
  Editor& editor = program.editor;
  // Filled here too, for when the panel opens before OpenEditor has set it.
  if (editor.WorkingDirectory.empty()) editor.WorkingDirectory = EditorWorkingDirectory(program);
  editor.FilePanelDir = editor.WorkingDirectory;
  editor.FilePanelPattern = kAllKindsPattern;
  // Off, so that a drop loads the file rather than inserting a web page's path.
  editor.HtmlDrop = false;
  program.screens.editor->ShowFilePanel();
}

void SetFilePanelPattern(Program& program, const char* pattern) {
  program.editor.FilePanelPattern = pattern;
  // Reread at once so the list shows the new pattern.
  program.screens.editor->RereadFilePanel();
}

void StartFileDrag(Program& program, const std::string& name) {
  Editor& editor = program.editor;
  // The path is kept even for a picture, so that a drop can still send it to the graphics editor.
  editor.DragPath = JoinPath(editor.FilePanelDir, name);
  editor.DragFirstLine.clear();
  // A picture's bytes are no line worth keeping.
  if (HasPictureExtension(editor.DragPath)) return;
  std::string bytes;
  if (program.platform.drives.ReadFile(editor.DragPath, bytes))
    editor.DragFirstLine = bytes.substr(0, bytes.find_first_of("\r\n"));
}

bool DropFile(Program& program, int window) {
  Editor& editor = program.editor;
  editor.CurrentWindow = window;
  if (editor.DragPath.empty()) return false;
  // Insert HTML File's panel: a web page goes in as its path.
  if (editor.HtmlDrop && MentionsWebPage(editor.DragPath)) {
    DropHtmlFile(program, window, editor.DragPath);
    // False because no file was loaded into the window.
    return false;
  }
  return LoadFileIntoWindow(program, window, editor.DragPath, OpenWay::Drop);
}

bool DoubleClickFile(Program& program, const std::string& name) {
  return LoadFileIntoWindow(program, 1, JoinPath(program.editor.FilePanelDir, name),
                            OpenWay::DoubleClick);
}

bool CheckFileReadable(Program& program, const std::string& name) {
  std::string error;
  if (program.platform.drives.CanRead(JoinPath(program.editor.FilePanelDir, name), &error))
    return true;
  // The reason CanRead gives becomes the box's title.
  DialogsOf(program).Message("Cannot read this file. This file may be empty", error);
  return false;
}

// ---- Loading ----

void ShowTooLongMessage(Program& program) {
  DialogsOf(program).Message(
      "File too long to edit!!\r\rUse Wordpad to open this file and then split the file into 2 "
      "separate filenames\r\rThen save it as ASCII or TXT",
      "", MsgIcon::Critical);
}

bool LoadFileIntoWindow(Program& program, int window, const std::string& path, OpenWay way) {
  EditorWindow& target = program.editor.window(window);
  // Tested before the question, so a picture dropped on a window with text asks nothing.
  if (HasPictureExtension(path)) {
    // Pictures are not text: they go to the graphics editor.
    RunForegroundEditor(program, path);
    return false;
  }
  if (!MayReplaceText(program, target, way)) return false;

  const Drives& drives = program.platform.drives;
  std::string bytes;
  const std::optional<std::uintmax_t> size = drives.FileSize(path);
  // Measured first so that an oversize file is not read. A size the drive cannot report skips this
  // test and leaves only the check after reading.
  if (size && *size > kMaxEditorFileBytes) {
    ShowTooLongMessage(program);
    return false;
  }
  // An empty file is refused just like a missing one.
  if (!drives.ReadFile(path, bytes) || bytes.empty()) {
    DialogsOf(program).Message("File: " + path + " not found or empty", "", MsgIcon::Critical);
    return false;
  }
  if (bytes.size() > kMaxEditorFileBytes) {  // grew since it was measured
    ShowTooLongMessage(program);
    return false;
  }
  target.Text = bytes;
  target.SetFile(LowerCase(path));
  // Taken after loading, so the undo copy holds the file just read.
  TakeUndoCopy(program, window);
  ReplaceText(program, window);
  return true;
}

bool TakeUndoCopy(Program& program, int window) {
  const EditorWindow& source = program.editor.window(window);
  // An empty window writes nothing and returns false, leaving the last copy in place.
  if (!source.HasText()) return false;
  const Drives& drives = program.platform.drives;
  // The text is written first, then the path as a one-line file; if the text write fails, && stops
  // and the path file is not written.
  return drives.WriteFileAtomic(EditorWorkFile(program, source.UndoFile()), source.Text) &&
         WriteLineFile(drives, EditorWorkFile(program, source.UndoNameFile()), {source.FilePath});
}

void FocusCurrentWindow(Program& program) {
  program.screens.editor->FocusWindow(program.editor.CurrentWindow);
}

bool CheckWindowHasText(Program& program) {
  Editor& editor = program.editor;
  // While a bullet is being chosen, the check is passed over.
  if (editor.ChoosingBullet || editor.current().HasVisibleText()) return true;
  DialogsOf(program).Message(
      std::string("There is no text in the \r\r") +
          (editor.CurrentWindow == 1 ? "<-- LEFT WINDOW --<" : ">-- RIGHT WINDOW -->"),
      "NO TEXT");
  return false;
}

// ---- Clearing ----

bool ClearWindow(Program& program, int window) {
  Editor& editor = program.editor;
  EditorWindow& target = editor.window(window);
  if (target.HasText()) {
    const std::string text = window == 1 ? "You have text in Window 1 Do you want to clear it?"
                                         : "You have text in Window 2.  Do you want to clear it?";
    // The current window's cursor title heads the question, whichever window is being cleared.
    if (!AskYesNo(program, text, CursorTitle(editor))) return false;
  }
  target.Clear();
  ReplaceText(program, window);
  return true;
}

bool ClearAllWindows(Program& program) {
  Editor& editor = program.editor;
  if (editor.window(1).HasText() || editor.window(2).HasText()) {
    if (!AskYesNo(program,
                  "You have text in one or more windows.  Are you sure you want to clear all "
                  "windows?",
                  "NEW PAGE"))
      return false;
  }
  for (EditorWindow& window : editor.windows) {
    window.Clear();
    ReplaceText(program, window.Number);
  }
  return true;
}

// ---- Undo and Restore Last File ----

std::string CaretLineText(const std::string& text, int caretLine) {
  const std::vector<std::string> lines = SplitLines(text);
  std::string taken;
  for (int line = caretLine, count = 0; line >= 0 && count < 4; --line, ++count) {
    taken = line < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(line)] : "";
    if (TrimmedText(taken).size() >= 3) break;
  }
  return taken;
}

bool UndoWindow(Program& program, int window) {
  Editor& editor = program.editor;
  editor.CurrentWindow = window;
  EditorWindow& target = editor.window(window);
  const bool quiet = editor.QuietUndo;
  // Cleared before any return, so a quiet request covers this one undo only.
  editor.QuietUndo = false;

  const int caret = program.screens.editor->CaretLine(window);
  // Read before the text is replaced, because the message names the line the caret was on.
  const std::string caretText = CaretLineText(target.Text, caret);

  const Drives& drives = program.platform.drives;
  const std::string copyPath = EditorWorkFile(program, target.UndoFile());
  const std::string namePath = EditorWorkFile(program, target.UndoNameFile());
  std::string copy;
  std::vector<std::string> name;
  // Both work files that TakeUndoCopy writes must exist.
  if (!drives.IsFile(copyPath) || !drives.IsFile(namePath)) {
    DialogsOf(program).Message(kNothingToRestore, "RESTORE", MsgIcon::Exclamation);
    return false;
  }
  const std::optional<std::uintmax_t> size = drives.FileSize(copyPath);
  if (size && *size > kMaxEditorFileBytes) {
    ShowTooLongMessage(program);
    return false;
  }
  if (!drives.ReadFile(copyPath, copy) || !ReadLineFile(drives, namePath, name) ||
      TrimmedText(copy).empty() || copy == target.Text) {
    DialogsOf(program).Message(kNothingToRestore, "RESTORE", MsgIcon::Exclamation);
    return false;
  }

  target.Text = copy;
  // An empty name file leaves the window with no file path.
  target.SetFile(name.empty() ? std::string() : name.front());
  ReplaceText(program, window);
  // A quiet undo skips the question about the caret's line.
  if (quiet) return true;
  if (AskYesNo(program,
               "Previous text has been restored!!\r\rThe last line that the cursor was on before "
               "the UNDO was selected was\r-> " +
                   caretText + " <-\r\rDo you want to find your last cursor position?",
               "UNDO")) {
    // Finding the line needs the editor's search, which this editor does not
    // have yet: say so rather than answer Yes with nothing.
    DialogsOf(program).Message(kCannotFindCaretYet, "UNDO", MsgIcon::Information);
  }
  return true;
}

bool RestoreLastFile(Program& program, int window) {
  if (program.editor.window(window).HasText()) {
    const std::string number = std::to_string(window);
    if (!AskYesNo(program,
                  "You have text in window " + number +
                      "\r\rAre you sure you want to clear Window " + number + "?",
                  "RESTORE"))
      return false;
  }
  // After Yes, the window keeps its text if UndoWindow finds nothing to restore.
  return UndoWindow(program, window);
}

// ---- Leaving ----

bool ExitEditor(Program& program, bool byEscape) {
  Editor& editor = program.editor;
  EditorView& screen = *program.screens.editor;
  // Panels close and the bullet choice ends before the Escape test, so they happen even when the
  // editor stays open.
  screen.HideSmallBrowser();
  screen.CloseFilePanel();
  screen.ClosePicturePanel();
  screen.HideChoiceFrames();
  editor.BulletSymbol.clear();
  editor.ChoosingBullet = false;
  // Escape right after a preview only closes what the preview left open.
  if (byEscape && editor.BackFromPreview) return false;

  SelectionView& selection = *program.screens.selection;
  // Refreshed before the question, so the count updates even when the operator stays.
  selection.ShowFileCount(FileCountText(selection.RereadFiles()));
  // Asked only after a change, and only while some window holds text.
  if (editor.Modified && (editor.window(1).HasText() || editor.window(2).HasText())) {
    if (!AskYesNo(program, "You have text in one or more windows, are you sure you want to exit?",
                  "EXIT", MsgIcon::Exclamation))
      return false;
  }
  program.screens.main->ResetShowAllButtons();
  for (EditorWindow& window : editor.windows) {
    window.Clear();
    ShowWindow(program, window.Number);
  }
  screen.ShowReturnScreen(editor.ReturnScreen);
  return true;
}

// ---- Help texts ----

void ShowCreateHelp(Program& program) {
  DialogsOf(program).Message(
      "To create text files, move the mouse to any window and begin typing. After you have "
      "created the file, select SAVE AS, on the bottom of the window.",
      "CREATE");
}

void ShowEditingHelp(Program& program) {
  DialogsOf(program).Message(
      "If your previous line has a LARGE POINT SIZE and you want it to follow with a double "
      "space, enter some spaces on the next line and select ADD FONTS AND COLORS and select the "
      "same color and fontsize as the previous line.\r\rTo have a BLANK LINE appear on the "
      "screen, enter a SPACE between lines.\r\rLUM makes changes based on the last position of "
      "the cursor. To select a window, using the mouse, click on window 1 or window 2 and then "
      "make a selection from the menu.",
      "EDITING HELP");
}

}  // namespace lumora

#pragma once

#include <string>
#include <vector>

#include "program/Editor.h"

// The editor's windows and their files: opening, choosing the current window,
// loading, saving, clearing, undo and restore, leaving, Notepad, printing and
// the help texts. Every routine works on `Program::editor` and speaks to the
// operator through the platform's dialogs; screen work goes through the
// editor screen's seam (`EditorView`).
namespace lumora {

struct Program;

// The most bytes a file may hold to be loaded into a window.
constexpr std::size_t kMaxEditorFileBytes = 44000;
// The most lines a slide file may hold to be saved.
constexpr int kMaxSavedSlideLines = 999;

// The title of the questions about the current window.
std::string CursorTitle(const Editor& editor);

// Work files of the editor, directly in the data root.
inline constexpr const char* kCheckFile = "aview.tx";
inline constexpr const char* kPrintTextFile = "temp.tmp";
// A work file's path: `name` directly in the data root.
std::string EditorWorkFile(const Program& program, const std::string& name);

// The editor comes up: its working directory is the current Category's
// directory (the first Category's when there is none or it is the service
// directory), it remembers where to go back, and both windows are cleared.
// With `file`, that file is loaded into Window 1 and the modified flag is
// cleared.
void OpenEditor(Program& program, EditorReturn returnScreen, const std::string& file = {});
std::string EditorWorkingDirectory(const Program& program);

// A click in window N: it becomes current, the file panel and a picture
// command's picture panel close, the small browser and the search buttons
// are hidden. Ends the quiet time after a preview.
void ClickWindow(Program& program, int window);
// A key typed in window N (Escape too, before ExitEditor): it becomes current
// and the text counts as changed.
void KeyTyped(Program& program, int window);

// File > Open: the file panel on the working directory with all kinds.
void OpenFilePanel(Program& program);
// View Files: the panel keeps its directory and shows `pattern`.
void SetFilePanelPattern(Program& program, const char* pattern);
// A drag starts on `name` in the file panel.
void StartFileDrag(Program& program, const std::string& name);
// The dragged file is dropped on window N; true when it was loaded.
bool DropFile(Program& program, int window);
// A double-click on `name` in the file panel loads it into Window 1.
bool DoubleClickFile(Program& program, const std::string& name);
// A click on `name` in the file panel: false, after telling the operator,
// when it cannot be read.
bool CheckFileReadable(Program& program, const std::string& name);

enum class OpenWay { Drop, DoubleClick, Direct };
// Loads `path` into window N under the rules for opening a file: the question
// when the window holds text, pictures to the graphics editor, the size
// limit, the undo copy. True when the window took the file.
bool LoadFileIntoWindow(Program& program, int window, const std::string& path, OpenWay way);

// Writes the undo copy of window N (text and path); nothing when it is empty.
bool TakeUndoCopy(Program& program, int window);
// False, after telling the operator, when the current window holds nothing
// but blanks.
bool CheckWindowHasText(Program& program);
void ShowTooLongMessage(Program& program);
void FocusCurrentWindow(Program& program);

// Save As for the current window; with `forNotepad`, the caution that the
// window will be cleared comes before the dialog. True when the file was
// written.
bool SaveAs(Program& program, bool forNotepad = false);
// The name a save dialog's answer is written under: ".txt" for a slide file,
// ".htm" for an HTML text, unless the name already says so.
std::string SaveName(const std::string& chosen, bool html);

// Clear Window N (after asking when it holds text) and All Windows.
bool ClearWindow(Program& program, int window);
bool ClearAllWindows(Program& program);

// Undo: window N becomes current and gets its undo copy back. Restore Last
// File: the same after asking when the window holds text.
bool UndoWindow(Program& program, int window);
bool RestoreLastFile(Program& program, int window);
// The text that stands for the caret's place: its line, or the nearest line
// above with at least 3 characters, looking at no more than four lines.
std::string CaretLineText(const std::string& text, int caretLine);

// Exit (and Escape): true when the editor was left.
bool ExitEditor(Program& program, bool byEscape);

// Launch Notepad: window 0 is "No File", 1 and 2 hand that window over.
bool LaunchNotepad(Program& program, int window);

// Print window N through the document viewer.
bool PrintWindow(Program& program, int window);
// The printable copy of a text: its lines without control codes, the
// heading, and the REPEAT / CHORUS lines tidied.
std::vector<std::string> PrintableLines(Program& program, const std::string& text);

// Create > Text Files and Help > Editing And Creating.
void ShowCreateHelp(Program& program);
void ShowEditingHelp(Program& program);

}  // namespace lumora

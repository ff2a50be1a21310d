// The editor's menus for its windows and files: clearing, opening, saving,
// creating, viewing files, restoring, Notepad, printing and leaving; the
// clipboard and undo items of Edit; the help on editing.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "editor/EditorFiles.h"
#include "editor/screens/EditorMenuItems.h"
#include "editor/screens/EditorScreen.h"
#include "foundation/FileKinds.h"
#include "platform/qt/FileListBox.h"
#include "program/Program.h"

namespace lumora {

// The bar is built left to right: File, Edit, then the code menus from BuildCodeMenus, then
// Search, Help and a bare Exit item on the bar itself. Each returned action is kept in the member
// of the same object name.
void Form14::BuildMenus() {
  QMenuBar* bar = menuBar();
  // These lambdas only shorten AddNamedMenu and AddNamedItem; item always passes this screen as
  // the owner of the action.
  auto menu = [](auto* owner, const char* name, const char* caption) {
    return AddNamedMenu(owner, name, caption);
  };
  auto item = [this](auto* owner, const char* name, const char* caption, auto run) {
    return AddNamedItem(this, owner, name, caption, run);
  };
  // Items capture p by reference, so every command runs on this screen's program_ when it fires,
  // not on a copy.
  Program& p = program_;

  QMenu* file = menu(bar, "FileMenu", "&File");
  // Clear Window 1 and 2 also stand under Edit, Clear; both items call the same ClearWindow.
  NewWindow1 = item(file, "NewWindow1", "Clear Window &1", [&p] { ClearWindow(p, 1); });
  NewWindow2 = item(file, "NewWindow2", "Clear Window &2", [&p] { ClearWindow(p, 2); });
  OpenDragDrop = item(file, "OpenDragDrop", "&Open      Drag and Drop", [&p] { OpenFilePanel(p); });
  SaveAs = item(file, "SaveAs", "Sa&ve as", [&p] { lumora::SaveAs(p); });
  QMenu* create = menu(file, "CreateMenu", "&Create");
  NewTextFiles = item(create, "NewTextFiles", "&Text Files", [&p] { ShowCreateHelp(p); });
  QMenu* view = menu(file, "ViewFilesMenu", "&View Files");
  // When the panel is hidden, New Files only shows it; when it is already up, File2 is refreshed
  // so that files written since then appear.
  Newfiles = item(view, "Newfiles", "&New Files", [this] {
    if (!FilePanel->isVisibleTo(this)) return ShowFilePanel();
    File2->refresh();
  });
  // The three kinds go through ShowFilePanelPattern, which records the pattern before showing or
  // applying it.
  BmpFiles = item(view, "BmpFiles", "&BMP GIF And JPG Files",
                  [this] { ShowFilePanelPattern(kPicturePattern); });
  TextFiles =
      item(view, "TextFiles", "&Text Files", [this] { ShowFilePanelPattern(kSlideTextPattern); });
  AllFiles =
      item(view, "AllFiles", "&All Files", [this] { ShowFilePanelPattern(kAllKindsPattern); });
  QMenu* restore = menu(file, "RestoreMenu", "&Restore Last File");
  RestoreWin1 = item(restore, "RestoreWin1", "Window &1", [&p] { RestoreLastFile(p, 1); });
  RestoreWin2 = item(restore, "RestoreWin2", "Window &2", [&p] { RestoreLastFile(p, 2); });
  QMenu* notepad = menu(file, "NotepadMenu", "&Launch Notepad");
  Nofile = item(notepad, "Nofile", "&No File", [&p] { LaunchNotepad(p, 0); });
  Notepadwin1 = item(notepad, "Notepadwin1", "Window &1", [&p] { LaunchNotepad(p, 1); });
  NotepadWin2 = item(notepad, "NotepadWin2", "Window &2", [&p] { LaunchNotepad(p, 2); });
  QMenu* print = menu(file, "PrintMenu", "&Print");
  PrintWindow1 = item(print, "PrintWindow1", "Window &1", [&p] { PrintWindow(p, 1); });
  PrintWindow2 = item(print, "PrintWindow2", "Window &2", [&p] { PrintWindow(p, 2); });
  file->addSeparator();
  // Both Exit items pass false to ExitEditor; the Escape paths in the windows and the file list
  // pass true instead.
  Exit = item(file, "Exit", "E&xit", [&p] { ExitEditor(p, false); });

  QMenu* edit = menu(bar, "EditMenu", "&Edit");
  QMenu* clear = menu(edit, "ClearMenu", "C&lear");
  AllWindows = item(clear, "AllWindows", "&All Windows", [&p] { ClearAllWindows(p); });
  ClearWindow1 = item(clear, "ClearWindow1", "Window &1", [&p] { ClearWindow(p, 1); });
  ClearWindow2 = item(clear, "ClearWindow2", "Window &2", [&p] { ClearWindow(p, 2); });
  // Cut and Paste take an undo copy of the current window first; Copy leaves the text as it was,
  // so it takes none.
  Cut = item(edit, "Cut", "&Cut           Ctrl+X",
             [this] { ClipboardCommand(&QPlainTextEdit::cut, true); });
  Copy = item(edit, "Copy", "C&opy       Ctrl+C",
              [this] { ClipboardCommand(&QPlainTextEdit::copy, false); });
  Paste = item(edit, "Paste", "&Paste      Ctrl+V",
               [this] { ClipboardCommand(&QPlainTextEdit::paste, true); });
  QMenu* undo = menu(edit, "UndoMenu", "&Undo");
  UndoWindow1 = item(undo, "UndoWindow1", "Window &1", [&p] { UndoWindow(p, 1); });
  UndoWindow2 = item(undo, "UndoWindow2", "Window &2", [&p] { UndoWindow(p, 2); });

  // Called here so that Stay, Marker, Fonts, Multimedia and Effects stand between Edit and Search
  // on the bar.
  BuildCodeMenus();

  QMenu* search = menu(bar, "SearchMenu", "&Search");
  SearAllFiles =
      item(search, "SearAllFiles", "&All Files In Current Directory", [this] { SearchAllFiles(); });

  QMenu* help = menu(bar, "HelpMenu", "&Help");
  Editing = item(help, "Editing", "Ed&iting And Creating", [&p] { ShowEditingHelp(p); });

  ExitForm14 = item(bar, "ExitForm14", "E&xit", [&p] { ExitEditor(p, false); });
}

void Form14::ShowFilePanelPattern(const char* pattern) {
  // The panel keeps its directory, and comes up when it is closed so that
  // the choice shows.
  program_.editor.FilePanelPattern = pattern;
  // A hidden panel is only shown, with FilePanelPattern already set; an open one gets the pattern
  // at once through SetFilePanelPattern.
  if (!FilePanel->isVisibleTo(this)) return ShowFilePanel();
  SetFilePanelPattern(program_, pattern);
}

}  // namespace lumora

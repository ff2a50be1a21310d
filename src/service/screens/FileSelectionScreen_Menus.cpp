// The file selection screen's menus: create, delete, archive, print, file
// manager, exit, edit, search, view, graphics editors, import, abort, help.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "files/ExternalPrograms.h"
#include "files/screens/FileSelectionWidgets.h"
#include "foundation/FileKinds.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/FileListBox.h"
#include "program/Program.h"
#include "service/MainScreenDialogues.h"
#include "service/SetupSettings.h"
#include "service/screens/FileSelectionScreen.h"
#include "ui/Navigation.h"

namespace lumora {
namespace {

// The action takes a Latin-1 caption, where "&" marks the access key. Its object name lets other
// code find it by name.
QAction* Item(QMenu* menu, const char* name, const char* caption) {
  QAction* action = menu->addAction(QString::fromLatin1(caption));
  action->setObjectName(name);
  return action;
}

// The action sits on the bar itself, so a click triggers it at once and no menu drops down.
QAction* BarItem(QMenuBar* bar, const char* name, const char* caption) {
  QAction* action = bar->addAction(QString::fromLatin1(caption));
  action->setObjectName(name);
  return action;
}

// The menu is parented, so Qt deletes it with its parent. The caller still has to add it to a bar
// or menu before it shows.
QMenu* Menu(QWidget* parent, const char* name, const char* caption) {
  auto* menu = new QMenu(QString::fromLatin1(caption), parent);
  menu->setObjectName(name);
  return menu;
}

}  // namespace

// All member actions are created before any of them is connected. The second half reads these
// pointers, so it must run after the first.
void Form6::BuildMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = Menu(this, "FileMenu", "&File");
  bar->addMenu(file);

  QMenu* create = Menu(file, "Create", "&Create");
  file->addMenu(create);
  CreateTextFiles = Item(create, "CreateTextFiles", "&Text");
  CreateWebb = Item(create, "CreateWebb", "&Web Page");
  CreateForegroundBMPFiles = Item(create, "CreateForegroundBMPFiles", "&Foreground BMP Files");
  CreateBackroundBmpfiles = Item(create, "CreateBackroundBmpfiles", "&Background BMP Files");

  QMenu* remove = Menu(file, "DeleteFiles", "&Delete");
  file->addMenu(remove);
  Foreground = Item(remove, "Foreground", "&Foreground Files    [Directory on left]");
  BackgroundFiles = Item(remove, "BackgroundFiles", "&Background Files   [Directory on right]");

  QMenu* archive = Menu(file, "ArchiveMoveDelete", "&Archive Move Delete");
  file->addMenu(archive);
  ArchiveForeground = Item(archive, "ArchiveForeground", "Foreground Files    [Directory on left]");
  ArchiveBackground =
      Item(archive, "ArchiveBackground", "&Background Files   [Directory on right]");

  QMenu* print = Menu(file, "PrintMenu", "&Print");
  file->addMenu(print);
  SelectedFore = Item(print, "SelectedFore", "Selected Foreground Text File");
  // File-Manager goes straight into the File menu, not into a submenu.
  FileManager = Item(file, "FileManager", "File-&Manager");
  file->addSeparator();
  exit = Item(file, "exit", "E&xit");

  Edit = BarItem(bar, "Edit", "&Edit");
  Search = BarItem(bar, "Search", "&Search");

  QMenu* view = Menu(this, "ViewMenu", "&View");
  bar->addMenu(view);
  QMenu* viewForeground = Menu(view, "ViewForeground", "&Foreground");
  view->addMenu(viewForeground);
  NewFiles = Item(viewForeground, "NewFiles", "&New Files");
  TextOnly = Item(viewForeground, "TextOnly", "&Text Files");
  BmpOnly = Item(viewForeground, "BmpOnly", "&Graphics Files");
  BmpAndText = Item(viewForeground, "BmpAndText", "Graphics &And Text Files");
  QMenu* viewBackground = Menu(view, "ViewBackground", "&Background");
  view->addMenu(viewBackground);
  VewBackAllFiles = Item(viewBackground, "VewBackAllFiles", "&All Files");
  BackgroundFilesToView = Item(viewBackground, "BackgroundFilesToView", "&Choose Files To View");

  QMenu* editors = Menu(this, "GraphicsEditors", "&Graphics Editor");
  bar->addMenu(editors);
  ForegroundEditor = Item(editors, "ForegroundEditor", "Choose &Foreground Editor");
  BackgroundEditor = Item(editors, "BackgroundEditor", "Choose &Background Editor");

  ImportFiles = BarItem(bar, "ImportFiles", "&Import");
  Abortt = BarItem(bar, "Abortt", "&Abort");
  Help = BarItem(bar, "Help", "&Help");

  // Connections use this form as the context, so they end with the form.
  auto on = [this](QAction* action, auto handler) {
    connect(action, &QAction::triggered, this, handler);
  };
  // An empty text file opens only when CreateTextHint returns true.
  on(CreateTextFiles, [this] {
    if (!CreateTextHint(program_)) return;
    OpenTextFile("");
  });
  on(CreateWebb, [this] { navigation_.CreateWebPage(WebPageReturn::FileSelection); });
  // Foreground pictures are created in the directory Dir1 shows now, and background pictures
  // always in program_.BackgroundDir.
  on(CreateForegroundBMPFiles,
     [this] { CreatePicture(program_, GraphicsEditor::Foreground, Dir1->path()); });
  on(CreateBackroundBmpfiles,
     [this] { CreatePicture(program_, GraphicsEditor::Background, program_.BackgroundDir); });
  on(Foreground, [this] { DeleteFiles(false); });
  on(BackgroundFiles, [this] { DeleteFiles(true); });
  on(ArchiveForeground, [this] { navigation_.OpenArchive(Dir1->path(), "*.*"); });
  // Archiving foregrounds offers every file, while archiving backgrounds offers only files that
  // match the picture pattern.
  on(ArchiveBackground, [this] { navigation_.OpenArchive(Dir2->path(), kPicturePattern); });
  on(SelectedFore, [this] { PrintSelectedForeground(program_, ReadFileBox(*File1)); });
  on(FileManager, [this] { RunFileManager(program_); });
  on(exit, [this] { ExitClick(); });
  on(Edit, [this] { FileSelectionEditHint(program_); });
  on(Search, [this] { SearchFiles(program_, *this); });
  // File1 rereads its directory so that files written since the last read appear, and the counts
  // follow.
  on(NewFiles, [this] {
    File1->refresh();
    RefreshFileCounts();
  });
  on(TextOnly, [this] { SetForegroundPattern(ViewModePattern(kViewTextFiles)); });
  on(BmpOnly, [this] { SetForegroundPattern(ViewModePattern(kViewPictureFiles)); });
  on(BmpAndText, [this] { SetForegroundPattern(ViewModePattern(kViewAllFiles)); });
  // The background view goes back to the picture pattern, and the file name is cleared so that no
  // stale choice stays behind.
  on(VewBackAllFiles, [this] {
    File2->setPattern(kPicturePattern);
    File2->clearFileName();
    RefreshFileCounts();
  });
  // An empty answer means the operator gave no pattern, and the view is left alone. File2 moves to
  // Dir2's path only when Dir2 accepted program_.BackgroundDir.
  on(BackgroundFilesToView, [this] {
    const std::string pattern = AskPartialViewPattern(program_);
    if (pattern.empty()) return;
    File2->setPattern(pattern);
    if (Dir2->setPath(program_.BackgroundDir)) File2->setPath(Dir2->path());
    RefreshFileCounts();
  });
  on(ForegroundEditor, [this] { ChooseForegroundEditor(program_); });
  on(BackgroundEditor, [this] { ChooseBackgroundEditor(program_); });
  on(ImportFiles, [this] { navigation_.OpenImport(ImportReturn::FileSelection); });
  on(Abortt, [this] { AbortSelection(); });
  on(Help, [this] { FileSelectionHelp(program_); });
}

// The pattern is set on File1 before Dir1 is refreshed, so the refresh shows the new pattern.
void Form6::SetForegroundPattern(const std::string& pattern) {
  File1->setPattern(pattern);
  Dir1->refresh();
  RefreshFileCounts();
}

// The result of DeleteSelectedFiles is not checked. The preview is cleared and the box reread in
// every case.
void Form6::DeleteFiles(bool backgrounds) {
  FileListBox* box = backgrounds ? File2 : File1;
  DeleteSelectedFiles(program_, ReadFileBox(*box), backgrounds);
  ClearPicturePreview(backgrounds ? *Image1 : *Image2);
  box->refresh();
  RefreshFileCounts();
}

}  // namespace lumora

/*
 * Builds every screen of the program once and routes what the screens ask of one another, each
 * screen being given the program and the neighbours it hands back to. Every route into the editor
 * sets its caption first. The selection, edit-a-file and import routes also prepare the hand-over,
 * then give the editor a file, a directory and, for the last two, a way back. Opening import hides
 * both the main and selection screens.
 */
#include "app/ProgramScreens.h"

#include "files/EditAFile.h"
#include "platform/qt/DirListBox.h"
#include "platform/qt/QtText.h"
#include "program/Program.h"
#include "service/MainScreenDialogues.h"
#include "service/ServicePrintout.h"
#include "webpage/WebPageBuilder.h"

namespace lumora {

// Members are built in their declaration order in the header, and each screen here receives only
// screens declared before it, so reordering those members could hand a constructor a screen not
// yet built.
ProgramScreens::ProgramScreens(Program& program, QtSurface& surface)
    : program_(program),
      shows_(program, surface),
      mainScreen_(program, *this, shows_),
      selectionScreen_(program, *this, &mainScreen_),
      archiveScreen_(program, &mainScreen_, &selectionScreen_),
      editorScreen_(program, &mainScreen_, &selectionScreen_),
      editAFileScreen_(program, *this, &mainScreen_),
      webPageScreen_(program, &editorScreen_),
      webPageFrame_(program, editorScreen_, webPageScreen_, &mainScreen_, &selectionScreen_),
      importScreen_(program, *this) {
  // A show hides the main screen on its first page and the blank screen's
  // Escape brings it back.
  shows_.SetMainScreen(&mainScreen_);
}

bool ProgramScreens::Start() { return mainScreen_.Load(); }

void ProgramScreens::OpenSelectionScreen(int category) { selectionScreen_.Open(category); }

void ProgramScreens::OpenEditAFile(int category) { editAFileScreen_.Open(category); }

void ProgramScreens::OpenServiceArchive() { archiveScreen_.Open(); }

void ProgramScreens::OpenArchive(const std::string& directory, const std::string& pattern) {
  archiveScreen_.Open(directory, pattern);
}

void ProgramScreens::PrintService() { lumora::PrintService(program_); }

void ProgramScreens::SetEditorCaption() {
  editorScreen_.setWindowTitle(ToQ(mainScreen_.EditorCaption));
}

void ProgramScreens::CreateSong() {
  SetEditorCaption();
  editorScreen_.OpenFromMainScreen();
}

void ProgramScreens::EditFromSelection(const std::string& path) {
  PrepareEditorHandOver(program_);
  SetEditorCaption();
  // The directory given is the selection screen's directory list at the moment of opening.
  editorScreen_.OpenFromSelectionScreen(path, selectionScreen_.Dir1->path());
}

void ProgramScreens::EditFromEditAFile(const std::string& path, const std::string& directory) {
  PrepareEditorHandOver(program_);
  SetEditorCaption();
  // The lambda is the editor's way back: leaving it brings the edit-a-file screen up again.
  editorScreen_.OpenFor([this] { editAFileScreen_.ShowAgain(); }, path, directory);
}

void ProgramScreens::CreateWebPage(WebPageReturn from) {
  SetEditorCaption();
  OpenWebPageBuilder(program_, from);
}

void ProgramScreens::OpenImport(ImportReturn from) {
  importScreen_.Open(from);
  mainScreen_.hide();
  selectionScreen_.hide();
}

void ProgramScreens::BackFromImport(ImportReturn to) {
  // Any return other than FileSelection lands on the main screen, shown maximized.
  if (to == ImportReturn::FileSelection)
    selectionScreen_.ShowAgain();
  else
    ShowScreenMaximized(mainScreen_);
}

void ProgramScreens::EditFromImport(const std::string& path) {
  PrepareEditorHandOver(program_);
  SetEditorCaption();
  // For "c:\church\songs\a.txt" the cut is at the last backslash, giving "c:\church\songs"; a path
  // with no backslash gives an empty directory.
  const size_t cut = path.find_last_of('\\');
  editorScreen_.OpenFor([this] { importScreen_.ShowAgain(); }, path,
                        cut == std::string::npos ? std::string() : path.substr(0, cut));
}

}  // namespace lumora

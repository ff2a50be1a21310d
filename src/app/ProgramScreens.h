#pragma once

#include <string>

#include "editor/screens/EditorScreen.h"
#include "files/screens/EditAFileScreen.h"
#include "files/screens/ImportScreen.h"
#include "service/screens/ArchiveScreen.h"
#include "service/screens/FileSelectionScreen.h"
#include "service/screens/MainScreen.h"
#include "show/screens/ShowScreens.h"
#include "ui/Navigation.h"
#include "webpage/screens/WebPageFrame.h"
#include "webpage/screens/WebPageScreen.h"

namespace lumora {

struct Program;
class QtSurface;

// Every screen of the program, made once at start: the show screens, the
// main screen, the file selection, archive, editor, edit-a-file and import
// screens, and the web page builder's frame and full-screen page.
// Each screen serves its own seam of the logic while it exists; this class
// answers what the screens ask of one another (Navigation).
class ProgramScreens : public Navigation {
 public:
  ProgramScreens(Program& program, QtSurface& surface);
  ProgramScreens(const ProgramScreens&) = delete;
  ProgramScreens& operator=(const ProgramScreens&) = delete;

  // The start-up sequence on the main screen; false when it ended the
  // program.
  bool Start();

  // Navigation
  void OpenSelectionScreen(int category) override;
  void OpenEditAFile(int category) override;
  void OpenServiceArchive() override;
  void OpenArchive(const std::string& directory, const std::string& pattern) override;
  void PrintService() override;
  void CreateSong() override;
  void EditFromSelection(const std::string& path) override;
  void EditFromEditAFile(const std::string& path, const std::string& directory) override;
  void OpenImport(ImportReturn from) override;
  void BackFromImport(ImportReturn to) override;
  void EditFromImport(const std::string& path) override;
  void CreateWebPage(WebPageReturn from) override;

 private:
  // The editor's caption names the Category last opened and its lines per
  // page.
  void SetEditorCaption();

  Program& program_;
  ShowScreens shows_;
  Form1 mainScreen_;
  Form6 selectionScreen_;
  Form4 archiveScreen_;
  Form14 editorScreen_;
  Form9 editAFileScreen_;
  // The web page builder: its full-screen page and its frame over the editor.
  Form7 webPageScreen_;
  Frame3 webPageFrame_;
  Form12 importScreen_;
};

}  // namespace lumora

#pragma once

#include <string>

#include "files/Import.h"
#include "program/WebPageState.h"

// What the screens ask of one another: the way from one screen to the next.
// The program's screens (ProgramScreens) answer it in one place.
namespace lumora {

class Navigation {
 public:
  virtual ~Navigation() = default;

  // A category button on the main screen: that Category's files.
  virtual void OpenSelectionScreen(int category) = 0;
  // File, Edit Or Print on the main screen: one Category's files.
  virtual void OpenEditAFile(int category) = 0;
  // File, Service, Archive Move Delete: the service files.
  virtual void OpenServiceArchive() = 0;
  // The selection screen's Archive menu: a directory with a file pattern.
  virtual void OpenArchive(const std::string& directory, const std::string& pattern) = 0;
  // The service printout.
  virtual void PrintService() = 0;
  // CREATE SONG and Create, Text Files: the editor with both windows empty.
  virtual void CreateSong() = 0;
  // The editor on a slide text file ("" for a new file), back to the
  // selection screen on Exit.
  virtual void EditFromSelection(const std::string& path) = 0;
  // The same for the edit-a-file screen; the editor's file panel starts on
  // `directory`.
  virtual void EditFromEditAFile(const std::string& path, const std::string& directory) = 0;
  // The import screen, opened from the main screen or the selection screen
  // (`from`), which hide; BackFromImport shows that screen again.
  virtual void OpenImport(ImportReturn from) = 0;
  virtual void BackFromImport(ImportReturn to) = 0;
  // The editor on a file of the import screen, back to it on Exit.
  virtual void EditFromImport(const std::string& path) = 0;
  // Create, Web Page: the web page builder, back to `from` on Exit.
  virtual void CreateWebPage(WebPageReturn from) = 0;
};

}  // namespace lumora

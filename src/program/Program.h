#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "foundation/Category.h"
#include "foundation/ProgramData.h"
#include "foundation/ServiceItem.h"
#include "platform/Platform.h"
#include "program/Editor.h"
#include "program/ScreenSeams.h"
#include "program/ServiceNotes.h"
#include "program/ShowState.h"
#include "program/ShowTable.h"
#include "program/WebPageState.h"

namespace lumora {

// Program-wide state. `main` owns the one instance; a test makes a fresh one
// with fakes. Routines take `Program&`; there are no other globals.
struct Program : ProgramData {
  explicit Program(Platform& p) : platform(p) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;
  // What the logic asks of the screens and of the show's effects.
  ScreenSeams screens;

  // Fixed at start-up.
  std::string DataRoot;       // lower case, e.g. "c:\church"
  int ScreenClass = 1024;     // 640, 800 or 1024
  std::string BackgroundDir;  // DataRoot + "\backgrnd\res1024"

  int CurrentCategory = 1;

  // The Service's file (the Service's lists live in the Categories).
  std::string CurrentServicePath;  // last opened or saved; empty for a new Service
  std::string ServiceName;         // the file name part of it, as the name panel shows it
  std::string SaveName;            // what the next save proposes
  std::string ServiceDialogDir;    // where the next open or save dialog starts
  CommonDialog ServiceDialog;      // the open and save dialog of service files
  CommonDialog PrintoutDialog;     // the service printout's print and save dialog
  ServiceNotes notes;

  // The main screen's pick list of each Category (index 1 to 13): the
  // ServiceItems the operator picked for a partial show, in the order picked.
  // Empty when nothing is picked, and a show then shows the whole list.
  std::array<std::vector<ServiceItem>, kCategoryCount + 1> PickLists{};
  // How many rounds the automatic show of each Category (index 1 to 13) runs,
  // 0 to 9; 0 means until it is stopped. Chosen on the main screen.
  std::array<int, kCategoryCount + 1> AutoShowRounds{};

  // The items and pages of the show being run (or last run).
  ShowTable showTable;
  // Where the running show stands and its modes (show/ShowState.h).
  ShowState show;
  // The carried 3D colours of the check that every slide line of a service
  // being loaded (or of the files being selected) can be put on the show
  // surface; kept apart from the running show's.
  SlideTextState lineCheckText;

  // The slide editor's two windows and its state (editor/Editor.h); it lives
  // as long as the program, as its undo files do.
  Editor editor;
  // The web page builder (webpage/WebPageBuilder.h).
  WebPageState webPage;

  // Outside programs (files/ExternalPrograms.h). The document viewer starts
  // empty in every run and is settled once, at the first mouse move over the
  // main screen; the two hints are shown at most once per run.
  std::string DocumentViewer;
  bool DocumentViewerSettled = false;
  bool FileManagerWarningShown = false;
  bool CreateHintShown = false;  // Create, Text of the selection and edit-a-file screens
  // The editor's highlighting hint, once a run.
  bool HighlightHintShown = false;
  // The file search (files/FileSearch.h): the phrase offered at the next
  // search, whether a search runs (drops on the selection screen's list wait
  // for it), and the cancel buttons' request to stop it.
  std::string SearchPhrase;
  bool Searching = false;
  bool SearchCancelled = false;

  // Flags the exit reads.
  bool ServiceModified = false;
  bool SettingsChanged = false;
};

}  // namespace lumora

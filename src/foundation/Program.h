#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/Editor.h"
#include "foundation/Category.h"
#include "platform/Platform.h"
#include "service/ServiceItem.h"
#include "service/ServiceNotes.h"
#include "show/ShowState.h"
#include "show/ShowTable.h"

namespace lumora {

// The colour number of the system's window-text colour: the high bit marks a
// system colour and the low byte names it (8, window text), as classic colour
// numbers do. Shown as RGB it is near black, so a screen that does not know
// the mark still shows dark text.
constexpr std::uint32_t kWindowTextColor = 0x80000008u;

// The font and colours of both editor windows (the SetWindow file).
struct EditorWindowSettings {
  std::string FontName = "MS Sans Serif";
  double FontSize = 8;  // whole after a read; the editor's font dialog may store a fraction
  bool FontBold = false;
  bool FontItalic = false;
  std::uint32_t ForeColor = kWindowTextColor;
  std::uint32_t BackColor = 16777215;
};

// What the settings files and the service file are made of: the Category
// table (with the Service's lists) and the service-wide settings. Kept apart
// from the platform so the file formats can be read and written without one
// (the fuzz targets do that). A fresh one holds the defaults.
struct ProgramData {
  ProgramData();

  // Index 1 to 13; element 0 is unused so the numbers read as they are spoken.
  std::array<Category, kCategoryCount + 1> categories{};

  // General.ch
  std::uint32_t ServiceBackColor = 0;      // the show's background
  std::uint32_t ServiceForeColor = 65535;  // the show's default text colour
  std::string Title = "LUMORA";            // main screen caption, church name
  double WaitTime = 15000;                 // auto-show wait, milliseconds (may carry a fraction)
  std::string BackgroundEditor = "NONE";   // program paths, "NONE" when none is chosen
  std::string ForegroundEditor = "NONE";
  std::string BibleProgram = "NONE";
  std::uint32_t ProgramColor = 8421376;  // background of the program's own screens

  // fonts.ch
  int ShowHelp = 1;           // 1 explanatory messages shown, 0 suppressed
  int ReservedFontValue = 8;  // kept and written back, not used
  int ViewMode = 3;           // 1 text files, 2 picture files, 3 both

  // SetWindow
  EditorWindowSettings EditorWindow;

  Category& category(int index) { return categories.at(static_cast<size_t>(index)); }
  const Category& category(int index) const { return categories.at(static_cast<size_t>(index)); }
};

// What the logic asks of screens that it does not own. Each hook is empty
// until the screen that can do it sets it, and is called only when set, so
// the logic runs the same without screens.
struct ProgramHooks {
  std::function<void()> RefreshMainScreen;   // buttons, lists and captions follow the Categories
  std::function<void(int)> SelectCategory;   // make a Category current and put its font in force
  std::function<void()> ApplyProgramColor;   // program colour onto the program's six screens
  std::function<void()> ApplyServiceColors;  // service colours onto the show preview
  std::function<void()> ClearShowPicture;    // forget the show screen's background picture
  std::function<void()> RefreshSetupStatus;  // the setup screen's status panels
  std::function<void()> ApplyViewMode;       // file list patterns from ViewMode
  std::function<void()> ApplyEditorWindowSettings;  // EditorWindow onto both editor windows

  // The Service and its notes (service/Service.h, service/Notes.h).
  std::function<void(const std::string&)> ShowServiceName;  // the service name panel's text
  std::function<void()> ResetShowButtons;  // hide all 26 SHOW buttons, captions back to SHOW ALL
  std::function<void(int)> ShowCategoryButtons;  // a loaded Category with items: SHOW buttons, picking
  std::function<void()> ResetAutoShowButtons;     // every AUTO SHOW button back to "AUTO SHOW"
  std::function<void()> ApplyCategoryFont;  // the current Category's font onto main and show screens
  std::function<void()> HideHintPanel;      // the main screen's screen-saver hint
  std::function<void()> RefreshClockPanel;  // the clock panel shows its date line at once
  std::function<void()> NotesWindowChanged;  // the notes window follows `notes`
  // Whether the font block of one line of a slide file can be put on the
  // show surface; the line renderer answers it (and reports a failure
  // itself). Unset, every line is taken.
  std::function<bool(const std::string&)> LineFontUsable;
  // The local date and time; the system clock when unset.
  std::function<std::tm()> LocalTime;
  // Loads the page-flip pictures of the screen class; asked for by the page
  // assembly when a slide file being loaded for a show holds a flip code.
  std::function<void()> LoadFlipPictures;
  // The main screen's clock stops while a show draws its pages and runs
  // again when the show ends (resuming a running clock changes nothing).
  std::function<void()> PauseClock;
  std::function<void()> ResumeClock;

  template <class F, class... Args>
  static void Call(const F& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
  }
};

// Program-wide state. `main` owns the one instance; a test makes a fresh one
// with fakes. Routines take `Program&`; there are no other globals.
struct Program : ProgramData {
  explicit Program(Platform& p) : platform(p) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;
  ProgramHooks hooks;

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
  // Where the running show stands and its modes (show/ShowState.h), and the
  // seams to its screens and effects.
  ShowState show;
  ShowHooks showHooks;

  // The slide editor's two windows and its state (editor/Editor.h); it lives
  // as long as the program, as its undo files do.
  Editor editor;

  // Outside programs (files/ExternalPrograms.h). The document viewer starts
  // empty in every run and is settled once, at the first mouse move over the
  // main screen; the two hints are shown at most once per run.
  std::string DocumentViewer;
  bool DocumentViewerSettled = false;
  bool FileManagerWarningShown = false;
  bool CreateHintShown = false;  // Create, Text of the selection and edit-a-file screens
  // The editor's highlighting hint, once a run.
  bool HighlightHintShown = false;

  // Flags the exit reads.
  bool ServiceModified = false;
  bool SettingsChanged = false;
};

}  // namespace lumora

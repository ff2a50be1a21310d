#pragma once

#include <string>

// What the logic asks of the main screen (Form1), and of the notes window and
// the file selection screen that stand beside it. Each screen implements its
// interface in one place; a run without screens uses the do-nothing forms.
namespace lumora {

class MainScreenView {
 public:
  virtual ~MainScreenView() = default;

  // Buttons, lists and captions follow the Categories and the Service.
  virtual void RefreshMainScreen() = 0;
  // Makes a Category current and puts its font in force.
  virtual void SelectCategory(int index) = 0;
  // The program colour onto the program's own screens.
  virtual void ApplyProgramColor() = 0;
  // The file list patterns follow the view mode (ViewMode).
  virtual void ApplyViewMode() = 0;
  // The setup screen's status panels.
  virtual void RefreshSetupStatus() = 0;
  // The service name panel's text.
  virtual void ShowServiceName(const std::string& name) = 0;
  // All 26 SHOW buttons hidden, their captions back to "SHOW ALL".
  virtual void ResetShowButtons() = 0;
  // A loaded Category with items: its SHOW buttons come up, picking works.
  virtual void ShowCategoryButtons(int index) = 0;
  // Every AUTO SHOW button back to "AUTO SHOW".
  virtual void ResetAutoShowButtons() = 0;
  // The thirteen SHOW ALL buttons back to "SHOW ALL" in light blue.
  virtual void ResetShowAllButtons() = 0;
  // The current Category's font onto the main and show screens.
  virtual void ApplyCategoryFont() = 0;
  // The screen-saver hint goes.
  virtual void HideHintPanel() = 0;
  // The clock panel shows its date line at once.
  virtual void RefreshClockPanel() = 0;
  // The clock stops while a show draws its pages and runs again after it
  // (resuming a running clock changes nothing).
  virtual void PauseClock() = 0;
  virtual void ResumeClock() = 0;
};

// The notes window (Form3).
class NotesView {
 public:
  virtual ~NotesView() = default;
  // The window follows the Service's notes (Program::notes).
  virtual void NotesChanged() = 0;
};

// The file selection screen (Form6).
class SelectionView {
 public:
  virtual ~SelectionView() = default;
  // Both file lists read their directories again; the count of files in the
  // foreground list.
  virtual int RereadFiles() = 0;
  // The count panel's text.
  virtual void ShowFileCount(const std::string& text) = 0;
};

// The do-nothing forms, for runs without screens.
class NoMainScreen : public MainScreenView {
 public:
  void RefreshMainScreen() override {}
  void SelectCategory(int) override {}
  void ApplyProgramColor() override {}
  void ApplyViewMode() override {}
  void RefreshSetupStatus() override {}
  void ShowServiceName(const std::string&) override {}
  void ResetShowButtons() override {}
  void ShowCategoryButtons(int) override {}
  void ResetAutoShowButtons() override {}
  void ResetShowAllButtons() override {}
  void ApplyCategoryFont() override {}
  void HideHintPanel() override {}
  void RefreshClockPanel() override {}
  void PauseClock() override {}
  void ResumeClock() override {}
};

class NoNotesWindow : public NotesView {
 public:
  void NotesChanged() override {}
};

class NoSelectionScreen : public SelectionView {
 public:
  int RereadFiles() override { return 0; }
  void ShowFileCount(const std::string&) override {}
};

}  // namespace lumora

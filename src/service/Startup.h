#pragma once

#include <optional>
#include <string>

#include "program/Program.h"

// The program's life cycle: the fixed sequence of steps that runs when the
// main screen loads, the "autoshow" request read three seconds later, and the
// two ways out (ShutDown and FileExit). The screens take part through
// StartupScreens; everything else happens here, so the order of the steps can
// be followed without any screen.
namespace lumora {

// Shown on the title screen after "Program Rev ".
inline constexpr const char* kVersionText = " 6.53 Updated 09/19/1999   (32 BIT VERSION)";

// The main screen's timers: the one-shot title timer and the clock.
inline constexpr const char* kTitleTimer = "Form1.Timer1";
inline constexpr const char* kClockTimer = "Form1.Timer2";
inline constexpr int kTitleScreenMs = 3000;
inline constexpr int kClockFirstMs = 50;  // so the date line appears at once
inline constexpr int kClockMs = 3000;

// In DataRoot: a one-line request for an automatic show at start.
inline constexpr const char* kAutoShowFile = "autoshow";
// In DataRoot: the editor's scratch file, removed on the way out.
inline constexpr const char* kEditorScratchFile = "temp.wri";

// The hint the selection screens append to their nothing-selected messages:
// two line breaks, then how to select several files.
const std::string& MultiSelectNote();

// The parts of start-up that belong to the screens, declared in the order
// in which start-up asks for them.
class StartupScreens {
 public:
  virtual ~StartupScreens() = default;

  // The show screen and the blank screen get their black background.
  virtual void SetShowScreensBlack() = 0;
  // The web views and close strips of the show screens are placed.
  virtual void PlaceShowScreenViews() = 0;
  // The title screen laid out for the screen class, its big panel and its
  // text panel (version text) shown, its button hidden.
  virtual void ShowTitleScreen() = 0;
  // The title timer and the show's automatic-show timer stop.
  virtual void StopStartTimers() = 0;
  // Whether the Arial font can be put on a panel.
  virtual bool ArialInstalled() = 0;
  // The clock timer runs at this interval (from its next tick on, when it
  // runs already).
  virtual void StartClock(int intervalMs) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // The secondary screens laid out, the program colour on the program's
  // screens, the notes window placed.
  virtual void LayOutScreens() = 0;
  // The main screen laid out and refreshed.
  virtual void LayOutMainScreen() = 0;
  // The setup panels and menus and all 26 SHOW buttons hidden.
  virtual void HideSetupControls() = 0;
  // The main screen hidden and the title screen pending, so that its button
  // or the title timer ends it.
  virtual void BeginTitleScreen() = 0;
  virtual void WriteAutoShowCaption() = 0;
  virtual void ShowTitleButton() = 0;
  // When no service was loaded: the start-up panel goes.
  virtual void HideStartupPanel() = 0;
  // The title timer runs once, kTitleScreenMs from now.
  virtual void StartTitleTimer() = 0;
};

// The start-up sequence. False when it ended the program (the message was
// shown: "DISPLAY ERROR", "FONT ERROR", "SETUP ERROR" or "Re-run the setup
// program"); the caller then ends without showing anything.
bool RunStartup(Program& program, StartupScreens& screens);

// Removes the temporary files that a save killed half-way left, from the
// directories the program writes: the drive root of the pointer files, the
// data root, the service and background directories and the thirteen
// Category directories.
void RemoveStaleTemporaries(const Program& program);

// ScreenClass from the screen width; any width but 640, 800 and 1024
// is refused with the "DISPLAY ERROR" message (false).
bool DetermineScreenClass(Program& program);

// DataRoot + "\backgrnd\res" + ScreenClass.
std::string BackgroundDirFor(const std::string& dataRoot, int screenClass);

// DataRoot\service\<DefaultServiceName>.srv: the service start-up loads.
std::string StartupServicePath(const Program& program);

// The first line of the "autoshow" file, nothing when it cannot be read.
std::optional<std::string> ReadAutoShowLine(const Program& program);
// The Category whose automatic show a first line asks for: the text from its
// ninth character on, trimmed of blanks, "1" to "13" (codes 1 to 6 are the
// Categories 8 to 13, codes 7 to 13 the Categories 1 to 7); 0 for any other.
int AutoShowCategory(const std::string& firstLine);

// The full exit: the live session file set to "0000", the save question
// for a changed Service with items, the settings question when display
// settings changed, Num Lock off, the editor's scratch file removed. The
// caller ends the program afterwards, whatever was answered.
void ShutDown(Program& program);

// File, Exit: asks before a changed Service with items is lost; on Yes (or
// without a question) writes General.ch and fonts.ch and returns true, and the
// caller ends the program. False when the operator chose to stay.
bool FileExit(Program& program);

}  // namespace lumora

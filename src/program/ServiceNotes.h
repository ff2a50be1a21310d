#pragma once

#include <cstdint>
#include <string>

#include "platform/Dialogs.h"

namespace lumora {

// The notes of the open Service and the notes window (Form3) as the logic
// sees it. The routines of service/Notes.h change these fields and then call
// the NotesWindowChanged hook, through which the window brings its widgets in
// line; the window hands typed text back the other way.
struct ServiceNotes {
  // What NotesState holds.
  static constexpr int kQuiet = 0;
  static constexpr int kChanged = 1;       // typing or a new blink rate since the last save
  static constexpr int kJustCleared = 77;  // the Clear item wrote the files already
  static constexpr int kEditing = 111;     // opened by Create Or Edit

  // The text box: the notes file's bytes, lines ending in CR LF.
  std::string Text;
  bool NotesTyped = false;  // a key was pressed in the notes since the last save
  int NotesState = kQuiet;

  // Turn Off Reminder silences the clock panel's reminder until the notes are
  // loaded again; the text itself stays, so a later save cannot empty the file.
  bool ReminderOff = false;
  // Which of the two reminder texts the clock panel shows at its next tick.
  bool ReminderSecondText = false;

  // Blink.txt: rate 0 none, 1 slow, 2 medium, 3 fast; the text box colours.
  int BlinkRate = 2;
  std::uint32_t TextBackColor = 16777215;
  std::uint32_t TextForeColor = 16711680;
  // The palette colour the window background takes at the next blink tick.
  int BlinkStep = 13;

  // The window.
  std::string Caption = "NOTES";
  bool Visible = false;
  bool MenusVisible = true;
  bool ClearEnabled = false;
  std::uint32_t WindowBackColor = 16711680;  // light blue, where None leaves it

  // The colour dialog of the Setup menu, kept between uses.
  CommonDialog ColorDialog;
};

}  // namespace lumora

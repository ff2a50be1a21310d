#pragma once

#include <string>

#include "program/Program.h"

// The notes of a Service: a text file beside the service file, the notes
// window (Form3) that edits or shows it, its blinking background, and the
// reminder the main screen's clock panel shows while there are notes. The
// state is `program.notes`; every routine that changes what the window shows
// calls the NotesWindowChanged hook.
namespace lumora {

// The blink timer of the notes window.
inline constexpr const char* kNotesTimer = "Form3.Timer1";
// Blink rate, text box background and text colour, in DataRoot.
inline constexpr const char* kBlinkFile = "Blink.txt";

// DataRoot\SERVICE\ + ServiceName with its last three characters made "txt".
std::string NotesFilePath(const Program& program);

// Reads Blink.txt and the notes file into the window (hidden or not), and
// starts the blinking when a rate is set. Without a service file the notes
// stay empty and no file is touched.
void LoadNotes(Program& program);
// Writes the notes file and Blink.txt, stops the blinking and hides the
// window; does nothing while no service file is open.
void SaveNotes(Program& program);

// The main screen's File, Notes items.
void EditNotes(Program& program);        // Create Or Edit
void ViewNotes(Program& program);        // View: read-only, without menus
void TurnOffReminder(Program& program);  // silences the clock panel's reminder

// For the main screen: whether the notes window blinks; a mouse movement over
// the main screen (saves typed or changed notes); a hidden window.
bool NotesBlinking(const Program& program);
void StopNotesBlinking(Program& program);
void SaveNotesOnMainScreenMove(Program& program);
void HideNotesWindow(Program& program);

// The notes window's menus and text box.
void ClearNotes(Program& program);
void ViewNotesFromWindow(Program& program);
void BackgroundNotesColor(Program& program);
void ForegroundNotesColors(Program& program);
void DefaultColors(Program& program);
void SetBlinkRate(Program& program, int rate);  // 0 none, 1 slow, 2 medium, 3 fast
void ExitNotes(Program& program);
void HelpNotes(Dialogs& dialogs);
// The text box after the operator changed it (CR LF line ends).
void NotesTextTyped(Program& program, const std::string& text);

// One tick of the blink timer: the next interval by the rate, the window
// background to the next colour of the cycle.
void BlinkTick(Program& program);

}  // namespace lumora

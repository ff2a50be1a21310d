#pragma once

#include <string>

#include "foundation/FileKinds.h"
#include "program/Program.h"

// The service-wide display settings of the setup screen: the service and
// program colours, the title, the auto-show wait time, the file view mode and
// the show-help switch, with the dialogues that change them; the one-line
// settings overview of a Category; and what leaving the setup screen writes.
//
// Every dialogue changes the settings in memory only on a valid answer, and
// then marks them changed (Program::SettingsChanged); they reach General.ch
// and fonts.ch when the setup screen is left or the program ends.
namespace lumora {

// A Category's line of the settings overview: the title upper-cased, " --> "
// and the settings summary lower-cased.
std::string SetupOverviewLine(const Category& category);

// The colour dialogues. `dialog` is the colour dialog control, kept by the
// screen between uses. True when a colour was chosen and stored.
bool ChangeServiceBackground(Program& program, CommonDialog& dialog);
bool ChangeServiceForeground(Program& program, CommonDialog& dialog);
// The program colour goes onto the program's screens at once; from the menu
// a message says that the service background stayed as it was.
bool ChangeProgramColor(Program& program, CommonDialog& dialog, bool fromMenu);

// The title: an empty answer brings back "LUMORA". True when the operator
// gave a title.
bool SetTitle(Program& program);

// How a wait time in seconds is judged.
enum class WaitTimeVerdict { Valid, Invalid, TooLong, TooShort };
WaitTimeVerdict CheckWaitTime(double seconds);
// Asks for the wait time in seconds (1 to 65, fractions allowed) until a
// valid time or an empty answer is given; from the menu an explanation comes
// first. True when a new time was stored.
bool SetWaitTime(Program& program, bool fromMenu);

// Asks whether the file list boxes should list the files of `viewMode`; on
// Yes the mode is stored and put onto the screens. True on Yes.
bool SetViewMode(Program& program, int viewMode);

// Turns the explanatory messages on or off and says so.
void SetShowHelp(Program& program, bool on);

// Leaving the setup screen: the show screen forgets its background picture,
// General.ch and fonts.ch are written, and changes made since the setup
// screen came up are confirmed. A failed write is reported and the changes
// stay marked, so that the exit offers them again.
void SaveSetupSettings(Program& program);

}  // namespace lumora

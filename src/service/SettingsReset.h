#pragma once

#include <string>
#include <vector>

#include "program/Program.h"

// Putting the settings back to their defaults, and the start-up read that
// falls back on that.
namespace lumora {

// Writes the default General.ch (keeping program paths that name a drive),
// LineData.dt and Justify.dt and reads the last two back; sets the default
// titles, wait time, fonts and view options in memory. Directory names, lines
// per page, visibility and colours take their defaults when the caller reads
// General.ch back. fonts.ch is not written.
void ResetSettingsToDefaults(Program& program);

// The whole reset used after a failed read of General.ch or fonts.ch (at
// start-up, after a failed service load): ResetSettingsToDefaults, then
// fonts.ch written, General.ch read back and written again.
void RestoreDefaultSettings(Program& program);

// RestoreDefaultSettings after a failed service load, keeping the operator's
// settings: when the reset changes any of General.ch, fonts.ch, LineData.dt and
// Justify.dt, all of them are first copied, as they were, to the same names
// with kKeptSettingsSuffix (one generation; the copies of an earlier failure
// are replaced). A reset that changes nothing keeps the earlier copies, so a
// second failed load in a row cannot put defaults over them. Returns the paths
// of the copies written, empty when none was needed (or none could be written).
std::vector<std::string> RestoreDefaultSettingsKeepingCopies(Program& program);
inline constexpr const char* kKeptSettingsSuffix = ".before-open-error";

// The Default menu's "Settings Before Last Open Error": asks first, puts the
// kept copies back, reads them and shows them on the main screen. False when
// there are none, the operator declined, or a copy could not be put back (all
// told to the operator).
bool RestoreKeptSettings(Program& program);

// The first settings read of a run: Justify.dt, General.ch and fonts.ch; when
// General.ch or fonts.ch cannot be read whole, RestoreDefaultSettings.
// Returns false when that reset was needed.
bool ReadStartupSettings(Program& program);

// The menu's "Reset To System Defaults": asks first, resets, and tells the
// operator what happened. The file view mode is applied in either case.
void ResetSysDefaults(Program& program);

}  // namespace lumora

#pragma once

#include <string>

#include "program/Program.h"

// The texts the main screen builds from the Categories and settings, and the
// pick lists and round counts behind its SHOW ALL and AUTO SHOW buttons.
namespace lumora {

// " (OPENING to ILLUSTRATION) ": the titles of Categories 1 and 13 upper-cased.
std::string ButtonRangeText(const ProgramData& data);

// The one-line summary of a Category's display settings:
// " ARIAL  34-points   Align-center  Spacing-single  Max Lines- 6  Bold-on  ...".
std::string CategorySettingsText(const Category& category);

// A Category's title as its Edit Or Print item shows it: "Opening".
std::string EditOrPrintCaption(const std::string& title);

// The Auto Show panel: "Auto Show - every 15 seconds" ("second" for exactly one).
std::string AutoShowPanelText(double waitTimeMs);
// The setup status panels: file view mode, show-help flag and graphics editors.
std::string ViewModeStatusText(int viewMode);
std::string ShowHelpStatusText(int showHelp);
std::string GraphicsEditorStatusText(const ProgramData& data);

// "SHOW ALL" with nothing picked, "SHOW  3" (two blanks) with three picks.
std::string ShowAllCaption(size_t pickCount);
// "AUTO SHOW" for endless rounds, " Auto Show  3" for three.
std::string AutoShowCaption(int rounds);
// Ctrl+R on an AUTO SHOW button: one round more, back to 0 after 9.
int NextAutoShowRounds(int rounds);

// A click on entry `row` of a Category's list while picking is possible:
// the item the entry stands for becomes the next pick. The list shows only
// display names, and two files may share one (or one name may hold another),
// so the item is taken by its place, never looked up by its name. False
// (nothing picked) when every item is picked already or the row is no item.
bool PickListEntry(Program& program, int category, int row);

}  // namespace lumora

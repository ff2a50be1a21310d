#pragma once

#include <string>

#include "program/Program.h"

// The dialogues behind the key commands of a category button (Ctrl+C, Ctrl+F,
// Ctrl+L, Ctrl+S, Ctrl+T) and the explanatory messages of the main screen's
// menus and toolbar. Each changes the Category only on a valid answer, and
// then marks the display settings changed.
namespace lumora {

// Ctrl+C: CENTER or LEFT.
void JustificationDialogue(Program& program, int category);
// Ctrl+L: SINGLE or DOUBLE.
void LineSpacingDialogue(Program& program, int category);
// Ctrl+F: the summary, the font dialog (its properties kept in `fontDialog`
// between uses), the summary of what changed.
void FontDialogue(Program& program, int category, CommonDialog& fontDialog);
// Ctrl+T: lines per page.
void LinesPerPageDialogue(Program& program, int category);
// Ctrl+S: the message that points at the caption, which the caller has set
// to the Category's settings summary meanwhile.
void SettingsDisplayMessage(Program& program, int category);

// Menu and toolbar messages that explain how to change a setting.
void ShowButtonSettingsHelp(Program& program);  // Show, Show Button Settings
void FontsHelp(Program& program);               // Fonts
void LinesPerPageHelp(Program& program);        // Lines, Lines Per Page
void LineSpacingHelp(Program& program);         // Lines, Single Double
void SingleSpacingHint(Program& program);       // toolbar LINE SPACING - SINGLE
void DoubleSpacingHint(Program& program);       // toolbar LINE SPACING - DOUBLE
void ChangeFontHint(Program& program);          // toolbar CHANGE FONT

// Help menu messages.
void BrowserHelp(Program& program);
void SystemRequirements(Program& program);
void TechnicalSupport(Program& program);
void Disclaimer(Program& program);

}  // namespace lumora

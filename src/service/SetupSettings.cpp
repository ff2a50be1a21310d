/*
 * Handles the operator's changes to the setup: colours, title, auto-show wait time, view mode,
 * help, and the save of it all. Each setter asks through the platform dialogs, stores the answer
 * in Program and sets SettingsChanged. Nothing reaches the disk until SaveSetupSettings writes
 * General.ch and fonts.ch. The colour setters share ChooseColor, and SetWaitTime judges each entry
 * with CheckWaitTime, which shows no dialogs of its own.
 */
#include "service/SetupSettings.h"

#include "foundation/FileKinds.h"
#include "foundation/SettingsFiles.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"
#include "service/MainScreenTexts.h"
#include "show/Backgrounds.h"

namespace lumora {
namespace {

// The colour dialog's flag that starts it from the colour in Color.
constexpr int kColorFromStart = 1;

// Offered as the title when none is set, to show what kind of text fits.
constexpr const char* kExampleChurchName = "Grace Community Church";

// Only blanks and tabs count as blank; an empty text is blank too, since find_first_not_of then
// returns npos.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A number as the operator types it: the message form without its blank.
std::string Plain(double value) {
  // Only one leading blank is removed, and only when it is there; the rest of the text is left as
  // MessageNumber gives it.
  std::string text = MessageNumber(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

// Opens the colour dialog on the current colour. On cancel the colour and SettingsChanged are left
// as they were; on a choice both change.
bool ChooseColor(Program& program, CommonDialog& dialog, const char* title, std::uint32_t& color) {
  dialog.DialogTitle = title;
  dialog.Flags = kColorFromStart;
  dialog.Color = color;
  if (!program.platform.dialogs.ShowColor(dialog)) return false;
  color = dialog.Color;
  program.SettingsChanged = true;
  return true;
}

// The service background or foreground: a word of explanation, then the
// colour dialog.
bool ChangeServiceColor(Program& program, CommonDialog& dialog, const std::string& which,
                        std::uint32_t& color) {
  // The message uses the word as given, and the captions use it in upper case: background gives
  // BACKGROUND COLORS and SERVICE BACKGROUND COLORS.
  const std::string upper = UpperCase(which);
  program.platform.dialogs.Message("After you have selected the " + which +
                                       " color, you can preview the " + which +
                                       " color by selecting SHOW ALL from the main menu",
                                   upper + " COLORS", MsgIcon::Information);
  return ChooseColor(program, dialog, ("SERVICE " + upper + " COLORS").c_str(), color);
}

// Any value other than the text or picture mode is described as both kinds.
const char* ViewModeLabel(int viewMode) {
  switch (viewMode) {
    case kViewTextFiles:
      return "only TEXT FILES";
    case kViewPictureFiles:
      return "only BMP FILES";
    default:
      return "BMP AND TEXT FILES";
  }
}

}  // namespace

std::string SetupOverviewLine(const Category& category) {
  return UpperCase(category.title) + " --> " + LowerCase(CategorySettingsText(category));
}

bool ChangeServiceBackground(Program& program, CommonDialog& dialog) {
  return ChangeServiceColor(program, dialog, "background", program.ServiceBackColor);
}

bool ChangeServiceForeground(Program& program, CommonDialog& dialog) {
  return ChangeServiceColor(program, dialog, "foreground", program.ServiceForeColor);
}

// The new colour is applied to the main screen at once; the note that the service background is
// unchanged is shown only when this is called from the menu.
bool ChangeProgramColor(Program& program, CommonDialog& dialog, bool fromMenu) {
  if (!ChooseColor(program, dialog, "PROGRAM COLORS", program.ProgramColor)) return false;
  program.screens.main->ApplyProgramColor();
  if (fromMenu) {
    program.platform.dialogs.Message(
        "Background colors for program have been changed. Service Background is still the same",
        "PROGRAM COLORS CHANGED", MsgIcon::Exclamation);
  }
  return true;
}

bool SetTitle(Program& program) {
  Dialogs& dialogs = program.platform.dialogs;
  // The example name is offered as the preset only when no title is set; an existing title is
  // offered for editing instead.
  const std::string preset = IsBlank(program.Title) ? kExampleChurchName : program.Title;
  const std::string answer = dialogs.InputBox(
      "You can personalize the program by adding a title to Lumora.\r\rWhat title would you "
      "like to appear in this program? (Example: Your church name)",
      "Church Title", preset);
  // A title of blanks would be read back from General.ch as "LUMORA" anyway.
  if (IsBlank(answer)) {
    dialogs.Message("No title has been selected", "NO TITLE SELECTED", MsgIcon::Exclamation);
    // A blank answer sets LUMORA in memory, leaves SettingsChanged alone and returns false.
    program.Title = "LUMORA";
    return false;
  }
  program.Title = answer;
  program.SettingsChanged = true;
  return true;
}

WaitTimeVerdict CheckWaitTime(double seconds) {
  // Written so that a value that is no number at all counts as invalid.
  if (!(seconds >= 0.1)) return WaitTimeVerdict::Invalid;
  // Below 0.1 (zero and negatives included) is Invalid, 0.1 up to below 1 is TooShort, 1 to 65 is
  // Valid and above 65 is TooLong: 0.5 is TooShort, 65 is Valid and 65.5 is TooLong.
  if (seconds > 65) return WaitTimeVerdict::TooLong;
  if (seconds < 1) return WaitTimeVerdict::TooShort;
  return WaitTimeVerdict::Valid;
}

bool SetWaitTime(Program& program, bool fromMenu) {
  Dialogs& dialogs = program.platform.dialogs;
  if (fromMenu) {
    dialogs.Message(
        "The AUTO SHOW feature allows you to automatically show all the files on the list and "
        "set the wait time between each file",
        "AUTO SHOW", MsgIcon::Information);
  }
  // Asks again after every rejected entry; only an empty answer or a valid one leaves the loop.
  for (;;) {
    // WaitTime is kept in milliseconds, so 5000 is offered in the box as 5.
    const std::string answer = dialogs.InputBox(
        "You can now set the wait time displaying your files\r\rWhat do you want your file "
        "display duration to be?\r\rRange can be from 1 to 65 seconds\r\rMake you selection in "
        "seconds",
        "SHOW TIMER", Plain(program.WaitTime / 1000));
    if (answer.empty()) {
      dialogs.Message("No changes have been made", "CANCEL", MsgIcon::Exclamation);
      return false;
    }
    const double seconds = Val(answer);
    switch (CheckWaitTime(seconds)) {
      case WaitTimeVerdict::Invalid:
        dialogs.Message("Entry invalid!!!!", "DURATION", MsgIcon::Exclamation);
        continue;
      case WaitTimeVerdict::TooLong:
        dialogs.Message("Duration cannot exceed 65 seconds!!!!", "DURATION", MsgIcon::Information);
        continue;
      case WaitTimeVerdict::TooShort:
        dialogs.Message("Duration cannot be less then 1 seconds!!!", "DURATION");
        continue;
      case WaitTimeVerdict::Valid:
        break;
    }
    // Seconds are stored as milliseconds: an entry of 2.5 becomes 2500.
    program.WaitTime = seconds * 1000;
    program.SettingsChanged = true;
    return true;
  }
}

bool SetViewMode(Program& program, int viewMode) {
  const MsgAnswer answer = program.platform.dialogs.Message(
      "When listing files or songs, you can choose what type of files you can view. This would "
      "be either *.txt, *.bmp, *.gif, *.jpg or both *.txt and graphics files\r\rDo you want to "
      "view " +
          std::string(ViewModeLabel(viewMode)) + "?",
      "VIEW OPTION", MsgIcon::None, MsgButtons::YesNo);
  // Declining leaves the view mode and SettingsChanged as they were.
  if (answer != MsgAnswer::Yes) return false;
  program.ViewMode = viewMode;
  program.SettingsChanged = true;
  program.screens.main->ApplyViewMode();
  program.screens.main->RefreshMainScreen();
  return true;
}

void SetShowHelp(Program& program, bool on) {
  Dialogs& dialogs = program.platform.dialogs;
  dialogs.Message(
      "When you become familiar with this program, you can disable screen information in "
      "various sections of the LUMORA program by selecting SHOW HELP. Selecting SHOW HELP "
      "toggles help on or off.",
      "SHOW HELP", MsgIcon::Information);
  // The explanation is shown whichever way help is switched; the main screen is refreshed before
  // ShowHelp changes, and the setup status after.
  program.screens.main->RefreshMainScreen();
  program.ShowHelp = on ? 1 : 0;
  program.screens.main->RefreshSetupStatus();
  program.SettingsChanged = true;
  if (on) {
    dialogs.Message("Show help is now enabled", "SHOW HELP ENABLED", MsgIcon::Information);
  } else {
    dialogs.Message("Show help is now disabled", "SHOW HELP DISABLED", MsgIcon::Information);
  }
}

void SaveSetupSettings(Program& program) {
  ForgetBackground(program.platform.surface, program.show.effects);
  bool written = WriteGeneralSettings(program.platform.drives, program.DataRoot, program);
  // The fonts write comes first in the expression, so it runs even when the General.ch write
  // failed; written stays true only if both succeeded.
  written = WriteFontSettings(program.platform.drives, program.DataRoot, program) && written;
  Dialogs& dialogs = program.platform.dialogs;
  if (!written) {
    // Never confirm what did not reach the files; the exit offers it again.
    dialogs.Message("Display settings could not be saved in " + UpperCase(program.DataRoot),
                    "SETUP", MsgIcon::Exclamation);
    program.SettingsChanged = true;
    return;
  }
  // The confirmation appears only when something changed since the last save; otherwise a
  // successful save is silent.
  if (program.SettingsChanged) {
    dialogs.Message("All changes have been saved", "SETUP", MsgIcon::Exclamation);
    program.SettingsChanged = false;
  }
}

}  // namespace lumora

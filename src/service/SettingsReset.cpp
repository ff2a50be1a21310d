#include "service/SettingsReset.h"

#include <string>
#include <vector>

#include "foundation/CategoryTable.h"
#include "foundation/SettingsFiles.h"
#include "platform/LineFile.h"
#include "show/Backgrounds.h"
#include "show/LineRender.h"

namespace lumora {

void ResetSettingsToDefaults(Program& program) {
  const Drives& drives = program.platform.drives;
  WriteDefaultGeneralSettings(program.platform.drives, program.DataRoot, program);
  WriteLineFile(drives, program.DataRoot + "\\" + kLineSpacingFile,
                std::vector<std::string>(kCategoryCount, "SINGLE"));
  WriteLineFile(drives, program.DataRoot + "\\" + kJustificationFile,
                std::vector<std::string>(kCategoryCount, "CENTER"));
  ReadLineSpacing(program.platform.drives, program.DataRoot, program);
  ReadJustification(program.platform.drives, program.DataRoot, program);

  DefaultTitles(program);
  program.screens.main->ApplyProgramColor();

  const ProgramData defaults;
  program.WaitTime = defaults.WaitTime;
  for (int i = 1; i <= kCategoryCount; ++i) {
    Category& c = program.category(i);
    const Category& d = defaults.category(i);
    c.fontName = d.fontName;
    c.fontSize = d.fontSize;
    c.bold = d.bold;
    c.italic = d.italic;
    c.underline = d.underline;
  }
  program.ShowHelp = defaults.ShowHelp;
  program.ReservedFontValue = defaults.ReservedFontValue;
  program.ViewMode = defaults.ViewMode;

  ForgetBackground(program.platform.surface, program.show.effects);
}

void RestoreDefaultSettings(Program& program) {
  ResetSettingsToDefaults(program);
  WriteFontSettings(program.platform.drives, program.DataRoot, program);
  ReadGeneralSettings(program.platform.drives, program.DataRoot, program);
  WriteGeneralSettings(program.platform.drives, program.DataRoot, program);
}

bool ReadStartupSettings(Program& program) {
  ReadJustification(program.platform.drives, program.DataRoot, program);
  bool general = ReadGeneralSettings(program.platform.drives, program.DataRoot, program);
  bool fonts = ReadFontSettings(program.platform.drives, program.DataRoot, program);
  if (general && fonts) return true;
  RestoreDefaultSettings(program);
  return false;
}

void ResetSysDefaults(Program& program) {
  Dialogs& dialogs = program.platform.dialogs;
  MsgAnswer answer = dialogs.Message(
      "If you make a lot of changes in setup you can always go back to the original system "
      "default settings\r\r"
      "Are you sure you want to change all settings to original system defaults?",
      "CHANGE ALL SETTINGS", MsgIcon::None, MsgButtons::YesNo);
  if (answer != MsgAnswer::Yes) {
    dialogs.Message("Display settings HAVE NOT been changed!", "NO CHANGE", MsgIcon::Information);
  } else {
    ResetSettingsToDefaults(program);
    ReadGeneralSettings(program.platform.drives, program.DataRoot, program);
    WriteGeneralSettings(program.platform.drives, program.DataRoot, program);
    program.screens.main->RefreshSetupStatus();
    ApplyServiceColors(program, program.platform.surface);
    program.CurrentCategory = 1;
    program.screens.main->SelectCategory(1);
    program.screens.main->ApplyProgramColor();
    dialogs.Message("Settings have been set to their original default system values",
                    "ORIGINAL SETTINGS", MsgIcon::Information);
    // fonts.ch still holds the old fonts; the exit question offers to write it.
    program.SettingsChanged = true;
  }
  program.screens.main->ApplyViewMode();
}

}  // namespace lumora

/*
 * Puts the settings files and the settings in memory back to their defaults, at three strengths.
 * ResetSettingsToDefaults is the common core, and RestoreDefaultSettings adds the writes that make
 * disk match memory. RestoreDefaultSettingsKeepingCopies wraps that with before and after
 * snapshots of the four files in kResetFiles, so that RestoreKeptSettings can later copy them
 * back. ReadStartupSettings and ResetSysDefaults are the start-up and menu callers. Every path
 * here works on files under program.DataRoot.
 */
#include "service/SettingsReset.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/CategoryTable.h"
#include "foundation/SettingsFiles.h"
#include "platform/LineFile.h"
#include "show/Backgrounds.h"
#include "show/LineRender.h"

namespace lumora {
namespace {

// The files that the reset to defaults writes over.
constexpr std::array<const char*, 4> kResetFiles = {kGeneralFile, kFontsFile, kLineSpacingFile,
                                                    kJustificationFile};
// The caption of every message that RestoreKeptSettings shows.
constexpr const char* kKeptTitle = "EARLIER SETTINGS";

std::string SettingsPath(const Program& program, const char* file) {
  return program.DataRoot + "\\" + file;
}

}  // namespace

void ResetSettingsToDefaults(Program& program) {
  const Drives& drives = program.platform.drives;
  WriteDefaultGeneralSettings(program.platform.drives, program.DataRoot, program);
  // One line per Category, so both files get thirteen identical lines; they are read straight back
  // so that the line spacing and justification in memory match the files.
  WriteLineFile(drives, program.DataRoot + "\\" + kLineSpacingFile,
                std::vector<std::string>(kCategoryCount, "SINGLE"));
  WriteLineFile(drives, program.DataRoot + "\\" + kJustificationFile,
                std::vector<std::string>(kCategoryCount, "CENTER"));
  ReadLineSpacing(program.platform.drives, program.DataRoot, program);
  ReadJustification(program.platform.drives, program.DataRoot, program);

  DefaultTitles(program);
  program.screens.main->ApplyProgramColor();

  // A default-constructed ProgramData supplies the default wait time, fonts and view options, so
  // these defaults live in one place; of each Category only the font fields are copied and every
  // other field is left as it is.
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
  // fonts.ch is written only here, after the reset has put the default fonts in memory. General.ch
  // is then read back so that the defaults its writer chose reach memory, and written again from
  // memory.
  WriteFontSettings(program.platform.drives, program.DataRoot, program);
  ReadGeneralSettings(program.platform.drives, program.DataRoot, program);
  WriteGeneralSettings(program.platform.drives, program.DataRoot, program);
}

std::vector<std::string> RestoreDefaultSettingsKeepingCopies(Program& program) {
  const Drives& drives = program.platform.drives;
  // Snapshot of each file's bytes before the reset; an empty optional marks a file that could not
  // be read, which counts as absent.
  std::array<std::optional<std::string>, kResetFiles.size()> before;
  for (std::size_t i = 0; i < kResetFiles.size(); ++i) {
    std::string bytes;
    if (drives.ReadFile(SettingsPath(program, kResetFiles[i]), bytes)) before[i] = std::move(bytes);
  }
  RestoreDefaultSettings(program);

  bool changed = false;
  // A file counts as changed when it was readable before and not after, or the reverse, or when
  // the two reads give different bytes. The loop stops at the first change, and one change is
  // enough: when only Justify.dt differs, every file that was read before is still copied below.
  for (std::size_t i = 0; i < kResetFiles.size() && !changed; ++i) {
    std::string after;
    const bool readable = drives.ReadFile(SettingsPath(program, kResetFiles[i]), after);
    changed = before[i].has_value() != readable || (readable && *before[i] != after);
  }
  std::vector<std::string> kept;
  // Nothing changed: the copies from an earlier failure stay as they are and the returned list is
  // empty.
  if (!changed) return kept;
  for (std::size_t i = 0; i < kResetFiles.size(); ++i) {
    const std::string copy = SettingsPath(program, kResetFiles[i]) + kKeptSettingsSuffix;
    if (!before[i]) {
      // A file that was not there has no earlier version to keep.
      drives.RemoveFile(copy);
      continue;
    }
    // Only copies that were written are returned, so the OPEN ERROR message never names a copy
    // that is not on disk.
    if (drives.WriteFileAtomic(copy, *before[i])) kept.push_back(copy);
  }
  return kept;
}

bool RestoreKeptSettings(Program& program) {
  Dialogs& dialogs = program.platform.dialogs;
  const Drives& drives = program.platform.drives;
  std::vector<const char*> files;
  std::string listing;
  for (const char* file : kResetFiles) {
    const std::string copy = SettingsPath(program, file) + kKeptSettingsSuffix;
    // Only files that have a kept copy take part; the listing shown to the operator names each
    // copy on its own line.
    if (!drives.IsFile(copy)) continue;
    files.push_back(file);
    listing += "\r" + copy;
  }
  if (files.empty()) {
    dialogs.Message("No settings have been kept from before a service that failed to load.",
                    kKeptTitle, MsgIcon::Information);
    return false;
  }
  if (dialogs.Message("Put back the settings that were in use before the last service that "
                      "failed to load?\r\rThey were kept in:" +
                          listing + "\r\rThe settings in use now will be replaced.",
                      kKeptTitle, MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;

  // Copies go back one at a time; a failing copy stops the loop, leaves the files before it
  // already replaced, and returns without reading anything.
  for (const char* file : files) {
    const std::string target = SettingsPath(program, file);
    std::string error;
    if (!drives.CopyFile(target + kKeptSettingsSuffix, target, &error)) {
      dialogs.Message(error + "\r\rwhen putting back " + target, kKeptTitle, MsgIcon::Exclamation);
      return false;
    }
  }
  ReadLineSpacing(drives, program.DataRoot, program);
  ReadJustification(drives, program.DataRoot, program);
  // When General.ch fails, fonts.ch is not read at all. Either failure puts the defaults back, and
  // the function still returns true because the copies were put back.
  if (!ReadGeneralSettings(drives, program.DataRoot, program) ||
      !ReadFontSettings(drives, program.DataRoot, program)) {
    // A kept copy that no longer reads: the defaults again, as at start-up.
    RestoreDefaultSettings(program);
    dialogs.Message("The kept settings could not be read. The default settings are in use.",
                    kKeptTitle, MsgIcon::Exclamation);
  } else {
    dialogs.Message("The earlier settings have been put back.", kKeptTitle, MsgIcon::Information);
  }
  // The main screen is refreshed in both cases, so it shows whichever settings are now in memory.
  MainScreenView& main = *program.screens.main;
  main.RefreshSetupStatus();
  ApplyServiceColors(program, program.platform.surface);
  main.ApplyProgramColor();
  main.ApplyViewMode();
  main.ApplyCategoryFont();
  main.RefreshMainScreen();
  return true;
}

bool ReadStartupSettings(Program& program) {
  ReadJustification(program.platform.drives, program.DataRoot, program);
  // Both reads run before the check, so fonts.ch is read even when General.ch failed; one failure
  // is enough for the full reset.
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
    // General.ch is read back and written again as in RestoreDefaultSettings, but fonts.ch is not
    // written, and the selected Category goes back to 1.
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

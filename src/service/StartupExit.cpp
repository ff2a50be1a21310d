// The two ways out of the program: ShutDown and FileExit.
#include <string>
#include <vector>

#include "foundation/SettingsFiles.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "service/Service.h"
#include "service/Startup.h"

namespace lumora {
namespace {

// In DataRoot: the live output prefix, to which "session.dat" is appended.
constexpr const char* kLivePathFile = "livepath.txt";

// Tells the readers of the live output that the program is gone. The prefix
// is the first line of livepath.txt; without one the file lands in the
// current directory, as the live output itself does. Live output never
// reports its errors.
void WriteSessionClosed(Program& program) {
  const Drives& drives = program.platform.drives;
  std::vector<std::string> lines;
  std::string prefix;
  if (ReadLineFile(drives, program.DataRoot + "\\" + kLivePathFile, lines) && !lines.empty())
    prefix = lines.front();
  WriteLineFile(drives, prefix + "session.dat", {"0000"});
}

// The settings files the exit writes; a failure is shown, so that nobody
// believes settings saved that were not.
void WriteSettingsFiles(Program& program, bool all) {
  bool ok = WriteGeneralSettings(program.platform.drives, program.DataRoot, program);
  ok = WriteFontSettings(program.platform.drives, program.DataRoot, program) && ok;
  if (all) {
    ok = WriteLineSpacing(program.platform.drives, program.DataRoot, program) && ok;
    ok = WriteJustification(program.platform.drives, program.DataRoot, program) && ok;
  }
  if (!ok) {
    program.platform.dialogs.Message(
        "Display settings could not be saved in " + UpperCase(program.DataRoot), "SETTINGS",
        MsgIcon::Exclamation);
  }
}

bool MustAskForService(const Program& program) {
  return ServiceHasItems(program) && program.ServiceModified;
}

}  // namespace

void ShutDown(Program& program) {
  Dialogs& dialogs = program.platform.dialogs;
  WriteSessionClosed(program);

  if (MustAskForService(program) &&
      dialogs.Message("Before you exit, do you want to save this service?", "EXIT", MsgIcon::None,
                      MsgButtons::YesNo, 2) == MsgAnswer::Yes) {
    program.ServiceDialogDir = ServiceDirectory(program);
    SaveService(program);
  }
  dialogs.SetBusyPointer(false);

  if (program.SettingsChanged) {
    MsgAnswer answer = dialogs.Message(
        "Display settings have been changed.\r\rDo you want to save these changes "
        "and make them your default settings?",
        "DISPLAY SETTINGS", MsgIcon::None, MsgButtons::YesNo);
    if (answer == MsgAnswer::Yes) {
      WriteSettingsFiles(program, true);
    } else {
      dialogs.Message("Changes have not been saved!!", "SETTINGS", MsgIcon::Exclamation);
    }
  }

  KeyState& keyState = program.platform.keyState;
  if (keyState.NumLock()) keyState.SetNumLock(false);
  program.platform.drives.RemoveFile(program.DataRoot + "\\" + kEditorScratchFile);
}

bool FileExit(Program& program) {
  if (MustAskForService(program) &&
      program.platform.dialogs.Message(
          "All songs on the screen will be lost!! Are you sure you want to abort?", "EXIT",
          MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  WriteSettingsFiles(program, false);
  return true;
}

}  // namespace lumora

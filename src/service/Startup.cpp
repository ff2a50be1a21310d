#include "service/Startup.h"

#include <exception>
#include <string_view>
#include <vector>

#include "foundation/DataRoot.h"
#include "foundation/SettingsFiles.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"
#include "service/Service.h"
#include "service/ServiceLoad.h"
#include "service/SettingsReset.h"

namespace lumora {
namespace {

// The one failure of the screen set-up that the program can see coming: the
// background pictures of the screen class are missing. Worded as the
// platform words a missing directory.
constexpr const char* kPathNotFound = "Path not found";

void EndWithSetupMessage(Program& program, const std::string& error) {
  program.platform.dialogs.SetBusyPointer(false);
  program.platform.dialogs.Message(error + " setting up screens\r\rRe-run the setup program", "LUM",
                                   MsgIcon::Information);
}

// The screen set-up, from the background directory to the editor windows.
// Whatever fails in it ends the program with the advice to run the setup
// program again. The selection screen's background list reads BackgroundDir
// when it is built, so checking the directory here is enough. False when a
// part failed; the message was shown.
bool SetUpScreens(Program& program, StartupScreens& screens) {
  Dialogs& dialogs = program.platform.dialogs;
  try {
    program.BackgroundDir = BackgroundDirFor(program.DataRoot, program.ScreenClass);
    if (!program.platform.drives.IsDirectory(program.BackgroundDir)) {
      EndWithSetupMessage(program, kPathNotFound);
      return false;
    }
    screens.LayOutScreens();
    screens.LayOutMainScreen();
    screens.HideSetupControls();
    screens.BeginTitleScreen();
    screens.StartClock(kClockMs);
    ReadLineSpacing(program.platform.drives, program.DataRoot, program);
    ReadJustification(program.platform.drives, program.DataRoot, program);
    dialogs.SetBusyPointer(false);
    program.ServiceDialog.FileName = StartupServicePath(program);
    ReadEditorWindowSettings(program.platform.drives, program.DataRoot, program);
    program.screens.editor->ApplyWindowSettings();
  } catch (const std::exception& e) {
    EndWithSetupMessage(program, e.what());
    return false;
  }
  return true;
}

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

const std::string& MultiSelectNote() {
  static const std::string note =
      "\r\rNOTE: To select multiple files, use the left mouse button and select a file, then use "
      "the Shift/Ctrl keys, Up and Down arrow keys and mouse button to select multiple files or "
      "you can select any single file by holding the left mouse button and dragging it into the "
      "list box";
  return note;
}

bool DetermineScreenClass(Program& program) {
  const int width = program.platform.screen.Width();
  if (width != 640 && width != 800 && width != 1024) {
    program.platform.dialogs.SetBusyPointer(false);
    program.platform.dialogs.Message(
        "You must be running windows 95 at 640x480, 800x600 or 1024x768", "DISPLAY ERROR",
        MsgIcon::Critical);
    return false;
  }
  program.ScreenClass = width;
  return true;
}

std::string BackgroundDirFor(const std::string& dataRoot, int screenClass) {
  return dataRoot + "\\backgrnd\\res" + std::to_string(screenClass);
}

std::string StartupServicePath(const Program& program) {
  return ServiceDirectory(program) + "\\" + DefaultServiceName(program) + ".srv";
}

void RemoveStaleTemporaries(const Program& program) {
  const Drives& drives = program.platform.drives;
  const std::string_view pointerFile = kChurchDriveFile;
  std::vector<std::string> directories = {
      std::string(pointerFile.substr(0, pointerFile.rfind('\\') + 1)), program.DataRoot,
      ServiceDirectory(program), program.BackgroundDir};
  for (int i = 1; i <= kCategoryCount; ++i)
    directories.push_back(program.DataRoot + "\\" + program.category(i).directory);
  for (const std::string& directory : directories) drives.RemoveStaleTemporaries(directory);
}

bool RunStartup(Program& program, StartupScreens& screens) {
  Dialogs& dialogs = program.platform.dialogs;

  screens.SetShowScreensBlack();
  // Nothing is read or written before the screen is known to fit.
  if (!DetermineScreenClass(program)) return false;
  screens.PlaceShowScreenViews();
  screens.ShowTitleScreen();
  screens.StopStartTimers();
  dialogs.SetPointerVisible(true);
  dialogs.SetBusyPointer(true);

  if (!screens.ArialInstalled()) {
    dialogs.SetBusyPointer(false);
    dialogs.Message(
        "Arial font is not installed. Select CONTROL PANEL, FONTS and install the arial font. ",
        "FONT ERROR", MsgIcon::Exclamation);
    return false;
  }
  program.ServiceModified = false;

  if (!FindDataRoot(program.platform.drives, program.platform.dialogs, program.DataRoot))
    return false;
  if (CreateCategoryDirectories(program.platform.drives, program.DataRoot)) {
    dialogs.Message(
        "Directories and setup files need to created or updated.\r\rThe program will now update "
        "and create startup directories.",
        "FIRST TIME SETUP", MsgIcon::Exclamation);
  }
  ReadStartupSettings(program);

  screens.StartClock(kClockFirstMs);
  // The twelve page-flip pictures are not loaded here: they are loaded when
  // a show first holds a flip, which keeps start-up quick and small.
  program.screens.main->ApplyViewMode();
  screens.SetCaption(program.Title);
  if (!SetUpScreens(program, screens)) return false;

  RemoveStaleTemporaries(program);
  screens.WriteAutoShowCaption();
  const std::string todays = StartupServicePath(program);
  bool loaded = false;
  if (program.platform.drives.IsFile(todays)) {
    loaded = LoadServiceFile(program, todays);
    screens.ShowTitleButton();
  }
  if (!loaded) screens.HideStartupPanel();

  screens.ShowTitleButton();
  program.platform.keyState.SetNumLock(true);
  screens.StartTitleTimer();
  return true;
}

std::optional<std::string> ReadAutoShowLine(const Program& program) {
  std::vector<std::string> lines;
  if (!ReadLineFile(program.platform.drives, program.DataRoot + "\\" + kAutoShowFile, lines) ||
      lines.empty())
    return std::nullopt;
  return lines.front();
}

int AutoShowCategory(const std::string& firstLine) {
  if (firstLine.size() <= 8) return 0;
  const std::string code = Trimmed(std::string_view(firstLine).substr(8));
  for (int n = 1; n <= kCategoryCount; ++n) {
    if (code == std::to_string(n)) return n <= 6 ? n + 7 : n - 6;
  }
  return 0;
}

}  // namespace lumora

#include "service/ServiceLoad.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"
#include "service/Notes.h"
#include "service/Service.h"
#include "service/ServiceFile.h"
#include "service/SettingsReset.h"
#include "show/LineRender.h"
#include "show/SlideFileCheck.h"

namespace lumora {
namespace {

// What the load was reading when it failed, as the OPEN ERROR message names it.
constexpr const char* kSettingsBeingRead = " setting the fonts and button attributes";

bool ReadServiceLines(Program& program, std::string_view path, std::vector<std::string>& lines,
                      std::string& error) {
  std::string bytes;
  if (!program.platform.drives.ReadFile(path, bytes, &error)) return false;
  lines = SplitLines(bytes);
  return CheckServiceLines(lines, error);
}

// The pre-check on lines already read; shows its own message.
bool PrecheckService(Program& program, std::string_view path, std::vector<std::string>& lines) {
  program.platform.drives.RemoveFile(ServiceDirectory(program) + "\\old.SRV");
  std::string error;
  if (!ReadServiceLines(program, path, lines, error)) {
    program.platform.dialogs.Message(
        error + "\rwhen reading \rFile: " + UpperCase(path) +
            "\r\rSome of the files or directories that were created with this service, have been "
            "either deleted or renamed. \r\rDelete this service and re-created it.\r\rFrom the "
            "main menu, select FILE, DELETE SERVICE.",
        "OPEN SERVICE ERROR", MsgIcon::Exclamation);
    return false;
  }
  for (int i = 1; i <= kCategoryCount; ++i) program.category(i).items.clear();
  program.screens.main->ResetShowButtons();
  return true;
}

// The end of every load that got past its checks, and of one without a file.
void FinishLoad(Program& program) {
  program.platform.dialogs.SetBusyPointer(false);
  StopNotesBlinking(program);
  program.screens.main->ResetAutoShowButtons();
  LoadNotes(program);
}

// What an OPEN ERROR is about: a file the service names that cannot be used,
// or the service file itself (a count it cannot hold, a settings block that
// does not read).
enum class OpenFault { ItemFile, ServiceFile };

// The end of a load that failed after its pre-check: the operator is told what
// failed, and the program goes back to an empty Service with the default
// settings, also on disk. The settings files are copied first, and a damaged
// service file is copied before anything can write over it; the message names
// the copies. The repair advice (a file of a few spaces under the missing
// file's name) is given only for an item file: under the service file's own
// name it would destroy the service.
void OpenError(Program& program, OpenFault fault, const std::string& error,
               const std::string& beingRead) {
  const std::string service = program.CurrentServicePath;
  const Drives& drives = program.platform.drives;
  std::string text = "Error --> " + error + "\rwhen reading --> " + UpperCase(beingRead) +
                     "\rwhile accessing service file --> " + service;
  if (fault == OpenFault::ServiceFile) {
    const std::string copy = service + ".damaged";
    std::string copyError;
    text += "\r\rThe service file is damaged and cannot be loaded.";
    if (drives.CopyFile(service, copy, &copyError))
      text += "\rA copy of it was kept as\r" + copy;
    else
      text += "\rA copy of it could not be kept: " + copyError;
  } else if (error != kOverflowError) {
    text +=
        "\r\rSomeone probably deleted this file after the service was created\rTo load this "
        "service, from the main menu, select:\rFILE\rCREATE TEXT FILES.\r\rThen in the edit text "
        "window,  enter a few spaces and save it as\r" +
        beingRead + "\r\r and then re-load this service by selecting\rFILE\rSERVICE\rOPEN\r" +
        service +
        "\r\rAfter you load the service, you can remove this file from the service and re-save "
        "this service";
  }
  const std::vector<std::string> kept = RestoreDefaultSettingsKeepingCopies(program);
  if (!kept.empty()) {
    text += "\r\rThe default settings are now in use. The settings from before were kept in:";
    for (const std::string& path : kept) text += "\r" + path;
    text += "\rTo put them back, select DEFAULT, SETTINGS BEFORE LAST OPEN ERROR.";
  }
  program.platform.dialogs.Message(text, "OPEN ERROR", MsgIcon::Exclamation);
  program.screens.main->ShowServiceName(std::string());
  ClearService(program);
  program.CurrentServicePath = service;
  program.ServiceDialogDir = ServiceDirectory(program);
  program.platform.dialogs.SetBusyPointer(false);
}

// A bare name in the file stands for a file in the Category's directory
// (foreground) or in the background directory.
std::string CompleteForeground(const Program& program, int category, const std::string& name) {
  if (name.find('\\') != std::string::npos) return name;
  return program.DataRoot + "\\" + program.category(category).directory + "\\" + name;
}

std::string CompleteBackground(const Program& program, const std::string& name) {
  if (IsNoBackground(name) || name.find('\\') != std::string::npos) return name;
  return program.BackgroundDir + "\\" + name;
}

// Every line of a slide file must allow its font block to be set; the first
// that does not ends the load with the READ ERROR.
bool SlideFontsUsable(Program& program, const std::string& path) {
  SlideFileCheck check = CheckSlideFile(program, path);
  // The 3D colours carry from line to line as a show carries them.
  for (const std::string& line : check.Lines) {
    if (!LineFontUsable(program, program.lineCheckText, line)) return false;
  }
  return true;
}

// Why a settings block did not read: it ended early, a number is too large
// for any field of its kind, or a value does not fit its field.
std::string SettingsErrorText(const std::vector<std::string>& lines, size_t start,
                              const SettingsReader& in) {
  const size_t failed = in.position();
  if (failed == 0 ||
      (failed == lines.size() && lines.size() - start < static_cast<size_t>(kServiceSettingsLines)))
    return kPastEndError;
  double value = Val(lines[failed - 1]);
  return std::fabs(value) > 32767 ? kOverflowError : kTypeMismatchError;
}

void ReadError(Program& program, const std::string& path) {
  program.platform.dialogs.Message(
      "Cannot read one of the lines that have control codes for fonts and colors in file:\r\r" +
          LowerCase(path) +
          "\r\rEdit this file and remove all control codes, re-save and load service "
          "again\r\rNote: Left and right brackets <> must also be removed.",
      "READ ERROR", MsgIcon::Information);
  // The lists show what was read before the file that failed.
  program.screens.main->RefreshMainScreen();
  program.platform.dialogs.SetBusyPointer(false);
}

}  // namespace

bool CheckServiceFile(Program& program, std::string_view path) {
  std::vector<std::string> lines;
  return PrecheckService(program, path, lines);
}

bool LoadServiceFile(Program& program, const std::string& path) {
  Dialogs& dialogs = program.platform.dialogs;
  const Drives& drives = program.platform.drives;
  dialogs.SetBusyPointer(true);
  if (path.find_first_not_of(' ') == std::string::npos) {
    FinishLoad(program);
    return false;
  }

  program.CurrentServicePath = path;
  std::vector<std::string> lines;
  if (!PrecheckService(program, path, lines)) {
    dialogs.SetBusyPointer(false);
    return false;
  }
  size_t slash = path.rfind('\\');
  program.ServiceName = slash == std::string::npos ? path : path.substr(slash + 1);
  program.ServiceDialogDir = slash == std::string::npos ? std::string() : path.substr(0, slash);
  program.SaveName.clear();
  program.screens.main->ShowServiceName(std::string());

  // All counts are checked before any item is read: a list holds at most 100.
  std::array<int, kCategoryCount + 1> counts{};
  for (int i = 1; i <= kCategoryCount; ++i) {
    std::string error;
    int& count = counts[static_cast<size_t>(i)];
    if (!ReadServiceCount(lines[static_cast<size_t>(2 * i - 1)], count, error)) {
      OpenError(program, OpenFault::ServiceFile, error, path);
      return false;
    }
    if (count < 0 || count > kMaxServiceItems) {
      OpenError(program, OpenFault::ServiceFile, kSubscriptError, path);
      return false;
    }
  }

  SettingsReader in(lines, kServiceHeaderLines);
  for (int i = 1; i <= kCategoryCount; ++i) {
    std::vector<ServiceItem>& list = program.category(i).items;
    for (int k = 0; k < counts[static_cast<size_t>(i)]; ++k) {
      std::string foreground, background, error;
      // The pre-check made sure that the lines are there.
      if (!in.Text(foreground) || !in.Text(background)) {
        OpenError(program, OpenFault::ServiceFile, kPastEndError, path);
        return false;
      }
      foreground = CompleteForeground(program, i, foreground);
      background = CompleteBackground(program, background);
      if (!drives.CanRead(foreground, &error)) {
        OpenError(program, OpenFault::ItemFile, error, foreground);
        return false;
      }
      if (!IsNoBackground(background) && !drives.CanRead(background, &error)) {
        OpenError(program, OpenFault::ItemFile, error, background);
        return false;
      }
      if (NamesNoWebPageOrPicture(foreground) && !SlideFontsUsable(program, foreground)) {
        ReadError(program, foreground);
        return false;
      }
      list.push_back({LowerCase(foreground), IsNoBackground(background) ? std::string(kNoBackground)
                                                                        : LowerCase(background)});
    }
  }

  const size_t settingsStart = in.position();
  if (!ReadServiceSettings(in, program)) {
    OpenError(program, OpenFault::ServiceFile, SettingsErrorText(lines, settingsStart, in),
              kSettingsBeingRead);
    return false;
  }
  ApplyServiceColors(program, program.platform.surface);
  program.screens.main->ApplyViewMode();
  program.screens.main->ApplyCategoryFont();
  program.screens.main->ApplyProgramColor();

  // A Category that holds items is shown, whatever the settings say.
  for (int i = 1; i <= kCategoryCount; ++i) {
    if (program.category(i).items.empty()) continue;
    program.category(i).visible = 1;
    program.screens.main->ShowCategoryButtons(i);
  }
  program.screens.main->RefreshMainScreen();
  program.screens.main->ShowServiceName(program.ServiceName);
  FinishLoad(program);
  return true;
}

}  // namespace lumora

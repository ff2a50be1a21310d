#include "foundation/DataRoot.h"

#include <string>
#include <vector>

#include "platform/Codepage.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/LineFile.h"

namespace lumora {
namespace {

bool ReadFirstLine(const Drives& drives, const char* path, std::string& line) {
  std::vector<std::string> lines;
  if (!ReadLineFile(drives, path, lines) || lines.empty()) return false;
  line = lines.front();
  return true;
}

bool HasLetterOrDigit(const std::string& text) {
  for (char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

bool SetupError(Dialogs& dialogs) {
  dialogs.SetBusyPointer(false);
  dialogs.Message("Church path not set!!! Please run LMSETUP.EXE ", "SETUP ERROR",
                  MsgIcon::Critical);
  return false;
}

// The drive file names a drive the drive map lacks: running the setup program
// again would not help, the map needs the drive.
bool MissingDriveError(const Drives& drives, Dialogs& dialogs, const std::string& drive) {
  std::string mapped;
  for (char letter : drives.MappedDrives()) {
    if (!mapped.empty()) mapped += ", ";
    mapped += std::string(1, letter) + ": = " + drives.HostRoot(letter)->string();
  }
  const std::string name = LowerCase(drive);
  dialogs.SetBusyPointer(false);
  dialogs.Message("Drive " + UpperCase(drive) + " named in " + kChurchDriveFile +
                      " is not in the drive map.\r\rDrives in the map: " +
                      (mapped.empty() ? std::string("none") : mapped) + "\r\rAdd a line \"" + name +
                      " /directory\" to " + Drives::DefaultMapFile().string() +
                      " or start the program with --drive " + name + "=/directory",
                  "SETUP ERROR", MsgIcon::Critical);
  return false;
}

}  // namespace

bool FindDataRoot(Drives& drives, Dialogs& dialogs, std::string& dataRoot) {
  std::string churchPath;
  if (!ReadFirstLine(drives, kChurchPathFile, churchPath)) return SetupError(dialogs);

  // A missing or unreadable drive file is written with "c:\" and read once
  // more; when even that fails the data root cannot be found.
  std::string driveText;
  if (!ReadFirstLine(drives, kChurchDriveFile, driveText)) {
    if (!WriteLineFile(drives, kChurchDriveFile, {"c:\\"}) ||
        !ReadFirstLine(drives, kChurchDriveFile, driveText))
      return SetupError(dialogs);
  }
  driveText = UpperCase(driveText);

  if (!HasLetterOrDigit(churchPath)) return SetupError(dialogs);
  churchPath = UpperCase(churchPath);
  // Drop a leading drive ("C:") and the backslash after it.
  if (churchPath.size() >= 2 && churchPath[1] == ':') {
    churchPath.erase(0, 2);
    if (!churchPath.empty() && churchPath[0] == '\\') churchPath.erase(0, 1);
  }

  if (!drives.ChangeDrive(driveText.substr(0, 2)))
    return MissingDriveError(drives, dialogs, driveText.substr(0, 2));
  // The resolver's full form folds doubled or trailing backslashes, so the
  // data root is a clean prefix for every path built on it.
  std::string root = LowerCase(drives.FullPath(driveText + churchPath));
  if (root.empty()) return SetupError(dialogs);
  if (!drives.ChangeDirectory(root)) {
    drives.CreateDirectory(root);
    if (!drives.ChangeDirectory(root)) return SetupError(dialogs);
  }
  dataRoot = root;
  return true;
}

bool CreateCategoryDirectories(Drives& drives, const std::string& dataRoot) {
  static const char* const kNames[] = {"songs",    "missions", "prayer",  "Special",  "greeting",
                                       "announce", "verse",    "outline", "illustra", "Service"};
  bool created = false;
  for (const char* name : kNames) {
    std::string path = dataRoot + "\\" + name;
    if (!drives.Exists(path) && drives.CreateDirectory(path)) created = true;
  }
  return created;
}

}  // namespace lumora

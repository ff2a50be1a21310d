#include "setup/SetupRun.h"

#include <filesystem>
#include <ostream>
#include <string_view>
#include <system_error>

#include "platform/Codepage.h"
#include "platform/CommandLine.h"
#include "platform/LineFile.h"
#include "setup/DemoContent.h"
#include "setup/DemoService.h"
#include "setup/DemoWriter.h"

namespace lumora {
namespace {

constexpr const char* kUsage =
    "usage: lumora-setup [--drive c:=/dir]... [--if-missing] [--data-root c:\\church]\n";
constexpr std::string_view kPathFile = "c:\\churpath.sy";
constexpr std::string_view kDriveFile = "c:\\churdriv.sy";
constexpr std::string_view kDefaultDataRoot = "c:\\church";
// Written first into the directory where a new data root is assembled, so a
// later run knows that a directory of that name left by a failed run is its
// own and may be removed.
constexpr std::string_view kStagingMark = "lumora-setup.partial";

// The directories of a new data root, in the order they are made.
constexpr std::string_view kDirectories[] = {"songs",
                                             "missions",
                                             "prayer",
                                             "Special",
                                             "greeting",
                                             "announce",
                                             "verse",
                                             "outline",
                                             "Illustra",
                                             "Service",
                                             "Htm",
                                             "backgrnd\\res640",
                                             "backgrnd\\res800",
                                             "backgrnd\\res1024"};

struct Options {
  bool ifMissing = false;
  bool help = false;
  std::string dataRoot;  // as given, "" for the default
  std::string error;
};

Options ParseOptions(const std::vector<std::string>& args, Drives& drives) {
  Options o;
  CommandLine cl = ParseCommandLine(args);
  if (!cl.error.empty()) {
    o.error = cl.error;
    return o;
  }
  for (const std::string& d : cl.driveOptions) {
    if (!drives.ApplyOption(d)) {
      o.error =
          "--drive wants a drive letter, \"=\" and a directory such as c:=/home/church, not \"" +
          d + "\"";
      return o;
    }
  }
  for (size_t i = 0; i < cl.other.size(); ++i) {
    const std::string& a = cl.other[i];
    if (a == "--if-missing") {
      o.ifMissing = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-root" && i + 1 < cl.other.size()) {
      o.dataRoot = cl.other[++i];
    } else if (a.rfind("--data-root=", 0) == 0) {
      o.dataRoot = a.substr(12);
    } else if (a == "--data-root") {
      o.error = "--data-root needs a value";
      return o;
    } else {
      o.error = "unknown option \"" + a + "\"";
      return o;
    }
  }
  return o;
}

bool HasLetterOrDigit(std::string_view text) {
  for (char c : text)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

// A data root is a full path below a mapped drive's root: "c:\church".
std::string CheckDataRoot(const Drives& drives, std::string_view text, std::string& error) {
  std::string full = drives.FullPath(text);
  if (text.size() < 4 || text[1] != ':' || (text[2] != '\\' && text[2] != '/') ||
      full.size() <= 3 || !HasLetterOrDigit(full.substr(3))) {
    error = "--data-root wants a full path below a drive's root, such as c:\\church, not \"" +
            std::string(text) + "\"";
    return {};
  }
  if (!drives.HostRoot(full[0])) {
    error = "drive " + full.substr(0, 2) + " of the data root is not mapped (use --drive)";
    return {};
  }
  return LowerCase(full);
}

// The data root that existing pointer files name, derived as the program
// does it: "" when they name none, and `error` set when they name one on a
// drive that is not mapped.
std::string DataRootFromPointers(const Drives& drives, std::string& error) {
  std::vector<std::string> pathLines, driveLines;
  if (!ReadLineFile(drives, kPathFile, pathLines) || pathLines.empty() ||
      !HasLetterOrDigit(pathLines[0]))
    return {};
  std::string church = UpperCase(pathLines[0]);
  if (church.size() >= 3 && church[1] == ':') church = church.substr(3);
  std::string driveText = "C:\\";
  if (ReadLineFile(drives, kDriveFile, driveLines) && !driveLines.empty())
    driveText = UpperCase(driveLines[0]);
  std::string full = LowerCase(drives.FullPath(driveText + church));
  if (full.size() <= 3) return {};
  if (!drives.HostRoot(full[0])) {
    error = std::string(kPathFile) + " names the data root " + full + ", but drive " +
            full.substr(0, 2) + " is not mapped (use --drive, or --data-root for another one)";
    return {};
  }
  return full;
}

// Removes a directory tree through the drive map.
bool RemoveTree(const Drives& drives, const std::string& dir) {
  std::vector<DirEntry> entries;
  if (!drives.ListDirectory(dir, entries)) return false;
  for (const DirEntry& e : entries) {
    std::string path = dir + "\\" + e.name;
    if (!(e.isDirectory ? RemoveTree(drives, path) : drives.RemoveFile(path))) return false;
  }
  return drives.RemoveDirectory(dir);
}

std::string HostText(const Drives& drives, const std::string& path) {
  auto host = drives.Resolve(path);
  return host ? host->string() : std::string("?");
}

// Builds the demo beside its final place and renames it into place, so a
// failure never leaves half a data root behind.
bool CreateDemoDataRoot(const Drives& drives, const std::string& dataRoot, std::time_t now,
                        std::ostream& out, std::ostream& err) {
  const std::string staging = dataRoot + ".partial";
  const std::string mark = staging + "\\" + std::string(kStagingMark);
  std::string error;
  if (drives.Exists(staging)) {
    if (!drives.IsFile(mark) || !RemoveTree(drives, staging)) {
      err << "lumora-setup: " << staging << " (" << HostText(drives, staging)
          << ") is in the way; remove it and run the setup again\n";
      return false;
    }
  }
  if (!MakeDirectories(drives, staging, &error) || !drives.WriteFileAtomic(mark, "", &error)) {
    err << "lumora-setup: " << error << " when creating " << staging << "\n";
    return false;
  }

  DemoWriter writer(drives, staging, dataRoot);
  for (std::string_view dir : kDirectories) writer.MakeDirectory(dir);
  WriteBackgrounds(writer);
  WriteFlipPictures(writer);
  WriteDemoMedia(writer);
  const int slides = WriteDemoSongs(writer) + WriteDemoTexts(writer);
  const int help = WriteHelpDocuments(writer);
  const std::string service = WriteDemoService(writer, DemoServiceItems(), now);

  if (writer.Ok() && !drives.RemoveFile(mark, &error))
    writer.Fail(error + " when removing " + mark);
  if (writer.Ok() && !drives.Rename(staging, dataRoot, &error))
    writer.Fail(error + " when renaming " + staging + " to " + dataRoot);
  if (!writer.Ok()) {
    err << "lumora-setup: " << writer.Error() << "\n";
    RemoveTree(drives, staging);
    return false;
  }

  out << "lumora-setup: created the demo data root " << dataRoot << " ("
      << HostText(drives, dataRoot) << ")\n";
  out << "  directories:";
  for (std::string_view dir : kDirectories) out << ' ' << dir;
  out << "\n  " << kBackgroundNames.size()
      << " background pictures for each screen size (640, 800 and 1024)\n"
      << "  36 page-flip pictures (640h1.bmp ... 1024h12.bmp)\n"
      << "  " << slides << " slide files, a web page, a sound, a movie and a picture\n"
      << "  " << help << " help documents\n"
      << "  the service " << LowerCase(writer.FinalPath(service)) << "\n"
      << "  " << writer.FilesWritten() << " files in all\n";
  return true;
}

// Writes a pointer file, unless it exists and the pointer files already lead
// to the data root (then it is left as the user wrote it).
bool WritePointer(const Drives& drives, std::string_view path, const std::string& value, bool agree,
                  std::ostream& out, std::ostream& err) {
  std::string error;
  if (agree && drives.IsFile(path)) {
    out << "lumora-setup: " << path << " already names " << value << "\n";
    return true;
  }
  if (!WriteLineFile(drives, path, {value}, &error)) {
    err << "lumora-setup: " << error << " when writing " << path << "\n";
    return false;
  }
  out << "lumora-setup: wrote " << path << " (" << value << ")\n";
  return true;
}

}  // namespace

int RunSetup(const std::vector<std::string>& args, Drives& drives, std::ostream& out,
             std::ostream& err, std::time_t now) {
  Options options = ParseOptions(args, drives);
  if (!options.error.empty()) {
    err << "lumora-setup: " << options.error << "\n" << kUsage;
    return kSetupUsage;
  }
  if (options.help) {
    out << kUsage;
    return kSetupOk;
  }
  auto cRoot = drives.HostRoot('c');
  if (!cRoot) {
    err << "lumora-setup: drive c: is not mapped (use --drive c:=/dir)\n";
    return kSetupFailed;
  }
  // This is how the start script calls the installer on every start.
  if (options.ifMissing && drives.Exists(kPathFile)) return kSetupOk;

  std::string dataRoot, error;
  if (!options.dataRoot.empty()) {
    dataRoot = CheckDataRoot(drives, options.dataRoot, error);
    if (dataRoot.empty()) {
      err << "lumora-setup: " << error << "\n" << kUsage;
      return kSetupUsage;
    }
  }
  // Without --data-root, the one the pointer files name (a second run must
  // not point the program somewhere else); c:\church when they name none.
  const std::string named = DataRootFromPointers(drives, error);
  if (dataRoot.empty() && !error.empty()) {
    err << "lumora-setup: " << error << "\n";
    return kSetupFailed;
  }
  if (dataRoot.empty()) dataRoot = named.empty() ? std::string(kDefaultDataRoot) : named;

  // The one host path built by hand: the directory drive c: stands for.
  std::error_code ec;
  std::filesystem::create_directories(*cRoot, ec);
  if (ec || !drives.IsDirectory("c:\\")) {
    err << "lumora-setup: cannot create " << cRoot->string() << " for drive c: ("
        << (ec ? ec.message() : std::string("not a directory")) << ")\n";
    return kSetupFailed;
  }

  if (drives.Exists(dataRoot)) {
    if (!drives.IsDirectory(dataRoot)) {
      err << "lumora-setup: " << dataRoot << " (" << HostText(drives, dataRoot)
          << ") is a file, not a directory\n";
      return kSetupFailed;
    }
    out << "lumora-setup: the data root " << dataRoot << " (" << HostText(drives, dataRoot)
        << ") exists; its files are left as they are\n";
  } else if (!CreateDemoDataRoot(drives, dataRoot, now, out, err)) {
    return kSetupFailed;
  }

  // The pointer files come last: until they exist, the start script runs the
  // installer again, so a failed installation is retried.
  const bool agree = named == dataRoot;
  bool ok = WritePointer(drives, kPathFile, dataRoot, agree, out, err) &&
            WritePointer(drives, kDriveFile, dataRoot.substr(0, 3), agree, out, err);
  return ok ? kSetupOk : kSetupFailed;
}

}  // namespace lumora

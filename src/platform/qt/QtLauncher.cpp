#include "platform/qt/QtLauncher.h"

#include <filesystem>
#include <utility>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/Codepage.h"
#include "platform/qt/QtText.h"

namespace lumora {

namespace {

// xdg-open opens exactly one file or folder with the desktop's choice of
// program; with nothing to open it cannot stand in for anything.
constexpr const char* kOpener = "xdg-open";

// decodeName turns the path's local 8-bit bytes into a QString.
QString HostString(const std::filesystem::path& host) {
  return QFile::decodeName(QByteArray::fromStdString(host.string()));
}

// Only spaces are trimmed, then one pair of enclosing quotes is removed: '  "a b"  ' becomes 'a
// b'. Blanks inside the quotes stay, and an all-blank text gives "".
std::string Unquoted(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  std::string trimmed = text.substr(first, last - first + 1);
  if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"')
    trimmed = trimmed.substr(1, trimmed.size() - 2);
  return trimmed;
}

// A letter and a colon are enough, so "c:" and "c:x" both count.
bool HasDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z'));
}

// Takes the text after the last backslash, slash or colon: "c:notepad.exe" gives "notepad.exe".
std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

QtLauncher::QtLauncher(Drives& drives, std::vector<Helper> helpers, ProgramFinder finder)
    : drives_(drives), helpers_(std::move(helpers)), finder_(std::move(finder)) {}

// The word processors fall back to the text editors, and every list ends with xdg-open as the last
// resort.
std::vector<QtLauncher::Helper> QtLauncher::DefaultHelpers() {
  const std::vector<std::string> textEditors = {"mousepad", "gedit",      "gnome-text-editor",
                                                "kate",     "kwrite",     "xed",
                                                "pluma",    "featherpad", kOpener};
  std::vector<std::string> wordProcessors = {"lowriter", "abiword"};
  wordProcessors.insert(wordProcessors.end(), textEditors.begin(), textEditors.end());
  const std::vector<std::string> fileManagers = {"nautilus", "thunar", "pcmanfm", "pcmanfm-qt",
                                                 "dolphin",  "nemo",   "caja",    kOpener};
  const std::vector<std::string> paintPrograms = {"gimp", "kolourpaint", "pinta", kOpener};
  return {
      {"notepad.exe", textEditors, false},  {"wordpad.exe", wordProcessors, false},
      {"write.exe", wordProcessors, false}, {"winfile.exe", fileManagers, true},
      {"explorer.exe", fileManagers, true}, {"mspaint.exe", paintPrograms, false},
      {"pbrush.exe", paintPrograms, false},
  };
}

QString QtLauncher::FindOnPath(const QString& name) { return QStandardPaths::findExecutable(name); }

// Matches on the file name alone, so "c:\windows\notepad.exe" finds the notepad helper too.
const QtLauncher::Helper* QtLauncher::HelperFor(const std::string& program) const {
  const std::string name = FileNameOf(program);
  for (const Helper& helper : helpers_) {
    if (EqualsNoCase(name, helper.windowsName)) return &helper;
  }
  return nullptr;
}

bool QtLauncher::HasStandIn(const std::string& program) const {
  const Helper* helper = HelperFor(Unquoted(program));
  if (!helper || !finder_) return false;
  for (const std::string& candidate : helper->candidates) {
    if (!finder_(ToQ(candidate)).isEmpty()) return true;
  }
  return false;
}

// A Windows path whose file or whose directory exists becomes its host path;
// any other text is handed over as it is.
QString QtLauncher::HostArgument(const std::string& argument) const {
  // The folder is the text before the last backslash, except that a backslash at index 2 keeps the
  // root: "C:\DOCS\NEW.TXT" gives "C:\DOCS" and "C:\A.TXT" gives "C:\". This lets a file that does
  // not exist yet pass as a host path when its folder exists.
  if (HasDrive(argument)) {
    const std::string full = drives_.FullPath(argument);
    if (!full.empty()) {
      const size_t slash = full.find_last_of('\\');
      const std::string folder = full.substr(0, slash == 2 ? 3 : slash);
      if (drives_.Exists(full) || drives_.IsDirectory(folder)) {
        if (auto host = drives_.Resolve(full)) return HostString(*host);
      }
    }
  }
  return ToQ(argument);
}

bool QtLauncher::Prepare(const std::string& program, const std::vector<std::string>& arguments,
                         Command& command, std::string* error) const {
  auto fail = [error](const std::string& text) {
    if (error) *error = text;
    return false;
  };
  const std::string name = Unquoted(program);
  if (name.empty()) return fail("No program was given");

  // Reset first, so nothing left in the caller's object leaks into this command.
  command = Command{};
  for (const std::string& argument : arguments) {
    const std::string text = Unquoted(argument);
    // Arguments that are empty after unquoting are dropped.
    if (!text.empty()) command.arguments << HostArgument(text);
  }
  // The working directory is set only when the current directory both resolves and is a directory;
  // otherwise it stays empty and QProcess uses this process's directory.
  if (auto cwd = drives_.Resolve(drives_.CurrentDirectory())) {
    if (drives_.IsDirectory(drives_.CurrentDirectory()))
      command.workingDirectory = HostString(*cwd);
  }

  if (const Helper* helper = HelperFor(name)) {
    // A file manager started with no arguments is given the working directory, but only when one
    // was set.
    if (helper->opensFolder && command.arguments.isEmpty() && !command.workingDirectory.isEmpty())
      command.arguments << command.workingDirectory;
    std::string tried;
    for (const std::string& candidate : helper->candidates) {
      // xdg-open is skipped unless there is exactly one argument; tried names only the candidates
      // that were actually searched for.
      if (candidate == kOpener && command.arguments.size() != 1) continue;
      tried += (tried.empty() ? "" : ", ") + candidate;
      const QString found = finder_ ? finder_(ToQ(candidate)) : QString();
      if (!found.isEmpty()) {
        command.program = found;
        return true;
      }
    }
    return fail("File not found: no program to use for " + FileNameOf(name) + " (tried " + tried +
                ")");
  }

  // A name with a drive or a backslash is a Windows path resolved through Drives and must be a
  // file; any other name is searched for with the finder.
  if (HasDrive(name) || name.find('\\') != std::string::npos) {
    auto host = drives_.Resolve(name);
    if (!host || !drives_.IsFile(name)) return fail("File not found: " + name);
    command.program = HostString(*host);
  } else {
    command.program = finder_ ? finder_(ToQ(name)) : QString();
    if (command.program.isEmpty()) return fail("File not found: " + name);
  }
  // Both kinds of program must pass the executable check.
  if (!QFileInfo(command.program).isExecutable())
    return fail("Permission denied: " + name + " is not a program that can be run");
  return true;
}

bool QtLauncher::Start(const std::string& program, const std::vector<std::string>& arguments,
                       std::string* error) {
  Command command;
  if (!Prepare(program, arguments, command, error)) return false;
  QProcess process;
  process.setProgram(command.program);
  process.setArguments(command.arguments);
  process.setWorkingDirectory(command.workingDirectory);
  // Standard input comes from the null device, so the started program reads nothing from this
  // process.
  process.setStandardInputFile(QProcess::nullDevice());
  if (!process.startDetached()) {
    if (error) *error = FromQ(process.errorString());
    return false;
  }
  return true;
}

}  // namespace lumora

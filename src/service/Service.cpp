#include "service/Service.h"

#include "foundation/SettingsFiles.h"
#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "service/LocalClock.h"
#include "service/Notes.h"
#include "service/ServiceFile.h"
#include "service/ServiceLoad.h"

namespace lumora {
namespace {

constexpr const char* kServiceFilter = "Service Files (*.SRV)|*.SRV|";
// A name of this length or shorter is no name to propose.
constexpr size_t kShortestSaveName = 3;

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string AfterLastBackslash(const std::string& path) {
  size_t slash = path.rfind('\\');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The question asked before a changed Service with items is discarded; true
// when the flow may go on.
bool MayDiscard(Program& program, const char* question) {
  if (!ServiceHasItems(program) || !program.ServiceModified) return true;
  return program.platform.dialogs.Message(question, "NEW SERVICE", MsgIcon::None,
                                          MsgButtons::YesNo) == MsgAnswer::Yes;
}

void EmptyLists(ProgramData& data) {
  for (int i = 1; i <= kCategoryCount; ++i) data.category(i).items.clear();
}

void PrepareServiceDialog(Program& program, const char* title) {
  CommonDialog& d = program.ServiceDialog;
  d.DialogTitle = title;
  d.InitDir =
      program.ServiceDialogDir.empty() ? ServiceDirectory(program) : program.ServiceDialogDir;
  d.Filter = kServiceFilter;
  d.FilterIndex = 1;
  d.CancelError = true;
}

// The path without its extension: a "." among the last four characters and
// all that follows go.
std::string WithoutExtension(const std::string& path) {
  size_t from = path.size() > 4 ? path.size() - 4 : 0;
  size_t dot = path.find('.', from);
  return dot == std::string::npos ? path : path.substr(0, dot);
}

}  // namespace

bool ServiceHasItems(const ProgramData& data) {
  for (int i = 1; i <= kCategoryCount; ++i) {
    if (!data.category(i).items.empty()) return true;
  }
  return false;
}

std::string DisplayName(std::string_view path) {
  size_t slash = std::string_view::npos;
  if (path.size() >= 6) slash = path.rfind('\\', path.size() - 6);
  return LowerCase(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string DefaultServiceName(const Program& program) {
  const std::string& current = program.CurrentServicePath;
  if (current.size() > 4) {
    std::string name = current.substr(0, current.size() - 4);
    if (name.size() > kShortestSaveName) return name;
  }
  // No file open, or a path too short to give a name: the date name.
  return DateName(program.platform.pump.LocalTime());
}

std::string ServiceDirectory(const Program& program) { return program.DataRoot + "\\service"; }

bool WriteServiceFile(const Drives& drives, std::string_view path, const ProgramData& data,
                      std::string* error) {
  return drives.WriteFileAtomic(path, JoinLines(ServiceFileLines(data)), error);
}

void ShowWriteError(Dialogs& dialogs, const std::string& error, std::string_view path) {
  dialogs.Message(error + "\rwhen writing " + UpperCase(path), "FILE ERROR", MsgIcon::Exclamation);
}

void ClearService(Program& program) {
  program.CurrentServicePath.clear();
  program.ServiceName.clear();
  HideNotesWindow(program);
  EmptyLists(program);
  program.screens.main->RefreshMainScreen();
}

void RestoreUserSettings(Program& program) {
  ReadGeneralSettings(program.platform.drives, program.DataRoot, program);
  ReadFontSettings(program.platform.drives, program.DataRoot, program);
  program.screens.main->ApplyViewMode();
  // The refresh also puts the title on the main screen's caption.
  program.screens.main->RefreshMainScreen();
  program.screens.main->ApplyCategoryFont();
  program.screens.main->ApplyProgramColor();
  program.screens.main->ShowServiceName(std::string("LUMORA"));
}

void NewService(Program& program) {
  if (!MayDiscard(program,
                  "All songs on the screen will be lost!! Are you sure you want to start "
                  "a new service?"))
    return;
  // Also after a Yes, so that a notes window left open goes with the Service.
  ClearService(program);
  program.notes.Text.clear();
  program.CurrentServicePath.clear();
  program.SaveName.clear();
  program.ServiceName.clear();
  program.screens.main->ResetAutoShowButtons();
  EmptyLists(program);
  RestoreUserSettings(program);
}

bool OpenService(Program& program) {
  Dialogs& dialogs = program.platform.dialogs;
  program.ServiceDialogDir = ServiceDirectory(program);
  program.screens.main->HideHintPanel();
  if (!MayDiscard(program,
                  "All songs on the screen will be lost!! Are you sure you want to open "
                  "a new service?"))
    return false;

  PrepareServiceDialog(program, "OPEN SERVICE");
  program.ServiceDialog.FileName.clear();
  if (!dialogs.ShowOpen(program.ServiceDialog) || program.ServiceDialog.FileName.empty())
    return false;
  const std::string chosen = program.ServiceDialog.FileName;

  const std::string root = UpperCase(program.DataRoot);
  if (!Contains(UpperCase(chosen), root + "\\SERVICE")) {
    dialogs.Message("You must be in directory " + root + "\\SERVICE\r\r" +
                        "and the file must have an extension of .SRV",
                    "OPEN SERVICE", MsgIcon::Information);
    return false;
  }

  program.SaveName = chosen;
  if (!Contains(UpperCase(chosen), ".SRV")) program.SaveName = LowerCase(chosen + ".srv");

  std::string error;
  if (!program.platform.drives.CanRead(program.SaveName, &error)) {
    dialogs.Message(error + "\rwhen opening " + program.SaveName, "OPEN SERVICE ERROR",
                    MsgIcon::Exclamation);
    return false;
  }
  // The load reads the file that was just found, with its extension.
  const std::string found = program.SaveName;
  ClearService(program);
  return LoadServiceFile(program, found);
}

bool SaveService(Program& program) {
  Dialogs& dialogs = program.platform.dialogs;
  program.ServiceDialogDir = ServiceDirectory(program);
  if (!ServiceHasItems(program)) {
    dialogs.Message("No songs have been seleced", "NO SONGS SELECTED");
    return false;
  }

  if (program.SaveName.size() <= kShortestSaveName) program.SaveName = DefaultServiceName(program);
  CommonDialog& dialog = program.ServiceDialog;
  if (!Contains(LowerCase(program.SaveName), ".srv")) {
    dialog.FileName = LowerCase(program.SaveName) + ".srv";
  } else {
    size_t slash = program.SaveName.rfind('\\');
    if (slash != std::string::npos) program.ServiceDialogDir = program.SaveName.substr(0, slash);
    dialog.FileName = AfterLastBackslash(program.SaveName);
  }

  PrepareServiceDialog(program, "SAVE SERVICE");
  if (!dialogs.ShowSave(dialog) || dialog.FileName.empty()) return false;
  program.CurrentServicePath = dialog.FileName;
  program.SaveName = LowerCase(WithoutExtension(dialog.FileName)) + ".srv";
  const std::string& target = program.SaveName;

  Drives& drives = program.platform.drives;
  if (drives.Exists(target) &&
      dialogs.Message("File " + UpperCase(target) + " already exist.  Do you want to replace it?",
                      "FILE EXIST", MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;

  std::string error;
  if (!WriteServiceFile(drives, target, program, &error)) {
    ShowWriteError(dialogs, error, target);
    return false;
  }

  // The notes go with the file just written, also when it got a new name.
  // A Service that had no file yet has no notes of its own, and writing them
  // would empty the notes of a file it replaced.
  const bool hadFile = program.ServiceName.size() >= 4;
  program.ServiceModified = false;
  program.ServiceName = AfterLastBackslash(target);
  if (hadFile) SaveNotes(program);
  program.screens.main->ShowServiceName(UpperCase(program.ServiceName));
  return true;
}

}  // namespace lumora

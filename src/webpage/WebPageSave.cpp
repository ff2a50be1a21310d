// SAVE AS of the web page builder: the work page copied to a name of the
// operator's choice, under the rules for its name.
#include <string>

#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "program/Program.h"
#include "webpage/WebPageBuilder.h"

namespace lumora {
namespace {

// A failing copy is tried again this many times in all before the operator
// is told.
constexpr int kCopyAttempts = 10;

}  // namespace

std::string WebPageSaveName(const std::string& chosen) {
  if (MentionsWebPage(chosen)) return chosen;
  if (!chosen.empty() && chosen.back() == '.') return chosen + "htm";
  return chosen + ".htm";
}

bool SaveWebPage(Program& program) {
  Dialogs& dialogs = program.platform.dialogs;
  const Drives& drives = program.platform.drives;
  if (program.webPage.Elements.empty()) {
    dialogs.Message("There is nothing to save", "NOTHING TO SAVE");
    return false;
  }
  const std::string page = WorkPagePath(program);
  CommonDialog& dialog = program.webPage.Dialog;
  dialog.DialogTitle = "SAVE AS";
  dialog.InitDir = program.DataRoot;
  dialog.FileName = page;
  dialog.Filter = kHtmlFilter;
  dialog.CancelError = true;
  if (!dialogs.ShowSave(dialog)) return false;
  const std::string name = WebPageSaveName(dialog.FileName);
  // The work page is written again after every change, so it cannot be
  // where a page is kept; that holds for a name that only becomes it once
  // ".htm" is added ("test").
  if (UpperCase(drives.FullPath(name)) == UpperCase(drives.FullPath(page))) {
    dialogs.Message("File is already saved as " + page, "DUPLICATE FILENAME", MsgIcon::Exclamation,
                    MsgButtons::OkCancel);
    return false;
  }
  if (drives.Exists(name)) {
    if (dialogs.Message("File " + UpperCase(name) + " already exist.  Do you want to replace it?",
                        "FILE EXIST", MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes) {
      dialogs.Message("File not saved!!!", "ABORTED", MsgIcon::Critical);
      return false;
    }
  }
  std::string error;
  for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
    if (drives.CopyFile(page, name, &error)) return true;
  }
  dialogs.Message("Unable to save " + name, error, MsgIcon::Exclamation);
  return false;
}

}  // namespace lumora

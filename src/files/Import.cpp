/*
 * Carries out the import screen's decisions: which heading, directory and file pattern each box
 * uses, the copy of a file into a box, and the run-long lists of what each box received.
 * ImportFile checks the name, applies the background box's rule, asks before replacing and copies
 * through Drives, reporting any failure with Dialogs. Only a successful copy changes the box's
 * list in ImportState. Opening a file starts the graphics editor for a picture and leaves anything
 * else to the caller.
 */
#include "files/Import.h"

#include <algorithm>
#include <string_view>

#include "files/ExternalPrograms.h"
#include "files/FileSelectionList.h"
#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "program/Program.h"

namespace lumora {
namespace {

// True for empty text or text that is blank throughout.
bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The name a copy lands under: the file's own name, never a path. A name
// from a file list cannot hold a separator on Windows; on a host that allows
// one in a name, the part after it is all that counts.
std::string OwnName(const std::string& name) {
  // Cuts after the last backslash, slash or colon: "a:b.txt" gives "b.txt".
  const size_t cut = name.find_last_of("\\/:");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

bool RefusedForBackgrounds(const Program& program, const std::string& sourcePath,
                           const std::string& targetDirectory) {
  const std::string background = UpperCase(program.BackgroundDir);
  // The copy may go on only when ".TXT" appears nowhere in the upper-cased source path and the
  // upper-cased target directory contains the background directory. If either test fails, the
  // message is shown and the copy is refused.
  if (UpperCase(sourcePath).find(".TXT") == std::string::npos &&
      UpperCase(targetDirectory).find(background) != std::string::npos)
    return false;
  program.platform.dialogs.Message(
      "The BACKGROUND files must be .bmp, .gif or .jpg graphics files and must be located in " +
          background,
      "FILE ERROR", MsgIcon::Exclamation);
  return true;
}

}  // namespace

ImportState::ImportState() {
  // All fifteen lists start with the placeholder, index 0 included, although boxes are numbered
  // from 1.
  for (std::vector<std::string>& entries : lists) entries = {kImportPlaceholder};
}

std::string ImportBoxHeading(const Program& program, int box) {
  return box == kBackgroundBox ? "BACKGROUNDS" : program.category(box).title;
}

std::string ImportBoxDirectory(const Program& program, int box) {
  // A Category box lies under DataRoot, joined with a backslash to the Category's directory.
  return box == kBackgroundBox ? program.BackgroundDir
                               : program.DataRoot + "\\" + program.category(box).directory;
}

const char* ImportBoxPattern(int box) {
  return box == kBackgroundBox ? kPicturePattern : kImportPattern;
}

bool ImportFile(Program& program, ImportState& state, int box, const std::string& sourceDirectory,
                const std::string& name, const std::string& targetDirectory) {
  const std::string ownName = OwnName(name);
  if (Blank(ownName)) return false;  // no current file
  // The source is joined with the name as given, the target with its own name only.
  const std::string source = JoinPath(sourceDirectory, name);
  if (box == kBackgroundBox && RefusedForBackgrounds(program, source, targetDirectory + "\\"))
    return false;

  Dialogs& dialogs = program.platform.dialogs;
  const Drives& drives = program.platform.drives;
  const std::string target = JoinPath(targetDirectory, ownName);
  // Any answer but Yes keeps the old file and counts as not copied.
  if (drives.Exists(target) &&
      dialogs.Message("File: " + ownName + " already exist. Do you want to replace the old file?",
                      "COPY FILE", MsgIcon::None, MsgButtons::YesNo) != MsgAnswer::Yes)
    return false;
  std::string error;
  if (!drives.CopyFile(source, target, &error)) {
    dialogs.Message("File: " + ownName + " could not be copied to " + LowerCase(targetDirectory) +
                        "\r\r" + error,
                    "COPY FILE", MsgIcon::Critical);
    return false;
  }

  std::vector<std::string>& entries = state.list(box);
  // The placeholder goes when the first real name arrives. A name already listed is not added
  // again, so importing the same file twice leaves the list as it is.
  if (entries.size() == 1 && entries.front() == kImportPlaceholder) entries.clear();
  const std::string shown = LowerCase(ownName);
  if (std::find(entries.begin(), entries.end(), shown) == entries.end()) entries.push_back(shown);
  return true;
}

std::string ImportedFilePath(const Program& program, int box, const std::string& name) {
  // The placeholder names no file.
  if (Blank(name) || name == kImportPlaceholder) return {};
  // The path is built from the directory that ImportBoxDirectory gives.
  return JoinPath(ImportBoxDirectory(program, box), name);
}

ImportOpen OpenImportedFile(Program& program, const std::string& path) {
  if (Blank(path)) return ImportOpen::Nothing;
  // Pictures are recognized by EndsAsPicture; for them the graphics editor is started here before
  // the function returns.
  if (!EndsAsPicture(path)) return ImportOpen::Editor;
  RunBackgroundEditor(program, path);
  return ImportOpen::GraphicsEditor;
}

void ShowImportHelp(Dialogs& dialogs) {
  dialogs.Message(
      "You can IMPORT xxx.bmp, xxx.gif, xxx.jpg files or xxx.txt files. \r\rTo IMPORT a file, "
      "select the file that you wish to import by choosing the drive and directory in the IMPORT "
      "group. Then point to a file, hold the left mouse button and drag the file where you would "
      "like to place it.",
      "IMPORT HELP", MsgIcon::Exclamation);
}

}  // namespace lumora

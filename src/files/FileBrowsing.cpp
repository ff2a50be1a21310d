/*
 * Builds the texts that the file-browsing screens put in their five preview labels and count
 * panels, and shows the create hint. ShowFirstLines reads a file through Drives and turns its
 * first lines into label texts. Both CreateTextHint overloads share the CreateHintShown mark kept
 * in Program, so the hint stops appearing once OK was pressed.
 */
#include "files/FileBrowsing.h"

#include <vector>

#include "platform/Drives.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"
#include "program/Program.h"

namespace lumora {

const PreviewLines kSelectionRestTexts = {" SELECT ANY ", " FILE AND THE ", " FIRST FIVE ",
                                          " LINES WILL ", " APPEAR HERE "};
const PreviewLines kPressSpacebarTexts = {" PRESS THE ", " SPACEBAR ", " TO VIEW ",
                                          " BMP, GIF, JPG AND HTML ", " FILES "};

PreviewLines ShowFirstLines(const Drives& drives, std::string_view path) {
  PreviewLines labels;
  // Two blanks stand for each line the file lacks, and they stay in all five labels when the read
  // fails.
  labels.fill("  ");
  std::string bytes;
  if (!drives.ReadFile(path, bytes)) return labels;
  const std::vector<std::string> lines = SplitLines(bytes);
  for (size_t i = 0; i < labels.size() && i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // find gives npos when there is no "<", and substr then keeps the whole line; "ab<c>" gives "
    // ab ", and a line that starts with "<" gives two blanks.
    labels[i] = " " + line.substr(0, line.find('<')) + " ";
  }
  return labels;
}

std::string SelectionCountText(int count) {
  return " Files Selected: " + MessageNumber(count) + " ";
}

std::string FileCountText(int count) { return " Total Files: " + MessageNumber(count) + " "; }

bool CreateTextHint(Program& program) {
  return CreateTextHint(
      program,
      "To create text files, move the mouse to any text window and begin typing. After you have "
      "created the file, select SAVE AS, on the bottom of the window.\r\rTo create a graphic bmp "
      "file, select Create and BMP-Files from the menu.\r\rTo create HTML files, select File, "
      "Create Web Page\r\rTo edit a bmp file, select View, Bmp-Files, then drag and drop any bmp "
      "file to any window");
}

bool CreateTextHint(Program& program, const std::string& hint) {
  // With help off, or the hint already accepted, the caller goes on as after OK.
  if (program.ShowHelp != 1 || program.CreateHintShown) return true;
  const MsgAnswer answer =
      program.platform.dialogs.Message(hint, "CREATE", MsgIcon::None, MsgButtons::OkCancel);
  // Cancel leaves the mark unset, so the hint comes again next time.
  if (answer != MsgAnswer::Ok) return false;
  program.CreateHintShown = true;
  return true;
}

}  // namespace lumora

#pragma once

#include <array>
#include <string>
#include <vector>

// What the import screen does apart from its widgets: where each of its
// fourteen target boxes copies to, the copy of a file into a box with its
// checks and the replace question, the lists of what was imported during the
// run, and the opening of a file for editing. The screen
// (files/screens/ImportScreen.h) shows what these decide.
namespace lumora {

class Dialogs;
struct Program;

// Boxes 1 to 13 belong to the Categories of the same number; box 14 is the
// background box.
inline constexpr int kImportBoxCount = 14;
inline constexpr int kBackgroundBox = 14;
// The entry of a box into which nothing was imported yet.
inline constexpr const char* kImportPlaceholder = "Import to this box";
// What the source box and the Category boxes list.
inline constexpr const char* kImportPattern = "*.html;*.htm;*.txt;*.bmp;*.gif;*.jpg";

// The screen the import screen goes back to.
enum class ImportReturn { MainScreen, FileSelection };

// What the import screen keeps for the whole run: the names imported into
// each box (index 1 to 14), and where to go back.
struct ImportState {
  ImportState();
  std::array<std::vector<std::string>, kImportBoxCount + 1> lists;
  ImportReturn returnTo = ImportReturn::MainScreen;
  std::vector<std::string>& list(int box) { return lists.at(static_cast<size_t>(box)); }
  const std::vector<std::string>& list(int box) const { return lists.at(static_cast<size_t>(box)); }
};

// A box's heading, the directory it starts on and its file pattern.
std::string ImportBoxHeading(const Program& program, int box);
std::string ImportBoxDirectory(const Program& program, int box);
const char* ImportBoxPattern(int box);

// Copies the source file `name` of `sourceDirectory` into `targetDirectory`
// (the box's directory box) under its own name, after the checks: nothing
// happens without a file; the background box takes only pictures and only
// into the background directory; a file that is there already is replaced
// only after Yes. The copy goes to a temporary file beside the target that
// is renamed over it, so a copy that fails leaves no torn file, and the
// operator is told why. The box's list loses its placeholder and gains the
// lower-case name once. True when the file was copied.
bool ImportFile(Program& program, ImportState& state, int box, const std::string& sourceDirectory,
                const std::string& name, const std::string& targetDirectory);

// The file a double-click on a box's file list or list names: the box's
// directory and the name; "" without a name.
std::string ImportedFilePath(const Program& program, int box, const std::string& name);

// Opening a file for editing: nothing for a blank path; a picture goes to
// the background graphics editor (started here); anything else is for the
// slide editor, which the caller opens.
enum class ImportOpen { Nothing, GraphicsEditor, Editor };
ImportOpen OpenImportedFile(Program& program, const std::string& path);

// The Help item's message.
void ShowImportHelp(Dialogs& dialogs);

}  // namespace lumora

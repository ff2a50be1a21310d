#pragma once

#include <string>

#include "files/FileBrowsing.h"

// What the edit-a-file screen does, apart from its widgets: opening it on a
// Category's directory, deciding what a file's preview and a request to open
// it lead to, and deleting and renaming single files. The screen
// (files/EditAFileScreen.h) shows what these decide.
namespace lumora {

class Dialogs;
struct Program;

// The labels' texts when the screen opens, and after VIEW OFF.
extern const PreviewLines kEditRestTexts;     // " SELECT ", " ANY FILE ", ...
extern const PreviewLines kViewOffRestTexts;  // " TO SEE THE ", " FIRST FIVE ", ...

// The state of the screen. The preview setting survives between openings.
struct EditAFile {
  int Category = 0;
  bool PreviewOn = false;
  int ViewModeApplied = 0;  // the file-type setting whose pattern File1 has
};

// The Category whose Edit Or Print item limits the list to texts and web pages.
inline constexpr int kSpecialCategory = 6;

// Opening for a Category (1 to 13): the Category is remembered and its
// directory (DataRoot\directory) becomes the current directory, which is
// returned.
std::string OpenEditAFile(Program& program, EditAFile& screen, int category);

// The pattern File1 takes on opening, "" to keep its own: the file-type
// setting's when the setting has changed since it was last applied (a View
// item's choice holds until then); the Special Category always shows only
// texts and web pages.
std::string OpeningPattern(const Program& program, EditAFile& screen, int category);

// What a preview of `name` shows. A text file ("TXT" at its end) shows its
// first lines, a picture (".BMP", ".GIF" or ".JPG" in its name) the
// picture; anything else shows nothing. With `fromViewOn` (the VIEW ON
// button) a picture shows only while the file-type setting includes
// pictures.
enum class EditPreview { None, Text, Picture };
EditPreview PreviewFor(const Program& program, const EditAFile& screen, const std::string& name,
                       bool fromViewOn);

// A file to be opened (double-click, EDIT GRAPHICS, the picture, a drop on
// the edit target): a name without an extension does nothing, a picture
// goes to the foreground graphics editor (started here), anything else is
// for the slide editor, which the caller opens.
enum class EditOpen { Nothing, GraphicsEditor, Editor };
EditOpen OpenFromEditScreen(Program& program, const std::string& directory,
                            const std::string& name);

// Before a screen hands a file (or none) to the editor: the show screen's
// picture item is hidden and emptied, the highlighting hint comes once a run
// while help is on, and Num Lock goes off. The user's clipboard is left as
// it is.
void PrepareEditorHandOver(Program& program);

// Create, Text Files: the create hint (once a run, shared with the file
// selection screen) while help is on; false on Cancel.
bool EditCreateTextHint(Program& program);

// Delete: the current file `name` of `directory`, after a question. True
// when it was deleted.
bool DeleteEditFile(Program& program, const std::string& directory, const std::string& name);

// Rename: the current file `name` of `directory` to a name the operator
// types. Failed means the box list should be reread from its directory.
enum class RenameResult { NoFile, Cancelled, Refused, Renamed, Failed };
RenameResult RenameEditFile(Program& program, const std::string& directory,
                            const std::string& name);

// The explaining messages of the Print, Edit and Help items.
void ShowEditPrintHint(Dialogs& dialogs);
void ShowEditEditHint(Dialogs& dialogs);
void ShowEditAFileHelp(Dialogs& dialogs);

}  // namespace lumora

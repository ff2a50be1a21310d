/*
 * Runs the dialogues behind a main-screen category button and the menu's reset of all names.
 * RenameCategory asks for a title, then loops on a directory name until it passes
 * DirectoryNameRefusal or the operator gives none. It creates that directory under
 * program.DataRoot and stores the new title and directory. ResetNamesToDefaults asks two Yes/No
 * questions, then restores the titles in upper or mixed case and the default directories. Both
 * routines end by refreshing the main screen so the buttons show the change at once.
 */
#include "service/CategoryNames.h"

#include <string>

#include "foundation/CategoryTable.h"
#include "platform/Codepage.h"
#include "program/Program.h"

namespace lumora {
namespace {

const char* const kTitlePrompt =
    "ENTER BUTTON TITLE\r\r"
    "Be sure to keep character length within the limits of the button.\r\r"
    "To make the button INVISIBLE, enter -1.\r\r"
    "To make button VISIBLE, select SHOW BUTTONS from the menu.";

const char* const kDirectoryPrompt =
    "Enter DIRECTORY NAME where you wish to store all files created with this button.\r\r"
    "Directory names must not exceed 8 characters.\r\r"
    "If this button is used to display songs, then the directory name can be SONGS";

const char* const kResetQuestion =
    "All Buttons will be renamed to their original default value.\r\r"
    "All directories names will default to their original names also.\r\r"
    "They will be:\r\r"
    "PRAYER, GREETING, ANNOUNCEMENTS, OUTLINE, SCRIPTURE, ILLUSTRATION, OPENING, PRAISE, "
    "WORSHIP, CLOSING, REQUESTS, SPECIAL AND MISSIONS.\r\r"
    "ARE YOU SURE YOU WANT TO DO THIS?";

const char* const kCaseQuestion =
    "Do you want all button names to be in upper case?\r\r"
    "Upper Case = OPENING\r\r"
    "Lower case = Opening";

// The refusal text for a directory name, or "" when the name is acceptable:
// at most 8 characters, each with a code from 48 to 122.
std::string DirectoryNameRefusal(const std::string& name) {
  // The same rule as the archive screen's CREATE DIRECTORY: "songs" passes, while "sermons99" (9
  // characters) or "my songs" (a blank, code 32) is refused with its own message.
  if (name.size() > 8) return "Filename: " + UpperCase(name) + " cannot exceed 8 characters!!";
  for (char c : name) {
    auto code = static_cast<unsigned char>(c);
    if (code < 48 || code > 122)
      return "Filename: " + UpperCase(name) + " is not a valid filename!!";
  }
  return {};
}

}  // namespace

void RenameCategory(Program& program, int index) {
  Dialogs& dialogs = program.platform.dialogs;
  Category& category = program.category(index);

  std::string title = dialogs.InputBox(kTitlePrompt, "BUTTON TITLE", category.title);
  // An empty answer leaves the Category exactly as it was.
  if (title.empty()) return;
  // Only the visibility changes here; the title and directory keep their old values, and no
  // directory is asked for.
  if (title == "-1") {
    category.visible = 0;
    program.screens.main->RefreshMainScreen();
    return;
  }

  std::string directory;
  for (;;) {
    directory = dialogs.InputBox(kDirectoryPrompt, "DIRECTORY NAME", category.directory);
    if (directory.empty()) return;  // the new title is dropped too
    std::string refusal = DirectoryNameRefusal(directory);
    if (refusal.empty()) break;
    dialogs.Message(refusal, "FILENAME ERROR", MsgIcon::Critical);
  }

  category.directory = directory;
  // An existing directory, or one that cannot be made, is no error here:
  // later file operations in it report their own failures.
  program.platform.drives.CreateDirectory(program.DataRoot + "\\" + directory);

  category.title = title;
  program.screens.main->RefreshMainScreen();

  // The message shows the names upper-cased, but the directory is stored as typed.
  dialogs.Message("All files that you create or edit for " + UpperCase(title) +
                      " button will be stored in directory " + program.DataRoot + "\\" +
                      UpperCase(directory),
                  "DIRECTORY NAME", MsgIcon::Exclamation);
}

void ResetNamesToDefaults(Program& program) {
  Dialogs& dialogs = program.platform.dialogs;
  if (dialogs.Message(kResetQuestion, "RESET BUTTONS", MsgIcon::None, MsgButtons::YesNo) !=
      MsgAnswer::Yes)
    return;
  // Yes chooses the upper-case defaults and No the mixed-case ones; the directories are reset to
  // their defaults after either answer.
  if (dialogs.Message(kCaseQuestion, "BUTTON NAMES", MsgIcon::None, MsgButtons::YesNo) ==
      MsgAnswer::Yes) {
    DefaultTitles(program);
  } else {
    MixedCaseTitles(program);
  }
  DefaultDirectories(program);
  program.screens.main->RefreshMainScreen();
}

}  // namespace lumora

/*
 * Supplies the order list screen with plain list operations on an OrderList. OpenOrderList fills
 * the two source lists from the selection in lower case and empties the two targets. The screen's
 * drops and buttons then build the targets with CopySelectedEntries, InsertCopy, RemoveFromOrder,
 * ClearOrder and AddNoBackground. HandBackOrder finally writes the targets over the selection.
 * Inserting above an entry and aborting both ask the operator first.
 */
#include "service/OrderList.h"

#include <vector>

#include "platform/Codepage.h"
#include "service/Startup.h"

namespace lumora {
namespace {

Dialogs& DialogsOf(Program& program) { return program.platform.dialogs; }

// The target is cleared first, so reopening the screen does not stack entries. Names and paths are
// paired by index.
void CopyLowerCased(const FileSelectionList& from, FileSelectionList& to) {
  to.Clear();
  for (int i = 0; i < from.Count(); ++i) {
    const auto at = static_cast<size_t>(i);
    to.Add(LowerCase(from.names[at]), LowerCase(from.paths[at]));
  }
}

// The entry the question names and the sources go above: the current one,
// or the first selected one when the list has no current entry.
int TargetEntry(const FileSelectionList& target) {
  // FirstSelected is used when current is -1 or past the end, as it is after an append sets
  // current to -1.
  return target.current >= 0 && target.current < target.Count() ? target.current
                                                                : target.FirstSelected();
}

}  // namespace

void OpenOrderList(const FileSelection& selection, OrderList& order) {
  CopyLowerCased(selection.foregrounds, order.foregrounds);
  CopyLowerCased(selection.backgrounds, order.backgrounds);
  order.newForegrounds.Clear();
  order.newBackgrounds.Clear();
}

void CopySelectedEntries(const FileSelectionList& source, FileSelectionList& target) {
  for (int i = 0; i < source.Count(); ++i) {
    if (!source.IsSelected(i)) continue;
    const auto at = static_cast<size_t>(i);
    target.Add(source.names[at], source.paths[at]);
  }
}

bool InsertCopy(Program& program, const FileSelectionList& source, FileSelectionList& target,
                bool backgrounds) {
  // Nothing to copy, whether it would go to the end or above an entry.
  if (!source.AnySelected()) {
    DialogsOf(program).Message(
        "In order to insert or copy a file, you must hightlight a file" + MultiSelectNote(),
        "NOTHING HIGHLIGHTED", MsgIcon::Exclamation);
    return false;
  }
  // With no target selection, the entries are appended, and current is reset so the next insert is
  // decided by the selection alone.
  if (!target.AnySelected()) {
    CopySelectedEntries(source, target);
    target.current = -1;
    return true;
  }
  // This line is reached only when the target has a selection, so FirstSelected yields a valid
  // entry whenever current is not valid.
  const int at = TargetEntry(target);
  const std::string question =
      std::string(backgrounds ? "Do you want to insert the selected background file(s) above "
                              : "Do you want to insert the selected foreground file(s) above ") +
      UpperCase(target.names[static_cast<size_t>(at)]) + "?";
  if (DialogsOf(program).Message(question, "INSERT/COPY", MsgIcon::None, MsgButtons::YesNo) !=
      MsgAnswer::Yes)
    return false;
  // The whole target is rebuilt as a list of paths, with the selected source paths placed just
  // before entry at, and Refill makes the entries from it. For example, target a, b, c with at 1
  // and source x selected gives a, x, b, c.
  std::vector<std::string> emitted;
  for (int i = 0; i < target.Count(); ++i) {
    if (i == at) {
      for (int s = 0; s < source.Count(); ++s) {
        if (source.IsSelected(s)) emitted.push_back(source.paths[static_cast<size_t>(s)]);
      }
    }
    emitted.push_back(target.paths[static_cast<size_t>(i)]);
  }
  target.Refill(emitted);
  return true;
}

bool RemoveFromOrder(Dialogs& dialogs, FileSelectionList& target) {
  if (!target.AnySelected()) {
    dialogs.Message("No files have been selected. You must first select a file from the list." +
                        MultiSelectNote(),
                    "NOTHING HIGHLIGHTED", MsgIcon::Exclamation);
    return false;
  }
  // Each pass removes the first selected entry and searches again, so no entry is skipped as later
  // indexes shift down.
  for (int i = target.FirstSelected(); i >= 0; i = target.FirstSelected()) target.RemoveAt(i);
  return true;
}

// The message is only shown; the clear below runs in either case.
void ClearOrder(Program& program, FileSelectionList& target, bool backgrounds) {
  if (target.Empty()) {
    if (backgrounds)
      DialogsOf(program).Message("There are no files to clear", "CLEAR FILES",
                                 MsgIcon::Information);
    else
      DialogsOf(program).Message("There are no files to clear", "", MsgIcon::Exclamation);
  }
  target.Clear();
}

// Each call appends one more entry, so repeated presses give repeated NONE entries.
void AddNoBackground(FileSelectionList& newBackgrounds) { newBackgrounds.Add("NONE", "NONE"); }

bool HandBackOrder(Program& program, const OrderList& order, FileSelection& selection) {
  // An empty new foreground order leaves the whole selection, backgrounds included, untouched.
  if (order.newForegrounds.Empty()) return false;
  selection.foregrounds.Clear();
  selection.backgrounds.Clear();
  const FileSelectionList& fg = order.newForegrounds;
  for (int i = 0; i < fg.Count(); ++i) {
    const auto at = static_cast<size_t>(i);
    // Entries with empty names are skipped, so blanks in the new order never reach the selection.
    if (fg.names[at].empty()) continue;
    selection.foregrounds.Add(LowerCase(fg.names[at]), LowerCase(fg.paths[at]));
  }
  const FileSelectionList& bg = order.newBackgrounds;
  for (int i = 0; i < bg.Count(); ++i) {
    const auto at = static_cast<size_t>(i);
    if (bg.names[at].empty()) continue;
    selection.backgrounds.Add(LowerCase(bg.names[at]), LowerCase(bg.paths[at]));
  }
  // The Service is marked changed, so a later New or Open asks before discarding it.
  program.ServiceModified = true;
  return true;
}

bool ConfirmOrderAbort(Dialogs& dialogs) {
  return dialogs.Message(
             "Are you sure you want to abort?\r\rIf you select YES, then all changes made in "
             "this screen will be lost!!",
             "ABORT", MsgIcon::None, MsgButtons::YesNo) == MsgAnswer::Yes;
}

void OrderListHelp(Dialogs& dialogs) {
  dialogs.Message(
      "This screen allows you to change the order of the songs or files selected\r\rTo change "
      "the order, select a song from list 1 and drag it over to list 2\r\rIf you select ABORT, "
      "then all changes made will be canceled\r\rWhen you are done, click OK or from the menu, "
      "select EXIT",
      "HELP", MsgIcon::Exclamation);
}

}  // namespace lumora

#pragma once

#include "files/FileSelectionList.h"
#include "program/Program.h"
#include "service/FileSelection.h"

// What the order list screen does, apart from its widgets: the current
// foregrounds and backgrounds of the selection as sources, two new orders
// built from them, and the hand-back of the new orders to the selection.
// The screen (service/OrderListScreen.h) keeps the lists in list boxes.
namespace lumora {

struct OrderList {
  FileSelectionList foregrounds;     // list1, with List5 behind it (source)
  FileSelectionList newForegrounds;  // List2, with List6 (target)
  FileSelectionList backgrounds;     // List3, with List8 (source)
  FileSelectionList newBackgrounds;  // List4, with List7 (target)
};

// The sources from the selection (every entry lower-cased), empty targets.
void OpenOrderList(const FileSelection& selection, OrderList& order);

// A drop on a target: every selected source entry, in source order, is
// appended (a source entry may be copied any number of times).
void CopySelectedEntries(const FileSelectionList& source, FileSelectionList& target);

// INSERT- COPY: appended when no target entry is selected, else inserted
// above the current target entry after a question. True when the target
// changed.
bool InsertCopy(Program& program, const FileSelectionList& source, FileSelectionList& target,
                bool backgrounds);
// REMOVE: every selected target entry, without a question.
bool RemoveFromOrder(Dialogs& dialogs, FileSelectionList& target);
// CLEAR ALL (the message when the target is empty already differs by side).
void ClearOrder(Program& program, FileSelectionList& target, bool backgrounds);
// NONE: a no-background entry at the end of the new background order.
void AddNoBackground(FileSelectionList& newBackgrounds);

// OK and Exit: the new orders replace the selection, unless no new
// foreground order was built. True when the selection changed.
bool HandBackOrder(Program& program, const OrderList& order, FileSelection& selection);

// Abort: true when the operator confirms.
bool ConfirmOrderAbort(Dialogs& dialogs);
void OrderListHelp(Dialogs& dialogs);

}  // namespace lumora

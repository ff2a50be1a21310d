// Key commands on the main screen's category and AUTO SHOW buttons, and the
// mouse over its toolbar.
#include <QEvent>
#include <QKeyEvent>

#include "foundation/CategoryTable.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtText.h"
#include "platform/qt/SSCommand.h"
#include "program/Program.h"
#include "service/CategoryNames.h"
#include "service/MainScreenDialogues.h"
#include "service/MainScreenTexts.h"
#include "service/screens/MainScreen.h"

namespace lumora {
namespace {

// The key codes of the commands (Ctrl and a letter).
constexpr int kCtrlA = 1;
// Each value is the ASCII control code a Ctrl+letter chord produces, which is the letter's place
// in the alphabet: C is 3, F is 6, L is 12, R is 18, S is 19 and T is 20.
constexpr int kCtrlC = 3;
constexpr int kCtrlF = 6;
constexpr int kCtrlL = 12;
constexpr int kCtrlR = 18;
constexpr int kCtrlS = 19;
constexpr int kCtrlT = 20;

}  // namespace

// Handles events for objects that have Form1 installed as their event filter. Key presses on a
// category or AUTO SHOW button go to the handler for that column, and that handler's result
// decides whether Qt stops delivering the key. Events on toolbar buttons only show a hint and are
// never consumed.
bool Form1::FilterControlEvent(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int ascii = ClassicKeyAscii(*static_cast<QKeyEvent*>(event));
    // Columns are numbered from 1 to kCategoryCount, so slot 0 is never compared.
    for (int i = 1; i <= kCategoryCount; ++i) {
      if (watched == columns[i].category) return CategoryKeyPress(i, ascii);
      if (watched == columns[i].autoShow) return AutoShowKeyPress(i, ascii);
    }
    // A key press on any other watched object is passed on untouched.
    return false;
  }
  // Every event type except a key press that reaches this filter from a toolbar button shows that
  // button's hint, and the loop stops at the first match.
  for (const ToolButton& tool : toolbar) {
    if (watched == tool.button) {
      ShowHint(tool.hint);
      break;
    }
  }
  return false;
}

// Any nonzero key makes this column the current Category, even a key that is not handled below and
// is passed on. Ctrl+A renames the Category without calling SelectCategory, while every other
// command selects it first.
bool Form1::CategoryKeyPress(int index, int keyAscii) {
  if (keyAscii == 0) return false;
  program_.CurrentCategory = index;
  switch (keyAscii) {
    case kCtrlA:
      RenameCategory(program_, index);
      return true;
    case kCtrlC:
      SelectCategory(index);
      JustificationDialogue(program_, index);
      return true;
    case kCtrlF:
      SelectCategory(index);
      FontDialogue(program_, index, FontDialog);
      return true;
    case kCtrlL:
      SelectCategory(index);
      LineSpacingDialogue(program_, index);
      return true;
    case kCtrlS:
      // The summary stands in the caption while the message points at it.
      SelectCategory(index);
      setWindowTitle(ToQ(CategorySettingsText));
      SettingsDisplayMessage(program_, index);
      setWindowTitle(ToQ(program_.Title));
      return true;
    case kCtrlT:
      SelectCategory(index);
      LinesPerPageDialogue(program_, index);
      return true;
    // Returning false lets the button handle the key itself.
    default:
      return false;
  }
}

// Only Ctrl+R is handled. The count is changed in place through a reference, so AutoShowRounds
// must hold more than index entries; if it does not, at() throws std::out_of_range.
bool Form1::AutoShowKeyPress(int index, int keyAscii) {
  if (keyAscii != kCtrlR) return false;
  int& rounds = program_.AutoShowRounds.at(static_cast<size_t>(index));
  rounds = NextAutoShowRounds(rounds);
  SetAutoShowCaption(index);
  return true;
}

}  // namespace lumora

/*
 * Checks the Qt key translation. Each table row builds a Qt key press and compares three results
 * against it: the classic key code, the shift-state number and the typed character that the
 * conversion functions give. A second test maps classic codes back to a Qt key and modifiers, and
 * checks that each round trip reaches the same code again.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/Keys.h"
#include "platform/qt/QtKeys.h"

namespace lumora {
namespace {

// One key press and what it should give; ascii is judged from both the key and the text the event
// carries.
struct KeyCase {
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  QString text;
  int code;
  // Shift adds 1, control 2 and alt 4, so Ctrl+Shift gives 3 and all three together give 7.
  int shift;
  // Ctrl+Z gives 26 and Ctrl+S gives 19 even with empty text, counting letters from A as 1; Alt+X
  // gives 0 although its text is "x".
  int ascii;
};

TEST(QtKeys, EventsGiveClassicCodesShiftStateAndCharacter) {
  const auto none = Qt::NoModifier;
  // With this modifier Key_0 gives 96 rather than the top row's 48.
  const auto pad = Qt::KeypadModifier;
  const std::vector<KeyCase> cases = {
      {Qt::Key_Escape, none, "\x1b", 27, 0, 27},
      {Qt::Key_Space, none, " ", 32, 0, 32},
      {Qt::Key_PageUp, none, "", 33, 0, 0},
      {Qt::Key_PageDown, none, "", 34, 0, 0},
      {Qt::Key_End, none, "", 35, 0, 0},
      {Qt::Key_Home, none, "", 36, 0, 0},
      {Qt::Key_Left, none, "", 37, 0, 0},
      {Qt::Key_Up, none, "", 38, 0, 0},
      {Qt::Key_Right, none, "", 39, 0, 0},
      {Qt::Key_Down, none, "", 40, 0, 0},
      {Qt::Key_Insert, none, "", 45, 0, 0},
      {Qt::Key_Delete, none, "", 46, 0, 0},
      {Qt::Key_Return, none, "\r", 13, 0, 13},
      {Qt::Key_Enter, pad, "\r", 13, 0, 13},
      {Qt::Key_Backspace, none, "\b", 8, 0, 8},
      {Qt::Key_Tab, none, "\t", 9, 0, 9},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", 9, 1, 9},
      // The top row and the keypad give different codes for the same digit.
      {Qt::Key_0, none, "0", 48, 0, '0'},
      {Qt::Key_9, none, "9", 57, 0, '9'},
      {Qt::Key_0, pad, "0", 96, 0, '0'},
      {Qt::Key_5, pad, "5", 101, 0, '5'},
      {Qt::Key_9, pad, "9", 105, 0, '9'},
      {Qt::Key_Asterisk, pad, "*", 106, 0, '*'},
      {Qt::Key_Plus, pad, "+", 107, 0, '+'},
      {Qt::Key_Minus, pad, "-", 109, 0, '-'},
      {Qt::Key_Period, pad, ".", 110, 0, '.'},
      {Qt::Key_Slash, pad, "/", 111, 0, '/'},
      // Keypad keys with Num Lock off move like the other movement keys.
      {Qt::Key_Home, pad, "", 36, 0, 0},
      {Qt::Key_PageDown, pad, "", 34, 0, 0},
      // Off the keypad the same symbols are the keys they sit on.
      {Qt::Key_Minus, none, "-", 189, 0, '-'},
      {Qt::Key_Plus, Qt::ShiftModifier, "+", 187, 1, '+'},
      {Qt::Key_Asterisk, Qt::ShiftModifier, "*", 56, 1, '*'},
      // Letters in both cases, with the shift state.
      {Qt::Key_A, none, "a", 65, 0, 'a'},
      {Qt::Key_A, Qt::ShiftModifier, "A", 65, 1, 'A'},
      {Qt::Key_Z, Qt::ControlModifier, "\x1a", 90, 2, 26},
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "", 83, 3, 19},
      {Qt::Key_X, Qt::AltModifier, "x", 88, 4, 0},
      {Qt::Key_F1, none, "", 112, 0, 0},
      {Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, "", 123, 7, 0},
      // Windows-1252 characters keep their codes; others type nothing.
      {Qt::Key_Eacute, none, QString::fromUtf8("é"), 0, 0, 0xE9},
      {Qt::Key_unknown, none, QString::fromUtf8("€"), 0, 0, 0x80},
      {Qt::Key_unknown, none, QString::fromUtf8("Ж"), 0, 0, 0},
  };
  for (const KeyCase& c : cases) {
    // Names the key in hex and the modifiers as a number, so a failing row can be found in the
    // table.
    SCOPED_TRACE(
        QString("key %1 modifiers %2").arg(c.qtKey, 0, 16).arg(c.modifiers.toInt()).toStdString());
    QKeyEvent event(QEvent::KeyPress, c.qtKey, c.modifiers, c.text);
    EXPECT_EQ(ClassicKeyCode(event), c.code);
    // Only the modifiers decide the shift state, not the key.
    EXPECT_EQ(ClassicShift(event.modifiers()), c.shift);
    EXPECT_EQ(ClassicKeyAscii(event), c.ascii);
  }
}

TEST(QtKeys, ClassicCodesGoBackToTheirKeys) {
  for (int code :
       {keys::Space, keys::Escape, keys::PageDown, keys::Left, keys::Digit0 + 3, keys::LetterA + 7,
        keys::Numpad0 + 4, keys::Add, keys::Decimal, keys::F1 + 9, keys::Return, keys::Delete}) {
    SCOPED_TRACE(code);
    Qt::KeyboardModifiers modifiers;
    // The modifiers are filled in so that the way back can tell keypad codes from top-row keys.
    const int key = QtKeyForClassic(code, &modifiers);
    ASSERT_NE(key, Qt::Key_unknown);
    EXPECT_EQ(ClassicKeyCode(key, modifiers), code);
  }
  // A code with no key gives Key_unknown, here without asking for modifiers.
  EXPECT_EQ(QtKeyForClassic(255), Qt::Key_unknown);
}

}  // namespace
}  // namespace lumora

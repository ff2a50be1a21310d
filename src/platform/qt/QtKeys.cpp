/*
 * Translates toolkit key codes and modifiers into classic key codes, shift bits and character
 * codes, and translates classic codes back. Digits, letters and function keys are mapped by offset
 * within their ranges. Every other key goes through the kKeys table, where the keypad modifier
 * picks between two rows that share a toolkit key. QtKeyForClassic checks the same ranges and then
 * scans the table by classic code, so the first row with that code decides the reverse mapping.
 */
#include "platform/qt/QtKeys.h"

#include <QKeyEvent>
#include <QString>

#include "platform/Codepage.h"
#include "platform/Keys.h"

namespace lumora {

namespace {

// Where a key may come from: anywhere, only the keypad, or only off the keypad.
enum class Pad { Any, Only, Never };

// A toolkit key may have two rows, one Pad::Only and one Pad::Never: Qt::Key_Plus gives keys::Add
// from the keypad and 187 elsewhere.
struct KeyRow {
  int qtKey;
  Pad pad;
  int code;
};

// The key table. Digits, letters and function keys follow in ranges below.
// Shifted symbols of the top row and the punctuation keys report the key they
// sit on, as a US keyboard does.
constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, Pad::Any, keys::Back},
    {Qt::Key_Tab, Pad::Any, keys::Tab},
    {Qt::Key_Backtab, Pad::Any, keys::Tab},
    {Qt::Key_Clear, Pad::Any, 12},
    {Qt::Key_Return, Pad::Any, keys::Return},
    {Qt::Key_Enter, Pad::Any, keys::Return},
    {Qt::Key_Shift, Pad::Any, keys::Shift},
    {Qt::Key_Control, Pad::Any, keys::Control},
    {Qt::Key_Alt, Pad::Any, 18},
    {Qt::Key_AltGr, Pad::Any, 18},
    {Qt::Key_Pause, Pad::Any, 19},
    {Qt::Key_CapsLock, Pad::Any, 20},
    {Qt::Key_Escape, Pad::Any, keys::Escape},
    {Qt::Key_Space, Pad::Any, keys::Space},
    {Qt::Key_PageUp, Pad::Any, keys::PageUp},
    {Qt::Key_PageDown, Pad::Any, keys::PageDown},
    {Qt::Key_End, Pad::Any, keys::End},
    {Qt::Key_Home, Pad::Any, keys::Home},
    {Qt::Key_Left, Pad::Any, keys::Left},
    {Qt::Key_Up, Pad::Any, keys::Up},
    {Qt::Key_Right, Pad::Any, keys::Right},
    {Qt::Key_Down, Pad::Any, keys::Down},
    {Qt::Key_Select, Pad::Any, keys::Select},
    {Qt::Key_Print, Pad::Any, 44},
    {Qt::Key_Insert, Pad::Any, keys::Insert},
    {Qt::Key_Delete, Pad::Any, keys::Delete},
    {Qt::Key_Help, Pad::Any, 47},
    {Qt::Key_Meta, Pad::Any, 91},
    {Qt::Key_Menu, Pad::Any, 93},
    {Qt::Key_NumLock, Pad::Any, keys::NumLock},
    {Qt::Key_ScrollLock, Pad::Any, 145},
    // The keypad's operators and decimal key.
    {Qt::Key_Asterisk, Pad::Only, keys::Multiply},
    {Qt::Key_Plus, Pad::Only, keys::Add},
    {Qt::Key_Minus, Pad::Only, keys::Subtract},
    {Qt::Key_Period, Pad::Only, keys::Decimal},
    {Qt::Key_Comma, Pad::Only, keys::Decimal},
    {Qt::Key_Slash, Pad::Only, keys::Divide},
    // Shifted digits of the top row.
    {Qt::Key_ParenRight, Pad::Never, keys::Digit0},
    {Qt::Key_Exclam, Pad::Never, keys::Digit0 + 1},
    {Qt::Key_At, Pad::Never, keys::Digit0 + 2},
    {Qt::Key_NumberSign, Pad::Never, keys::Digit0 + 3},
    {Qt::Key_Dollar, Pad::Never, keys::Digit0 + 4},
    {Qt::Key_Percent, Pad::Never, keys::Digit0 + 5},
    {Qt::Key_AsciiCircum, Pad::Never, keys::Digit0 + 6},
    {Qt::Key_Ampersand, Pad::Never, keys::Digit0 + 7},
    {Qt::Key_Asterisk, Pad::Never, keys::Digit0 + 8},
    {Qt::Key_ParenLeft, Pad::Never, keys::Digit0 + 9},
    // Punctuation keys.
    {Qt::Key_Semicolon, Pad::Never, 186},
    {Qt::Key_Colon, Pad::Never, 186},
    {Qt::Key_Equal, Pad::Never, 187},
    {Qt::Key_Plus, Pad::Never, 187},
    {Qt::Key_Comma, Pad::Never, 188},
    {Qt::Key_Less, Pad::Never, 188},
    {Qt::Key_Minus, Pad::Never, 189},
    {Qt::Key_Underscore, Pad::Never, 189},
    {Qt::Key_Period, Pad::Never, 190},
    {Qt::Key_Greater, Pad::Never, 190},
    {Qt::Key_Slash, Pad::Never, 191},
    {Qt::Key_Question, Pad::Never, 191},
    {Qt::Key_QuoteLeft, Pad::Never, 192},
    {Qt::Key_AsciiTilde, Pad::Never, 192},
    {Qt::Key_BracketLeft, Pad::Never, 219},
    {Qt::Key_BraceLeft, Pad::Never, 219},
    {Qt::Key_Backslash, Pad::Never, 220},
    {Qt::Key_Bar, Pad::Never, 220},
    {Qt::Key_BracketRight, Pad::Never, 221},
    {Qt::Key_BraceRight, Pad::Never, 221},
    {Qt::Key_Apostrophe, Pad::Never, 222},
    {Qt::Key_QuoteDbl, Pad::Never, 222},
};

// Both the toolkit's and the classic F-key codes are treated as consecutive runs of this length.
constexpr int kFunctionKeys = 24;  // F1 to F24

}  // namespace

int ClassicKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  // Qt::Key_7 with the keypad modifier gives keys::Numpad0 + 7; without it, keys::Digit0 + 7.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return (keypad ? keys::Numpad0 : keys::Digit0) + (qtKey - Qt::Key_0);
  // Letters take no notice of Shift or the keypad; both cases of a letter arrive as the same
  // Qt::Key_ value.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return keys::LetterA + (qtKey - Qt::Key_A);
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
    return keys::F1 + (qtKey - Qt::Key_F1);
  for (const KeyRow& row : kKeys) {
    if (row.qtKey != qtKey) continue;
    // Pad::Any rows match with or without the keypad modifier; the first row that passes this
    // filter wins.
    if ((row.pad == Pad::Only && !keypad) || (row.pad == Pad::Never && keypad)) continue;
    return row.code;
  }
  // Keys that are in no range and no row get 0.
  return 0;
}

int ClassicKeyCode(const QKeyEvent& event) {
  return ClassicKeyCode(event.key(), event.modifiers());
}

// Modifiers other than these three, such as the keypad and Meta, add nothing.
int ClassicShift(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) shift |= keys::ShiftMask;
  if (modifiers.testFlag(Qt::ControlModifier)) shift |= keys::CtrlMask;
  if (modifiers.testFlag(Qt::AltModifier)) shift |= keys::AltMask;
  return shift;
}

int ClassicKeyAscii(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
  const bool alt = modifiers.testFlag(Qt::AltModifier);
  // Ctrl+letter yields 1 to 26: Ctrl+C is Qt::Key_C - Qt::Key_A + 1 = 3. With Alt also held, the
  // typed text decides instead.
  if (ctrl && !alt && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey - Qt::Key_A + 1;
  // These four keys give their control codes whatever the modifiers and the text, Alt included.
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return keys::Return;
    case Qt::Key_Escape:
      return keys::Escape;
    case Qt::Key_Backspace:
      return keys::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return keys::Tab;
    default:
      break;
  }
  // Alt combinations are menu accelerators and type nothing.
  if (alt && !ctrl) return 0;
  // toUcs4 joins surrogate pairs, so one character outside the basic plane still counts as one;
  // empty text or several characters give 0.
  const QList<uint> codePoints = text.toUcs4();
  if (codePoints.size() != 1) return 0;
  const char32_t cp = codePoints.front();
  // Code points below 32, and 127, are returned unchanged without code page conversion.
  if (cp < 32 || cp == 127) return static_cast<int>(cp);
  const unsigned char byte = UnicodeToCp1252(cp);
  // A '?' for any code point other than '?' itself is taken as having no Windows-1252 byte, so the
  // key types nothing.
  if (byte == '?' && cp != U'?') return 0;
  return byte;
}

int ClassicKeyAscii(const QKeyEvent& event) {
  return ClassicKeyAscii(event.key(), event.modifiers(), event.text());
}

// Checks the ranges in the same way ClassicKeyCode does, with keypad digits getting
// Qt::KeypadModifier. In the table the first row with the code wins, so 187 gives Qt::Key_Equal
// rather than Qt::Key_Plus, and keys::Decimal gives Qt::Key_Period with the keypad modifier.
int QtKeyForClassic(int code, Qt::KeyboardModifiers* modifiers) {
  Qt::KeyboardModifiers mods;
  int key = Qt::Key_unknown;
  if (code >= keys::Digit0 && code <= keys::Digit0 + 9) {
    key = Qt::Key_0 + (code - keys::Digit0);
  } else if (code >= keys::LetterA && code <= keys::LetterA + 25) {
    key = Qt::Key_A + (code - keys::LetterA);
  } else if (code >= keys::Numpad0 && code <= keys::Numpad0 + 9) {
    key = Qt::Key_0 + (code - keys::Numpad0);
    mods = Qt::KeypadModifier;
  } else if (code >= keys::F1 && code < keys::F1 + kFunctionKeys) {
    key = Qt::Key_F1 + (code - keys::F1);
  } else {
    for (const KeyRow& row : kKeys) {
      if (row.code != code) continue;
      key = row.qtKey;
      if (row.pad == Pad::Only) mods = Qt::KeypadModifier;
      break;
    }
  }
  // The modifiers are written even for Qt::Key_unknown, as empty flags.
  if (modifiers) *modifiers = mods;
  return key;
}

}  // namespace lumora

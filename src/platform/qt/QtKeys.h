#pragma once

#include <Qt>

class QKeyEvent;

// Translation of the toolkit's key events into the classic key codes of
// platform/Keys.h, which the show controller and the editors speak.
namespace lumora {

// The classic key code of a key (0 when the key has none). Keys of the numeric
// keypad carry Qt::KeypadModifier and get their own codes (keypad 0 is 96, the
// top row 0 is 48).
int ClassicKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int ClassicKeyCode(const QKeyEvent& event);

// The classic shift state: 1 Shift, 2 Ctrl, 4 Alt, added together.
int ClassicShift(Qt::KeyboardModifiers modifiers);

// The character code a key-press handler sees: the Windows-1252 code of the
// typed character, the control codes of Return (13), Escape (27), Backspace
// (8), Tab (9) and Ctrl+letter (1 to 26); 0 when the key types nothing that
// Windows-1252 can hold.
int ClassicKeyAscii(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
int ClassicKeyAscii(const QKeyEvent& event);

// The toolkit key (and keypad modifier) for a classic key code, for queueing a
// key to a screen; Qt::Key_unknown when the code has no key.
int QtKeyForClassic(int code, Qt::KeyboardModifiers* modifiers = nullptr);

}  // namespace lumora

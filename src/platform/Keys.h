#pragma once

// The classic key codes the show controller and the editors speak.
namespace lumora::keys {

constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Select = 41;
constexpr int Print = 42;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Digit0 = 48;  // to 57
constexpr int LetterA = 65; // to 90
constexpr int Numpad0 = 96; // to 105
constexpr int Multiply = 106;
constexpr int Add = 107;
constexpr int Subtract = 109;
constexpr int Decimal = 110;
constexpr int Divide = 111;
constexpr int F1 = 112;  // to F12 = 123
constexpr int NumLock = 144;

// Shift state bits as the classic key events report them.
constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;

}  // namespace lumora::keys

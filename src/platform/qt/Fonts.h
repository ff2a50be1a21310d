#pragma once

#include <string>

#include <QString>

// The fonts the slide files and screens ask for by their classic names.
namespace lumora {

// Where Debian's fonts-wine keeps Wingdings, MS Sans Serif and the rest.
inline constexpr const char* kWineFontDir = "/usr/share/wine/fonts";

// Registers every font file of `dir` with the application; returns how many
// were taken. A missing directory registers nothing. Call once at start.
int RegisterFontDirectory(const QString& dir = QString::fromLatin1(kWineFontDir));

// True when a family of that name exists (without regard to case), or when the
// system substitutes one of the known metric-compatible fonts for it (Arial is
// served by Liberation Sans, Times New Roman by Liberation Serif, Courier New
// by Liberation Mono). A name that resolves to some unrelated fallback font is
// not installed. `name` is Windows-1252.
bool IsFontInstalled(const std::string& name);

// The family that is actually drawn for a requested name.
QString FontFamilyFor(const std::string& name);

}  // namespace lumora

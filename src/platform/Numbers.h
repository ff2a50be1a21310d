#pragma once

#include <string>
#include <string_view>

// Numbers in files and messages are written the classic BASIC way, and every
// number read from a file or a control code goes through one lenient reader.
namespace lumora {

// " 6 ", " .5 ", "-3 ", " 15000 ": a blank before a non-negative number, a
// blank after every number, no zero before the decimal point.
std::string FileNumber(double value);

// " 5", "-3", " .25": the form numbers take inside messages.
std::string MessageNumber(double value);

// The leading number of a text, 0 when there is none: blanks and tabs are
// skipped (also between digits), then an optional sign, digits, a decimal
// point, digits and an exponent (E or D). "&H1F" and "&O17" read as hex and
// octal. "12abc" -> 12, "abc" -> 0, " -4.5 " -> -4.5, "1e3" -> 1000.
double Val(std::string_view text);

// Val for a value that must fit a whole-number field: the leading number,
// rounded half to even as BASIC does when it stores into an integer; false
// when it lies outside [min, max] (a settings file with a number too large for
// its field is a failed read, never a crash).
bool ValInRange(std::string_view text, long min, long max, long& out);

}  // namespace lumora

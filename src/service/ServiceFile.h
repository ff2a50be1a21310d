#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/SettingsReader.h"
#include "program/Program.h"

// The service file (*.srv): a header of thirteen label and count line pairs,
// the items of each Category as foreground and background line pairs, and a
// settings block of 165 lines. The routines here work on lines only; the
// flows that open, check, load and save a file are in service/Service.h.
namespace lumora {

inline constexpr int kServiceHeaderLines = 2 * kCategoryCount;
inline constexpr int kServiceSettingsLines = 165;
// A Category's list holds at most this many items.
inline constexpr int kMaxServiceItems = 100;
// The background of an item without one (read in any case).
inline constexpr const char* kNoBackground = "NONE";

// The error texts of a service file read, as the platform words them.
inline constexpr const char* kPastEndError = "Input past end of file";
inline constexpr const char* kOverflowError = "Overflow";
inline constexpr const char* kSubscriptError = "Subscript out of range";
inline constexpr const char* kTypeMismatchError = "Type mismatch";

// The whole file for the Service in `data`: counts from the lists, paths in
// lower case, the settings block from the settings in memory.
std::vector<std::string> ServiceFileLines(const ProgramData& data);

// The settings block. The reader stops at the first line that is missing or
// does not fit (the values before it stay read).
void WriteServiceSettings(const ProgramData& data, std::vector<std::string>& out);
bool ReadServiceSettings(SettingsReader& in, ProgramData& data);

// A header count line as a whole number. False, with the error text, when it
// does not fit a number field at all (kOverflowError).
bool ReadServiceCount(std::string_view line, int& count, std::string& error);

// The structural check: the 26 header lines, then count x 2 item lines per
// Category. False, with the error text, when the lines end early or a count
// cannot be read; never walks further than the lines hold, whatever a count
// says. A negative count stands for no lines here (the load refuses it).
bool CheckServiceLines(const std::vector<std::string>& lines, std::string& error);

// Whether a background means "no background".
bool IsNoBackground(std::string_view background);

}  // namespace lumora

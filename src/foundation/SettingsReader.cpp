/*
 * Implements SettingsReader's typed reads over a borrowed list of lines, and the writer texts for
 * flags and colours. Every read gets its line from Take, which latches ok_ false once the lines
 * run out; a value that fails its check latches it through `return ok_ = false`, which also
 * returns false. Numbers, whole numbers, colours and flags look only at the text before the first
 * comma.
 */
#include "foundation/SettingsReader.h"

#include <cmath>
#include <limits>

#include "platform/Codepage.h"
#include "platform/Numbers.h"

namespace lumora {
namespace {

std::string_view Trimmed(std::string_view s) {
  auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The text of a value read the way numbers and flags are: up to a comma.
std::string_view UpToComma(std::string_view s) { return s.substr(0, s.find(',')); }

}  // namespace

// Once ok_ is false this returns null even when lines remain, so every later read fails too.
const std::string* SettingsReader::Take() {
  if (!ok_ || next_ >= lines_.size()) {
    ok_ = false;
    return nullptr;
  }
  return &lines_[next_++];
}

bool SettingsReader::Text(std::string& out) {
  const std::string* line = Take();
  if (!line) return false;
  out = *line;
  return true;
}

// Trailing blanks stay: " Arial , 10" gives "Arial ".
bool SettingsReader::Field(std::string& out) {
  const std::string* line = Take();
  if (!line) return false;
  std::string_view s = UpToComma(*line);
  auto first = s.find_first_not_of(" \t");
  out = first == std::string_view::npos ? std::string() : std::string(s.substr(first));
  return true;
}

bool SettingsReader::Skip() { return Take() != nullptr; }

bool SettingsReader::Number(double& out, double min, double max) {
  const std::string* line = Take();
  if (!line) return false;
  double v = Val(UpToComma(*line));
  // isfinite is needed because NaN fails both comparisons and would otherwise pass the range
  // check.
  if (!std::isfinite(v) || v < min || v > max) return ok_ = false;
  out = v;
  return true;
}

bool SettingsReader::Whole(int& out, int min, int max) {
  const std::string* line = Take();
  if (!line) return false;
  long v = 0;
  if (!ValInRange(UpToComma(*line), min, max, v)) return ok_ = false;
  out = static_cast<int>(v);
  return true;
}

bool SettingsReader::Colour(std::uint32_t& out) {
  const std::string* line = Take();
  if (!line) return false;
  long v = 0;
  if (!ValInRange(UpToComma(*line), std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::uint32_t>::max(), v))
    return ok_ = false;
  out = static_cast<std::uint32_t>(v);  // a negative value keeps its 32-bit pattern
  return true;
}

bool SettingsReader::Flag(bool& out) {
  const std::string* line = Take();
  if (!line) return false;
  std::string_view s = Trimmed(UpToComma(*line));
  if (EqualsNoCase(s, "True")) {
    out = true;
  } else if (EqualsNoCase(s, "False")) {
    out = false;
  } else {
    return ok_ = false;
  }
  return true;
}

// Trims the whole line, not up to a comma, so "SINGLE,x" is refused.
bool SettingsReader::Choice(std::string& out, std::string_view first, std::string_view second) {
  const std::string* line = Take();
  if (!line) return false;
  std::string_view s = Trimmed(*line);
  if (EqualsNoCase(s, first)) {
    out = first;
  } else if (EqualsNoCase(s, second)) {
    out = second;
  } else {
    return ok_ = false;
  }
  return true;
}

std::string FlagText(bool value) { return value ? "True" : "False"; }

// Written signed, so 0xFFFFFFFF goes out as -1; Colour accepts -1 and restores the same 32-bit
// pattern.
std::string ColourNumber(std::uint32_t value) {
  return FileNumber(static_cast<double>(static_cast<std::int32_t>(value)));
}

}  // namespace lumora

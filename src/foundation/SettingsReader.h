#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The line conventions shared by the settings files and the service file: one
// value per line; numbers in the classic form (" 6 "), texts as whole lines,
// flags as True and False, colours as decimal numbers.
namespace lumora {

// Walks the lines of a file one value at a time. Every read returns false
// when the lines have run out or the value does not fit its field; after the
// first failure the reader stays failed, so a caller may read a whole block
// and test once. Nothing in the lines can make a read crash or take long:
// numbers go through the lenient reader and are range-checked before use.
class SettingsReader {
 public:
  explicit SettingsReader(const std::vector<std::string>& lines, std::size_t start = 0)
      : lines_(lines), next_(start) {}

  bool ok() const { return ok_; }
  std::size_t position() const { return next_; }  // index of the next line

  // The whole line, blanks and commas included.
  bool Text(std::string& out);
  // The text up to the first comma, leading blanks skipped.
  bool Field(std::string& out);
  // Skips one line of any content.
  bool Skip();
  // A number within [min, max] (fractions kept).
  bool Number(double& out, double min, double max);
  // A whole number within [min, max], rounded half to even.
  bool Whole(int& out, int min, int max);
  // A colour: any 32-bit value, written signed or unsigned.
  bool Colour(std::uint32_t& out);
  // "True" or "False" in any case, blanks around ignored.
  bool Flag(bool& out);
  // One of two words in any case, blanks around ignored; `out` gets the word
  // as given here ("SINGLE"/"DOUBLE", "CENTER"/"LEFT").
  bool Choice(std::string& out, std::string_view first, std::string_view second);

 private:
  const std::string* Take();

  const std::vector<std::string>& lines_;
  std::size_t next_;
  bool ok_ = true;
};

// The lines writers put out for the kinds above.
std::string FlagText(bool value);               // "True" / "False"
std::string ColourNumber(std::uint32_t value);  // signed 32-bit, in the number form

}  // namespace lumora

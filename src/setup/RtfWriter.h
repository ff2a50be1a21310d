#pragma once

#include <string>
#include <string_view>

namespace lumora {

// Builds a small RTF document (the help files are opened in a word processor).
// Text is Windows-1252; "**" inside a text switches bold on and off.
class RtfWriter {
 public:
  RtfWriter();

  RtfWriter& Title(std::string_view text);
  RtfWriter& Heading(std::string_view text);
  RtfWriter& Para(std::string_view text);
  RtfWriter& Bullet(std::string_view text);
  // A term and its explanation, the explanation lined up in a column.
  RtfWriter& Term(std::string_view term, std::string_view explanation);
  // A line in a fixed-width font, for file contents and control codes.
  RtfWriter& Code(std::string_view text);

  // The finished document.
  std::string Text() const { return body_ + "}\r\n"; }

 private:
  void Append(std::string_view text);

  std::string body_;
};

}  // namespace lumora

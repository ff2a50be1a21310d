/*
 * Builds an RTF document as one growing string. The constructor writes the header, with font 0
 * Arial, font 1 Courier New and colour 1 for titles and headings. Each block method opens a
 * paragraph with \pard, sets its format, passes its text through Append and ends it with \par.
 */
#include "setup/RtfWriter.h"

#include <cstdio>

namespace lumora {

RtfWriter::RtfWriter()
    : body_(
          "{\\rtf1\\ansi\\ansicpg1252\\deff0"
          "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern\\fcharset0 Courier New;}}\r\n"
          "{\\colortbl ;\\red0\\green51\\blue102;}\r\n"
          "\\viewkind4\\uc1\\f0\\fs22\r\n") {}

// Escapes RTF's special characters, writes bytes above 127 as \'hh and turns
// "**" into bold on and off.
void RtfWriter::Append(std::string_view text) {
  bool bold = false;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Two asterisks toggle bold and both are consumed; a lone asterisk is copied as it is.
    if (c == '*' && i + 1 < text.size() && text[i + 1] == '*') {
      bold = !bold;
      body_ += bold ? "\\b " : "\\b0 ";
      ++i;
    } else if (c == '\\' || c == '{' || c == '}') {
      body_ += '\\';
      body_ += static_cast<char>(c);
    } else if (c >= 128) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\'%02x", c);
      body_ += hex;
    } else {
      body_ += static_cast<char>(c);
    }
  }
  // An odd number of ** marks would leave bold on for every later block, so bold is closed at the
  // end of each text.
  if (bold) body_ += "\\b0 ";
}

RtfWriter& RtfWriter::Title(std::string_view text) {
  body_ += "\\pard\\qc\\sa240\\b\\fs40\\cf1 ";
  Append(text);
  body_ += "\\cf0\\b0\\fs22\\par\r\n";
  return *this;
}

RtfWriter& RtfWriter::Heading(std::string_view text) {
  body_ += "\\pard\\sb280\\sa120\\keepn\\b\\fs28\\cf1 ";
  Append(text);
  body_ += "\\cf0\\b0\\fs22\\par\r\n";
  return *this;
}

RtfWriter& RtfWriter::Para(std::string_view text) {
  body_ += "\\pard\\sa120 ";
  Append(text);
  body_ += "\\par\r\n";
  return *this;
}

RtfWriter& RtfWriter::Bullet(std::string_view text) {
  body_ += "\\pard\\tx400\\li400\\fi-280\\sa60 \\bullet\\tab ";
  Append(text);
  body_ += "\\par\r\n";
  return *this;
}

RtfWriter& RtfWriter::Term(std::string_view term, std::string_view explanation) {
  // The term starts 2880 - 2600 = 280 twips in and the explanation at the 2880 tab stop, so
  // wrapped lines of the explanation line up under its first line.
  body_ += "\\pard\\tx2880\\li2880\\fi-2600\\sa60 \\b ";
  Append(term);
  body_ += "\\b0\\tab ";
  Append(explanation);
  body_ += "\\par\r\n";
  return *this;
}

RtfWriter& RtfWriter::Code(std::string_view text) {
  body_ += "\\pard\\li400\\sa40\\f1\\fs20 ";
  Append(text);
  body_ += "\\f0\\fs22\\par\r\n";
  return *this;
}

}  // namespace lumora

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The elements of a built web page and their files. Each element is a small
// text file in the data root, one item a line; the page is the ordered list
// of those files.
namespace lumora {

struct Program;

enum class ElementKind { Text, Image, Sound, BackPicture, BackColor, Unknown };

// One element as its file holds it. A line break is a text element whose
// text is "LINE BREAK".
struct PageElement {
  ElementKind kind = ElementKind::Unknown;
  // Text and line break.
  std::string text;
  std::string colorName;  // "WHITE"
  std::string sizeCode;   // "4+", "0", "-2"
  std::string fontName;
  bool italic = false;
  bool bold = false;
  bool banner = false;
  std::string delay;  // the scroll delay as entered; "" without banner
  // Image, sound and background picture: the file as it was chosen.
  // Background colour: the colour name.
  std::string path;
  // An image's size in pixels, measured when the page is written.
  int width = 0;
  int height = 0;
};

inline constexpr const char* kLineBreakText = "LINE BREAK";

// The text without blanks at either end.
std::string TrimBlanks(std::string_view text);

// A text element is a line break when its text, trimmed, is "LINE BREAK".
bool IsLineBreak(const PageElement& element);

// The colour cycles of the text and of the background: index 0 is black,
// 1 to 8 the colours of the buttons. Each click goes one on, after 8 back
// to 0.
struct CycleColor {
  const char* name;
  std::uint32_t number;  // the colour on the screen's controls
};
CycleColor TextColor(int index);
CycleColor BackgroundColor(int index);
int NextColorIndex(int index);

// The size cycle: -2 to 7, after 7 back to -2.
int NextSizeIndex(int index);
// "4+" above 0, else the index alone ("0", "-2").
std::string SizeCode(int index);
// The size button's caption: "Size " and index + 2 with its leading blank.
std::string SizeCaption(int index);
// The font size in points the cycle gives an index: 8 for -2 up to 26 for 7.
double SizePoints(int index);

// The lines of an element's file.
std::vector<std::string> ElementLines(const PageElement& element);
// An element from the lines of its file; an unknown first line gives an
// element of kind Unknown.
PageElement ReadElementLines(const std::vector<std::string>& lines);

// The name an element's file takes when it is made as entry `number` of the
// list: "text " + the first 10 characters of the text + number + ".tmp",
// "line break 3.tmp", "image 3.tmp", "sound 3.tmp", "bakpic 3.tmp",
// "backcolor 3.tmp".
std::string ElementFileName(const PageElement& element, int number);
// Whether a name can stand as a file name: none of \ / : * ? " < > | and
// no control characters (a text may hold any of them).
bool UsableFileName(const std::string& name);

// Writes a new element's file into the data root as entry number
// Elements.size() + 1 and returns its path (lower case). When the file
// exists already or cannot be written under its own name, it goes to
// DataRoot\HtmN.tmp and the operator is told. "" when nothing could be
// written (the operator was told).
std::string WriteElementFile(Program& program, const PageElement& element);

// The element of an entry of the list (Unknown when its file cannot be read).
PageElement ReadElementFile(const Program& program, const std::string& path);

}  // namespace lumora

/*
 * Holds a page element in memory, turns it into the lines of its file and reads it back, and
 * names, writes and reads those files in the data root. The builder makes a PageElement, and
 * WriteElementFile writes it under the name ElementFileName gives, or under DataRoot\HtmN.tmp when
 * that name is unusable, already taken or cannot be written. ReadElementFile reads a file back
 * through ReadElementLines. The colour and size cycles give the look that a new text element
 * takes.
 */
#include "webpage/WebPageElements.h"

#include <array>
#include <string_view>

#include "platform/Codepage.h"
#include "platform/LineFile.h"
#include "platform/Numbers.h"
#include "program/Program.h"

namespace lumora {
namespace {

// The array position is the cycle index, from BLACK at 0 to GRAY at 8; kLastColor must stay the
// last position.
constexpr std::array<CycleColor, 9> kTextColors{{{"BLACK", 0},
                                                 {"BLUE", 16711680},
                                                 {"GREEN", 65280},
                                                 {"CYAN", 16776960},
                                                 {"RED", 255},
                                                 {"MAGENTA", 16711935},
                                                 {"YELLOW", 65535},
                                                 {"WHITE", 16777215},
                                                 {"GRAY", 12632256}}};
constexpr int kLastColor = 8;
constexpr int kSmallestSize = -2;
constexpr int kLargestSize = 7;

const char* Flag(bool on) { return on ? "1" : "0"; }

// Flags are written as "1" or "0", and any line whose value is not zero reads as true.
bool ReadFlag(const std::string& line) { return Val(line) != 0; }

std::string Line(const std::vector<std::string>& lines, size_t index) {
  // A missing line reads as "", so a short file still gives an element.
  return index < lines.size() ? lines[index] : std::string();
}

std::string Number(int n) { return std::to_string(n); }

}  // namespace

std::string TrimBlanks(std::string_view text) {
  // Only spaces are trimmed, not tabs: "  LINE BREAK " gives "LINE BREAK", and a text of blanks
  // only gives "".
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

bool IsLineBreak(const PageElement& element) {
  return element.kind == ElementKind::Text && TrimBlanks(element.text) == kLineBreakText;
}

CycleColor TextColor(int index) {
  // Any index outside 0 to 8 is shown as BLACK.
  if (index < 0 || index > kLastColor) index = 0;
  return kTextColors[static_cast<std::size_t>(index)];
}
// The background's green is a darker one than the text's.
CycleColor BackgroundColor(int index) {
  // Index 2 is the only index at which the two cycles differ.
  return index == 2 ? CycleColor{"GREEN", 4230000} : TextColor(index);
}
int NextColorIndex(int index) { return index >= kLastColor ? 0 : index + 1; }

// Index 6 goes to 7, and 7 wraps back to -2.
int NextSizeIndex(int index) { return index >= kLargestSize ? kSmallestSize : index + 1; }

// 4 gives "4+", 0 gives "0", -2 gives "-2".
std::string SizeCode(int index) { return index > 0 ? Number(index) + "+" : Number(index); }

std::string SizeCaption(int index) { return "Size " + MessageNumber(index + 2); }

// -2 gives 8 points, 4 gives 20 and 7 gives 26.
double SizePoints(int index) { return 12 + 2 * index; }

std::vector<std::string> ElementLines(const PageElement& element) {
  switch (element.kind) {
    case ElementKind::Text:
      // A text takes nine lines; the ninth holds the delay only with a banner and is otherwise "".
      return {"TEXT",
              element.text,
              element.colorName,
              element.sizeCode,
              element.fontName,
              Flag(element.italic),
              Flag(element.bold),
              Flag(element.banner),
              element.banner ? element.delay : std::string()};
    case ElementKind::Image:
      return {"IMAGE", element.path};
    case ElementKind::Sound:
      return {"SOUND", element.path};
    case ElementKind::BackPicture:
      return {"BAKPIC", element.path};
    case ElementKind::BackColor:
      return {"BACKGROUND", element.path};
    case ElementKind::Unknown:
      break;
  }
  // Unknown gives no lines at all.
  return {};
}

PageElement ReadElementLines(const std::vector<std::string>& lines) {
  PageElement element;
  // Only the kind line is trimmed; the other lines are kept as they stand.
  const std::string kind = TrimBlanks(Line(lines, 0));
  if (kind == "TEXT") {
    element.kind = ElementKind::Text;
    element.text = Line(lines, 1);
    element.colorName = Line(lines, 2);
    element.sizeCode = Line(lines, 3);
    element.fontName = Line(lines, 4);
    element.italic = ReadFlag(Line(lines, 5));
    element.bold = ReadFlag(Line(lines, 6));
    element.banner = ReadFlag(Line(lines, 7));
    element.delay = Line(lines, 8);
    return element;
  }
  if (kind == "IMAGE") element.kind = ElementKind::Image;
  if (kind == "SOUND") element.kind = ElementKind::Sound;
  if (kind == "BAKPIC") element.kind = ElementKind::BackPicture;
  if (kind == "BACKGROUND") element.kind = ElementKind::BackColor;
  if (element.kind != ElementKind::Unknown) element.path = Line(lines, 1);
  return element;
}

std::string ElementFileName(const PageElement& element, int number) {
  const std::string n = Number(number) + ".tmp";
  switch (element.kind) {
    case ElementKind::Text:
      // Checked first, since a line break is a text element.
      if (IsLineBreak(element)) return "line break " + n;
      // The text joins the number with no blank: text "Hello" as entry 3 gives "text Hello3.tmp".
      return "text " + element.text.substr(0, 10) + n;
    case ElementKind::Image:
      return "image " + n;
    case ElementKind::Sound:
      return "sound " + n;
    case ElementKind::BackPicture:
      return "bakpic " + n;
    case ElementKind::BackColor:
      return "backcolor " + n;
    case ElementKind::Unknown:
      break;
  }
  return "element " + n;
}

bool UsableFileName(const std::string& name) {
  if (name.empty()) return false;
  for (const char c : name) {
    // Characters below 32 are control characters; a text copied into a name can carry them.
    if (static_cast<unsigned char>(c) < 32) return false;
    if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) return false;
  }
  return true;
}

std::string WriteElementFile(Program& program, const PageElement& element) {
  const Drives& drives = program.platform.drives;
  // The entry number is the list's size plus one, even for an element inserted higher up.
  const int number = static_cast<int>(program.webPage.Elements.size()) + 1;
  const std::vector<std::string> lines = ElementLines(element);
  const std::string name = ElementFileName(element, number);
  if (UsableFileName(name)) {
    const std::string path = LowerCase(program.DataRoot + "\\" + name);
    // An existing file is never overwritten under the element's own name; it goes to the fall-back
    // name instead.
    if (!drives.Exists(path) && WriteLineFile(drives, path, lines)) return path;
  }
  // The fall-back name takes the entry's number; a number whose file is
  // still on the list is passed over, so no element overwrites another.
  int free = number;
  while (drives.Exists(program.DataRoot + "\\Htm" + Number(free) + ".tmp")) ++free;
  const std::string fallBack = program.DataRoot + "\\Htm" + Number(free) + ".tmp";
  Dialogs& dialogs = program.platform.dialogs;
  // The notice comes for every fall-back: an unusable name, a file that already exists or a failed
  // write.
  dialogs.Message(
      "Cannot save file with current text name. Will save current text filename as " + fallBack,
      "INVALID FILENAME", MsgIcon::Exclamation);
  std::string error;
  if (!WriteLineFile(drives, fallBack, lines, &error)) {
    dialogs.Message("Cannot write " + fallBack + "\r" + error, "FILE ERROR", MsgIcon::Exclamation);
    return {};
  }
  // Returned in lower case, as own-name paths are, so the paths on the list are all lower case.
  return LowerCase(fallBack);
}

PageElement ReadElementFile(const Program& program, const std::string& path) {
  std::vector<std::string> lines;
  // A file that cannot be read gives a default element, of kind Unknown.
  if (!ReadLineFile(program.platform.drives, path, lines)) return {};
  return ReadElementLines(lines);
}

}  // namespace lumora

/*
 * Tells file kinds apart by several separate rules: the last three characters, the whole ending,
 * or a part found anywhere in the text. Each rule upper-cases the text side, through ToUpper1252
 * or UpperCase, and compares it with upper-case parts. Contains and EndsWith both build on
 * MatchesAt, and the public predicates combine them. ViewModePattern turns a view mode into a file
 * list pattern.
 */
#include "foundation/FileKinds.h"

#include "platform/Codepage.h"

namespace lumora {
namespace {

constexpr auto npos = std::string_view::npos;

// The caller must keep pos + upperPart.size() within the text. Only the text is upper-cased, so
// upperPart must already be upper case.
bool MatchesAt(std::string_view text, std::size_t pos, std::string_view upperPart) {
  for (std::size_t i = 0; i < upperPart.size(); ++i) {
    if (ToUpper1252(text[pos + i]) != upperPart[i]) return false;
  }
  return true;
}

// Tries every start position; ".BMP" in "a.bmp.txt" matches at position 1.
bool Contains(std::string_view text, std::string_view upperPart) {
  if (text.size() < upperPart.size()) return false;
  for (std::size_t pos = 0; pos + upperPart.size() <= text.size(); ++pos) {
    if (MatchesAt(text, pos, upperPart)) return true;
  }
  return false;
}

// "x.Txt" is compared from position 2 and matches "TXT".
bool EndsWith(std::string_view text, std::string_view upperEnd) {
  return text.size() >= upperEnd.size() && MatchesAt(text, text.size() - upperEnd.size(), upperEnd);
}

bool IsPictureKind(std::string_view upperKind) {
  return upperKind == "BMP" || upperKind == "GIF" || upperKind == "JPG";
}

}  // namespace

std::string FileKind(std::string_view name) {
  // "ab" gives "AB"; "photo.jpeg" gives "PEG", so it is not a picture here.
  return UpperCase(name.size() >= 3 ? name.substr(name.size() - 3) : name);
}

bool EndsAsPicture(std::string_view name) { return IsPictureKind(FileKind(name)); }

bool EndsAsPictureOverFiveChars(std::string_view path) {
  // "a.bmp" has exactly five characters, so it gives false.
  return path.size() > 5 && EndsAsPicture(path);
}

bool EndsAsText(std::string_view name) { return EndsWith(name, "TXT"); }

bool EndsAsDotBmp(std::string_view path) { return EndsWith(path, ".BMP"); }

bool EndsAsDotTxt(std::string_view name) { return EndsWith(name, ".TXT"); }

bool HasPictureExtension(std::string_view path) {
  // A backslash after the last dot means the dot was in a directory name, so "c:\x.bmp\name" is
  // false; a name with no dot is false too.
  const std::size_t dot = path.rfind('.');
  if (dot == npos || path.find('\\', dot) != npos) return false;
  return IsPictureKind(UpperCase(path.substr(dot + 1)));
}

bool NamesPicture(std::string_view name) {
  return Contains(name, ".BMP") || Contains(name, ".GIF") || Contains(name, ".JPG");
}

bool MentionsPictureLetters(std::string_view path) {
  return Contains(path, "BMP") || Contains(path, "GIF") || Contains(path, "JPG");
}

bool MentionsWebPage(std::string_view text) { return Contains(text, ".HTM"); }

bool NamesPictureNotWebPage(std::string_view path) {
  // The web page test wins: "page.htm.bmp" is not taken as a picture.
  return !MentionsWebPage(path) && NamesPicture(path);
}

bool NamesTextOrWebPage(std::string_view name) {
  return Contains(name, ".TXT") || MentionsWebPage(name);
}

bool NamesTextNotWebPage(std::string_view path) {
  return !MentionsWebPage(path) && Contains(path, ".TXT");
}

bool NamesNoWebPageOrPicture(std::string_view path) {
  return !MentionsWebPage(path) && !NamesPicture(path);
}

std::string ViewModePattern(int viewMode) {
  switch (viewMode) {
    case kViewTextFiles:
      return kTextAndWebPattern;
    case kViewPictureFiles:
      return kPicturePattern;
    case kViewAllFiles:
      return kAllKindsPattern;
    default:
      return std::string();
  }
}

}  // namespace lumora

#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Dialogs.h"
#include "show/SlideText.h"

namespace lumora {
namespace slidetext {

// Case-insensitive search for an upper-case ASCII pattern in Windows-1252
// text (no accented letter upper-cases to ASCII, so comparing the ASCII
// letters alone is exact).
std::size_t FindNoCase(std::string_view text, std::string_view upperPattern, std::size_t from = 0);
bool ContainsNoCase(std::string_view text, std::string_view upperPattern);
bool MatchesNoCaseAt(std::string_view text, std::size_t pos, std::string_view upperPattern);

// Makes the mouse pointer visible and the normal arrow, whatever was asked
// before, so that the operator can answer the box that follows.
void ShowPointer(Dialogs& dialogs);

}  // namespace slidetext

// The working state of one reading of one line: the text being cut down (the
// line's own `Text`), its fields, and for every searched code the place before
// which the code is known to be absent. The trailing reader goes back to the
// start after each code it takes off and looks for the in-line codes again;
// with those places kept, a line of thousands of codes is still read in about
// one pass.
class SlideCodeReader {
 public:
  // The codes looked for by position, and the two brackets.
  enum Mark {
    kSamePage,
    kCircle,
    kFull,
    kSlow,
    kBlink,
    kStay,
    kAuto,
    kFlip,
    kMovie,
    kKeep,
    kSound,
    kOpen,   // "<"
    kClose,  // ">"
    kMarkCount
  };

  // With `quiet`, the in-line codes report nothing: they were reported when
  // ReadInlineCodes read the same line.
  SlideCodeReader(SlideLine& line, SlideTextContext& context, bool quiet);

  std::string& text() { return line_.Text; }
  SlideLine& line() { return line_; }
  SlideTextContext& context() { return context_; }

  // The first occurrence of a code (or bracket) in the text; npos when none.
  std::size_t Find(Mark mark);
  // Removes text, clamped to the end, keeping the known-absent places true.
  void Erase(std::size_t pos, std::size_t count);
  // Puts three spaces in front of the text.
  void PrependSpaces();

  // The in-line codes, each the first of its kind. `ReadSlow` and friends set
  // their field only when the code is there, so a second reading of a line
  // keeps what the first one found.
  void ReadSamePage();
  void ReadCircle();
  void ReadSlow();
  void ReadBlink();
  void ReadStay();
  void ReadAuto();
  // Removes 7 characters from "<FLIP"; with `readDirection` also reads the
  // flip direction.
  void ReadFlip(bool readDirection);
  // The movie path, read with `readPath`; either way the line becomes empty.
  void ReadMovie(bool readPath);
  void ReadKeep();
  // Removes the sound code; with `readPath` also keeps its path.
  void ReadSound(bool readPath);

  // A message box; in-line code messages stay away when the reader is quiet.
  void Report(const std::string& text, const std::string& title, MsgIcon icon, bool showPointer,
              bool inlineCode);

 private:
  // "<SLOW>" and "<AUTO>": one argument code up to the first ">" at offset 6 or later.
  void ReadDelay(Mark mark, double& field, const char* message);
  // A removal that empties the line leaves one space, so the line still takes
  // a screen line.
  void KeepScreenLine();

  // Whether some "<" in the text is followed by the two letters that start
  // this code (any case): a code whose letters are missing is not searched
  // for at all.
  bool MayHoldCode(Mark mark) const;
  void NoteOpening(std::size_t pos);

  SlideLine& line_;
  SlideTextContext& context_;
  bool quiet_;
  std::bitset<26 * 26> lettersAfterOpen_;
  std::array<std::size_t, kMarkCount> absentBefore_{};
  // A code that failed to read is not looked at again on this line: it would
  // only report the same fault once more.
  std::array<bool, kMarkCount> givenUp_{};
};

}  // namespace lumora

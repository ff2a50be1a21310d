#include "show/SlideCodeReader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/Codepage.h"
#include "platform/Numbers.h"

namespace lumora {
namespace {

constexpr auto npos = std::string::npos;

// The search text of each mark, upper case; "<stay>" alone is matched exactly.
constexpr std::array<std::string_view, SlideCodeReader::kMarkCount> kPatterns = {
    "<SAMEPAGE", "<CIRCLE", "<FULL>", "<SLOW>", "<BLINK>", "<stay>", "<AUTO>",
    "<FLIP",     "<AVI",    "<KEEP>", "<WAV",   "<",       ">",
};

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// 0 to 25 for a letter of either case, -1 for anything else.
int LetterIndex(char c) {
  c = UpperAscii(c);
  return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

// A real number read from a code: false when it does not fit the single
// precision the delays are kept in.
bool ReadReal(std::string_view text, double& out) {
  double v = Val(text);
  if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) return false;
  out = v;
  return true;
}

}  // namespace

namespace slidetext {

bool MatchesNoCaseAt(std::string_view text, std::size_t pos, std::string_view upperPattern) {
  if (pos > text.size() || text.size() - pos < upperPattern.size()) return false;
  for (std::size_t i = 0; i < upperPattern.size(); ++i) {
    if (UpperAscii(text[pos + i]) != upperPattern[i]) return false;
  }
  return true;
}

std::size_t FindNoCase(std::string_view text, std::string_view upperPattern, std::size_t from) {
  if (upperPattern.empty()) return from <= text.size() ? from : npos;
  if (text.size() < upperPattern.size()) return npos;
  const std::size_t last = text.size() - upperPattern.size();
  const char first = upperPattern[0];
  const bool letter = first >= 'A' && first <= 'Z';
  for (std::size_t i = from; i <= last; ++i) {
    if (letter) {
      if (UpperAscii(text[i]) != first) continue;
    } else if (last - i > 64) {
      // Codes start with "<": over a long stretch, jump from one candidate
      // to the next.
      const void* hit = std::memchr(text.data() + i, first, last - i + 1);
      if (!hit) return npos;
      i = static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
    } else if (text[i] != first) {
      continue;
    }
    if (MatchesNoCaseAt(text, i, upperPattern)) return i;
  }
  return npos;
}

bool ContainsNoCase(std::string_view text, std::string_view upperPattern) {
  return FindNoCase(text, upperPattern) != npos;
}

void ShowPointer(Dialogs& dialogs) {
  dialogs.SetPointerVisible(true);
  dialogs.SetBusyPointer(false);
}

}  // namespace slidetext

using slidetext::FindNoCase;
using slidetext::ShowPointer;

SlideCodeReader::SlideCodeReader(SlideLine& line, SlideTextContext& context, bool quiet)
    : line_(line), context_(context), quiet_(quiet) {
  const std::string& t = line_.Text;
  for (std::size_t p = 0; p + 2 < t.size(); ++p) {
    if (t[p] == '<') NoteOpening(p);
  }
}

void SlideCodeReader::NoteOpening(std::size_t pos) {
  const std::string& t = line_.Text;
  if (pos + 2 >= t.size()) return;
  int first = LetterIndex(t[pos + 1]);
  int second = LetterIndex(t[pos + 2]);
  if (first >= 0 && second >= 0)
    lettersAfterOpen_.set(static_cast<std::size_t>(first * 26 + second));
}

bool SlideCodeReader::MayHoldCode(Mark mark) const {
  if (mark == kOpen || mark == kClose) return true;
  const std::string_view pattern = kPatterns[mark];
  return lettersAfterOpen_.test(
      static_cast<std::size_t>(LetterIndex(pattern[1]) * 26 + LetterIndex(pattern[2])));
}

std::size_t SlideCodeReader::Find(Mark mark) {
  const std::string& t = line_.Text;
  std::size_t from = absentBefore_[mark];
  std::size_t pos;
  if (from >= t.size() || !MayHoldCode(mark)) {
    pos = npos;
  } else if (mark == kOpen || mark == kClose) {
    const void* hit = std::memchr(t.data() + from, kPatterns[mark][0], t.size() - from);
    pos = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - t.data()) : npos;
  } else if (mark == kStay) {
    pos = t.find(kPatterns[mark], from);
  } else {
    pos = FindNoCase(t, kPatterns[mark], from);
  }
  absentBefore_[mark] = pos == npos ? t.size() : pos;
  return pos;
}

void SlideCodeReader::Erase(std::size_t pos, std::size_t count) {
  std::string& t = line_.Text;
  if (pos >= t.size()) return;
  count = std::min(count, t.size() - pos);
  t.erase(pos, count);
  // The only new letters after a "<" are those that now follow a "<" one or
  // two places in front of the gap.
  if (pos > 0 && t[pos - 1] == '<') NoteOpening(pos - 1);
  if (pos > 1 && t[pos - 2] == '<') NoteOpening(pos - 2);
  // What stood in front of `pos` is unchanged, what stood after the removed
  // part moved back by `count`. A code that the removal joins together out of
  // the pieces of others is badly nested, and is not looked for before the
  // known-absent place.
  for (auto& before : absentBefore_) {
    if (before > pos) before = before >= pos + count ? before - count : pos;
  }
}

void SlideCodeReader::PrependSpaces() {
  line_.Text.insert(0, "   ");
  for (auto& before : absentBefore_) before += 3;
}

void SlideCodeReader::Report(const std::string& text, const std::string& title, MsgIcon icon,
                             bool showPointer, bool inlineCode) {
  if (inlineCode && quiet_) return;
  if (showPointer) ShowPointer(context_.dialogs);
  context_.dialogs.Message(text, title, icon);
}

void SlideCodeReader::KeepScreenLine() {
  if (!line_.Text.empty()) return;
  line_.Text.push_back(' ');
  absentBefore_.fill(0);
}

void SlideCodeReader::ReadSamePage() {
  std::size_t p = Find(kSamePage);
  if (p == npos) return;
  line_.SamePage = true;
  Erase(p, 10);
}

void SlideCodeReader::ReadCircle() {
  if (givenUp_[kCircle]) return;
  std::size_t p = Find(kCircle);
  if (p == npos) return;
  std::string& t = line_.Text;
  std::size_t close = t.find('>', p + 2);
  if (close == npos) {
    line_.CircleNumber = 0;
    givenUp_[kCircle] = true;
    Report("error when converting special effects", t, MsgIcon::Exclamation, true, true);
    return;
  }
  // "<CIRCLE 5>" reads "5>", which the lenient reading takes as 5. Two
  // characters always fit.
  long number = 0;
  ValInRange(p + 8 < t.size() ? std::string_view(t).substr(p + 8, 2) : std::string_view(), -99, 999,
             number);
  line_.CircleNumber = static_cast<int>(number);
  Erase(p, close - p + 1);
  std::size_t full = Find(kFull);
  if (full != npos) {
    line_.CircleFull = true;
    Erase(full, 6);
  }
  KeepScreenLine();
}

void SlideCodeReader::ReadDelay(Mark mark, double& field, const char* message) {
  if (givenUp_[mark]) return;
  std::size_t p = Find(mark);
  if (p == npos) return;
  std::string& t = line_.Text;
  // "<SLOW><.05>": the argument starts at offset 7 and ends before the first
  // ">" from offset 6 on; a ">" at offset 6 leaves it no room at all.
  std::size_t close = t.find('>', p + 6);
  double value = 0;
  if (close == npos || close < p + 7 ||
      !ReadReal(std::string_view(t).substr(p + 7, close - p - 7), value)) {
    field = 0;
    givenUp_[mark] = true;
    Report(message, t, MsgIcon::Exclamation, false, true);
    return;
  }
  field = value;
  Erase(p, close - p + 1);
  KeepScreenLine();
}

void SlideCodeReader::ReadSlow() {
  ReadDelay(kSlow, line_.SlowDelay, "error when converting to SLOW text");
}

void SlideCodeReader::ReadAuto() {
  ReadDelay(kAuto, line_.AutoDelay, "error when converting to Auto Show Delay");
}

void SlideCodeReader::ReadBlink() {
  if (givenUp_[kBlink]) return;
  std::size_t p = Find(kBlink);
  if (p == npos) return;
  std::string& t = line_.Text;
  const std::string_view view(t);
  // "<BLINK><rate><count>" and, in newer files, "<color>" right after.
  std::size_t rateEnd = t.find('>', p + 8);
  std::size_t countStart = t.find('<', p + 9);
  std::size_t countEnd = countStart == npos ? npos : t.find('>', countStart + 1);
  double rate = 0;
  long count = 0;
  long color = 0;
  bool ok =
      rateEnd != npos && countEnd != npos && ReadReal(view.substr(p + 8, rateEnd - p - 8), rate) &&
      ValInRange(view.substr(countStart + 1, countEnd - countStart - 1), SHRT_MIN, SHRT_MAX, count);
  std::size_t end = countEnd;
  if (ok && countEnd + 1 < t.size() && t[countEnd + 1] == '<') {
    std::size_t colorEnd = t.find('>', countEnd + 2);
    // A colour code that never closes counts as no colour: the code ends
    // after the count.
    if (colorEnd != npos) {
      ok = ValInRange(view.substr(countEnd + 2, colorEnd - countEnd - 2), INT_MIN, INT_MAX, color);
      end = colorEnd;
    }
  }
  if (!ok) {
    line_.BlinkRate = 0;
    line_.BlinkCount = 0;
    line_.BlinkColor = 0;
    givenUp_[kBlink] = true;
    Report("Syntax error when converting the blink code", t, MsgIcon::Exclamation, true, true);
    return;
  }
  line_.BlinkRate = rate;
  line_.BlinkCount = count;
  line_.BlinkColor = color;
  Erase(p, end - p + 1);
  KeepScreenLine();
}

void SlideCodeReader::ReadStay() {
  std::size_t p = Find(kStay);
  if (p == npos) return;
  line_.Stay = true;
  Erase(p, 6);
  KeepScreenLine();
}

void SlideCodeReader::ReadFlip(bool readDirection) {
  std::size_t p = Find(kFlip);
  if (p == npos) return;
  if (readDirection) line_.Flip = UpperCase(std::string_view(line_.Text).substr(p + 1, 5));
  Erase(p, 7);
}

void SlideCodeReader::ReadMovie(bool readPath) {
  std::size_t p = Find(kMovie);
  if (p == npos) return;
  if (readPath) {
    std::string& t = line_.Text;
    std::size_t close = t.find('>', p + 5);
    if (close == npos) {
      Report("Cannot load ", "Cannot run multimedia file", MsgIcon::Exclamation, false, true);
    } else {
      line_.MoviePath = t.substr(p + 5, close - p - 5);
    }
  }
  // A movie line shows no text whatever else it holds.
  Erase(0, line_.Text.size());
}

void SlideCodeReader::ReadKeep() {
  std::size_t p = Find(kKeep);
  if (p == npos) return;
  line_.Keep = true;
  Erase(p, 6);
}

void SlideCodeReader::ReadSound(bool readPath) {
  if (givenUp_[kSound]) return;
  std::size_t p = Find(kSound);
  if (p == npos) return;
  std::string& t = line_.Text;
  std::size_t close = t.find('>', p + 5);
  if (close == npos) {
    givenUp_[kSound] = true;
    Report("Syntax error when reading " + t, "Cannot run multimedia file", MsgIcon::Exclamation,
           false, true);
    return;
  }
  if (readPath) line_.SoundPath = t.substr(p + 5, close - p - 5);
  Erase(p, close - p + 1);
}

}  // namespace lumora

/*
 * Reads the control codes of one slide text line. ReadInlineCodes takes out the codes that may
 * stand anywhere in the line. ReadLineCodes then clears every trailing field and runs
 * TrailingReader, a small state machine that takes codes off the end of the line and off its first
 * "<", one at a time, setting SlideLine fields as it goes. Colours given with a 3D code live in
 * the shared SlideTextState, so later lines inherit them. ApplyKeep runs separately and carries
 * the codes of the last coded line onto plain lines after a <KEEP>.
 */
#include "show/SlideText.h"

#include <cstddef>

#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "program/Program.h"
#include "show/LineRender.h"
#include "show/SlideCodeReader.h"

namespace lumora {
namespace {

using slidetext::FindNoCase;
using slidetext::MatchesNoCaseAt;
using slidetext::ShowPointer;

constexpr auto npos = std::string::npos;

bool IsAlignLetter(char c) { return c == 'L' || c == 'C' || c == 'R'; }

// The pattern must already be upper case; only the text side is matched without regard to case. A
// text shorter than the pattern never matches.
bool EndsWithNoCase(std::string_view text, std::string_view upperPattern) {
  return text.size() >= upperPattern.size() &&
         MatchesNoCaseAt(text, text.size() - upperPattern.size(), upperPattern);
}

// The trailing codes are taken off one at a time. After each, reading goes on
// from one of two points: R1 starts over (in-line codes, the bracket check),
// R2 only looks at the end of the line again.
enum class Next { R1, R2, FirstCode, Stop };

// Each step returns the step to run next. A code taken at the end may send reading back to the
// start (R1), to the end check (R2) or to the first code, and Stop ends the loop. The
// SlideCodeReader gets the line's InlineCodesRead flag.
class TrailingReader {
 public:
  TrailingReader(SlideLine& line, SlideTextContext& context)
      : line_(line), context_(context), reader_(line, context, line.InlineCodesRead) {}

  void Run() {
    Next next = Next::R1;
    while (next != Next::Stop) {
      switch (next) {
        case Next::R1:
          next = StartOver();
          break;
        case Next::R2:
          next = EndCodes();
          break;
        case Next::FirstCode:
          next = FirstCode();
          break;
        case Next::Stop:
          break;
      }
    }
    // The colours come from the shared state, so a line without its own 3D colour codes shows the
    // last ones read on an earlier line.
    line_.ShadowColor = context_.state.ShadowColor;
    line_.FaceColor = context_.state.FaceColor;
  }

 private:
  std::string& text() { return line_.Text; }

  // Steps R1 to the bracket check.
  Next StartOver() {
    if (!text().empty() && text()[0] == '<') reader_.PrependSpaces();
    // A text of under four characters ends reading, so a leftover three-character code such as
    // "<U>" on its own stays in the text.
    if (text().size() < 4) return Next::Stop;

    reader_.ReadSlow();
    reader_.ReadBlink();
    reader_.ReadStay();
    reader_.ReadAuto();
    reader_.ReadFlip(false);
    reader_.ReadMovie(false);
    reader_.ReadSound(false);

    // Trailing spaces are cut so that the end test below sees the real last character; an
    // all-space text becomes empty.
    std::size_t last = text().find_last_not_of(' ');
    reader_.Erase(last == npos ? 0 : last + 1, npos);
    if (!text().empty() && text().back() == '>') {
      std::size_t open = reader_.Find(SlideCodeReader::kOpen);
      std::size_t close = reader_.Find(SlideCodeReader::kClose);
      // Bracket check: a line ending with '>' must have an open mark, and the first close mark
      // must not come before it. Otherwise the line is failed and reported.
      if (open == npos || close < open) {
        line_.Failed = true;
        reader_.Report(text() +
                           "\r\r has invalid control codes\r\rControl codes must start with a "
                           "< and end with a > symbol.",
                       "Lumora", MsgIcon::Information, true, false);
        return Next::Stop;
      }
    }
    return Next::R2;
  }

  // R2 and the codes recognised at the very end of the line.
  Next EndCodes() {
    const std::string& t = text();
    if (t.empty() || t.back() != '>') return Next::Stop;
    // For "<3D>" the two characters after '<' give "3D".
    if (EndsWithNoCase(t, "<3D>") || EndsWithNoCase(t, "<4D>")) {
      line_.Effect3D = UpperCase(std::string_view(t).substr(t.size() - 3, 2));
      TakeEnd(4);
      return Next::FirstCode;
    }
    // With nothing before it, a lone "<BMPON>" is not taken here; FirstCode erases it instead,
    // with the same result.
    if (t.size() > 7 && EndsWithNoCase(t, "<BMPON>")) {
      line_.Background = "BMPON";
      TakeEnd(7);
      return Next::FirstCode;
    }
    if (t.size() > 7 && EndsWithNoCase(t, "<BMPOFF>")) {
      line_.Background = "BMPOFF";
      TakeEnd(8);
      return Next::FirstCode;
    }
    if (EndsWithNoCase(t, "<U>")) {
      line_.Underline = true;
      TakeEnd(3);
      // After an underline, reading starts over, so the in-line codes and the bracket check apply
      // again to what is left.
      return Next::R1;
    }
    for (const char* align : {"<L>", "<C>", "<R>"}) {
      if (EndsWithNoCase(t, align)) {
        line_.Align = std::string(1, align[1]);
        TakeEnd(3);
        // When no '>' remains after the alignment, no code is left to read.
        return text().rfind('>') == npos ? Next::Stop : Next::FirstCode;
      }
    }
    return Next::FirstCode;
  }

  // The EndsWithNoCase test before each call ensures that count is no larger than the text.
  void TakeEnd(std::size_t count) {
    line_.HasCodes = true;
    reader_.Erase(text().size() - count, count);
  }

  // The first code of the line decides what is read next.
  Next FirstCode() {
    std::size_t s = reader_.Find(SlideCodeReader::kOpen);
    if (s == npos) return Next::Stop;
    line_.HasCodes = true;
    const std::string& t = text();
    // True for a "<X>" shape at s.
    const bool threeCharacters = s + 2 < t.size() && t[s + 2] == '>';
    // The first code is a lone three-character code ending the line. For example, "Text<U><C>"
    // loses "<C>" in EndCodes, then "<U>" is erased here, setting underline and the Category font.
    if (threeCharacters && s + 3 == t.size()) {
      char x = ToUpper1252(t[s + 1]);
      reader_.Erase(s, 3);
      if (IsAlignLetter(x)) {
        line_.Align = std::string(1, x);
        return Next::R2;
      }
      // Any other lone code of this shape reads as underline, in the
      // Category's own font.
      line_.Underline = true;
      if (const CategoryFontTarget* target = context_.categoryFont)
        ApplyCategoryFont(target->category, target->textColor, target->surface);
      return Next::Stop;
    }
    // Four-character codes such as "<5D>" or "<9S>"; Is3DCode rejects "<2D>".
    if (Is3DCode(s)) return Read3D(s);
    // A three-character code with more text after it: an alignment or underline is taken, erased,
    // and reading starts over.
    if (threeCharacters) {
      char x = ToUpper1252(t[s + 1]);
      if (IsAlignLetter(x)) {
        line_.Align = std::string(1, x);
      } else {
        line_.Underline = true;
      }
      reader_.Erase(s, 3);
      return Next::R1;
    }
    if (MatchesNoCaseAt(t, s, "<BMPON")) {
      line_.Background = "BMPON";
      if (MatchesNoCaseAt(t, s + 6, ">>")) return ReadPicture(s);
      reader_.Erase(s, 7);
      return Next::R1;
    }
    if (MatchesNoCaseAt(t, s, "<BMPOFF")) {
      line_.Background = "BMPOFF";
      reader_.Erase(s, 8);
      return Next::R1;
    }
    if (MatchesNoCaseAt(t, s, "<CHORUS>")) {
      line_.Chorus = true;
      reader_.Erase(s, 8);
      return Next::R2;
    }
    if (MatchesNoCaseAt(t, s, "<BLANKOFF>")) {
      line_.BlankOff = true;
      reader_.Erase(s, 10);
      return Next::R2;
    }
    // "<BACK<colour>": the colour runs from s + 6 to the next '>'. Without that '>' the code stays
    // in the text.
    if (MatchesNoCaseAt(t, s, "<BACK<")) {
      std::size_t close = t.find('>', s + 6);
      if (close == npos) return Next::Stop;
      line_.HasPageBackColor = true;
      line_.PageBackColor = t.substr(s + 6, close - s - 6);
      reader_.Erase(s, close - s + 1);
      return Next::R2;
    }
    // Any other first code is read as a font block.
    return ReadFontBlock(s);
  }

  bool Is3DCode(std::size_t s) {
    const std::string& t = text();
    if (s + 3 >= t.size() || t[s + 3] != '>') return false;
    char depth = t[s + 1];
    char kind = ToUpper1252(t[s + 2]);
    // Depths 3 to 9 with D, or only 9 with S.
    return (depth >= '3' && depth <= '9' && kind == 'D') || (depth == '9' && kind == 'S');
  }

  // "<3D><shadow><face>": the two codes after a 3D code are its colours, and
  // they hold for later 3D codes that carry none.
  Next Read3D(std::size_t s) {
    // Example: "<3D><GRAY><WHITE>" sets ShadowColor "GRAY" and FaceColor "WHITE" and erases all
    // three codes.
    const std::string& t = text();
    line_.Effect3D = UpperCase(std::string_view(t).substr(s + 1, 2));
    const std::size_t colours = s + 4;
    if (colours < t.size() && t[colours] == '<') {
      std::size_t shadowEnd = t.find('>', s + 5);
      if (shadowEnd != npos) {
        context_.state.ShadowColor = t.substr(s + 5, shadowEnd - s - 5);
        // A shadow code without a complete face code still sets ShadowColor, but it stays in the
        // text.
        if (shadowEnd + 1 < t.size() && t[shadowEnd + 1] == '<') {
          std::size_t faceEnd = t.find('>', shadowEnd + 2);
          if (faceEnd != npos) {
            context_.state.FaceColor = t.substr(shadowEnd + 2, faceEnd - shadowEnd - 2);
            // The colours are erased before "<3D>" because they lie after s, so s stays valid for
            // the second erase.
            reader_.Erase(colours, faceEnd - colours + 1);
          }
        }
      }
    }
    reader_.Erase(s, 4);
    return Next::R1;
  }

  // "<BMPON>>path>": a background picture for this page.
  Next ReadPicture(std::size_t s) {
    const std::string& t = text();
    // s + 8 is just past "<BMPON>>".
    std::size_t close = t.find('>', s + 8);
    if (close == npos) {
      line_.Failed = true;
      return Next::Stop;
    }
    std::string path = t.substr(s + 8, close - s - 8);
    // A name of more than three characters without a backslash is taken from BackgroundDir:
    // "sky.jpg" becomes BackgroundDir + "\sky.jpg".
    if (path.size() > 3 && path.find('\\') == npos) path = context_.BackgroundDir + "\\" + path;
    if (!NamesPicture(path)) {
      // Only "<BMPON>" goes; what is left fails the bracket check next.
      reader_.Erase(s, 7);
      return Next::R1;
    }
    std::string error;
    // Only the editor's preview opens the picture; a file search fails the line silently.
    if (context_.TestPictures && !context_.drives.CanRead(path, &error)) {
      if (context_.Searching) {
        line_.Failed = true;
        return Next::Stop;
      }
      ShowPointer(context_.dialogs);
      // The flag lives in the shared state, so the message is shown once, not once per line.
      if (!context_.state.PictureMessageShown) {
        context_.dialogs.Message("Cannot open " + path, error, MsgIcon::Exclamation);
        context_.state.PictureMessageShown = true;
      }
      // The page is shown without the picture; the rest of the codes still
      // count.
      path.clear();
    }
    line_.PicturePath = path;
    std::size_t end = close;
    // When only spaces follow the path, they are erased with the code.
    if (t.find_first_not_of(' ', close + 1) == npos) end = t.size() - 1;
    reader_.Erase(s, end - s + 1);
    return Next::R1;
  }

  // "<name><size><BI><color>", optionally followed by "<U>" and an alignment.
  Next ReadFontBlock(std::size_t s) {
    const std::string& t = text();
    const std::size_t n = t.size();
    // Example: "<ARIAL><48><BI><WHITE>". g is 6, the size code's '>' is at 10, the style letters
    // are at 12 and 13, and the colour runs from 16 to 21. This gives ARIAL, "48", bold, italic
    // and WHITE.
    std::size_t g = t.find('>', s + 1);
    std::size_t sizeEnd = npos;
    if (g != npos) {
      // Sizes of three, two and one characters are tried in that order, widest first.
      for (std::size_t width : {3, 2, 1}) {
        if (g + width + 2 < n && t[g + width + 2] == '>') {
          sizeEnd = g + width + 2;
          break;
        }
      }
    }
    // The style code's two letters stand at sizeEnd + 2 and + 3; the colour
    // code opens at sizeEnd + 5.
    std::size_t colorEnd = sizeEnd == npos || sizeEnd + 5 >= n ? npos : t.find('>', sizeEnd + 6);
    // Not a font block: the codes stay in the text, and the trailing fields already taken are
    // dropped.
    if (colorEnd == npos) {
      // Not a font block: the codes stay in the text, nothing of the line's
      // end is trusted.
      line_.Align.clear();
      line_.Underline = false;
      line_.Effect3D.clear();
      line_.Background.clear();
      line_.PicturePath.clear();
      return Next::Stop;
    }
    line_.HasFontBlock = true;
    line_.FontName = UpperCase(std::string_view(t).substr(s + 1, g - s - 1));
    line_.FontSize = t.substr(g + 2, sizeEnd - g - 2);
    // A space in a style position means off, so "<B >" is bold only.
    line_.Bold = t[sizeEnd + 2] != ' ';
    line_.Italic = t[sizeEnd + 3] != ' ';
    line_.FontColor = t.substr(sizeEnd + 6, colorEnd - sizeEnd - 6);
    std::size_t end = colorEnd;
    if (MatchesNoCaseAt(t, end + 1, "<U>")) {
      line_.Underline = true;
      end += 3;
    }
    // An alignment code may follow directly after the colour or after "<U>".
    if (end + 3 < n && t[end + 1] == '<' && t[end + 3] == '>' &&
        IsAlignLetter(ToUpper1252(t[end + 2]))) {
      line_.Align = std::string(1, ToUpper1252(t[end + 2]));
      end += 3;
    }
    reader_.Erase(s, end - s + 1);
    return Next::R1;
  }

  SlideLine& line_;
  SlideTextContext& context_;
  SlideCodeReader reader_;
};

}  // namespace

// TestPictures stays false and categoryFont null; only Searching is copied from the program.
SlideTextContext MakeSlideTextContext(Program& program, SlideTextState& state) {
  SlideTextContext context(program.platform.dialogs, program.platform.drives, program.BackgroundDir,
                           state);
  context.Searching = program.Searching;
  return context;
}

void ReplaceMarkers(std::string& line) {
  // Only the '@' changes, and the search goes on after the pair, so "@1@1" becomes "~1~1".
  for (std::size_t p = line.find("@1"); p != npos; p = line.find("@1", p + 2)) line[p] = '~';
}

// The flip code gets firstLine and the movie is read only on a first line. InlineCodesRead is then
// set for the SlideCodeReader that ReadLineCodes builds.
void ReadInlineCodes(SlideLine& line, bool firstLine, SlideTextContext& context) {
  SlideCodeReader reader(line, context, false);
  reader.ReadSamePage();
  reader.ReadCircle();
  reader.ReadSlow();
  reader.ReadBlink();
  reader.ReadStay();
  reader.ReadAuto();
  reader.ReadFlip(firstLine);
  if (firstLine) reader.ReadMovie(true);
  reader.ReadKeep();
  reader.ReadSound(true);
  line.InlineCodesRead = true;
}

// Every trailing field is reset so nothing from an earlier read survives. Fields set by
// ReadInlineCodes are not touched.
void ReadLineCodes(SlideLine& line, SlideTextContext& context) {
  line.HasCodes = false;
  line.HasFontBlock = false;
  line.FontName.clear();
  line.FontSize.clear();
  line.Bold = false;
  line.Italic = false;
  line.FontColor.clear();
  line.Underline = false;
  line.Align.clear();
  line.Effect3D.clear();
  line.Background.clear();
  line.PicturePath.clear();
  line.PageBackColor.clear();
  line.HasPageBackColor = false;
  line.BlankOff = false;
  line.Chorus = false;
  line.Failed = false;
  TrailingReader(line, context).Run();
}

SlideLine ReadLineCodes(std::string_view text, SlideTextContext& context) {
  SlideLine line;
  line.Text = std::string(text);
  ReadLineCodes(line, context);
  return line;
}

bool ReportPreviewLineTooLong(const SlideLine& line, Dialogs& dialogs) {
  // The length is measured on Text as it stands, so a line of up to 140 characters passes.
  if (line.Text.size() <= kMaxPreviewTextLength) return false;
  ShowPointer(dialogs);
  dialogs.Message("None of the lines can exceed 140 characters", "LINE TOO LONG",
                  MsgIcon::Critical);
  return true;
}

bool ApplyKeep(SlideLine& line, KeepState& keep, std::string* storedLine) {
  // The copy whose codes may be carried. Carried codes never carry a sound:
  // each page plays its own.
  std::string copy = line.Text;
  // The search resumes at p because the erased code's place is now taken by the text after it. An
  // unclosed "<WAV" ends the removal.
  for (std::size_t p = FindNoCase(copy, "<WAV"); p != npos; p = FindNoCase(copy, "<WAV", p)) {
    std::size_t close = copy.find('>', p);
    if (close == npos) break;
    copy.erase(p, close - p + 1);
  }
  std::size_t keepCode = FindNoCase(copy, "<KEEP>");
  // Keep mode starts from the Keep field set by ReadInlineCodes or from a "<KEEP>" still in the
  // text. The line's text then loses its sound codes.
  if (line.Keep || keepCode != npos) {
    keep.KeepMode = true;
    if (keepCode != npos) copy.erase(keepCode, 6);
    // The <KEEP> line itself loses its sound.
    line.Text = copy;
    line.SoundPath.clear();
  }
  // An empty or all-space line changes nothing in the keep state.
  if (copy.find_first_not_of(' ') == npos) return false;
  // Any line ending with '>' ends keep mode and saves everything from its first '<' as the codes
  // to carry.
  if (copy.back() == '>') {
    keep.KeepMode = false;
    std::size_t open = copy.find('<');
    if (open != npos) keep.SavedCodes = copy.substr(open);
    return false;
  }
  if (!keep.KeepMode) {
    keep.SavedCodes.clear();
    return false;
  }
  // Nothing is appended when nothing is saved or the line already holds the saved codes.
  if (keep.SavedCodes.empty() || line.Text.find(keep.SavedCodes) != npos) return false;
  line.Text += keep.SavedCodes;
  // The stored line gets the codes only once, however often the page is shown.
  if (storedLine && storedLine->find(keep.SavedCodes) == npos) *storedLine += keep.SavedCodes;
  return true;
}

}  // namespace lumora

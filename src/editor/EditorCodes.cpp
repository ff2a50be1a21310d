// The text changes of the control-code commands: where a command writes in
// a window's text and what it writes there.
#include "editor/EditorCodes.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "program/EditorWindow.h"
#include "show/LineRender.h"
#include "show/SlideCodeReader.h"

namespace lumora {
namespace {

constexpr const char* kLineBreak = "\r\n";
// The longest delay or blink rate an entry box takes, in seconds.
constexpr double kLongestSeconds = 50;
constexpr int kCircleStyles = 18;

// Blank means nothing is left after TrimmedText; RebuildLines passes such lines through untouched
// when the target holds several lines.
bool IsBlank(const std::string& line) { return TrimmedText(line).empty(); }

// Breaks go only between lines: {"a", "b"} gives "a\r\nb", one line comes back unchanged, and no
// lines give "".
std::string JoinWithBreaks(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += kLineBreak;
    joined += lines[i];
  }
  return joined;
}

}  // namespace

// A "\r\n" pair is one break, and so is a lone "\r" or "\n". For "ab\r\ncd" the spans are {0,2,4}
// and {4,6,6}; "x\n" ends with an empty span {2,2,2}; an empty text gives one span {0,0,0}.
std::vector<LineSpan> LineSpans(const std::string& text) {
  std::vector<LineSpan> spans;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    std::size_t next = i + 1;
    if (c == '\r' && next < text.size() && text[next] == '\n') ++next;
    spans.push_back({begin, i, next});
    begin = next;
    // Set to next - 1 so that the loop's increment lands on the next line's start, and the "\n" of
    // a pair is not read as a second break.
    i = next - 1;
  }
  // The last line is always pushed, so the result is never empty, which lets callers index
  // spans.size() - 1.
  spans.push_back({begin, text.size(), text.size()});
  return spans;
}

// A negative line or column counts as 0, and a line past the last counts as the last line. A
// column past the line's end stops before its break: in "ab\r\ncd", {1, 9} gives 4 + 9 = 13, cut
// to 6.
std::size_t OffsetOf(const std::string& text, TextPoint at) {
  const std::vector<LineSpan> spans = LineSpans(text);
  const std::size_t line =
      std::min(static_cast<std::size_t>(std::max(at.line, 0)), spans.size() - 1);
  const LineSpan& span = spans[line];
  return std::min(span.begin + static_cast<std::size_t>(std::max(at.column, 0)), span.end);
}

// An offset inside a break stands at the end of the line before it, and one past the text stands
// at the end of the last line. In "ab\r\ncd", offset 3 (the "\n") gives {0, 2} and offset 4 gives
// {1, 0}.
TextPoint PointOf(const std::string& text, std::size_t offset) {
  const std::vector<LineSpan> spans = LineSpans(text);
  for (std::size_t line = 0; line < spans.size(); ++line) {
    const LineSpan& span = spans[line];
    if (offset <= span.end || line + 1 == spans.size()) {
      return {static_cast<int>(line), static_cast<int>(std::min(offset, span.end) - span.begin)};
    }
    if (offset < span.next)
      return {static_cast<int>(line), static_cast<int>(span.end - span.begin)};
  }
  return {};
}

CodeEdit AppendToLine(const std::string& text, int line, const std::string& code) {
  // The text's size, used as the column, is never shorter than the line, so OffsetOf clamps it to
  // the line's end, before its break.
  return InsertAt(text, OffsetOf(text, {line, static_cast<int>(text.size())}), code);
}

CodeEdit InsertAt(const std::string& text, std::size_t at, const std::string& insert) {
  // The caret is counted from the clamped offset, so an offset past the text puts both the insert
  // and the caret at the end.
  at = std::min(at, text.size());
  CodeEdit edit{text, at + insert.size()};
  edit.text.insert(at, insert);
  return edit;
}

RewriteTarget FindRewriteTarget(const std::string& text, const TextRange& selection) {
  RewriteTarget target;
  if (selection.Highlighted()) {
    std::size_t begin = OffsetOf(text, selection.start);
    std::size_t end = OffsetOf(text, selection.end);
    if (end < begin) std::swap(begin, end);
    // A highlight that runs over a line end into the next line's first
    // column takes none of that line.
    while (end > begin && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
    target.begin = begin;
    target.end = end;
    target.highlighted = true;
  } else {
    // The caret line is clamped the same way OffsetOf clamps it; the line's break is not part of
    // the target.
    const std::vector<LineSpan> spans = LineSpans(text);
    const std::size_t line =
        std::min(static_cast<std::size_t>(std::max(selection.start.line, 0)), spans.size() - 1);
    target.begin = spans[line].begin;
    target.end = spans[line].end;
  }
  const std::string part = text.substr(target.begin, target.end - target.begin);
  // An empty target still yields one empty line, because LineSpans always returns at least one
  // span.
  for (const LineSpan& span : LineSpans(part))
    target.lines.push_back(part.substr(span.begin, span.end - span.begin));
  return target;
}

std::vector<std::string> RebuildLines(const RewriteTarget& target, const LineRebuild& rebuild,
                                      bool codesOnBlankLines) {
  // A lone line is always rebuilt, even when it is blank.
  const bool several = target.lines.size() > 1;
  std::vector<std::string> rebuilt;
  for (const std::string& line : target.lines) {
    if (several && !codesOnBlankLines && IsBlank(line)) {
      rebuilt.push_back(line);
      continue;
    }
    // A rebuild that returns no lines removes that line from the result.
    for (std::string& part : rebuild(line)) rebuilt.push_back(std::move(part));
  }
  return rebuilt;
}

CodeEdit ReplaceTarget(const std::string& text, const RewriteTarget& target,
                       const std::vector<std::string>& rebuilt) {
  // With target begin 10 and rebuilt {"a", "bc"}, the join "a\r\nbc" has 5 characters, so the
  // caret goes to 15.
  const std::string joined = JoinWithBreaks(rebuilt);
  CodeEdit edit{text, target.begin + joined.size()};
  edit.text.replace(target.begin, target.end - target.begin, joined);
  return edit;
}

std::string ColorText(std::uint32_t color) { return std::to_string(color); }

std::string FontCodeGroup(const FontChoice& font, bool withUnderline) {
  // The bold-italic slot always holds two characters, with a blank for each one that is off, so
  // italic alone writes "< I>".
  std::string group = "<" + font.name + "><" + std::to_string(font.size) + "><" +
                      (font.bold ? "B" : " ") + (font.italic ? "I" : " ") + "><" +
                      ColorText(font.color) + ">";
  if (withUnderline && font.underline) group += "<U>";
  return group;
}

std::string ThreeDCode(const std::string& style, std::uint32_t background,
                       std::uint32_t foreground) {
  return "<" + style + "><" + ColorText(background) + "><" + ColorText(foreground) + ">";
}

// With no "<", find gives npos and substr keeps the whole line.
std::string DisplayTextOf(const std::string& line) { return line.substr(0, line.find('<')); }

std::vector<std::string> Rebuild3DLine(const std::string& line, const std::string& code3D,
                                       const FontChoice& font) {
  std::vector<std::string> lines{line + code3D + FontCodeGroup(font)};
  // Size 27 gets the spacer and 26 does not; the spacer's group leaves out "<U>".
  if (font.size > kLargest3DSizeWithoutSpacer) lines.push_back("  " + FontCodeGroup(font, false));
  return lines;
}

std::optional<CodeEdit> SameLineEdit(const std::string& text, int caretLine) {
  const std::vector<LineSpan> spans = LineSpans(text);
  const std::size_t index =
      std::min(static_cast<std::size_t>(std::max(caretLine, 0)), spans.size() - 1);
  const LineSpan& caret = spans[index];
  const std::string line = text.substr(caret.begin, caret.end - caret.begin);
  // This "<stay>" test is case-sensitive, unlike the "<L>" tests below.
  if (line.find("<stay>") != std::string::npos) return std::nullopt;

  CodeEdit edit{text, 0};
  // The line below first, so that the caret line's offsets stay good.
  if (index + 1 < spans.size()) {
    const LineSpan& below = spans[index + 1];
    std::string next = text.substr(below.begin, below.end - below.begin);
    if (!slidetext::ContainsNoCase(next, "<L>")) next += "<L>";
    // A line below reading "Next" becomes " Next<L>"; a line that already starts with a blank gets
    // no second one.
    if (next.empty() || next.front() != ' ') next.insert(0, " ");
    edit.text.replace(below.begin, below.end - below.begin, next);
  }
  const std::string code = slidetext::ContainsNoCase(line, "<L>") ? "<stay>" : "<stay><L>";
  edit.text.insert(caret.end, code);
  edit.caret = caret.end + code.size();
  return edit;
}

CodeEdit MovieEdit(const std::string& text, int caretLine, const std::string& moviePath) {
  // The codes go after the caret line's text and before its own break, so that break ends the new
  // empty line the caret lands on.
  return AppendToLine(
      text, caretLine,
      std::string(kLineBreak) + kLineBreak + "<avi<" + moviePath + ">" + kLineBreak + kLineBreak);
}

EntryCheck CheckSecondsEntry(const std::string& entry) {
  const double seconds = Val(entry);
  // The limit is tested first: 60 gives TooLong, 0 or a negative gives Invalid, and 50 is
  // Accepted.
  if (seconds > kLongestSeconds) return EntryCheck::TooLong;
  // A delay of no time, or less, is no delay at all.
  if (!(seconds > 0)) return EntryCheck::Invalid;
  return EntryCheck::Accepted;
}

EntryCheck CheckCountEntry(const std::string& entry) {
  return Val(entry) > 0 ? EntryCheck::Accepted : EntryCheck::Invalid;
}

bool IsCircleStyle(const std::string& style) {
  const double number = Val(style);
  return number >= 1 && number <= kCircleStyles;
}

// The style goes into the code as the operator typed it, not as the parsed number.
std::string CircleCode(const std::string& style, const std::string& extent) {
  if (!IsCircleStyle(style)) return {};
  // Trimmed, so " 1 " counts as "1"; any other answer, or a style outside 1 to 18, gives "".
  const std::string answer = TrimmedText(extent);
  if (answer == "1") return "<circle " + style + "><full>";
  if (answer == "2") return "<circle " + style + ">";
  return {};
}

int FittedFontSize(Surface& surface, const SurfaceFont& font, const std::string& displayText) {
  const SurfaceFont before = surface.Font();
  // Used when SetFont refuses the font: the asked size rounded down, so 24.7 gives 24.
  int size = static_cast<int>(std::floor(font.size));
  if (surface.SetFont(font)) {
    ShrinkToFit(surface, displayText, surface.ScaleWidth());
    size = static_cast<int>(std::floor(surface.Font().size));
  }
  surface.SetFont(before);
  return size;
}

}  // namespace lumora

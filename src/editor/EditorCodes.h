#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "program/EditorView.h"

// The control-code commands of the editor: the text changes they make on a
// window's text (pure, below) and the commands themselves (further down),
// which confirm where the caret is, ask for their values and write the codes
// so that the operator never types one by hand.
namespace lumora {

struct Program;

// ---- The window text ----

// One line of a text: where it begins, where it ends (before its line
// break) and where the next line begins. A text has at least one line; a
// text that ends in a line break has an empty last line, where a caret can
// stand.
struct LineSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t next = 0;
};
std::vector<LineSpan> LineSpans(const std::string& text);
// The offset of a place in the text, kept inside the text.
std::size_t OffsetOf(const std::string& text, TextPoint at);
TextPoint PointOf(const std::string& text, std::size_t offset);

// A command's change: the window's new text and where its caret goes.
struct CodeEdit {
  std::string text;
  std::size_t caret = 0;
};

// `code` typed at the end of line `line`; the caret after it.
CodeEdit AppendToLine(const std::string& text, int line, const std::string& code);
// `insert` typed at offset `at`; the caret after it.
CodeEdit InsertAt(const std::string& text, std::size_t at, const std::string& insert);

// What a rewriting command works on: the highlighted text, or the caret's
// whole line when nothing is highlighted. A highlight that ends in a line
// break keeps that break out: the line after it is no part of the target.
struct RewriteTarget {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::vector<std::string> lines;
  bool highlighted = false;
};
RewriteTarget FindRewriteTarget(const std::string& text, const TextRange& selection);

// Each target line rebuilt by `rebuild` (which may make one line into
// several). When the target holds several lines, a line that is blank after
// trimming stays as it is unless `codesOnBlankLines`.
using LineRebuild = std::function<std::vector<std::string>(const std::string& line)>;
std::vector<std::string> RebuildLines(const RewriteTarget& target, const LineRebuild& rebuild,
                                      bool codesOnBlankLines);
// The target replaced by `rebuilt`, joined by line breaks and ending
// without one, so the lines after the target stay as they are; the caret at
// the end of the rebuilt text.
CodeEdit ReplaceTarget(const std::string& text, const RewriteTarget& target,
                       const std::vector<std::string>& rebuilt);

// ---- Code texts ----

struct FontChoice {
  std::string name;
  int size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::uint32_t color = 0;
};
// "<arial><24><B ><255>", and "<U>" after it when underlined (and asked for).
std::string FontCodeGroup(const FontChoice& font, bool withUnderline = true);
// "<3D><0><255>": a 3D style with its background and foreground colours.
std::string ThreeDCode(const std::string& style, std::uint32_t background,
                       std::uint32_t foreground);
// A colour as codes write it: decimal, no sign, no blanks.
std::string ColorText(std::uint32_t color);
// What a line shows: the part before its first "<".
std::string DisplayTextOf(const std::string& line);

// Above this size a 3D line is followed by a line of two blanks in its font,
// which keeps the next line clear of the raised text.
inline constexpr int kLargest3DSizeWithoutSpacer = 26;
// One line of 3D Effects: the line with its 3D code and font group, and the
// spacer line when the size calls for one.
std::vector<std::string> Rebuild3DLine(const std::string& line, const std::string& code3D,
                                       const FontChoice& font);

// Same Line on the caret's line: "<stay>" (and "<L>") on it, "<L>" and a
// leading blank on the line below; nothing when the line already holds
// "<stay>". The caret ends at the end of the caret's line.
std::optional<CodeEdit> SameLineEdit(const std::string& text, int caretLine);
// Add Movie: after the caret's line a blank line, the movie line, a blank
// line and a new empty line, on which the caret ends.
CodeEdit MovieEdit(const std::string& text, int caretLine, const std::string& moviePath);

// The checks of the entry boxes: seconds of a delay or blink rate, and a
// blink count.
enum class EntryCheck { Accepted, TooLong, Invalid };
EntryCheck CheckSecondsEntry(const std::string& entry);
EntryCheck CheckCountEntry(const std::string& entry);
// Circle Effect: a style is a number from 1 to 18.
bool IsCircleStyle(const std::string& style);
// Circle Effect: the code for a style (1 to 18) and the extent ("1" full
// screen, "2" centred); "" when the answers write nothing.
std::string CircleCode(const std::string& style, const std::string& extent);

// ---- The font fit ----

// The whole-number size at which `displayText` in `font` fits the width of
// the show surface, lowered as the show itself lowers a line that is too
// wide; `font.size` when it fits. The surface keeps its font.
int FittedFontSize(Surface& surface, const SurfaceFont& font, const std::string& displayText);

// ---- The commands (menus of the editor screen) ----

// St&ay
void FirstLineCommand(Program& program);
void SameLineCommand(Program& program);
void SameControlCodesCommand(Program& program);
void SamePageCommand(Program& program);
void AutoShowDelayCommand(Program& program);
// Mar&ker
void ChorusMarkerCommand(Program& program);
// Fo&nts
void FontsAndColorsCommand(Program& program);
// `code` is "L", "R", "C" or "U".
void AlignCommand(Program& program, const std::string& code);
// &Multimedia
void FlipCommand(Program& program, bool forward);
void AddMovieCommand(Program& program);
void AddSoundCommand(Program& program);
// Effec&ts
void AddPictureCommand(Program& program);
void PictureOffCommand(Program& program);
void InsertHtmlFileCommand(Program& program);
void BackColorCommand(Program& program);
void CircleEffectCommand(Program& program);
void BulletsCommand(Program& program);
void Effects3DCommand(Program& program);
void DisplayLineSlowlyCommand(Program& program);
void BlinkCommand(Program& program);

// A picture dragged from Add Picture's panel and dropped on window N; `path`
// is "" when no file of the list was selected.
void DropPicture(Program& program, int window, const std::string& path);
// A web page dropped on window N while Insert HTML File's panel is open: its
// path on a line of its own at the caret.
void DropHtmlFile(Program& program, int window, const std::string& path);

}  // namespace lumora

#pragma once

#include <cstdint>
#include <string>

#include "program/ShowEffects.h"
#include "program/ShowState.h"
#include "program/SlideLine.h"
#include "show/SlideText.h"

// Drawing one line of a page on the show surface: its font and colour, its
// place (page start, shrink-to-fit, alignment, stay continuations) and its
// print, plain or raised (3D). The show controller calls, for every line of a
// page in order, PrepareLineFont, PlaceLine, DrawLine and EndLine.
//
// All drawing goes through Surface. Coordinates are twips, font sizes points.
namespace lumora {

struct Category;
struct Program;
struct ProgramData;
class Surface;
struct ShowPage;

// The page is being started anew: no stay chain is open.
void ResetLineStateForPage(LineState& state);

// Where a line stands on its page.
struct LinePlace {
  bool FirstLine = false;
  bool LastLine = false;
  int PageLineCount = 1;
};
// Line `line` (an index into the item's lines) of `page`.
LinePlace PlaceOnPage(const ShowPage& page, int line);

// Everything the line routines work with.
struct LineRenderContext {
  // Lines of Category `category` of `data`, drawn on `surface` (the show's,
  // or one of its own such as the editor's samples of the raised styles).
  LineRenderContext(Surface& surface, const ProgramData& data, int category, SlideTextContext& t,
                    LineState& s, ShowEffects& e);
  // The same on the program's own surface, for its current Category.
  LineRenderContext(Program& p, SlideTextContext& t, LineState& s, ShowEffects& e);

  Surface& surface;
  // The service's colours.
  const ProgramData& data;
  // The Category whose font, alignment and line spacing the lines start from.
  const Category& category;
  SlideTextContext& text;
  LineState& state;
  // The backgrounds, slow writing, blink records, circles and sounds.
  ShowEffects& effects;
  // The editor's preview: font and fit problems are reported, not mended.
  bool PreviewMode = false;
  // Escape was pressed: the show is ending.
  const bool* Stopping = nullptr;

  bool stopping() const { return Stopping != nullptr && *Stopping; }
};

// The Category's font (name, size, bold, italic, underline) and the service's
// text colour `textColor` on the surface. A Category font that this computer
// lacks is drawn in Arial.
void ApplyCategoryFont(const Category& category, std::uint32_t textColor, Surface& surface);
// The same for the program's current Category.
void ApplyCategoryFont(const Program& program, Surface& surface);
// The service's background and text colours on the surface.
void ApplyServiceColors(const ProgramData& data, Surface& surface);

// Reads the line's trailing codes (ReadLineCodes; the in-line codes were
// read before) and puts its font and colour on the surface. A font block that
// cannot be applied marks the line `Failed`, sets `FontError` and is reported;
// a font name that this computer lacks is drawn in Arial during a show and
// reported only in the editor's preview.
void PrepareLineFont(LineRenderContext& context, SlideLine& line);

enum class PlaceResult {
  Placed,
  // The operator answered the fit message of the preview with Cancel: the
  // preview ends and nothing more of the page is drawn.
  PreviewCancelled,
};

// Before a line is drawn: on the page's first line its background, clearing
// and top margin; then shrink-to-fit, a new screen line when needed,
// underline and alignment.
PlaceResult PlaceLine(LineRenderContext& context, SlideLine& line, const LinePlace& place);

// Draws the line placed by PlaceLine: plain, raised, a stay part or slowly,
// and on the page's last line runs the end-of-page effects. Takes the leading
// spaces off `line.Text`.
void DrawLine(LineRenderContext& context, SlideLine& line, const LinePlace& place);

// With "DOUBLE" line spacing an empty line follows every line of a page but
// the last.
void EndLine(LineRenderContext& context, const LinePlace& place);

// Where a raised line ended, for the pen and the blink record.
struct RaisedEnd {
  double StartX = 0;  // the start position after it moved as the style says
  double StartY = 0;
  double BlinkX = 0;  // the blink record's place
  double BlinkY = 0;
};

// The raised (3D) text of `line.Effect3D`: the shadow printed many times at
// small offsets, then the face. Used by DrawLine.
RaisedEnd Draw3DLine(LineRenderContext& context, const SlideLine& line, const LinePlace& place);

// After a raised line: the text colour becomes the face colour and the pen
// goes one 22-point line below the raised text's start (not with
// `<BLANKOFF>`); the Category's font size comes back.
void RestoreRaisedPen(LineRenderContext& context, const SlideLine& line, const RaisedEnd& end);

// Prints the leading spaces of `line.Text` one at a time, never underlined,
// and takes them off the text.
void PrintLeadingSpaces(LineRenderContext& context, SlideLine& line);

// Puts a stay line's continuation, in the current font, with its bottom on
// the bottom of the part before it.
void AlignStayContinuation(LineRenderContext& context, const std::string& text);

// Lowers the surface's font by 2 points at a time until `text` fits into
// `room` (twips); true when it had to. A text that does not fit even at the
// smallest size is left at that size. The editor's font fit uses it too, so
// a size it accepts is one the show keeps.
bool ShrinkToFit(Surface& surface, const std::string& text, double room);

// A line carries a blink code.
bool HasBlink(const SlideLine& line);

// The colour number a colour text names, as the surface takes it: the text's
// whole number, 0 below 0 and white above white.
std::uint32_t ColorOf(const std::string& text);

// The service load's question for each line of a slide file: can its font
// block be put on the show surface? A line whose font cannot be applied has
// been reported when this answers false. Uses the carried 3D colours of
// `textState` like a show does.
bool LineFontUsable(Program& program, SlideTextState& textState, const std::string& line);
// The editor's check before saving asks more: a line whose codes cannot be
// read fails as well (it has been reported when this answers false).
bool LineCodesUsable(Program& program, SlideTextState& textState, const std::string& line);

}  // namespace lumora

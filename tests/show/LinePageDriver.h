#pragma once

// Draws the lines of one page in the order the show does (in-line codes, font,
// place, print, line spacing), without the show's keys and effects. Shared by
// the line rendering tests, the Qt pixel tests and the page benchmark.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "program/Program.h"
#include "show/LineRender.h"
#include "show/SlideText.h"

namespace lumora::test {

// The show these pages are drawn in: data root c:\church at 1024 x 768, the
// current Category 1 in bold Arial 34 points, centred and single spaced, its
// text in `foreColor` on black.
inline void UseTestCategory(Program& program, std::uint32_t foreColor) {
  program.DataRoot = "c:\\church";
  program.BackgroundDir = "c:\\church\\backgrnd\\res1024";
  program.ScreenClass = 1024;
  program.CurrentCategory = 1;
  Category& c = program.category(1);
  c.fontName = "ARIAL";
  c.fontSize = 34;
  c.bold = true;
  c.italic = false;
  c.underline = false;
  c.justification = "CENTER";
  c.lineSpacing = "SINGLE";
  program.ServiceForeColor = foreColor;
  program.ServiceBackColor = 0;
}

// Stops at a line that cannot be shown and where the preview is cancelled,
// as the show would. `lineDrawn`, when given, is called with each line's
// index once it is drawn.
inline PlaceResult DrawTestPage(LineRenderContext& context, const std::vector<std::string>& lines,
                                const std::function<void(std::size_t)>& lineDrawn = {}) {
  ResetLineStateForPage(context.state);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    LinePlace place;
    place.FirstLine = i == 0;
    place.LastLine = i + 1 == lines.size();
    place.PageLineCount = static_cast<int>(lines.size());
    SlideLine line;
    line.Text = lines[i];
    ReplaceMarkers(line.Text);
    ReadInlineCodes(line, place.FirstLine, context.text);
    PrepareLineFont(context, line);
    if (line.Failed) break;
    if (PlaceLine(context, line, place) == PlaceResult::PreviewCancelled) {
      return PlaceResult::PreviewCancelled;
    }
    DrawLine(context, line, place);
    EndLine(context, place);
    if (lineDrawn) lineDrawn(i);
  }
  return PlaceResult::Placed;
}

}  // namespace lumora::test

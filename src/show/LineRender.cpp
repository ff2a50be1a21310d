#include "show/LineRender.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Codepage.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Surface.h"
#include "program/Program.h"
#include "program/ShowTable.h"
#include "show/SlideCodeReader.h"

namespace lumora {
namespace {

using slidetext::ShowPointer;

// What the surface says when it refuses a font or colour setting.
const char* const kRefusedSetting = "Invalid property value";
// The highest colour number: white.
constexpr long kWhite = 16777215;
// Shrinking stops once a step starts below this size (points).
constexpr double kSmallestShrinkStart = 4;
// Each shrinking step (points).
constexpr double kShrinkStep = 2;

void SetUnderline(Surface& surface, bool on) {
  SurfaceFont font = surface.Font();
  if (font.underline == on) return;
  font.underline = on;
  surface.SetFont(font);
}

// A whole number of points as the messages write it.
std::string PointsText(double size) {
  std::string text = MessageNumber(std::round(size));
  return text.substr(text.find_first_not_of(' '));
}

// In the preview, after a line was made smaller: tells the operator, unless
// asked not to. Cancel ends the preview.
PlaceResult FitCheck(LineRenderContext& context, const SlideLine& line) {
  LineState& state = context.state;
  if (!state.Shrunk || state.FitMessageOff || !context.PreviewMode) return PlaceResult::Placed;
  state.Shrunk = false;
  Dialogs& dialogs = context.text.dialogs;
  ShowPointer(dialogs);
  const MsgAnswer answer = dialogs.Message(
      line.Text + "\r\rdoes not fit on the screen\r\rThe font size was changed to " +
          PointsText(context.surface.Font().size) +
          " points.\r\rDo you want to display this message again?",
      "FONT SIZE TO LARGE", MsgIcon::None, MsgButtons::YesNoCancel);
  if (answer == MsgAnswer::Cancel) return PlaceResult::PreviewCancelled;
  if (answer == MsgAnswer::No) state.FitMessageOff = true;
  dialogs.SetPointerVisible(false);
  return PlaceResult::Placed;
}

// The page's first line: its background, a fresh screen and the top margin.
void StartPage(LineRenderContext& context, const SlideLine& line, const LinePlace& place) {
  Surface& surface = context.surface;
  context.effects.ApplyPageBackground(line);
  if (!line.SamePage) {
    surface.Clear();
    if (!line.BlankOff) {
      // A page of one line without an alignment code stands in the middle of
      // the screen; any other starts about one blank line down.
      if (line.Align.empty() && place.PageLineCount == 1) {
        surface.SetCurrentY(surface.ScaleHeight() / 2.0 - surface.TextHeight(line.Text) / 2);
      } else {
        surface.SetCurrentY(surface.ScaleHeight() * 0.048);
      }
    }
  }
  // Changing the background colour erases the screen, so only when it differs.
  const std::uint32_t back =
      line.HasPageBackColor ? ColorOf(line.PageBackColor) : context.data.ServiceBackColor;
  if (surface.BackColor() != back) surface.SetBackColor(back);
}

// The text is printed at once: the line's end, or none for a stay part of a
// stay chain, then the pending circle of the page's last line.
void PrintWhole(LineRenderContext& context, const SlideLine& line, const LinePlace& place) {
  context.surface.Print(line.Text, !(line.Stay && context.state.StayChain));
  if (place.LastLine) context.effects.DrawPendingCircle();
}

// Step of DrawLine for a stay line: it keeps the screen line open for the
// next part. True when the line is done.
bool DrawStayPart(LineRenderContext& context, SlideLine& line, const LinePlace& place,
                  bool continuation) {
  Surface& surface = context.surface;
  LineState& state = context.state;
  const bool blink = HasBlink(line);
  state.StayChain = true;
  if (ShrinkToFit(surface, line.Text, surface.ScaleWidth() - surface.CurrentX())) {
    // Even this part alone does not fit: made smaller, it ends the screen line.
    state.Shrunk = true;
    if (continuation) AlignStayContinuation(context, line.Text);
    if (!blink) {
      surface.Print(line.Text, true);
      if (place.LastLine) context.effects.DrawPendingCircle();
    }
  } else {
    state.StayPartBefore = true;
    state.StayX = surface.CurrentX();
    state.StayY = surface.CurrentY();
    state.StayTextHeight = surface.TextHeight(line.Text);
    state.StayFontSize = surface.Font().size;
    if (!blink) surface.Print(line.Text, false);
  }
  FitCheck(context, line);  // a Cancel here ends nothing
  if (blink) return false;
  if (place.LastLine) context.effects.StartPageSound();
  return true;
}

// The end of every line drawn.
void FinishLine(LineState& state, SlideLine& line) {
  line.SlowDelay = 0;
  state.Raised = false;
  state.Shrunk = false;
  state.ItemStart = false;
}

}  // namespace

bool ShrinkToFit(Surface& surface, const std::string& text, double room) {
  bool lowered = false;
  while (surface.TextWidth(text) > room) {
    SurfaceFont font = surface.Font();
    if (font.size < kSmallestShrinkStart) break;
    font.size -= kShrinkStep;
    if (!surface.SetFont(font)) break;
    lowered = true;
  }
  return lowered;
}

void ResetLineStateForPage(LineState& state) {
  state.StayChain = false;
  state.StayPartBefore = false;
  state.ResumePending = false;
  state.Shrunk = false;
  state.Raised = false;
}

LinePlace PlaceOnPage(const ShowPage& page, int line) {
  LinePlace place;
  place.FirstLine = line == page.StartLine;
  place.LastLine = line == page.EndLine;
  place.PageLineCount = page.EndLine - page.StartLine + 1;
  return place;
}

LineRenderContext::LineRenderContext(Surface& surf, const ProgramData& d, int c,
                                     SlideTextContext& t, LineState& s, ShowEffects& e)
    : surface(surf), data(d), category(d.category(c)), text(t), state(s), effects(e) {}

LineRenderContext::LineRenderContext(Program& p, SlideTextContext& t, LineState& s, ShowEffects& e)
    : LineRenderContext(p.platform.surface, p, p.CurrentCategory, t, s, e) {}

bool HasBlink(const SlideLine& line) { return line.BlinkRate > 0 || line.BlinkCount > 0; }

std::uint32_t ColorOf(const std::string& text) {
  const double value = std::round(Val(text));
  if (!(value > 0)) return 0;
  if (value > kWhite) return kWhite;
  return static_cast<std::uint32_t>(value);
}

void ApplyCategoryFont(const Program& program, Surface& surface) {
  ApplyCategoryFont(program.category(program.CurrentCategory), program.ServiceForeColor, surface);
}

void ApplyCategoryFont(const Category& category, std::uint32_t textColor, Surface& surface) {
  SurfaceFont font{category.fontName, category.fontSize, category.bold, category.italic,
                   category.underline};
  if (!surface.SetFont(font)) {
    // A service made on another computer may name a font this one lacks.
    font.name = "Arial";
    surface.SetFont(font);
  }
  surface.SetForeColor(textColor);
}

void ApplyServiceColors(const ProgramData& data, Surface& surface) {
  surface.SetBackColor(data.ServiceBackColor);
  surface.SetForeColor(data.ServiceForeColor);
}

void PrepareLineFont(LineRenderContext& context, SlideLine& line) {
  if (context.stopping()) return;
  Surface& surface = context.surface;
  // ReadLineCodes sets the font block, the trailing codes and `Failed` anew.
  const std::size_t samePage = slidetext::FindNoCase(line.Text, "<SAMEPAGE");
  if (samePage != std::string::npos) {
    line.Text.erase(samePage, 10);
    line.SamePage = true;
  }
  const std::string asRead = line.Text;

  // The reader puts the Category's font on the surface itself where a code
  // asks for it at once.
  SlideTextContext text = context.text;
  const CategoryFontTarget target{context.category, context.data.ServiceForeColor, surface};
  text.categoryFont = &target;
  ReadLineCodes(line, text);

  if (line.HasFontBlock) {
    SurfaceFont font = surface.Font();
    font.name = line.FontName;
    // A show draws a font this computer lacks in Arial; the preview reports it below.
    if (!surface.SetFont(font) && !context.PreviewMode) line.FontName = "arial";
  }
  if (line.Failed) return;

  ApplyCategoryFont(context.category, context.data.ServiceForeColor, surface);
  if (!line.HasFontBlock) {
    if (line.HasCodes && line.Underline) SetUnderline(surface, true);
    return;
  }

  // The block, one setting at a time; the first the surface refuses is reported.
  auto fail = [&](const std::string& title) {
    line.Failed = true;
    context.state.FontError = true;
    Dialogs& dialogs = context.text.dialogs;
    ShowPointer(dialogs);
    dialogs.Message(std::string(kRefusedSetting) + "\r\rwhen reading\r\r" + asRead, title,
                    MsgIcon::Exclamation);
  };
  SurfaceFont font = surface.Font();
  font.name = line.FontName;
  if (!surface.SetFont(font)) return fail(line.FontName + " font not installed on your computer");
  font.size = Val(line.FontSize);
  if (!surface.SetFont(font)) return fail("Cannot change to font size " + line.FontSize);
  if (line.Italic) {
    font.italic = true;
    if (!surface.SetFont(font)) return fail("Cannot change to font italic");
  }
  if (line.Bold) {
    font.bold = true;
    if (!surface.SetFont(font)) return fail("Cannot change to font bold");
  }
  if (line.Underline) {
    font.underline = true;
    if (!surface.SetFont(font)) return fail("Cannot change to font underline");
  }
  long color = 0;
  if (!ValInRange(line.FontColor, 0, kWhite, color)) {
    return fail("Cannot change the font color " + line.FontColor);
  }
  surface.SetForeColor(static_cast<std::uint32_t>(color));
}

PlaceResult PlaceLine(LineRenderContext& context, SlideLine& line, const LinePlace& place) {
  Surface& surface = context.surface;
  LineState& state = context.state;
  if (place.FirstLine) StartPage(context, line, place);

  const double screenWidth = surface.ScaleWidth();
  state.Shrunk = ShrinkToFit(surface, line.Text, screenWidth - surface.CurrentX());
  if (FitCheck(context, line) == PlaceResult::PreviewCancelled) {
    return PlaceResult::PreviewCancelled;
  }

  // A line that does not fit right of the part before it starts a new
  // screen line; it is then no continuation of that part any more.
  if (state.StayChain && !line.Stay && surface.CurrentX() > screenWidth) {
    surface.Print("", true);
    state.StayChain = false;
    state.StayPartBefore = false;
  }
  if (surface.CurrentX() + surface.TextWidth(line.Text) > screenWidth) {
    surface.Print("", true);
    state.StayPartBefore = false;
  }
  if (line.Underline) SetUnderline(surface, true);

  const double width = surface.TextWidth(line.Text);
  std::string align = line.Align;
  // Without a code the Category decides; a stay continuation goes on right of
  // the part before it, where centring it alone would print over that part.
  if (align.empty() && !state.StayPartBefore &&
      EqualsNoCase(context.category.justification, "CENTER")) {
    align = "C";
  }
  if (align == "R") {
    surface.SetCurrentX(surface.ScaleWidth() - width);
  } else if (align == "C") {
    surface.SetCurrentX(surface.ScaleWidth() / 2.0 - width / 2);
  }
  return PlaceResult::Placed;
}

void PrintLeadingSpaces(LineRenderContext& context, SlideLine& line) {
  const std::size_t count = std::min(line.Text.find_first_not_of(' '), line.Text.size());
  if (count == 0) return;
  Surface& surface = context.surface;
  const bool underline = surface.Font().underline;
  SetUnderline(surface, false);
  for (std::size_t i = 0; i < count; ++i) surface.Print(" ", false);
  line.Text.erase(0, count);
  if (underline) SetUnderline(surface, true);
}

void AlignStayContinuation(LineRenderContext& context, const std::string& text) {
  Surface& surface = context.surface;
  const LineState& state = context.state;
  // Fonts sit their letters differently high in their line: 4 twips a point
  // of difference puts the smaller text's baseline on the larger one's.
  const double sizeDifference = static_cast<double>(std::lround(state.StayFontSize)) -
                                static_cast<double>(std::lround(surface.Font().size));
  surface.SetCurrentY(state.StayY + state.StayTextHeight - surface.TextHeight(text) -
                      4 * sizeDifference);
}

void DrawLine(LineRenderContext& context, SlideLine& line, const LinePlace& place) {
  Surface& surface = context.surface;
  LineState& state = context.state;
  ShowEffects& effects = context.effects;
  state.Raised = !line.Effect3D.empty();

  if (state.ResumePending) {
    state.ResumePending = false;
    surface.SetCurrentX(state.ResumeX);
    surface.SetCurrentY(state.ResumeY);
  }
  PrintLeadingSpaces(context, line);
  const bool continuation = state.StayPartBefore;
  state.StayPartBefore = false;
  if (continuation) AlignStayContinuation(context, line.Text);

  const bool blink = HasBlink(line);
  if (state.Raised) {
    const RaisedEnd end = Draw3DLine(context, line, place);
    if (blink) effects.RecordBlinkLine(line, end.BlinkX, end.BlinkY, true);
    RestoreRaisedPen(context, line, end);
  } else if (blink) {
    effects.RecordBlinkLine(line, surface.CurrentX(), surface.CurrentY(), false);
  }

  if (line.Stay && DrawStayPart(context, line, place, continuation)) {
    FinishLine(state, line);
    return;
  }

  if (state.Raised) line.SlowDelay = 0;  // raised text is never written slowly
  const bool writtenSlowly = line.SlowDelay > 0 && effects.WriteSlowly(line);
  if (!writtenSlowly && !state.Raised) {
    PrintWhole(context, line, place);
  }

  if (place.LastLine) {
    effects.StartPageSound();
    effects.RunBlink();
  }
  FinishLine(state, line);
}

void EndLine(LineRenderContext& context, const LinePlace& place) {
  if (place.LastLine) return;
  if (EqualsNoCase(context.category.lineSpacing, "DOUBLE")) {
    context.surface.Print("", true);
  }
}

// One line read as a show reads it and its font put on the surface; whether
// the font block could be applied comes back in `fontError`.
SlideLine PrepareLineAlone(Program& program, SlideTextState& textState, const std::string& text,
                           bool& fontError) {
  LineState state;
  // Only the font is put on the surface: no effect takes part.
  NoShowEffects noEffects;
  SlideTextContext reading = MakeSlideTextContext(program, textState);
  LineRenderContext context(program, reading, state, noEffects);
  SlideLine line;
  line.Text = text;
  ReplaceMarkers(line.Text);
  ReadInlineCodes(line, false, reading);
  PrepareLineFont(context, line);
  fontError = state.FontError;
  return line;
}

bool LineFontUsable(Program& program, SlideTextState& textState, const std::string& text) {
  bool fontError = false;
  PrepareLineAlone(program, textState, text, fontError);
  return !fontError;
}

bool LineCodesUsable(Program& program, SlideTextState& textState, const std::string& text) {
  bool fontError = false;
  return !PrepareLineAlone(program, textState, text, fontError).Failed && !fontError;
}

}  // namespace lumora

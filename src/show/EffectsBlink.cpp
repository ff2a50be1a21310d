// Blinking: the page's blinking lines are recorded as they are drawn and,
// once the page is complete, drawn again and again in alternating colours.
#include <cmath>
#include <string>

#include "platform/EventPump.h"
#include "platform/Surface.h"
#include "program/Program.h"
#include "program/ShowState.h"
#include "program/SlideLine.h"
#include "show/Effects.h"
#include "show/LineRender.h"
#include "show/ShowControllerSteps.h"

namespace lumora {
namespace {

// The toggle count after the blinking was stopped: no step brings it to its
// end mark.
constexpr long kParkedToggles = 11111111;
// The toggle count once the last step is done.
constexpr long kBlinkEnded = -1;
// The font name of a raised line's record starts with this.
constexpr const char* kRaisedMark = "<3D>";
// A raised line's pen goes down one line of this size after it is drawn.
constexpr double kRaisedLineEndPoints = 22;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

void RemoveMark(std::string& field) {
  if (StartsWith(field, kLastMark)) field.erase(0, std::string(kLastMark).size());
}

}  // namespace

void Effects::RecordBlinkLine(const SlideLine& line, double x, double y, bool raised) {
  if (records_.size() >= kMaxBlinkRecords) return;
  const Surface& surface = program_.platform.surface;
  const SurfaceFont font = surface.Font();
  BlinkRecord record;
  record.X = std::round(x);
  record.Y = std::round(y);
  record.FontName = raised ? kRaisedMark + font.name : font.name;
  record.FontSize = std::round(font.size);
  record.Bold = font.bold;
  record.Italic = font.italic;
  record.Underline = font.underline;
  record.Color = std::to_string(surface.ForeColor());
  record.BlinkColor = std::to_string(line.BlinkColor);
  record.Text = line.Text;
  records_.push_back(std::move(record));
  // The page blinks at the rate and count of its last blinking line.
  blinkRate_ = line.BlinkRate;
  blinkCount_ = line.BlinkCount;
  blinkColor_ = line.BlinkColor;
  pageBlinks_ = true;
}

void Effects::RunBlink() {
  ShowState& state = show();
  if (!pageBlinks_ || state.Stopping) return;
  Surface& surface = program_.platform.surface;
  EventPump& pump = program_.platform.pump;

  toggles_ = 2 * blinkCount_ + 1;
  state.effects.BlinkCount = toggles_;
  savedColor_ = surface.ForeColor();
  pump.StartTimer(kStepTimer, StepIntervalMs(blinkRate_), [this] { BlinkStep(); });
  const bool autoPaused = PauseAutoShow();
  state.EffectRunning = true;

  const long serial = state.PagesDrawn;
  pump.WaitUntil([&] {
    return state.Stopping || slowWritten_ == -11 || toggles_ == kBlinkEnded || !SamePage(serial);
  });
  if (toggles_ == kBlinkEnded && SamePage(serial)) StopBlink();

  pageBlinks_ = false;
  state.effects.BlinkCount = 0;
  pump.StopTimer(kStepTimer);
  state.EffectRunning = false;
  if (state.Stopping) return;
  ResumeAutoShow(autoPaused);
}

void Effects::BlinkStep() {
  // A blink count of 0 (the chorus key) freezes the lines as they are; once
  // ended, a late tick changes nothing.
  if (show().effects.BlinkCount == 0 || toggles_ == kBlinkEnded) return;
  const bool ownColor = toggles_ == 1;
  for (BlinkRecord& record : records_) DrawBlinkRecord(record, ownColor);
  program_.platform.surface.Refresh();
  if (toggles_ == 1) toggles_ = 0;
  --toggles_;
}

void Effects::DrawBlinkRecord(BlinkRecord& record, bool ownColor) {
  Surface& surface = program_.platform.surface;
  std::string color;
  if (ownColor) {
    RemoveMark(record.Color);
    RemoveMark(record.BlinkColor);
    color = record.Color;
  } else if (StartsWith(record.BlinkColor, kLastMark)) {
    RemoveMark(record.BlinkColor);
    color = record.Color;
    record.Color = kLastMark + record.Color;
  } else {
    // The first step shows the blink colour.
    RemoveMark(record.Color);
    color = record.BlinkColor;
    record.BlinkColor = kLastMark + record.BlinkColor;
  }

  const bool raised = StartsWith(record.FontName, kRaisedMark);
  SurfaceFont font;
  font.name = raised ? record.FontName.substr(std::string(kRaisedMark).size()) : record.FontName;
  font.size = record.FontSize;
  font.bold = record.Bold;
  font.italic = record.Italic;
  font.underline = record.Underline;
  if (!surface.SetFont(font)) {
    font.name = "Arial";
    surface.SetFont(font);
  }
  surface.SetForeColor(ColorOf(color));
  surface.SetCurrentX(record.X);
  surface.SetCurrentY(record.Y);
  surface.Print(record.Text, true);
  if (raised) {
    // The raised line's face alone, then the pen as after a raised line.
    font.size = kRaisedLineEndPoints;
    surface.SetFont(font);
    surface.Print("", true);
    font.size = program_.category(program_.CurrentCategory).fontSize;
    surface.SetFont(font);
  }
}

void Effects::StopBlink() {
  ShowState& state = show();
  if (toggles_ == kBlinkEnded || state.effects.SlowDelay == 1) {
    if (state.effects.SlowDelay == 1) {
      Surface& surface = program_.platform.surface;
      // A key cut the slow line short: it is drawn once more, in its own
      // colour, where it started.
      if (slowLineOnPage_ && surface.ForeColor() != static_cast<std::uint32_t>(blinkColor_)) {
        surface.SetForeColor(savedColor_);
        surface.SetCurrentX(slowX_);
        surface.SetCurrentY(slowY_);
        surface.Print(slowText_, true);
      }
      state.effects.SlowDelay = 0;
    }
  }
  toggles_ = kParkedToggles;
}

}  // namespace lumora

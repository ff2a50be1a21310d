// Slow writing and circles, and what all effects share: the step timer, the
// pause of the automatic show and the page they belong to.
#include "show/Effects.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "platform/EventPump.h"
#include "platform/Surface.h"
#include "program/Program.h"
#include "program/ShowState.h"
#include "program/SlideLine.h"
#include "show/ShowControllerSteps.h"

namespace lumora {
namespace {

constexpr double kTwipsPerPixel = 15;

// The pen of each circle pair, circles 2k - 1 and 2k at index k (red + 256 x
// green + 65536 x blue), and what it makes of black. Pair 2, the rainbow,
// takes a random colour for every ring instead.
constexpr std::array<std::uint32_t, 10> kCirclePens = {
    0,
    0x000000,  // 1, 2: the screen inverted, white
    0,         // 3, 4: rainbow
    0xFFFFFF,  // 5, 6: black
    0x0000FF,  // 7, 8: red pen, cyan
    0xFF0000,  // 9, 10: blue pen, yellow
    0x00FF00,  // 11, 12: green pen, magenta
    0x00FFFF,  // 13, 14: yellow pen, blue
    0xFFFF00,  // 15, 16: cyan pen, red
    0xFF00FF,  // 17, 18: magenta pen, green
};

bool IsRainbow(int number) { return number == 3 || number == 4; }

}  // namespace

int StepIntervalMs(double seconds) {
  const double ms = std::round(seconds * 1000);
  // A step that rounds to nothing would never fire: it runs as fast as the
  // timer can.
  if (!(ms >= 1)) return 1;
  return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
}

Effects::Effects(Program& program) : program_(program), random_(std::random_device{}()) {}

ShowState& Effects::show() const { return program_.show; }

bool Effects::SamePage(long pagesDrawn) const { return pagesDrawn == show().PagesDrawn; }

void Effects::ResetPageEffects() {
  records_.clear();
  blinkRate_ = 0;
  blinkCount_ = 0;
  blinkColor_ = 0;
  pageBlinks_ = false;
  pendingCircle_ = 0;
  pendingFull_ = false;
  slowWritten_ = 0;
  slowLineOnPage_ = false;
  show().effects.SlowDelay = 0;
  show().effects.BlinkCount = 0;
  program_.platform.pump.StopTimer(kStepTimer);
}

void Effects::PageReplaced() {
  ++show().PagesDrawn;
  slowWritten_ = -11;
}

bool Effects::PauseAutoShow() {
  EventPump& pump = program_.platform.pump;
  if (!pump.TimerRunning(kAutoShowTimer)) return false;
  pump.StopTimer(kAutoShowTimer);
  return true;
}

void Effects::ResumeAutoShow(bool paused) {
  const ShowState& state = show();
  if (!paused || state.Stopping || state.AutoShowState == AutoShow::Off) return;
  if (!program_.platform.pump.TimerRunning(kAutoShowTimer)) {
    showsteps::StartAutoShowTimer(program_);
  }
}

void Effects::WriteSlowly(SlideLine& line) {
  Surface& surface = program_.platform.surface;
  EventPump& pump = program_.platform.pump;
  ShowState& state = show();
  state.effects.SlowDelay = line.SlowDelay;
  slowText_ = line.Text;
  slowX_ = surface.CurrentX();
  slowY_ = surface.CurrentY();
  slowColor_ = surface.ForeColor();
  slowLineOnPage_ = true;

  const long length = static_cast<long>(slowText_.size());
  if (length == 0) {
    // A blank line: only its line end.
    surface.Print("", true);
    slowWritten_ = 0;
  } else {
    surface.Print(slowText_.substr(0, 1), length == 1);
    slowWritten_ = 1;
  }

  const long serial = show().PagesDrawn;
  if (slowWritten_ < length) {
    pump.StartTimer(kStepTimer, StepIntervalMs(line.SlowDelay), [this] { SlowStep(); });
    const bool autoPaused = PauseAutoShow();
    state.EffectRunning = true;
    pump.WaitUntil([&] {
      return state.Stopping || slowWritten_ == -11 || slowWritten_ >= length || !SamePage(serial);
    });
    pump.StopTimer(kStepTimer);
    state.EffectRunning = false;
    if (state.Stopping) return;
    ResumeAutoShow(autoPaused);
  }
  if (!SamePage(serial) || slowWritten_ < 0) return;

  // A slow delay of exactly 1 stays for the blinking's end, which then draws
  // the line once more in its own colour; any other ends with the line.
  if (!(state.effects.SlowDelay == 1 && (line.BlinkRate > 0 || line.BlinkCount > 0))) {
    state.effects.SlowDelay = 0;
  }
  if (line.BlinkRate > 0 || line.BlinkCount > 0) RewriteSlowLine(line);
}

void Effects::SlowStep() {
  const long length = static_cast<long>(slowText_.size());
  if (slowWritten_ < 0 || slowWritten_ >= length) return;
  ++slowWritten_;
  program_.platform.surface.Print(slowText_.substr(static_cast<std::size_t>(slowWritten_ - 1), 1),
                                  slowWritten_ == length);
}

// A slow line that also blinks: the characters written one by one are erased
// (printed again in the background colour) and the line is printed whole, so
// that the blinking redraws it exactly over itself.
void Effects::RewriteSlowLine(const SlideLine& line) {
  Surface& surface = program_.platform.surface;
  surface.SetForeColor(surface.BackColor());
  surface.SetCurrentX(slowX_);
  surface.SetCurrentY(slowY_);
  for (std::size_t i = 0; i < slowText_.size(); ++i) {
    surface.Print(slowText_.substr(i, 1), false);
  }
  surface.SetForeColor(slowColor_);
  surface.SetCurrentX(slowX_);
  surface.SetCurrentY(slowY_);
  surface.Print(slowText_, true);
  if (line.Stay) {
    // The next part of the screen line goes on right of this one.
    LineState& lineState = show().line;
    lineState.ResumePending = true;
    lineState.ResumeX = slowX_ + surface.TextWidth(slowText_);
    lineState.ResumeY = slowY_;
  }
}

void Effects::StartCircle(const SlideLine& firstLine) {
  const int number = firstLine.CircleNumber;
  if (number < 1 || number > 18) return;
  if (number % 2 == 1) {
    DrawCircle(number, firstLine.CircleFull);
  } else {
    pendingCircle_ = number;
    pendingFull_ = firstLine.CircleFull;
  }
}

void Effects::DrawPendingCircle() {
  if (pendingCircle_ == 0) return;
  const int number = pendingCircle_;
  pendingCircle_ = 0;
  DrawCircle(number, pendingFull_);
}

std::vector<std::uint32_t> Effects::CirclePens(int number, int rings) {
  std::vector<std::uint32_t> pens;
  if (number < 1 || number > 18 || rings < 1) return pens;
  pens.reserve(static_cast<std::size_t>(rings));
  if (!IsRainbow(number)) {
    pens.assign(static_cast<std::size_t>(rings),
                kCirclePens[static_cast<std::size_t>((number + 1) / 2)]);
    return pens;
  }
  std::uniform_int_distribution<std::uint32_t> channel(0, 255);
  for (int i = 0; i < rings; ++i) {
    const std::uint32_t red = channel(random_);
    const std::uint32_t green = channel(random_);
    const std::uint32_t blue = channel(random_);
    pens.push_back(red | green << 8 | blue << 16);
  }
  return pens;
}

void Effects::DrawCircle(int number, bool full) {
  Surface& surface = program_.platform.surface;
  const double centreX = surface.ScaleWidth() / 2.0;
  const double centreY = surface.ScaleHeight() / 2.0;
  int radius = static_cast<int>(std::max(centreX, centreY) / kTwipsPerPixel);
  if (full) {
    // To the screen class's height from the centre: the corners too.
    switch (program_.ScreenClass) {
      case 640:
        radius = 480;
        break;
      case 800:
        radius = 600;
        break;
      case 1024:
        radius = 768;
        break;
      default:
        radius = static_cast<int>(surface.ScaleHeight() / kTwipsPerPixel);
        break;
    }
  }
  // One ring a pixel wide for every radius from 0 to the largest, each pixel
  // of the disc combined once with its ring's pen.
  const std::vector<std::uint32_t> pens = CirclePens(number, radius + 1);
  if (pens.empty()) return;
  surface.InvertRings(centreX, centreY, kTwipsPerPixel, pens);
  surface.Refresh();
}

}  // namespace lumora

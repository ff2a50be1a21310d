// The page flip: twelve pictures of a turning page, shown one after the
// other every 60 ms before the page is drawn.
#include <string>

#include "platform/Dialogs.h"
#include "platform/Drives.h"
#include "platform/EventPump.h"
#include "platform/Surface.h"
#include "program/Program.h"
#include "program/ShowState.h"
#include "program/SlideLine.h"
#include "show/Backgrounds.h"
#include "show/Effects.h"
#include "show/SlideCodeReader.h"

namespace lumora {
namespace {

constexpr int kFlipPictures = 12;
constexpr int kFlipStepMs = 60;

// Picture element `element` up in the middle of the surface.
void ShowCentred(Surface& surface, int element) {
  surface.ShowPictureElement(element,
                             (surface.ScaleWidth() - surface.PictureElementWidth(element)) / 2.0,
                             (surface.ScaleHeight() - surface.PictureElementHeight(element)) / 2.0);
}

}  // namespace

void Effects::LoadFlipPictures() {
  Surface& surface = program_.platform.surface;
  const Drives& drives = program_.platform.drives;
  const std::string prefix = program_.DataRoot + "\\" + std::to_string(program_.ScreenClass) + "h";
  for (int i = 1; i <= kFlipPictures; ++i) {
    const auto host = drives.Resolve(prefix + std::to_string(i) + ".bmp");
    if (!host || !surface.LoadPictureElement(i, host->string())) break;
    surface.HidePictureElement(i);
  }
}

void Effects::PlayFlip(SlideLine& line) {
  if (line.Flip.empty()) return;
  Surface& surface = program_.platform.surface;
  EventPump& pump = program_.platform.pump;
  ShowState& state = show();
  // Start-up leaves the pictures to the first flip that needs them.
  if (surface.PictureElementWidth(1) <= 0) LoadFlipPictures();
  for (int i = 1; i <= kFlipPictures; ++i) {
    if (surface.PictureElementWidth(i) > 0) continue;
    Dialogs& dialogs = program_.platform.dialogs;
    slidetext::ShowPointer(dialogs);
    dialogs.Message("Animation files are not installed!!!", "CANNOT RUN FLIP", MsgIcon::Critical);
    dialogs.SetPointerVisible(false);
    line.Flip.clear();
    return;
  }

  flipBackward_ = slidetext::ContainsNoCase(line.Flip, "FLIPB");
  line.Flip.clear();
  surface.Clear();
  // The page gets its background again when its first line is drawn.
  ForgetBackground(program_.platform.surface, program_.show.effects);
  pump.StopTimer(kStepTimer);
  program_.screens.main->PauseClock();

  flipStep_ = 0;
  state.effects.FlipRunning = true;
  state.effects.FlipFinished = false;
  pump.StartTimer(kFlipTimer, kFlipStepMs, [this] { FlipStep(); });
  pump.WaitUntil([&] { return state.effects.FlipFinished || state.Stopping; });

  state.effects.FlipFinished = false;
  state.effects.FlipRunning = false;
  surface.HidePictureElement(1);
  surface.HidePictureElement(kFlipPictures);
  pump.StopTimer(kFlipTimer);
  program_.screens.main->ResumeClock();
}

void Effects::FlipStep() {
  Surface& surface = program_.platform.surface;
  ++flipStep_;
  bool ended = false;
  if (!flipBackward_) {
    // Pictures 1 to 12; the animation ends as soon as 12 is up.
    ShowCentred(surface, flipStep_);
    if (flipStep_ > 1) surface.HidePictureElement(flipStep_ - 1);
    ended = flipStep_ >= kFlipPictures;
  } else if (flipStep_ <= kFlipPictures) {
    // Pictures 12 down to 1, then one more step.
    const int picture = kFlipPictures + 1 - flipStep_;
    ShowCentred(surface, picture);
    if (flipStep_ > 1) surface.HidePictureElement(picture + 1);
  } else {
    ended = true;
  }
  surface.Refresh();
  if (!ended) return;
  program_.platform.pump.StopTimer(kFlipTimer);
  show().effects.FlipFinished = true;
}

}  // namespace lumora

/*
 * Chooses and shows the show's picture elements: the background element behind a page and element
 * 0 for a picture item. ApplyPageBackground decides from the page's first line first, then from
 * the current item's background. Load turns a Windows path into a host path through the drive map
 * before loading, and ShowPictures centres each element that holds a picture. The background path
 * kept in the show's effect state is what stops a picture from being loaded twice, and
 * ForgetBackground clears it. ShowPictureItem ends the previous page's effects through
 * Effects::PageReplaced before it loads anything.
 */
#include "show/Backgrounds.h"

#include <string>

#include "foundation/FileKinds.h"
#include "platform/Codepage.h"
#include "platform/Drives.h"
#include "platform/Surface.h"
#include "program/Program.h"
#include "program/ShowState.h"
#include "program/ShowTable.h"
#include "program/SlideLine.h"
#include "show/Effects.h"

namespace lumora {
namespace {

constexpr int kPictureItemElement = 0;
constexpr int kBackground = Surface::kBackgroundElement;

// With no current item this returns a static "NONE", which names no picture, so the page gets no
// background.
const std::string& ItemBackground(const Program& program) {
  static const std::string kNone = "NONE";
  const ShowTable& table = program.showTable;
  if (!table.HasItem(program.show.CurrentItem)) return kNone;
  return table.Item(program.show.CurrentItem).BackgroundPath;
}

}  // namespace

void ForgetBackground(Surface& surface, EffectState& effects) {
  surface.HidePictureElement(kBackground);
  surface.LoadPictureElement(kBackground, "");
  effects.CurrentBackground.clear();
}

Backgrounds::Backgrounds(Program& program, Effects& effects)
    : program_(program), effects_(effects) {}

bool Backgrounds::Load(int element, const std::string& path) {
  const auto host = program_.platform.drives.Resolve(path);
  return host && program_.platform.surface.LoadPictureElement(element, host->string());
}

void Backgrounds::ShowPictures() {
  Surface& surface = program_.platform.surface;
  for (int element : {kBackground, kPictureItemElement}) {
    const int width = surface.PictureElementWidth(element);
    // A width of 0 or less means the element holds no picture, so it is not shown.
    if (width <= 0) continue;
    surface.ShowPictureElement(
        element, (surface.ScaleWidth() - width) / 2.0,
        (surface.ScaleHeight() - surface.PictureElementHeight(element)) / 2.0);
  }
}

void Backgrounds::ApplyPageBackground(const SlideLine& firstLine) {
  if (firstLine.SamePage) return;
  std::string& current = program_.show.effects.CurrentBackground;

  std::string picture = firstLine.PicturePath;
  // A bare name longer than three characters is taken from the background directory, e.g.
  // "sky.bmp" becomes BackgroundDir + "\sky.bmp". A name that already contains a backslash is used
  // as it is.
  if (picture.size() > 3 && picture.find('\\') == std::string::npos) {
    picture = program_.BackgroundDir + "\\" + picture;
  }
  if (EqualsNoCase(firstLine.Background, "BMPON") && picture.size() > 1) {
    // The page's own picture holds for this page only.
    if (EqualsNoCase(picture, current)) return;
    // A failed load returns before `current` changes, so the old background path stays recorded.
    if (!Load(kBackground, picture)) return;
    ShowPictures();
    current = picture;
    return;
  }
  if (EqualsNoCase(firstLine.Background, "BMPOFF")) {
    ForgetBackground(program_.platform.surface, program_.show.effects);
    return;
  }

  const std::string& background = ItemBackground(program_);
  // An item's background names a picture by its last three letters.
  if (EndsAsPictureOverFiveChars(background)) {
    if (EqualsNoCase(background, current)) return;
    // The element is hidden before the load. If the load fails, it stays hidden while `current`
    // keeps the old path.
    program_.platform.surface.HidePictureElement(kBackground);
    if (!Load(kBackground, background)) return;
    ShowPictures();
    current = background;
    return;
  }
  // "NONE", blank, or anything else that names no picture.
  ForgetBackground(program_.platform.surface, program_.show.effects);
}

void Backgrounds::ShowPictureItem() {
  ShowState& state = program_.show;
  ShowTable& table = program_.showTable;
  Surface& surface = program_.platform.surface;
  if (!table.HasItem(state.CurrentItem)) return;
  ShowItem& item = table.Item(state.CurrentItem);
  // The automatic show's next tick moves on to the next item.
  if (state.AutoShowState != AutoShow::Off) item.PageCount = -1;

  // A slow line or a blink of the page before stops where it is.
  const bool effectMayRun = state.effects.SlowDelay > 0 || state.effects.BlinkCount > 0;
  // `effectMayRun` is read before this call, because PageReplaced bumps PagesDrawn and so ends any
  // waiting slow line or blink.
  effects_.PageReplaced();
  if (effectMayRun) {
    surface.Clear();
    ForgetBackground(program_.platform.surface, program_.show.effects);
    state.ScreenCleared = true;
  }

  if (!state.PreviewMode) {
    state.effects.PictureShown = true;
    surface.HidePictureElement(kPictureItemElement);
    surface.LoadPictureElement(kPictureItemElement, "");
    // An empty first line is not SamePage and is neither BMPON nor BMPOFF, so the item's own
    // background decides.
    ApplyPageBackground(SlideLine{});
    Load(kPictureItemElement, item.ForegroundPath);
    ShowPictures();
  } else {
    // A preview only empties element 0 and leaves the background as it is.
    surface.LoadPictureElement(kPictureItemElement, "");
  }
  // Text goes; the pictures stay.
  surface.Clear();
  surface.Refresh();
}

}  // namespace lumora

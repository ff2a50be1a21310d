#pragma once

// A show to draw test pages in: every platform double, the surface under
// test, and a program whose current Category is that of UseTestCategory.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "program/Program.h"
#include "show/LinePageDriver.h"
#include "show/LineRender.h"
#include "show/SlideText.h"
#include "support/TestPlatform.h"

namespace lumora::test {

template <class SurfaceType>
struct LinePageBed {
  template <class... Args>
  explicit LinePageBed(std::uint32_t foreColor, Args&&... surfaceArgs)
      : surface(std::forward<Args>(surfaceArgs)...) {
    UseTestCategory(program, foreColor);
  }

  Category& category() { return program.category(1); }
  PlaceResult DrawPage(const std::vector<std::string>& lines) {
    return DrawTestPage(context, lines);
  }

  TestPlatform doubles;
  ScriptedDialogs& dialogs = doubles.dialogs;
  SurfaceType surface;
  Platform platform{doubles.drive.drives(), dialogs,         surface,
                    doubles.pump,           doubles.media,   doubles.launcher,
                    doubles.keyState,       doubles.printer, doubles.screen};
  Program program{platform};
  SlideTextState textState;
  SlideTextContext reading = MakeSlideTextContext(program, textState);
  LineState state;
  EffectsSpy effects;
  LineRenderContext context{program, reading, state, effects};
};

}  // namespace lumora::test

#pragma once

#include "show/Backgrounds.h"
#include "show/Effects.h"
#include "show/MediaItems.h"

// The timed effects, the pictures and the media of the show screen, made
// once with the program and put into the show's seams (Program::showHooks)
// and the flip-picture hook of start-up and the page assembly.
namespace lumora {

struct Program;

class EffectsSet {
 public:
  explicit EffectsSet(Program& program);
  EffectsSet(const EffectsSet&) = delete;
  EffectsSet& operator=(const EffectsSet&) = delete;

  // Fills the effect and line-render seams of the show and
  // `hooks.LoadFlipPictures` with the routines of this set.
  void Install();

  Effects effects;
  Backgrounds backgrounds;
  MediaItems media;

 private:
  Program& program_;
};

}  // namespace lumora

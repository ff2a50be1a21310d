#include "show/EffectsSet.h"

#include <string>

#include "foundation/Program.h"
#include "show/ShowState.h"
#include "show/SlideLine.h"

namespace lumora {

EffectsSet::EffectsSet(Program& program)
    : effects(program), backgrounds(program, effects), media(program, effects), program_(program) {}

void EffectsSet::Install() {
  ShowEffectHooks& show = program_.showHooks.effects;
  show.ResetPageEffects = [this] {
    effects.ResetPageEffects();
    media.ResetPage();
  };
  show.TakePageSound = [this](SlideLine& line) { media.TakePageSound(line); };
  show.ClosePageSound = [this] { media.ClosePageSound(); };
  show.PlayFlip = [this](SlideLine& line) { effects.PlayFlip(line); };
  show.PlayMovieLine = [this](SlideLine& line) { media.PlayMovieLine(line); };
  show.StartCircle = [this](const SlideLine& line) { effects.StartCircle(line); };
  show.StopBlink = [this] { effects.StopBlink(); };
  show.ShowPictureItem = [this] { backgrounds.ShowPictureItem(); };
  show.ShowWebPage = [this](const std::string& target) { media.ShowWebPage(target); };

  LineRenderHooks& render = program_.showHooks.render;
  render.ApplyPageBackground = [this](const SlideLine& line) {
    backgrounds.ApplyPageBackground(line);
  };
  render.RecordBlinkLine = [this](const SlideLine& line, double x, double y, bool raised) {
    effects.RecordBlinkLine(line, x, y, raised);
  };
  render.WriteSlowly = [this](SlideLine& line) { effects.WriteSlowly(line); };
  render.DrawPendingCircle = [this] { effects.DrawPendingCircle(); };
  // The page's last line is out, whichever way it was drawn (slowly, as a
  // stay part, raised): a circle still pending goes on before the sound.
  render.StartPageSound = [this] {
    effects.DrawPendingCircle();
    media.StartPageSound();
  };
  render.RunBlink = [this] { effects.RunBlink(); };

  program_.hooks.LoadFlipPictures = [this] { effects.LoadFlipPictures(); };
}

}  // namespace lumora

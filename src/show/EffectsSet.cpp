/*
 * Bundles the effects, backgrounds and media of a show behind one object, and forwards most calls
 * to one of them. Backgrounds and media receive a reference to `effects`, so `effects` must be
 * declared before them to be constructed first.
 */
#include "show/EffectsSet.h"

#include <string>

#include "program/Program.h"
#include "program/SlideLine.h"

namespace lumora {

EffectsSet::EffectsSet(Program& program)
    : effects(program), backgrounds(program, effects), media(program, effects) {}

// A new page resets both the effect state and the media state.
void EffectsSet::ResetPageEffects() {
  effects.ResetPageEffects();
  media.ResetPage();
}

void EffectsSet::TakePageSound(SlideLine& line) { media.TakePageSound(line); }
void EffectsSet::ClosePageSound() { media.ClosePageSound(); }
void EffectsSet::PlayFlip(SlideLine& line) { effects.PlayFlip(line); }
void EffectsSet::PlayMovieLine(SlideLine& line) { media.PlayMovieLine(line); }
void EffectsSet::StartCircle(const SlideLine& line) { effects.StartCircle(line); }
void EffectsSet::StopBlink() { effects.StopBlink(); }
void EffectsSet::ShowPictureItem() { backgrounds.ShowPictureItem(); }
void EffectsSet::ShowWebPage(const std::string& target) { media.ShowWebPage(target); }
void EffectsSet::LoadFlipPictures() { effects.LoadFlipPictures(); }

void EffectsSet::ApplyPageBackground(const SlideLine& firstLine) {
  backgrounds.ApplyPageBackground(firstLine);
}

void EffectsSet::RecordBlinkLine(const SlideLine& line, double x, double y, bool raised) {
  effects.RecordBlinkLine(line, x, y, raised);
}

// This always returns true, so the result does not tell whether the line was completed or cut
// short.
bool EffectsSet::WriteSlowly(SlideLine& line) {
  effects.WriteSlowly(line);
  return true;
}

void EffectsSet::DrawPendingCircle() { effects.DrawPendingCircle(); }

// The page's last line is out, whichever way it was drawn (slowly, as a stay
// part, raised): a circle still pending goes on before the sound.
void EffectsSet::StartPageSound() {
  // DrawPendingCircle clears the pending number, so a circle already drawn here is not drawn
  // again.
  effects.DrawPendingCircle();
  media.StartPageSound();
}

void EffectsSet::RunBlink() { effects.RunBlink(); }

}  // namespace lumora

#pragma once

#include <string>

#include "program/ShowEffects.h"
#include "show/Backgrounds.h"
#include "show/Effects.h"
#include "show/MediaItems.h"

// The timed effects, the pictures and the media of the show screen, made
// once with the show screens: they serve the show's effects seam.
namespace lumora {

struct Program;

class EffectsSet : public ShowEffects {
 public:
  explicit EffectsSet(Program& program);
  EffectsSet(const EffectsSet&) = delete;
  EffectsSet& operator=(const EffectsSet&) = delete;

  // ShowEffects
  void ResetPageEffects() override;
  void TakePageSound(SlideLine& line) override;
  void ClosePageSound() override;
  void PlayFlip(SlideLine& line) override;
  void PlayMovieLine(SlideLine& line) override;
  void StartCircle(const SlideLine& line) override;
  void StopBlink() override;
  void ShowPictureItem() override;
  void ShowWebPage(const std::string& target) override;
  void LoadFlipPictures() override;
  void ApplyPageBackground(const SlideLine& firstLine) override;
  void RecordBlinkLine(const SlideLine& line, double x, double y, bool raised) override;
  bool WriteSlowly(SlideLine& line) override;
  void DrawPendingCircle() override;
  void StartPageSound() override;
  void RunBlink() override;

  Effects effects;
  Backgrounds backgrounds;
  MediaItems media;
};

}  // namespace lumora

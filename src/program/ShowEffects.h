#pragma once

#include <string>

// What the show asks of its timed effects, pictures and media while it draws
// a page: the show controller's steps and the line renderer's. EffectsSet
// implements it in one place; a run without the show screen (and the
// renderer's measuring of single lines) uses NoShowEffects.
namespace lumora {

struct SlideLine;

class ShowEffects {
 public:
  virtual ~ShowEffects() = default;

  // A new page starts: blink colour and table cleared, no sound taken yet.
  virtual void ResetPageEffects() = 0;
  // Each line of a page, before its font is set: the first sound code of
  // the page is taken out of the line and kept.
  virtual void TakePageSound(SlideLine& line) = 0;
  // The page's sound ends (a page's own delay ran out; the show ends).
  virtual void ClosePageSound() = 0;
  // The page's first line asks for the page flip: plays it and returns
  // when it has finished or the show stops.
  virtual void PlayFlip(SlideLine& line) = 0;
  // The page's first line is a movie line: plays it full screen and returns
  // when it has ended.
  virtual void PlayMovieLine(SlideLine& line) = 0;
  // The page's first line: an "IN" circle is drawn now, an "OUT" circle is
  // noted for the end of the page.
  virtual void StartCircle(const SlideLine& line) = 0;
  // The chorus key stops the blinking where it stands.
  virtual void StopBlink() = 0;
  // The current item is a picture: it goes up in picture element 0.
  virtual void ShowPictureItem() = 0;
  // The web view takes over: `target` is a line holding ".HTM", the current
  // web page item's path, or empty for the preview's HTML text.
  virtual void ShowWebPage(const std::string& target) = 0;
  // A slide file being loaded for a show holds a flip code: the page-flip
  // pictures of the screen class are loaded.
  virtual void LoadFlipPictures() = 0;

  // First line of a page, before the surface is cleared: the page's
  // background pictures, decided by that line's codes.
  virtual void ApplyPageBackground(const SlideLine& firstLine) = 0;
  // A drawn line that carries a blink code: where it stands (for a raised
  // line, where the raised text ended) and whether it is raised. The
  // surface's font and colour are the line's at that moment.
  virtual void RecordBlinkLine(const SlideLine& line, double x, double y, bool raised) = 0;
  // Writes a line with a slow delay one character at a time and returns when
  // it is complete or the show stops. False when these effects do not write
  // slowly: the renderer then prints the line at once.
  virtual bool WriteSlowly(SlideLine& line) = 0;
  // The page's last line is out (for a raised line: its shadow): draw the
  // "OUT" circle that the page's first line left pending.
  virtual void DrawPendingCircle() = 0;
  // The page's last line is out: a circle still pending goes on, then the
  // page's sound plays.
  virtual void StartPageSound() = 0;
  // The page's last line is out: blink the page's blinking lines, returning
  // when the blinking ends or the show stops.
  virtual void RunBlink() = 0;
};

// No effects: nothing is drawn besides the text, lines are printed at once.
class NoShowEffects : public ShowEffects {
 public:
  void ResetPageEffects() override {}
  void TakePageSound(SlideLine&) override {}
  void ClosePageSound() override {}
  void PlayFlip(SlideLine&) override {}
  void PlayMovieLine(SlideLine&) override {}
  void StartCircle(const SlideLine&) override {}
  void StopBlink() override {}
  void ShowPictureItem() override {}
  void ShowWebPage(const std::string&) override {}
  void LoadFlipPictures() override {}
  void ApplyPageBackground(const SlideLine&) override {}
  void RecordBlinkLine(const SlideLine&, double, double, bool) override {}
  bool WriteSlowly(SlideLine&) override { return false; }
  void DrawPendingCircle() override {}
  void StartPageSound() override {}
  void RunBlink() override {}
};

}  // namespace lumora

#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The timed effects of a show: slow writing (a line written one character at
// a time), blinking (the page's blinking lines alternate between their colour
// and a blink colour once the page is complete), circles (a disc combined
// with the screen by the not-merge-pen operation, before or after a page's
// text) and the page flip (twelve pictures played before a page).
//
// Slow writing, blinking and the flip run on the show screen's timers and
// wait while events run, so keys arrive in the middle of them. A key that
// draws another page (or puts up a picture) ends the running effect as soon
// as its page is replaced; the automatic show's timer, stopped for the
// effect, runs again then.
namespace lumora {

struct Program;
struct SlideLine;
struct ShowState;

// One blinking line of the page as it was drawn.
struct BlinkRecord {
  double X = 0;  // whole twips
  double Y = 0;
  std::string FontName;  // "<3D>" in front for a raised line
  double FontSize = 0;   // whole points
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  // Decimal colour texts. The colour used at the last step carries the
  // "<last>" mark in front; the next step uses the other one.
  std::string Color;
  std::string BlinkColor;
  std::string Text;
};

// A page blinks at most this many lines; a further blinking line is drawn
// but does not blink.
inline constexpr std::size_t kMaxBlinkRecords = 39;

// The mark of the colour a blink step used last.
inline constexpr const char* kLastMark = "<last>";

class Effects {
 public:
  explicit Effects(Program& program);
  Effects(const Effects&) = delete;
  Effects& operator=(const Effects&) = delete;

  // A new page starts (the show counted it in `PagesDrawn`): the blink table
  // is emptied, the blink mark and colour are cleared, no circle is pending
  // and the step timer stops.
  void ResetPageEffects();
  // Something else than a page took the screen (a picture item, a web page):
  // it counts as a page drawn, so a slow line or a blink of the page before
  // stops waiting.
  void PageReplaced();

  // Writes `line.Text` (its leading spaces already printed) one character at
  // a time at `SlowDelay` seconds per character, and returns when it is
  // complete, the show stops or its page was replaced. A line that also
  // blinks is then printed again whole.
  void WriteSlowly(SlideLine& line);

  // Notes a drawn line that carries a blink code: where it stands, the
  // surface's font and colour, its blink colour and text. The page's blink
  // rate and count become the line's.
  void RecordBlinkLine(const SlideLine& line, double x, double y, bool raised);
  // After the page's last line: blinks the recorded lines, (2 x count + 1)
  // steps at the blink rate, and returns when the blinking has ended, the
  // show stops or the page was replaced. Does nothing when no line blinks.
  void RunBlink();
  // Parks the toggles, so that no further step ends the blinking; after the
  // blinking ended with a slow delay of exactly 1, the slow line is drawn
  // once more in its own colour.
  void StopBlink();

  // The page's first line: an odd circle number is drawn now, an even one is
  // kept for the end of the page.
  void StartCircle(const SlideLine& firstLine);
  // Circle `number` (1 to 18; others draw nothing) around the surface's
  // centre, to the screen height of the screen class with `full`.
  void DrawCircle(int number, bool full);
  // The circle kept by StartCircle, once; nothing when none is pending.
  void DrawPendingCircle();

  // The twelve flip pictures of the screen class into picture elements 1 to
  // 12, hidden; loading stops at the first that cannot be loaded.
  void LoadFlipPictures();
  // The flip animation asked for by a page's first line (`line.Flip`),
  // forwards or, with "FLIPB", backwards; returns when it has ended or the
  // show stops. Missing pictures are reported and nothing is played.
  void PlayFlip(SlideLine& line);

  // The state a test or the chorus key looks at.
  const std::vector<BlinkRecord>& BlinkRecords() const { return records_; }
  double BlinkRate() const { return blinkRate_; }
  long BlinkToggleCount() const { return blinkCount_; }
  long RemainingToggles() const { return toggles_; }
  bool PageBlinks() const { return pageBlinks_; }
  int PendingCircle() const { return pendingCircle_; }

  // The pens of the rings of a circle number, ring 0 (the centre) first;
  // empty for a number that draws nothing.
  std::vector<std::uint32_t> CirclePens(int number, int rings);
  // The rainbow's colours come from here; a test may seed it.
  std::mt19937& Random() { return random_; }

 private:
  ShowState& show() const;
  // Whether the page that started a wait is still the one up.
  bool SamePage(long pagesDrawn) const;
  // Stops the automatic show's timer for an effect; true when it ran.
  bool PauseAutoShow();
  void ResumeAutoShow(bool paused);

  void SlowStep();
  void RewriteSlowLine(const SlideLine& line);
  void BlinkStep();
  void DrawBlinkRecord(BlinkRecord& record, bool ownColor);
  void FlipStep();

  Program& program_;

  // Slow writing: the line, the characters written so far (-11 when a
  // picture ended the wait), the pen where the text starts and its colour.
  std::string slowText_;
  long slowWritten_ = 0;
  double slowX_ = 0;
  double slowY_ = 0;
  std::uint32_t slowColor_ = 0;
  bool slowLineOnPage_ = false;

  // Blinking.
  std::vector<BlinkRecord> records_;
  double blinkRate_ = 0;
  long blinkCount_ = 0;
  long blinkColor_ = 0;
  bool pageBlinks_ = false;
  long toggles_ = 0;
  std::uint32_t savedColor_ = 0;

  // Circles.
  int pendingCircle_ = 0;
  bool pendingFull_ = false;
  std::mt19937 random_;

  // The page flip.
  bool flipBackward_ = false;
  int flipStep_ = 0;
};

// The step interval of a delay in seconds: whole milliseconds, at least 1.
int StepIntervalMs(double seconds);

}  // namespace lumora

#pragma once

#include <functional>
#include <string>

#include "show/LineRender.h"
#include "show/SlideLine.h"
#include "show/SlideText.h"

// The state of the running show (which item and page are up, the automatic
// show, the stop flag) and the seams through which the show reaches its
// screens and its effects. One of each lives in Program from start to exit; a
// launch resets the parts that belong to one show.
namespace lumora {

class WebView;

// The show screen's timers.
inline constexpr const char* kFlipTimer = "Form2.Timer1";       // the page flip, 60 ms
inline constexpr const char* kStepTimer = "Form2.Timer2";       // slow and blink steps
inline constexpr const char* kAutoShowTimer = "Form2.Timer3";   // the automatic show
inline constexpr const char* kPageDelayTimer = "Form2.Timer4";  // a page's own delay

// The code that draws the current page again without moving.
inline constexpr int kRedrawCode = -123;

// What the timed effects, pictures and media keep while a show runs. The
// controller reads and clears the marks named here; the effects fill the rest.
struct EffectState {
  // The slow writer's delay (seconds per character) and the blink toggles
  // left; the first key during either may be swallowed, and the chorus key
  // clears both.
  double SlowDelay = 0;
  long BlinkCount = 0;
  // The page flip is playing (keys are ignored) or has just ended (the next
  // key draws the page without moving).
  bool FlipRunning = false;
  bool FlipFinished = false;
  // A picture item's picture is up in picture element 0.
  bool PictureShown = false;
  // The picture now in element 13, empty when none.
  std::string CurrentBackground;
  // The page's sound (the first sound code of the page) and whether one was taken.
  bool SoundTaken = false;
  std::string PageSound;
};

struct ShowState {
  // Where the show stands: item 1 to ItemCount of the show table, and the
  // page of that item with its line range.
  int CurrentItem = 1;
  int CurrentPage = 1;
  int StartLine = 0;
  int EndLine = 0;
  // Item asked for by a digit or function key (1 to 22), 0 when none.
  int JumpTarget = 0;

  // False until the first key of a newly launched show was handled.
  bool ShowStarted = false;
  // Set by the launch: the first page drawn hides the screens behind the show
  // and the pointer.
  bool FirstDisplay = false;
  // 11 or 12: the show was re-entered from the blank screen with Page Up or
  // Page Down; 1: the editor's preview of an HTML text (the pointer stays
  // visible); else 0.
  int FromBlank = 0;
  // Escape ends the show: drawing and waiting loops end as soon as they see it.
  bool Stopping = false;

  // 0 off, 1 starting, 2 running; rounds still to go, 0 for endless.
  int AutoShowState = 0;
  int AutoRounds = 0;
  // Seconds left of the current page's own delay (<AUTO><n>).
  double PageDelay = 0;
  // Pages drawn so far: a wait that sees a newer page knows its page was replaced.
  long PagesDrawn = 0;
  // The operator blanked the page with Shift+C.
  bool ScreenCleared = false;
  // The <KEEP> carrying mode and the codes it carries.
  KeepState keep;

  // This is the editor's preview; for an HTML text, the previewed window's
  // text as the editor hands it over (empty otherwise).
  bool PreviewMode = false;
  std::string PreviewHtml;

  // A slow line or a blinking page is in progress; the swallowing of a key
  // during an effect is used up.
  bool EffectRunning = false;
  bool EffectCut = false;

  // The line renderer's state between lines, the effects' state, and the
  // carried 3D colours of the slide text reader.
  LineState line;
  EffectState effects;
  SlideTextState text;

  // The live web output: the prefix of the last good read of livepath.txt
  // (where "000" goes when the next read fails) and the item last written
  // (each item is written once; cleared when a show ends).
  std::string LivePrefix;
  std::string LiveItemWritten;
  // The error log holds its one empty line from the last write already, so
  // the next page need not write it again (it is written through to disk).
  bool LiveLogEmpty = false;

  // The show has ended onto the blank screen or back into the editor; a
  // second end (from a wait that saw the stop flag) does nothing more.
  bool Ended = false;
};

// What the show asks of its screens and of the screens behind it. Each is
// empty until the screen that can do it sets it.
struct ShowScreenHooks {
  std::function<void()> ShowShowScreen;  // Form2 up, in front, with the focus
  std::function<void()> HideShowScreen;
  std::function<void()> ShowBlankScreen;  // Form5
  std::function<void()> HideBlankScreen;
  std::function<void()> ShowMainScreen;  // Form1
  std::function<void()> HideMainScreen;
  // The editor's preview: the editor and the selection screen step aside on
  // the first page, and the editor comes back (refreshing itself) at the end.
  std::function<void()> HidePreviewOwners;
  std::function<void()> ReturnToEditor;
};

// The points where the show hands over to the timed effects, the pictures,
// the sounds, movies and web pages. Each does nothing while it is empty.
struct ShowEffectHooks {
  // A new page starts: blink colour and table cleared, no sound taken yet.
  std::function<void()> ResetPageEffects;
  // Each line of a page, before its font is set: the first sound code of
  // the page is taken out of the line and kept.
  std::function<void(SlideLine&)> TakePageSound;
  // The page's sound ends (a page's own delay ran out; the show ends).
  std::function<void()> ClosePageSound;
  // The page's first line asks for the page flip: plays it and returns
  // when it has finished or the show stops.
  std::function<void(SlideLine&)> PlayFlip;
  // The page's first line is a movie line: plays it full screen and returns
  // when it has ended.
  std::function<void(SlideLine&)> PlayMovieLine;
  // The page's first line: an "IN" circle is drawn now, an "OUT" circle is
  // noted for the end of the page.
  std::function<void(const SlideLine&)> StartCircle;
  // The chorus key stops the blinking where it stands.
  std::function<void()> StopBlink;
  // The current item is a picture: it goes up in picture element 0.
  std::function<void()> ShowPictureItem;
  // The web view takes over: `target` is a line holding ".HTM", the current
  // web page item's path, or empty for the preview's HTML text.
  std::function<void(const std::string& target)> ShowWebPage;
};

struct ShowHooks {
  ShowScreenHooks screens;
  ShowEffectHooks effects;
  // The line renderer's hooks (backgrounds, slow writing, blink records,
  // circles, sounds), filled by the effects.
  LineRenderHooks render;
  // The show screen's web view; null while the program runs without one.
  WebView* webView = nullptr;
  // The date and time the live date page shows; the locale's short form of
  // the C library when unset.
  std::function<std::string()> LiveDateTime;
};

}  // namespace lumora

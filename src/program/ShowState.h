#pragma once

#include <string>

// The state of the running show (which item and page are up, the automatic
// show, the stop flag). One lives in Program from start to exit; a launch
// resets the parts that belong to one show.
namespace lumora {

// What the renderer keeps between the lines of a page, and the few marks that
// outlive a page. Part of the show's state.
struct LineState {
  // A stay line was drawn on this page: the pen may stand inside a screen line.
  bool StayChain = false;
  // The last line drawn was a stay part that left room for its continuation:
  // the next part sits with its bottom on this part's bottom. Its pen
  // position, text height and font size are kept for that.
  bool StayPartBefore = false;
  double StayX = 0;
  double StayY = 0;
  double StayTextHeight = 0;
  double StayFontSize = 0;
  // Where the next line resumes after a stay line that was written slowly and
  // blinked (the slow writer sets it; the next line starts there).
  bool ResumePending = false;
  double ResumeX = 0;
  double ResumeY = 0;

  // The operator asked not to see the fit message again; lasts as long as the
  // program runs.
  bool FitMessageOff = false;
  // The next line drawn is the first one since the show moved to this item.
  bool ItemStart = false;
  // A font block could not be put on the surface (set by PrepareLineFont,
  // cleared by the caller that reads it).
  bool FontError = false;

  // The line being drawn was made smaller to fit the screen.
  bool Shrunk = false;
  // The line being drawn is raised (3D).
  bool Raised = false;
};

// What the reader keeps for the whole run of the program.
struct SlideTextState {
  // The colours of the last 3D code that carried colours (empty before the
  // first one); a 3D code without colours draws in these.
  std::string ShadowColor;
  std::string FaceColor;
  // Set once the "Cannot open" message of a background picture was shown; it
  // stays away until a caller clears the flag (the selection screen does,
  // other screens set it beforehand to keep the message away).
  bool PictureMessageShown = false;
  // Set when a line failed in the editor's preview and cleared by the next
  // Save As there; while it is set the selection screen takes no dropped
  // file (the drop only clears it), and a click on its file list clears it.
  bool LastLineFailed = false;
};

// The show's carrying rule for <KEEP>: a keep mode and the codes of the last
// line that had codes. The show switches the mode off when it changes item or
// jumps to a page by number or to the first page.
struct KeepState {
  bool KeepMode = false;
  std::string SavedCodes;
};

// The show screen's timers.
inline constexpr const char* kFlipTimer = "Form2.Timer1";       // the page flip, 60 ms
inline constexpr const char* kStepTimer = "Form2.Timer2";       // slow and blink steps
inline constexpr const char* kAutoShowTimer = "Form2.Timer3";   // the automatic show
inline constexpr const char* kPageDelayTimer = "Form2.Timer4";  // a page's own delay

// The code that draws the current page again without moving.
inline constexpr int kRedrawCode = -123;

// The show's own codes for HandleShowKey, beside the classic key codes it
// takes as they come (Escape, Space, keypad ., Select, Print, the digits and
// the function keys). The values stay as they are: they travel through queued
// keys, the letter codes are also the letter keys' codes, and the blank screen
// hands its keys on untranslated.
namespace showcode {
inline constexpr int PreviousItem = 2;    // Page Up, Insert
inline constexpr int LastItem = 5;        // End
inline constexpr int NextItem = 14;       // Page Down, Delete; the automatic show after a last page
inline constexpr int FirstItem = 20;      // Home
inline constexpr int PreviousPage = 'B';  // 66: Left arrow
inline constexpr int FirstPage = 'T';     // 84: Up arrow, keypad 1
inline constexpr int LastPage = 'E';      // 69: Down arrow; Ctrl+E from the blank screen
inline constexpr int NextPage = 'N';      // 78: Right arrow; the chorus and keypad page keys
inline constexpr int TwoPagesOn = 'S';    // 83: S
// The lower-case codes act as the capitals: keypad 2 (98) and keypad 5 (101)
// handed on by the blank screen arrive as these.
inline constexpr int PreviousPageLower = 'b';  // 98
inline constexpr int FirstPageLower = 't';     // 116
inline constexpr int LastPageLower = 'e';      // 101
}  // namespace showcode

// What the code being handled comes from, where that changes the move.
enum class ShowOrigin {
  None = 0,            // a launch, or any key of a running show
  HtmlPreview = 1,     // the editor's preview of an HTML text: the pointer stays visible
  BlankPageUp = 11,    // re-entered from the blank screen with Page Up: the item before
  BlankPageDown = 12,  // re-entered from the blank screen with Page Down: the item after
};

// The automatic show: armed by its launch key, running once the first page is up.
enum class AutoShow { Off, Starting, Running };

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
  // Re-entered from the blank screen, or the preview of an HTML text; used up
  // by the code it was set for.
  ShowOrigin FromBlank = ShowOrigin::None;
  // Escape ends the show: drawing and waiting loops end as soon as they see it.
  bool Stopping = false;

  // The automatic show, and its rounds still to go (0 for endless).
  AutoShow AutoShowState = AutoShow::Off;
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

}  // namespace lumora

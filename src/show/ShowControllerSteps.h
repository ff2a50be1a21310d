#pragma once

// The steps of HandleShowKey, shared by the controller's files.
namespace lumora {

struct Program;

namespace showsteps {

// What a code asks for once the show has moved.
enum class Move {
  Nothing,  // nothing (more) is drawn
  Draw,     // the current page (or web page) is drawn
  Picture,  // the current item is a picture: it goes up
  End,      // the show ends
};

// How the drawing of a page ended.
enum class Drawn {
  Shown,     // the page, or the web page, is up
  Replaced,  // a key handled during the page's effects put up another page
  End,       // the show ends (Escape, a line that cannot be shown, the preview's stops)
};

// Moves the show for `code`: which item and page are current afterwards.
Move MoveFor(Program& program, int code);
// Draws the current page (or hands a web page to the web view).
Drawn DrawCurrentPage(Program& program);
// After a page is up: a page's own delay in an automatic show.
void AfterPage(Program& program);
// The end of every handled code: the automatic show starts running.
void Finish(Program& program);
// Ends the show onto the blank screen, or back into the editor.
void EndShow(Program& program);

// The web view hidden and emptied.
void HideWebView(Program& program);
// The twelve flip pictures hidden and the flip timer stopped.
void HideFlipPictures(Program& program);
// Timer3 (re)started at the wait time.
void StartAutoShowTimer(Program& program);
// The auto-show wait time (milliseconds, as the settings hold it) as a timer
// interval.
int WaitTimeMs(double waitTime);

}  // namespace showsteps
}  // namespace lumora

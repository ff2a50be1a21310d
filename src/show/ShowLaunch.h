#pragma once

// Starting a show: a Category's show (all its ServiceItems or the operator's
// pick list), optionally as an automatic show, or the editor's preview. A
// launch loads the show table, brings up the show screen and queues a space
// key, from which the show controller draws item 1, page 1.
namespace lumora {

struct Program;
class Screen;
class WebView;

// Makes `category` (1 to 13) current, loads its show and brings up the show
// screen. False when the load failed (the error was reported) and nothing was
// shown.
bool LaunchCategoryShow(Program& program, int category);

// The next launch runs as an automatic show with the Category's round count.
void ArmAutoShow(Program& program, int category);

// The editor's full-screen preview. For an HTML text the editor has set
// `show.PreviewHtml` (and wrote "temp.htm"); otherwise it wrote "aview.tx",
// which is loaded here. False when that text could not be loaded.
bool LaunchPreview(Program& program);

// A Category becomes current: the stop flag of the last show is cleared and
// a key during an effect is no longer swallowed.
void ClearPendingShow(Program& program);

// A character typed on the blank screen: a show key of the launch table
// starts that Category's show, an automatic-show key its automatic show.
// Letters in either case; a Category without items ignores its keys. True
// when a show was started.
bool BlankScreenKeyPress(Program& program, int keyAscii);

// The Category a character of the blank screen starts (1 to 13), 0 for none;
// `automatic` tells whether it is an automatic-show key.
int BlankScreenCategory(int keyAscii, bool& automatic);

// The web view of a full-screen page (the show screen's, the web page
// builder's): hidden, emptied and placed a little beyond every edge of the
// screen, so that it covers it edge to edge.
void PlaceFullScreenWebView(const Screen& screen, WebView& view);

// The close strip under such a web view, in pixels of the screen: a band
// along the bottom edge.
struct StripGeometry {
  int left, top, width, height;
};
StripGeometry CloseStripGeometry(int screenWidth, int screenHeight);

}  // namespace lumora

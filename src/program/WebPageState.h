#pragma once

#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace lumora {

// The screen the web page builder goes back to on Exit. Editor: it was
// opened from the editor's own menu, and the editor stays.
enum class WebPageReturn { MainScreen, FileSelection, Editor };

// The web page builder while it is open, and what it keeps for the whole run.
// The page is the list of element files (list1), each a full lower-case path
// in the data root; the HTML file is written again from it after every change.
struct WebPageState {
  WebPageReturn ReturnScreen = WebPageReturn::MainScreen;

  // The text box (Text4): the text the next text element takes.
  std::string Text;
  // The look of the next text element.
  std::string FontName = "ARIAL";
  bool Bold = true;
  bool Italic = false;
  int SizeIndex = 4;       // -2 to 7
  double FontPoints = 18;  // the text box's font size
  int TextColorIndex = 7;  // 0 to 8, see TextColorName
  int BackColorIndex = 0;
  bool Banner = false;

  // The element list: entries in page order, and the highlighted one (-1
  // when none).
  std::vector<std::string> Elements;
  int Highlighted = -1;

  // The full-screen preview's hint comes once a run.
  bool PreviewHintShown = false;

  // The builder's common dialog (pictures, sounds, fonts and Save As): what
  // one use leaves, the next use starts from.
  CommonDialog Dialog;
};

}  // namespace lumora

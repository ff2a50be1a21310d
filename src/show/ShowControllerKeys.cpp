// The keys of the show screen and of the blank screen, the chorus key and
// blanking the page with Shift+C.
#include <string>

#include "platform/Keys.h"
#include "program/Program.h"
#include "show/ShowController.h"
#include "show/ShowControllerSteps.h"
#include "show/SlideCodeReader.h"

namespace lumora {
namespace {

// C: stops a slow line or the blinking where it stands, then goes to the
// item's first page whose first line is marked <CHORUS>.
void ChorusKey(Program& program) {
  ShowState& show = program.show;
  if (show.effects.SlowDelay > 0 || show.effects.BlinkCount > 0) {
    show.effects.SlowDelay = 0;
    show.effects.BlinkCount = 0;
    program.screens.effects->StopBlink();
  }
  const ShowTable& table = program.showTable;
  if (!table.HasItem(show.CurrentItem)) return;
  const ShowItem& item = table.Item(show.CurrentItem);
  for (int page = 1; page <= item.PageCount; ++page) {
    if (slidetext::ContainsNoCase(item.Line(item.Page(page).StartLine), "<CHORUS>")) {
      show.CurrentPage = page - 1;
      HandleShowKey(program, showcode::NextPage);
      return;
    }
  }
}

// Shift+C: blanks the page (text and background picture), or draws it again
// when it is blank. Not while an automatic show runs.
void BlankOrRestorePage(Program& program) {
  ShowState& show = program.show;
  if (show.AutoShowState != AutoShow::Off) return;
  if (show.ScreenCleared) {
    show.ScreenCleared = false;
    HandleShowKey(program, kRedrawCode);
    return;
  }
  Surface& surface = program.platform.surface;
  surface.Clear();
  surface.HidePictureElement(Surface::kBackgroundElement);
  surface.LoadPictureElement(Surface::kBackgroundElement, "");
  show.effects.CurrentBackground.clear();
  show.ScreenCleared = true;
  surface.Refresh();
}

}  // namespace

void ShowKeyDown(Program& program, int keyCode, int shift) {
  using namespace keys;
  if (keyCode >= Numpad0 + 2 && keyCode <= Numpad0 + 9) {
    // Keypad 2 to 9: that page of the item.
    program.show.CurrentPage = keyCode - Numpad0 - 1;
    HandleShowKey(program, showcode::NextPage);
    return;
  }
  if ((keyCode >= Digit0 && keyCode <= Digit0 + 9) || (keyCode >= F1 && keyCode <= F1 + 11)) {
    HandleShowKey(program, keyCode);
    return;
  }
  switch (keyCode) {
    case Escape:
      program.show.Stopping = true;
      showsteps::HideFlipPictures(program);
      StopAutoShow(program);
      HandleShowKey(program, Escape);
      return;
    case PageUp:
    case Insert:
      return HandleShowKey(program, showcode::PreviousItem);
    case PageDown:
    case Delete:
      return HandleShowKey(program, showcode::NextItem);
    case End:
      return HandleShowKey(program, showcode::LastItem);
    case Home:
      return HandleShowKey(program, showcode::FirstItem);
    case Left:
      return HandleShowKey(program, showcode::PreviousPage);
    case Up:
    case Numpad0 + 1:
      return HandleShowKey(program, showcode::FirstPage);
    case Right:
    case 'N':
      return HandleShowKey(program, showcode::NextPage);
    case Down:
      return HandleShowKey(program, showcode::LastPage);
    case Add:
      return ShowPointer(program);
    case Subtract:
      return HidePointer(program);
    case 'C':
      if (shift & ShiftMask) return BlankOrRestorePage(program);
      return ChorusKey(program);
    case Space:
    case 'S':
    case 'B':
    case 'T':
    case 'E':
    case Decimal:
    case Select:
    case Print:
      return HandleShowKey(program, keyCode);
    default:
      return;  // any other key is ignored
  }
}

void BlankKeyDown(Program& program, int keyCode, int shift) {
  (void)shift;
  ShowState& show = program.show;
  ShowScreensView& screens = *program.screens.shows;
  if (keyCode == keys::Escape) {
    // Back to the main screen.
    show.FromBlank = ShowOrigin::None;
    showsteps::HideWebView(program);
    show.effects.CurrentBackground.clear();
    show.keep.KeepMode = false;
    EndShowCleanup(program);
    ShowPointer(program);
    screens.ShowMainScreen();
    screens.HideShowScreen();
    screens.HideBlankScreen();
    return;
  }
  // Only a show that ended on a web page item can be resumed.
  if (!IsWebPageItem(program)) return;
  show.Stopping = false;
  show.Ended = false;
  screens.ShowShowScreen();
  switch (keyCode) {
    case keys::PageUp:
    case keys::Insert:
      show.FromBlank = ShowOrigin::BlankPageUp;
      HidePointer(program);
      return QueueShowKey(program, keys::PageUp);
    case keys::PageDown:
    case keys::Delete:
      show.FromBlank = ShowOrigin::BlankPageDown;
      HidePointer(program);
      return QueueShowKey(program, keys::PageDown);
    case keys::End:
      // Ctrl+E: the item's last page.
      HidePointer(program);
      return QueueShowKey(program, 'E', keys::CtrlMask);
    case keys::Home:
      HidePointer(program);
      return QueueShowKey(program, keys::Home);
    default:
      // Untranslated: the keypad's 2, 5 and . act as B, E and N here.
      return HandleShowKey(program, keyCode);
  }
}

void QueueShowKey(Program& program, int keyCode, int shift) {
  program.platform.pump.Post([&program, keyCode, shift] { ShowKeyDown(program, keyCode, shift); });
}

}  // namespace lumora

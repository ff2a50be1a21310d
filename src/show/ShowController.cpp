// HandleShowKey: which item and page a code moves to, the end of each code,
// the end of the show and the cleanup after it.
#include "show/ShowController.h"

#include <algorithm>
#include <iterator>

#include "foundation/FileKinds.h"
#include "platform/Keys.h"
#include "platform/WebView.h"
#include "program/Program.h"
#include "show/LiveOutput.h"
#include "show/ShowControllerSteps.h"
#include "show/SlideCodeReader.h"

namespace lumora {
namespace showsteps {
namespace {

bool IsDigit(int code) { return code >= keys::Digit0 && code <= keys::Digit0 + 9; }
bool IsFunctionKey(int code) { return code >= keys::F1 && code <= keys::F1 + 11; }

// The codes a running show answers to besides the digits; any other is ignored.
constexpr int kAcceptedCodes[] = {
    // The moves between items and pages.
    showcode::PreviousItem, showcode::LastItem, showcode::NextItem, showcode::FirstItem,
    showcode::PreviousPage, showcode::FirstPage, showcode::LastPage, showcode::NextPage,
    showcode::TwoPagesOn, showcode::PreviousPageLower, showcode::FirstPageLower,
    showcode::LastPageLower,
    // Keys taken as they come. Of the navigation keys only Left, Up and Down get
    // here untranslated (from the blank screen), and they draw the page again.
    keys::Escape, keys::Space, keys::Decimal, keys::Select, keys::Print, keys::PageUp, keys::End,
    keys::Home, keys::Left, keys::Up, keys::Down,
    // Accepted although no key sends them: they draw the page again.
    64, 94};

bool Accepted(int code) {
  return IsDigit(code) || std::find(std::begin(kAcceptedCodes), std::end(kAcceptedCodes), code) !=
                              std::end(kAcceptedCodes);
}

// The current item is new: its first line starts the item and no codes are
// carried into it.
void NewItem(ShowState& show) {
  show.keep.KeepMode = false;
  show.line.ItemStart = true;
}

// Page 1 of the item now current: a picture goes up as a picture, anything
// else is drawn.
Move ShowItem(Program& program) {
  program.show.CurrentPage = 1;
  return IsPictureItem(program) ? Move::Picture : Move::Draw;
}

// A digit or function key, or a move from the blank screen: the item asked
// for, page 1.
Move Jump(Program& program, int code) {
  ShowState& show = program.show;
  const bool fromBlank =
      show.FromBlank == ShowOrigin::BlankPageUp || show.FromBlank == ShowOrigin::BlankPageDown;
  if (IsDigit(code)) show.JumpTarget = code == keys::Digit0 ? 10 : code - keys::Digit0;
  if (!fromBlank && show.JumpTarget == show.CurrentItem && show.CurrentPage == 1) {
    return Move::Nothing;
  }
  if (!fromBlank) show.CurrentItem = show.JumpTarget;
  show.FromBlank = ShowOrigin::None;
  show.CurrentPage = 1;
  const int count = program.showTable.ItemCount;
  if (show.CurrentItem > count) {
    // Beyond the last item: the last one is selected, but not drawn.
    show.CurrentItem = std::max(1, count);
    return Move::Nothing;
  }
  show.CurrentItem = std::max(1, show.CurrentItem);
  return ShowItem(program);
}

// The page moves of a slide text or web page item.
Move PageMove(Program& program, int code, bool& handled) {
  ShowState& show = program.show;
  const int pageCount = program.showTable.Item(show.CurrentItem).PageCount;
  handled = true;
  switch (code) {
    case showcode::LastPage:
    case showcode::LastPageLower:
      if (show.CurrentPage == pageCount) return Move::Nothing;
      show.CurrentPage = pageCount;
      return Move::Draw;
    case showcode::FirstPage:
    case showcode::FirstPageLower:
      show.keep.KeepMode = false;
      if (show.CurrentPage == 1) return Move::Nothing;
      show.CurrentPage = 1;
      return Move::Draw;
    case showcode::PreviousPage:
    case showcode::PreviousPageLower:
      if (--show.CurrentPage < 1) {
        show.CurrentPage = 1;
        return Move::Nothing;
      }
      return Move::Draw;
    default:
      handled = false;
      return Move::Nothing;
  }
}

// Next page (N, keypad ., space) or two pages on (S).
Move NextPage(Program& program, int code) {
  ShowState& show = program.show;
  if (IsWebPageItem(program)) return Move::Draw;
  if (IsPictureItem(program)) return ShowItem(program);
  const int pageCount = program.showTable.Item(show.CurrentItem).PageCount;
  const int was = show.CurrentPage;
  show.CurrentPage += code == showcode::TwoPagesOn ? 2 : 1;
  if (show.CurrentPage <= pageCount) return Move::Draw;
  show.CurrentPage = pageCount;
  return code == showcode::TwoPagesOn && was != pageCount ? Move::Draw : Move::Nothing;
}

}  // namespace

Move MoveFor(Program& program, int code) {
  ShowState& show = program.show;
  const ShowTable& table = program.showTable;
  if (code == keys::Escape) return Move::End;

  if (show.FirstDisplay) {
    if (show.PreviewMode) {
      program.screens.editor->StepAsideForPreview();
    } else {
      program.screens.shows->HideMainScreen();
    }
    show.line.ItemStart = true;
    program.platform.surface.HidePictureElement(0);
    HidePointer(program);
    show.FirstDisplay = false;
  }

  bool jump = false;
  if (IsFunctionKey(code)) {
    NewItem(show);
    jump = true;
    const int target = code - keys::F1 + 11;
    // Asked again while it is up: nothing to do.
    if (show.JumpTarget == target && show.CurrentItem == target) return Move::Nothing;
    show.JumpTarget = target;
  } else if (IsDigit(code)) {
    show.keep.KeepMode = false;
    jump = true;
  }

  if (show.FromBlank == ShowOrigin::None) HidePointer(program);
  if (show.FromBlank == ShowOrigin::BlankPageUp) {
    if (--show.CurrentItem < 1) {
      show.CurrentItem = 1;
      return Move::Nothing;
    }
    jump = true;
  } else if (show.FromBlank == ShowOrigin::BlankPageDown) {
    ++show.CurrentItem;
    jump = true;
  }

  // '0' while item 10 is up, asked for by '0': nothing to do.
  if (code == keys::Digit0 && jump && show.JumpTarget == 10 && show.CurrentItem == 10) {
    return Move::Nothing;
  }
  if (jump) return Jump(program, code);

  if (!show.ShowStarted) {
    // The launch's key: item 1, page 1.
    show.CurrentItem = 1;
    show.ShowStarted = true;
    return ShowItem(program);
  }
  if (!Accepted(code)) return Move::Nothing;

  switch (code) {
    case showcode::FirstItem:
      NewItem(show);
      if (show.CurrentItem == 1) return Move::Nothing;
      show.CurrentItem = 1;
      return ShowItem(program);
    case showcode::NextItem:
      NewItem(show);
      ++show.CurrentItem;
      show.CurrentPage = 1;
      if (show.AutoShowState != AutoShow::Off) {
        HideWebView(program);
        // The automatic show goes round again.
        if (show.CurrentItem > table.ItemCount) show.CurrentItem = 1;
      } else if (show.CurrentItem > table.ItemCount) {
        show.CurrentItem = std::max(1, table.ItemCount);
        return Move::Nothing;
      }
      return ShowItem(program);
    case showcode::PreviousItem:
      NewItem(show);
      if (--show.CurrentItem < 1) {
        show.CurrentItem = 1;
        return Move::Nothing;
      }
      return ShowItem(program);
    case showcode::LastItem:
      NewItem(show);
      if (show.CurrentItem == table.ItemCount) return Move::Nothing;
      show.CurrentItem = table.ItemCount;
      return ShowItem(program);
    default:
      break;
  }

  if (!IsPictureItem(program)) {
    bool handled = false;
    const Move move = PageMove(program, code, handled);
    if (handled) return move;
  }
  if (code != showcode::NextPage && code != keys::Decimal && code != keys::Space &&
      code != showcode::TwoPagesOn) {
    return Move::Draw;
  }
  return NextPage(program, code);
}

void Finish(Program& program) {
  ShowState& show = program.show;
  show.FromBlank = ShowOrigin::None;
  if (show.AutoShowState == AutoShow::Starting) {
    show.AutoShowState = AutoShow::Running;
    if (!program.platform.pump.TimerRunning(kAutoShowTimer)) StartAutoShowTimer(program);
  }
}

void EndShow(Program& program) {
  ShowState& show = program.show;
  if (show.Ended) return;
  show.Ended = true;
  HideWebView(program);
  show.effects.CurrentBackground.clear();
  show.keep.KeepMode = false;
  if (!IsWebPageItem(program)) EndShowCleanup(program);
  ShowScreensView& screens = *program.screens.shows;
  if (show.PreviewMode) {
    ShowPointer(program);
    program.screens.editor->ReturnFromPreview();
    screens.HideShowScreen();
  } else {
    WriteLiveShowEnded(program);
    screens.ShowBlankScreen();
    screens.HideShowScreen();
    HidePointer(program);
  }
  Surface& surface = program.platform.surface;
  surface.LoadPictureElement(0, "");
  surface.LoadPictureElement(Surface::kBackgroundElement, "");
  show.effects.PictureShown = false;
}

void HideWebView(Program& program) {
  WebView* view = program.screens.shows->ShowWebView();
  if (!view) return;
  view->SetVisible(false);
  view->Navigate("");
}

void HideFlipPictures(Program& program) {
  for (int element = 1; element <= 12; ++element) {
    program.platform.surface.HidePictureElement(element);
  }
  program.platform.pump.StopTimer(kFlipTimer);
}

}  // namespace showsteps

using namespace showsteps;

void HandleShowKey(Program& program, int code) {
  ShowState& show = program.show;
  // A show that ended answers nothing until it is launched or resumed.
  if (show.Ended) return;
  if (show.effects.FlipRunning) return;
  program.screens.main->PauseClock();

  // The first key during a slow line or a blink only cuts the effect short.
  if (((show.EffectRunning && show.effects.BlinkCount > 1) || show.effects.SlowDelay > 1) &&
      !show.EffectCut) {
    show.EffectCut = true;
    show.EffectRunning = false;
    if (show.effects.SlowDelay > 1) show.effects.SlowDelay = 1;
    if (show.effects.BlinkCount > 1) show.effects.BlinkCount = 1;
    return;
  }

  Move move = Move::Draw;
  if (code != kRedrawCode && !show.effects.FlipFinished) move = MoveFor(program, code);
  switch (move) {
    case Move::End:
      EndShow(program);
      return;
    case Move::Nothing:
      break;
    case Move::Picture:
      program.screens.effects->ShowPictureItem();
      break;
    case Move::Draw:
      switch (DrawCurrentPage(program)) {
        case Drawn::End:
          EndShow(program);
          return;
        case Drawn::Replaced:  // the page that replaced it has had its turn
          break;
        case Drawn::Shown:
          AfterPage(program);
          break;
      }
      break;
  }
  Finish(program);
}

void EndShowCleanup(Program& program) {
  ShowState& show = program.show;
  EventPump& pump = program.platform.pump;
  program.screens.effects->ClosePageSound();
  show.Stopping = true;
  StopAutoShow(program);
  HideFlipPictures(program);
  program.screens.main->ResumeClock();
  pump.StopTimer(kStepTimer);
  pump.StopTimer(kPageDelayTimer);
  show.ShowStarted = false;
  show.EffectCut = false;
  show.EffectRunning = false;
  show.effects.FlipRunning = false;
  show.effects.FlipFinished = false;
  show.effects.PictureShown = false;
}

void StopAutoShow(Program& program) {
  program.show.AutoShowState = AutoShow::Off;
  program.platform.pump.StopTimer(kAutoShowTimer);
}

void ShowPointer(Program& program) { slidetext::ShowPointer(program.platform.dialogs); }

void HidePointer(Program& program) { program.platform.dialogs.SetPointerVisible(false); }

namespace {
const std::string* CurrentPath(const Program& program) {
  const ShowTable& table = program.showTable;
  if (!table.HasItem(program.show.CurrentItem)) return nullptr;
  return &table.Item(program.show.CurrentItem).ForegroundPath;
}
}  // namespace

bool IsWebPageItem(const Program& program) {
  const std::string* path = CurrentPath(program);
  return path && MentionsWebPage(*path);
}

bool IsPictureItem(const Program& program) {
  const std::string* path = CurrentPath(program);
  return path && NamesPictureNotWebPage(*path);
}

}  // namespace lumora

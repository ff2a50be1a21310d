// Drawing the current page line by line, and what follows a page in an
// automatic show: a page's own delay and the automatic show's timer.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/FileKinds.h"
#include "platform/Keys.h"
#include "program/Program.h"
#include "show/LineRender.h"
#include "show/LiveOutput.h"
#include "show/ShowController.h"
#include "show/ShowControllerSteps.h"
#include "show/SlideCodeReader.h"
#include "show/SlideText.h"

namespace lumora {
namespace showsteps {
namespace {

using slidetext::ContainsNoCase;

// The first tick of a page's own delay comes quickly, then one a second.
constexpr int kPageDelayFirstMs = 50;
constexpr int kPageDelayMs = 1000;

void ShowWebPage(Program& program, const std::string& target) {
  program.screens.effects->ShowWebPage(target);
}

// A new page: nothing of the last page's effects is left.
void ResetPage(Program& program) {
  ShowState& show = program.show;
  show.ScreenCleared = false;
  show.PageDelay = 0;
  ++show.PagesDrawn;
  ResetLineStateForPage(show.line);
  show.effects.SoundTaken = false;
  show.effects.PageSound.clear();
  program.screens.effects->ResetPageEffects();
  program.platform.pump.StopTimer(kStepTimer);
  HideWebView(program);
}

void ReportFailedLine(Program& program, const std::string& line) {
  ShowPointer(program);
  program.platform.dialogs.Message(
      "Cannot display line in " + line + "\r\rEdit this file and re-select the control codes",
      "ERROR", MsgIcon::Critical);
}

// The codes that the in-line reader found and that the page needs after
// the line's font was set up.
struct InlineValues {
  double autoDelay, slowDelay, blinkRate;
  long blinkCount;
  bool stay, samePage;
  explicit InlineValues(const SlideLine& line)
      : autoDelay(line.AutoDelay),
        slowDelay(line.SlowDelay),
        blinkRate(line.BlinkRate),
        blinkCount(line.BlinkCount),
        stay(line.Stay),
        samePage(line.SamePage) {}
  void PutBack(SlideLine& line) const {
    line.AutoDelay = autoDelay;
    line.SlowDelay = slowDelay;
    line.BlinkRate = blinkRate;
    line.BlinkCount = blinkCount;
    line.Stay = stay;
    line.SamePage = samePage;
  }
};

void PageDelayTick(Program& program) {
  program.show.PageDelay = std::max(0.0, program.show.PageDelay - 1);
}

// The first tick switches to one tick a second and gives the second back,
// so the count starts whole.
void FirstPageDelayTick(Program& program) {
  program.platform.pump.StartTimer(kPageDelayTimer, kPageDelayMs,
                                   [&program] { PageDelayTick(program); });
  program.show.PageDelay += 1;
  PageDelayTick(program);
}

// Moves on as one tick of the automatic show would; false when its rounds
// are done and it stopped.
bool AutoAdvance(Program& program) {
  ShowState& show = program.show;
  const ShowTable& table = program.showTable;
  if (!table.HasItem(show.CurrentItem)) return false;
  const int pageCount = table.Item(show.CurrentItem).PageCount;
  // A picture (page count -1 while up) or a web page (0) counts as being on
  // its last page, so a show that ends with one stops after its rounds too.
  const bool onLastPage = show.CurrentItem == table.ItemCount && show.CurrentPage >= pageCount;
  if (show.AutoRounds != 0 && onLastPage) {
    if (show.AutoRounds == 1) {
      program.platform.pump.StopTimer(kAutoShowTimer);
      return false;
    }
    --show.AutoRounds;
  }
  HandleShowKey(program, show.CurrentPage < pageCount ? showcode::NextPage : showcode::NextItem);
  return true;
}

}  // namespace

int WaitTimeMs(double waitTime) {
  const double ms = std::round(waitTime);
  return ms < 1 ? 1 : ms > 2147483647.0 ? 2147483647 : static_cast<int>(ms);
}

void StartAutoShowTimer(Program& program) {
  program.platform.pump.StartTimer(kAutoShowTimer, WaitTimeMs(program.WaitTime),
                                   [&program] { AutoShowTick(program); });
}

Drawn DrawCurrentPage(Program& program) {
  ShowState& show = program.show;
  Surface& surface = program.platform.surface;
  if (!show.PreviewMode) WriteLivePage(program);
  if (IsPictureItem(program)) return Drawn::Shown;
  if (show.effects.PictureShown) {
    surface.HidePictureElement(0);
    surface.LoadPictureElement(0, "");
    show.effects.PictureShown = false;
  }
  if (show.PreviewMode && ContainsNoCase(show.PreviewHtml, "<HTML>")) {
    ShowWebPage(program, std::string());
    return Drawn::Shown;
  }
  if (!program.showTable.HasItem(show.CurrentItem)) return Drawn::Shown;
  ShowItem& item = program.showTable.Item(show.CurrentItem);
  if (IsWebPageItem(program)) {
    ShowWebPage(program, item.ForegroundPath);
    return Drawn::Shown;
  }
  if (!item.HasPage(show.CurrentPage)) return Drawn::Shown;
  const ShowPage page = item.Page(show.CurrentPage);
  show.StartLine = page.StartLine;
  show.EndLine = page.EndLine;

  ResetPage(program);
  // Keys and ticks handled while an effect of this page waits may put up
  // another page (or a picture); the rest of this one is then not drawn over it.
  const long thisPage = show.PagesDrawn;
  auto replaced = [&show, thisPage] { return show.PagesDrawn != thisPage; };
  SlideTextContext reading = MakeSlideTextContext(program, show.text);
  LineRenderContext context(program, reading, show.line, *program.screens.effects);
  context.PreviewMode = show.PreviewMode;
  context.Stopping = &show.Stopping;
  Dialogs& dialogs = program.platform.dialogs;
  ShowEffects& effects = *program.screens.effects;

  for (int i = page.StartLine; i <= page.EndLine; ++i) {
    if (show.Stopping) return Drawn::End;
    std::string& stored = item.Lines[static_cast<std::size_t>(i)];
    const LinePlace place = PlaceOnPage(page, i);
    if (MentionsWebPage(stored)) {
      // A line naming a web page: the web view takes the page over.
      ShowWebPage(program, stored);
      break;
    }

    SlideLine line;
    line.Text = stored;
    ReplaceMarkers(line.Text);
    ReadInlineCodes(line, place.FirstLine, reading);
    if (line.AutoDelay > 0) show.PageDelay = line.AutoDelay;
    if (place.FirstLine && !line.Flip.empty()) {
      effects.PlayFlip(line);
      if (show.Stopping) return Drawn::End;
      if (replaced()) return Drawn::Replaced;
    }
    const bool movie = place.FirstLine && !line.MoviePath.empty();
    if (movie) {
      effects.PlayMovieLine(line);
      if (show.Stopping) return Drawn::End;
      if (replaced()) return Drawn::Replaced;
      // The automatic show goes on once the movie has ended.
      if (show.AutoShowState != AutoShow::Off) QueueShowKey(program, keys::Space);
    }
    ApplyKeep(line, show.keep, &stored);
    // A movie stands alone on its page.
    if (movie) break;

    effects.TakePageSound(line);
    const InlineValues kept(line);
    PrepareLineFont(context, line);
    kept.PutBack(line);
    if (show.Stopping) return Drawn::End;

    if (show.PreviewMode && !line.Effect3D.empty() && line.SlowDelay > 0) {
      ShowPointer(program);
      dialogs.Message("The only special effects that you can have on 3D is blinking",
                      "SPECIAL EFFECTS", MsgIcon::Information);
      return Drawn::End;
    }
    if (line.Failed) {
      // The editor's next Save As, or a drop on the selection screen, only
      // clears this mark.
      if (show.PreviewMode) show.text.LastLineFailed = true;
      ReportFailedLine(program, stored);
      return Drawn::End;
    }
    if (show.PreviewMode && ReportPreviewLineTooLong(line, dialogs)) return Drawn::End;
    if (PlaceLine(context, line, place) == PlaceResult::PreviewCancelled) return Drawn::End;
    if (place.FirstLine) effects.StartCircle(line);
    DrawLine(context, line, place);
    if (show.Stopping) return Drawn::End;
    if (replaced()) return Drawn::Replaced;
    EndLine(context, place);
  }
  surface.Refresh();
  return Drawn::Shown;
}

void AfterPage(Program& program) {
  ShowState& show = program.show;
  EventPump& pump = program.platform.pump;
  if (show.AutoShowState != AutoShow::Off && show.PageDelay > 0 && !show.Stopping) {
    // The page's own delay stands in for the automatic show's wait: its
    // timer waits, and counts its full time again from the next page on.
    const long page = show.PagesDrawn;
    pump.StopTimer(kAutoShowTimer);
    pump.StartTimer(kPageDelayTimer, kPageDelayFirstMs,
                    [&program] { FirstPageDelayTick(program); });
    pump.WaitUntil(
        [&show, page] { return show.PageDelay <= 0 || show.Stopping || show.PagesDrawn != page; });
    if (show.PagesDrawn != page) {
      // A key drew another page during the wait and took over from this one.
      if (!show.Stopping && show.AutoShowState != AutoShow::Off &&
          !pump.TimerRunning(kAutoShowTimer)) {
        StartAutoShowTimer(program);
      }
      return;
    }
    pump.StopTimer(kPageDelayTimer);
    program.screens.effects->ClosePageSound();
    if (!show.Stopping) {
      // Moved on once the drawing of this page has returned, so that pages
      // with delays follow one another without nesting.
      pump.Post([&program] {
        ShowState& s = program.show;
        if (s.Stopping || s.Ended || s.AutoShowState == AutoShow::Off) return;
        if (AutoAdvance(program) && !s.Stopping && s.AutoShowState != AutoShow::Off) {
          StartAutoShowTimer(program);
        }
      });
    }
  }
  SurfaceFont font = program.platform.surface.Font();
  font.size = program.category(program.CurrentCategory).fontSize;
  program.platform.surface.SetFont(font);
}

}  // namespace showsteps

void AutoShowTick(Program& program) {
  // The interval follows the wait time, which may have changed.
  showsteps::StartAutoShowTimer(program);
  showsteps::AutoAdvance(program);
}

}  // namespace lumora

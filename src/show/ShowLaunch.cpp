#include "show/ShowLaunch.h"

#include <cctype>
#include <cmath>
#include <cstddef>

#include "platform/Keys.h"
#include "platform/WebView.h"
#include "program/Program.h"
#include "show/LineRender.h"
#include "show/ShowController.h"
#include "show/ShowLoad.h"
#include "show/SlideCodeReader.h"

namespace lumora {
namespace {

// The blank screen's keys, by Category: its show key and its automatic-show key.
struct LaunchKeys {
  char show;
  char automatic;
};
constexpr LaunchKeys kLaunchTable[kCategoryCount + 1] = {
    {0, 0},                                                                              // unused
    {'A', 'Z'}, {'S', 'X'}, {'D', 'C'}, {'F', 'V'}, {'G', 'B'}, {'H', 'N'}, {'J', 'M'},  // 1 to 7
    {'1', 'Q'}, {'2', 'W'}, {'3', 'E'}, {'4', 'R'}, {'5', 'T'}, {'6', 'Y'},              // 8 to 13
};

// Twips per pixel of the logical screen.
constexpr double kTwipsPerPixel = 15;

// What every launch resets: the show starts afresh at item 1.
void ResetForLaunch(ShowState& show) {
  show.Stopping = false;
  show.Ended = false;
  show.ShowStarted = false;
  show.FirstDisplay = true;
  show.JumpTarget = 0;
  show.CurrentItem = 1;
  show.CurrentPage = 1;
  show.PageDelay = 0;
  show.ScreenCleared = false;
  show.keep.KeepMode = false;
}

// The show screen comes up and its first key is queued.
void BringUpShowScreen(Program& program) {
  program.screens.shows->ShowShowScreen();
  QueueShowKey(program, keys::Space);
}

}  // namespace

void ClearPendingShow(Program& program) {
  program.show.Stopping = false;
  program.show.EffectCut = true;
}

bool LaunchCategoryShow(Program& program, int category) {
  if (category < 1 || category > kCategoryCount) return false;
  Dialogs& dialogs = program.platform.dialogs;
  dialogs.SetBusyPointer(true);
  program.screens.main->SelectCategory(category);
  program.CurrentCategory = category;
  ClearPendingShow(program);
  ApplyCategoryFont(program, program.platform.surface);

  ShowState& show = program.show;
  ResetForLaunch(show);
  show.FromBlank = ShowOrigin::None;
  show.PreviewMode = false;
  show.PreviewHtml.clear();
  if (!LoadCategoryShow(program, category, /*usePickList=*/true)) {
    // An automatic show armed for this launch must not carry over to the next.
    StopAutoShow(program);
    program.platform.keyState.SetNumLock(true);
    dialogs.SetBusyPointer(false);
    return false;
  }
  BringUpShowScreen(program);
  // Keypad digits must reach the show as digits.
  program.platform.keyState.SetNumLock(true);
  dialogs.SetBusyPointer(false);
  return true;
}

void ArmAutoShow(Program& program, int category) {
  if (category < 1 || category > kCategoryCount) return;
  program.show.AutoRounds = program.AutoShowRounds[static_cast<std::size_t>(category)];
  program.show.AutoShowState = AutoShow::Starting;
}

bool LaunchPreview(Program& program) {
  // The editor has set PreviewHtml, and FromBlank for an HTML text.
  ShowState& show = program.show;
  ResetForLaunch(show);
  ApplyCategoryFont(program, program.platform.surface);
  show.PreviewMode = true;
  if (slidetext::ContainsNoCase(show.PreviewHtml, "<HTML>")) {
    // The editor wrote the page; the show only needs to know it is one.
    ShowTable& table = program.showTable;
    table.Clear();
    ShowItem item;
    item.ForegroundPath = program.DataRoot + "\\temp.htm";
    item.BackgroundPath = "NONE";
    table.Items.push_back(item);
    table.ItemCount = 1;
  } else if (!LoadPreviewShow(program)) {
    return false;
  }
  BringUpShowScreen(program);
  return true;
}

int BlankScreenCategory(int keyAscii, bool& automatic) {
  automatic = false;
  if (keyAscii <= 0 || keyAscii > 127) return 0;
  const char key = static_cast<char>(std::toupper(keyAscii));
  for (int category = 1; category <= kCategoryCount; ++category) {
    if (kLaunchTable[category].show == key) return category;
    if (kLaunchTable[category].automatic == key) {
      automatic = true;
      return category;
    }
  }
  return 0;
}

bool BlankScreenKeyPress(Program& program, int keyAscii) {
  bool automatic = false;
  const int category = BlankScreenCategory(keyAscii, automatic);
  if (category == 0 || program.category(category).items.empty()) return false;
  if (automatic) ArmAutoShow(program, category);
  return LaunchCategoryShow(program, category);
}

void PlaceFullScreenWebView(const Screen& screen, WebView& view) {
  const double width = screen.Width() * kTwipsPerPixel;
  const double height = screen.Height() * kTwipsPerPixel;
  view.SetVisible(false);
  view.Navigate("");
  view.Place(
      static_cast<int>(std::lround(-0.02 * width)), static_cast<int>(std::lround(-0.02 * height)),
      static_cast<int>(std::lround(1.05 * width)), static_cast<int>(std::lround(1.01 * height)));
}

StripGeometry CloseStripGeometry(int screenWidth, int screenHeight) {
  return {static_cast<int>(std::lround(-0.02 * screenWidth)),
          static_cast<int>(std::lround(0.96 * screenHeight)),
          static_cast<int>(std::lround(1.05 * screenWidth)),
          static_cast<int>(std::lround(0.04 * screenHeight))};
}

}  // namespace lumora

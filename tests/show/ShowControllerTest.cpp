// The show controller's moves on virtual time: which item and page each key
// selects and what it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShowControllerFixture.h"
#include "show/ShowController.h"
#include "show/ShowLaunch.h"

using namespace lumora;
using namespace lumora::keys;

namespace {

// Each test starts from the shared fixture, with Category 1 built from generated one-line pages
// and screen calls recorded in `screens`. Keys go through ShowKeyDown, and the posted events run
// after each one.
class ShowControllerTest : public test::ShowFixture {};

TEST_F(ShowControllerTest, LaunchDrawsTheFirstPageAndHidesWhatIsBehind) {
  Songs(2, 2);
  ASSERT_TRUE(LaunchCategoryShow(program, 1));
  // Before the posted events run, only Form2 has been shown. Drawing page 1, hiding Form1, hiding
  // the pointer and pausing the clock all come afterwards.
  EXPECT_EQ(screens, (std::vector<std::string>{"show Form2"}));
  EXPECT_TRUE(t.keyState.numLock);
  t.pump.RunPosted();  // the launch's queued space key
  EXPECT_EQ(Drawn(), "I1P1");
  EXPECT_EQ(At(), "1.1");
  EXPECT_EQ(screens.back(), "hide Form1");
  EXPECT_FALSE(t.dialogs.pointerVisible());
  EXPECT_FALSE(clockRunning);
  EXPECT_TRUE(program.show.ShowStarted);
  // FirstDisplay is already false once the first page has been drawn.
  EXPECT_FALSE(program.show.FirstDisplay);
}

// The table runs each key from the state the row before left behind, so every expected position
// follows from the previous row. An empty drawn string means the key printed nothing.
TEST_F(ShowControllerTest, KeysMoveBetweenItemsAndPages) {
  Songs(4, 3);
  Launch();
  struct Step {
    int key;
    int shift;
    const char* drawn;
    const char* at;
  };
  // Up and Down go to the first and last page. PageUp and Insert go to the previous item's first
  // page, and PageDown and Delete to the next item's. Home and End go to the first and last item.
  // A key that would land where the show already is draws nothing, while Select and Print draw the
  // current page again.
  const Step steps[] = {
      {Right, 0, "I1P2", "1.2"},
      {'N', 0, "I1P3", "1.3"},
      {Space, 0, "", "1.3"},  // past the last page: nothing
      {Left, 0, "I1P2", "1.2"},
      {Up, 0, "I1P1", "1.1"},
      {Up, 0, "", "1.1"},
      {Down, 0, "I1P3", "1.3"},
      {Down, 0, "", "1.3"},
      {PageDown, 0, "I2P1", "2.1"},
      {Delete, 0, "I3P1", "3.1"},
      {PageUp, 0, "I2P1", "2.1"},
      {Insert, 0, "I1P1", "1.1"},
      {Insert, 0, "", "1.1"},  // before item 1: nothing
      {End, 0, "I4P1", "4.1"},
      {End, 0, "", "4.1"},
      {Home, 0, "I1P1", "1.1"},
      {Home, 0, "", "1.1"},
      {Numpad0 + 3, 0, "I1P3", "1.3"},  // keypad 3: page 3
      {Numpad0 + 1, 0, "I1P1", "1.1"},  // keypad 1: first page
      {Decimal, 0, "I1P2", "1.2"},
      {'E', 0, "I1P3", "1.3"},
      {'B', 0, "I1P2", "1.2"},
      {'T', 0, "I1P1", "1.1"},
      {Select, 0, "I1P1", "1.1"},
      {Print, 0, "I1P1", "1.1"},  // draw again
      {'3', 0, "I3P1", "3.1"},
      {F1, 0, "", "4.1"},   // item 11 of 4: the last, undrawn
      {'Q', 0, "", "4.1"},  // any other key is ignored
  };
  // Key clears the surface records before sending the key, so the comparison sees only what this
  // key printed. The key code is streamed so that a failure names its row.
  for (const Step& s : steps) {
    EXPECT_EQ(Key(s.key, s.shift), s.drawn) << "key " << s.key;
    EXPECT_EQ(At(), s.at) << "key " << s.key;
  }
}

// Twelve items let '0' stand for item 10, and F1 and F1 + 1 reach items 11 and 12. For example,
// '0' from 1.1 gives 10.1, and F1 + 1 gives 12.1.
TEST_F(ShowControllerTest, DigitsAndFunctionKeysJumpToItems) {
  Songs(12, 2);
  Launch();
  EXPECT_EQ(Key('0'), "I10P1");
  EXPECT_EQ(At(), "10.1");
  EXPECT_EQ(Key('0'), "");  // already there
  EXPECT_EQ(Key(F1 + 1), "I12P1");
  EXPECT_EQ(Key(F1), "I11P1");
  EXPECT_EQ(Key('0'), "I10P1");  // '0' works again after item 10 was left
  EXPECT_EQ(Key(Right), "I10P2");
  EXPECT_EQ(Key('0'), "");  // item 10 is up: '0' does nothing
  // A repeated '4' is judged by page as well as item. It draws nothing only on page 1 of item 4,
  // and from page 2 it goes back to page 1.
  EXPECT_EQ(Key('4'), "I4P1");
  EXPECT_EQ(Key('4'), "");  // page 1 of item 4 is up
  EXPECT_EQ(Key(Right), "I4P2");
  EXPECT_EQ(Key('4'), "I4P1");  // back to its first page
}

// Digit 7 with five items selects item 5 at page 1 without drawing it. The next Right then draws
// page 2 of that item.
TEST_F(ShowControllerTest, AJumpBeyondTheLastItemSelectsItWithoutDrawing) {
  Songs(5, 2);
  Launch();
  EXPECT_EQ(Key('7'), "");
  EXPECT_EQ(At(), "5.1");
  EXPECT_EQ(Key(Right), "I5P2");
}

// On the last item, PageDown only resets the page to 1 without drawing. The following Right draws
// page 2 starting from there.
TEST_F(ShowControllerTest, PageDownOnTheLastItemOfAManualShowDrawsNothing) {
  Songs(2, 2);
  Launch();
  Key(End);
  Key(Right);
  EXPECT_EQ(At(), "2.2");
  EXPECT_EQ(Key(PageDown), "");
  EXPECT_EQ(At(), "2.1");
  EXPECT_EQ(Key(Right), "I2P2");
}

// Keypad 9 on a three-page item selects page 3, the last page, without drawing it.
TEST_F(ShowControllerTest, KeypadDigitsSelectPagesAndStopAtTheLast) {
  Songs(1, 3);
  Launch();
  EXPECT_EQ(Key(Numpad0 + 2), "I1P2");
  EXPECT_EQ(Key(Numpad0 + 9), "");
  EXPECT_EQ(At(), "1.3");
}

// 'S' advances two pages while two remain (1 to 3) and one page when only one remains (3 to 4). On
// the last page it does nothing.
TEST_F(ShowControllerTest, STakesTwoPagesAtATime) {
  Songs(1, 4);
  Launch();
  EXPECT_EQ(Key('S'), "I1P3");
  EXPECT_EQ(Key('S'), "I1P4");
  EXPECT_EQ(Key('S'), "");
  EXPECT_EQ(At(), "1.4");
}

// The <CHORUS> code marks page 2 of the first item and is not part of the drawn text. 'C' returns
// to that page from page 3. In an item with no such page, 'C' leaves both item and page unchanged.
TEST_F(ShowControllerTest, ChorusKeyGoesToTheChorusPage) {
  Items({File("verses.txt", "Verse one\r\n\r\nRefrain<CHORUS>\r\n\r\nVerse two\r\n"), Song(2, 2)});
  Launch();
  EXPECT_EQ(Key(Right), "Refrain");
  EXPECT_EQ(Key(Right), "Verse two");
  EXPECT_EQ(Key('C'), "Refrain");
  EXPECT_EQ(At(), "1.2");
  Key(PageDown);
  EXPECT_EQ(Key('C'), "");  // no chorus page in item 2
  EXPECT_EQ(At(), "2.1");
}

// A BlinkCount of 5 makes the first 'C' call StopBlink once and zero the count. With the count at
// zero, a second 'C' does not call StopBlink again.
TEST_F(ShowControllerTest, ChorusKeyStopsABlinkWhereItStands) {
  Songs(1, 1);
  int stops = 0;
  t.screens.effects.on.StopBlink = [&] { ++stops; };
  Launch();
  program.show.effects.BlinkCount = 5;
  Key('C');
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(program.show.effects.BlinkCount, 0);
  Key('C');
  EXPECT_EQ(stops, 1);
}

// Shift+C toggles. The first press clears the surface once, drops the loaded picture and the
// current background, and sets ScreenCleared. The second press redraws the current page and clears
// the flag.
TEST_F(ShowControllerTest, ShiftCBlanksThePageAndDrawsItAgain) {
  Songs(1, 2);
  Launch();
  t.surface.LoadPictureElement(13, "/pic.bmp");
  program.show.effects.CurrentBackground = "c:\\pic.bmp";
  EXPECT_EQ(Key('C', ShiftMask), "");
  EXPECT_TRUE(program.show.ScreenCleared);
  EXPECT_EQ(t.surface.clears(), 1);
  EXPECT_EQ(t.surface.picture(), "");
  EXPECT_EQ(program.show.effects.CurrentBackground, "");
  EXPECT_EQ(Key('C', ShiftMask), "I1P1");
  EXPECT_FALSE(program.show.ScreenCleared);
  EXPECT_EQ(At(), "1.1");
}

// Add and Subtract change only the pointer's visibility; the page stays the same and nothing is
// printed.
TEST_F(ShowControllerTest, KeypadPlusAndMinusOnlyShowAndHideThePointer) {
  Songs(1, 2);
  Launch();
  EXPECT_EQ(Key(Add), "");
  EXPECT_TRUE(t.dialogs.pointerVisible());
  EXPECT_EQ(Key(Subtract), "");
  EXPECT_FALSE(t.dialogs.pointerVisible());
  EXPECT_EQ(At(), "1.1");
}

// Escape shows the blank screen before hiding the show screen, and it resumes the main clock. It
// writes "0" to session.dat and an OFF LIVE page to livedate.htm, and hides and empties the web
// view.
TEST_F(ShowControllerTest, EscapeEndsOnTheBlankScreenAndASecondEscapeGoesBack) {
  Songs(2, 2);
  Launch();
  Key(Right);
  screens.clear();
  EXPECT_EQ(Key(Escape), "");
  EXPECT_EQ(screens, (std::vector<std::string>{"show Form5", "hide Form2"}));
  EXPECT_FALSE(t.dialogs.pointerVisible());
  EXPECT_TRUE(program.show.Stopping);
  EXPECT_FALSE(program.show.ShowStarted);
  EXPECT_TRUE(clockRunning);
  EXPECT_EQ(Live("session.dat"), "0\r\n");
  EXPECT_EQ(Live("livedate.htm"), "<HTML>\r\nOFF LIVE\r\n</HTML>\r\n");
  EXPECT_FALSE(web.visible);
  EXPECT_EQ(web.page, "");

  // Keys on the blank screen after a text item only come back with Escape.
  screens.clear();
  BlankKey(PageDown);
  BlankKey(Right);
  EXPECT_TRUE(screens.empty());
  // The blank screen's Escape shows Form1 before hiding Form2 and Form5, and shows the pointer
  // again.
  BlankKey(Escape);
  EXPECT_EQ(screens, (std::vector<std::string>{"show Form1", "hide Form2", "hide Form5"}));
  EXPECT_TRUE(t.dialogs.pointerVisible());
}

TEST_F(ShowControllerTest, EscapeDuringABlinkEndsItAtOnce) {
  Items({File("blink.txt", "Holy\r\n")});
  bool blinkEnded = false;
  std::int64_t endedAt = 0;
  // The hook runs seven blink steps on a 500 ms timer and waits on the pump. Uninterrupted, it
  // would end at 3500 ms, but the Escape scheduled at 1200 ms sets Stopping and ends the wait
  // then.
  t.screens.effects.on.RunBlink = [&] {
    // A blink of many steps that waits while events run, as the effects do.
    program.show.EffectRunning = true;
    program.show.effects.BlinkCount = 7;
    int steps = 0;
    t.pump.StartTimer(kStepTimer, 500, [&] { ++steps; });
    // The wait ends at whichever comes first: Stopping set by the Escape, or the seventh step.
    t.pump.WaitUntil([&] { return program.show.Stopping || steps >= 7; });
    t.pump.StopTimer(kStepTimer);
    blinkEnded = true;
    endedAt = t.pump.NowMs();
  };
  t.pump.At(1200, [&] { ShowKeyDown(program, Escape, 0); });
  Launch();
  EXPECT_TRUE(blinkEnded);
  EXPECT_EQ(endedAt, 1200);
  EXPECT_EQ(screens.back(), "hide Form2");
  // Counting "show Form5" proves the Escape raised the blank screen once, even though the blink
  // was still running when the key arrived.
  EXPECT_EQ(std::count(screens.begin(), screens.end(), "show Form5"), 1);
  EXPECT_EQ(Live("session.dat"), "0\r\n");
  BlankKey(Escape);
  EXPECT_EQ(screens.back(), "hide Form5");
}

TEST_F(ShowControllerTest, APagePutUpDuringASlowLineIsNotDrawnOver) {
  Items({File("slow.txt", "A1<SLOW><.5>\r\nA2\r\n\r\nB1\r\n")});
  // The writer waits up to 2000 ms and prints the line only if PagesDrawn is unchanged. The Right
  // at 500 ms draws page 2 and bumps the count, so the print is skipped and only B1 appears.
  t.screens.effects.on.WriteSlowly = [&](SlideLine& line) {
    // A slow writer that waits while events run, as the effects do.
    const long page = program.show.PagesDrawn;
    t.pump.StartTimer(kStepTimer, 2000, [] {});
    t.pump.WaitUntil([&] { return t.pump.NowMs() >= 2000 || program.show.PagesDrawn != page; });
    t.pump.StopTimer(kStepTimer);
    if (program.show.PagesDrawn == page) t.surface.Print(line.Text, true);
  };
  t.pump.At(500, [&] { ShowKeyDown(program, Right, 0); });
  Launch();
  EXPECT_EQ(Drawn(), "B1");  // A2 is not drawn over page 2
  EXPECT_EQ(At(), "1.2");
}

TEST_F(ShowControllerTest, TheFirstKeyDuringAPreviewEffectIsSwallowed) {
  // In a Category's show keys act at once; the preview after a cleanup
  // swallows the first key during a slow line or a blink.
  t.drive.Write("c:\\church\\aview.tx", "One\r\n\r\nTwo\r\n");
  EndShowCleanup(program);
  ASSERT_TRUE(LaunchPreview(program));
  t.pump.RunPosted();
  // With an effect marked as running, the first Right only sets EffectCut and cuts BlinkCount from
  // 5 to 1. The next Right moves to page 2.
  program.show.EffectRunning = true;
  program.show.effects.BlinkCount = 5;
  EXPECT_EQ(Key(Right), "");
  EXPECT_TRUE(program.show.EffectCut);
  EXPECT_EQ(program.show.effects.BlinkCount, 1);
  EXPECT_EQ(Key(Right), "Two");
}

TEST_F(ShowControllerTest, ALineThatCannotBeShownEndsTheShow) {
  // The control codes on the second line make the colour change fail. The two expected messages
  // are answered in order, and the show then ends with Form2 hidden and session.dat set to "0".
  Items({File("bad.txt", "Fine\r\nBroken<arial><24><  ><99999999>\r\n")});
  t.dialogs.ExpectMessage("Cannot change the font color 99999999")
      .ExpectMessage("ERROR", MsgAnswer::Ok,
                     "Cannot display line in Broken<arial><24><  ><99999999>\r\rEdit this file and "
                     "re-select the control codes");
  Launch();
  EXPECT_EQ(t.dialogs.last().icon, MsgIcon::Critical);
  EXPECT_EQ(screens.back(), "hide Form2");
  EXPECT_EQ(Live("session.dat"), "0\r\n");
}

TEST_F(ShowControllerTest, OnlyALineThatFailsInThePreviewLeavesTheFailedMark) {
  // The mark is what makes the editor's next Save As only clear it.
  const std::string text = "Fine\r\nBroken<arial><24><  ><99999999>\r\n";
  // The same bad text runs once as a Category show and once as a preview. LastLineFailed must come
  // out false and then true.
  for (const bool preview : {false, true}) {
    SCOPED_TRACE(preview ? "preview" : "Category show");
    t.dialogs.ExpectMessage("Cannot change the font color 99999999")
        .ExpectMessage("ERROR", MsgAnswer::Ok, "Cannot display line in Broken");
    if (preview) {
      t.drive.Write("c:\\church\\aview.tx", text);
      ASSERT_TRUE(LaunchPreview(program));
      t.pump.RunPosted();
      EXPECT_EQ(screens.back(), "hide Form2");
    } else {
      Items({File("bad.txt", text)});
      Launch();
    }
    // Done confirms that both expected messages were shown in each pass.
    EXPECT_TRUE(t.dialogs.Done());
    EXPECT_EQ(program.show.text.LastLineFailed, preview);
  }
}

// The preview reads c:\church\aview.tx and steps the editor aside instead of hiding Form1. On
// Escape it brings the editor back before hiding Form2, and all three live files stay empty.
TEST_F(ShowControllerTest, PreviewReturnsToTheEditorAndWritesNoLiveFiles) {
  t.drive.Write("c:\\church\\aview.tx", "One\r\n\r\nTwo\r\n");
  ASSERT_TRUE(LaunchPreview(program));
  t.pump.RunPosted();
  EXPECT_EQ(Drawn(), "One");
  EXPECT_EQ(screens, (std::vector<std::string>{"show Form2", "hide editor"}));
  EXPECT_EQ(Key(Right), "Two");
  screens.clear();
  Key(Escape);
  EXPECT_EQ(screens, (std::vector<std::string>{"show editor", "hide Form2"}));
  EXPECT_TRUE(t.dialogs.pointerVisible());
  EXPECT_EQ(Live("session.dat"), "");
  EXPECT_EQ(Live("livedate.htm"), "");
  EXPECT_EQ(Live("live.htm"), "");
}

// With FromBlank set to HtmlPreview, the preview passes an empty target to ShowWebPage and prints
// no text. FromBlank then reads None.
TEST_F(ShowControllerTest, PreviewOfAnHtmlTextGoesToTheWebView) {
  program.show.PreviewHtml = "<html><body>Hi</body></html>";
  program.show.FromBlank = ShowOrigin::HtmlPreview;
  ASSERT_TRUE(LaunchPreview(program));
  t.pump.RunPosted();
  EXPECT_EQ(webPages, (std::vector<std::string>{""}));
  EXPECT_EQ(Drawn(), "");
  EXPECT_EQ(program.show.FromBlank, ShowOrigin::None);  // used up by the page
}

// Walking the items: PageDown to item 2 sends its path to ShowWebPage and copies the file to
// live.htm, and Right sends it again. PageDown to item 3 calls ShowPictureItem while CurrentItem
// is 3. PageDown to item 4 sends the path named by its first line.
TEST_F(ShowControllerTest, WebPageAndPictureItemsGoToTheirHooks) {
  const std::string page = File("welcome.htm", "<HTML>Hi</HTML>");
  const std::string picture = File("cross.jpg", "JPG");
  Items({Song(1, 1), page, picture, File("link.txt", "c:\\church\\htm\\x.htm\r\nNot drawn\r\n")});
  Launch();
  EXPECT_EQ(Key(PageDown), "");
  EXPECT_EQ(webPages, (std::vector<std::string>{page}));
  EXPECT_EQ(Live("live.htm"), "<HTML>Hi</HTML>");  // a web page is copied as it is
  EXPECT_EQ(Key(Right), "");                       // a web page item goes to the web view again
  EXPECT_EQ(webPages.size(), 2u);
  EXPECT_EQ(Key(PageDown), "");
  EXPECT_EQ(pictures, (std::vector<int>{3}));
  EXPECT_EQ(Key(PageDown), "");  // a line naming a web page takes the page over
  EXPECT_EQ(webPages.back(), "c:\\church\\htm\\x.htm");
}

// Here the show ended on a web-page item, so blank-screen navigation keys bring the show screen
// back with the pointer still hidden. PageDown moves from item 2 to 3.1, and PageUp to 1.1.
TEST_F(ShowControllerTest, BlankScreenKeysResumeAShowThatEndedOnAWebPage) {
  const std::string page = File("welcome.htm", "<HTML>Hi</HTML>");
  Items({Song(1, 2), page, Song(3, 3)});
  Launch();
  Key(PageDown);
  Key(Escape);
  screens.clear();
  BlankKey(PageDown);
  EXPECT_EQ(screens.front(), "show Form2");
  EXPECT_EQ(At(), "3.1");
  EXPECT_FALSE(t.dialogs.pointerVisible());

  Key(PageUp);
  Key(Escape);
  BlankKey(PageUp);
  EXPECT_EQ(At(), "1.1");
  Key(PageDown);
  Key(Escape);
  BlankKey(End);  // Ctrl+E: the item's last page, drawn on the web view
  // End leaves the web-page item at page 0 rather than page 1.
  EXPECT_EQ(At(), "2.0");
  Key(Escape);
  BlankKey(Home);
  EXPECT_EQ(At(), "1.1");
  EXPECT_EQ(Key(Right), "I1P2");
}

// The main clock is paused while the show screen is up and runs again once Escape ends the show.
TEST_F(ShowControllerTest, EachPageIsDrawnWithTheMainClockPaused) {
  Songs(1, 2);
  Launch();
  EXPECT_FALSE(clockRunning);
  Key(Escape);
  EXPECT_TRUE(clockRunning);
}

}  // namespace

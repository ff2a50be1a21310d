// The timed effects on virtual time, driven through the show: slow writing,
// blinking, circles and the page flip, with the automatic show's timer and
// keys that arrive in the middle of an effect.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "show/ShowController.h"

using namespace lumora;
using namespace lumora::keys;

namespace {

class EffectsTest : public test::EffectsFixture {
 protected:
  // The texts printed that are not blank.
  std::vector<std::string> Printed() const {
    std::vector<std::string> out;
    for (const auto& p : t.surface.prints()) {
      if (p.text.find_first_not_of(' ') != std::string::npos) out.push_back(p.text);
    }
    return out;
  }
  std::string FlipPicture(int i) {
    return std::to_string(i) + " " + Host("c:\\church\\1024h" + std::to_string(i) + ".bmp");
  }
};

constexpr std::uint32_t kText = 65535;  // the service's text colour

TEST_F(EffectsTest, SlowLinesAreWrittenOneCharacterAStep) {
  struct Case {
    const char* line;
    std::int64_t doneAtMs;
    std::vector<std::string> printed;
  };
  const Case cases[] = {
      // One character at once, nine more at .1 s: about a second.
      {"ABCDEFGHIJ<slow><.1>", 900, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}},
      // A delay of 0 is no slow writing.
      {"ABCDEFGHIJ<slow><0>", 0, {"ABCDEFGHIJ"}},
      // A step that rounds to 0 ms runs every millisecond.
      {"ABC<slow><.0001>", 2, {"A", "B", "C"}},
      {"X<slow><5>", 0, {"X"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Items({Text("slow.txt", {c.line})});
    t.surface.ClearRecords();
    const std::int64_t start = t.pump.NowMs();
    Launch();
    EXPECT_EQ(t.pump.NowMs() - start, c.doneAtMs);
    EXPECT_EQ(Printed(), c.printed);
    // The line ends with its line end, so the next line starts below it.
    EXPECT_TRUE(t.surface.prints().back().lineEnd);
    EXPECT_FALSE(program.show.EffectRunning);
    EXPECT_FALSE(t.pump.TimerRunning(kStepTimer));
    Key(Escape);
  }
}

TEST_F(EffectsTest, AutomaticShowWaitsForASlowLine) {
  Items({Text("a.txt", {"Start", "", "ABCDEFGHIJ<slow><1>"}), Song(2, 1)});
  LaunchAutomatic();
  // The tick at 5 s starts the slow page; it runs to 14 s without the timer.
  bool timerDuringLine = true;
  t.pump.At(9000, [&] { timerDuringLine = t.pump.TimerRunning(kAutoShowTimer); });
  t.pump.RunFor(18000);
  EXPECT_FALSE(timerDuringLine);
  EXPECT_EQ(At(), "1.2");
  EXPECT_TRUE(t.pump.TimerRunning(kAutoShowTimer));
  t.pump.RunFor(1500);  // the full wait after the effect: 14 s + 5 s
  EXPECT_EQ(At(), "2.1");
}

TEST_F(EffectsTest, BlinkShowsTheBlinkColourCountTimesAndEndsInItsOwn) {
  Items({Text("blink.txt", {"Word<blink><.5><3><255>"})});
  Launch();
  EXPECT_EQ(t.pump.NowMs(), 3500);
  const std::string own = "Word@" + std::to_string(kText), blink = "Word@255";
  EXPECT_EQ(PrintsOf("Word"),
            (std::vector<std::string>{own, blink, own, blink, own, blink, own, own}));
  EXPECT_FALSE(program.show.EffectRunning);
  EXPECT_FALSE(t.pump.TimerRunning(kStepTimer));
  // The blinking redraws the line where it was first drawn.
  const auto& prints = t.surface.prints();
  EXPECT_EQ(prints.back().x, prints.front().x);
  EXPECT_EQ(prints.back().y, prints.front().y);
}

TEST_F(EffectsTest, APageBlinksAtItsLastBlinkingLinesRateAndCount) {
  Items({Text("two.txt", {"One<blink><.5><2><255>", "Two<blink><1><3><65280>"})});
  Launch();
  EXPECT_EQ(t.pump.NowMs(), 7000);  // 2 x 3 + 1 steps of a second
  const std::string one = "One@" + std::to_string(kText), two = "Two@" + std::to_string(kText);
  EXPECT_EQ(PrintsOf("One"),
            (std::vector<std::string>{one, "One@255", one, "One@255", one, "One@255", one, one}));
  EXPECT_EQ(PrintsOf("Two"), (std::vector<std::string>{two, "Two@65280", two, "Two@65280", two,
                                                       "Two@65280", two, two}));
  // Without a colour the blink colour is black.
  Key(Escape);
  Items({Text("black.txt", {"Dark<blink><.5><1>"})});
  t.surface.ClearRecords();
  Launch();
  EXPECT_EQ(PrintsOf("Dark")[1], "Dark@0");
}

TEST_F(EffectsTest, TheFortiethBlinkingLineIsDrawnButDoesNotBlink) {
  program.category(1).linesPerPage = 40;
  std::string text;
  for (int i = 1; i <= 40; ++i) text += "L" + std::to_string(i) + "<blink><1><1><255>\r\n";
  Items({File("forty.txt", text)});
  Launch();
  EXPECT_EQ(fx.effects.BlinkRecords().size(), 39u);
  EXPECT_EQ(PrintsOf("L39").size(), 4u);  // drawn, then three steps
  EXPECT_EQ(PrintsOf("L40").size(), 1u);
}

TEST_F(EffectsTest, EscapeEndsABlinkAtOnceAndTheChorusKeyFreezesIt) {
  Items({Text("blink.txt", {"Word<blink><1><5><255>"}), Song(2, 1)});
  t.pump.At(1500, [&] { Key(Escape); });
  Launch();
  EXPECT_EQ(t.pump.NowMs(), 1500);
  EXPECT_EQ(screens.back(), "hide Form2");
  EXPECT_FALSE(t.pump.TimerRunning(kStepTimer));

  BlankKey(Escape);
  t.surface.ClearRecords();
  // C stops the blinking where it stands: no step draws any more.
  t.pump.At(t.pump.NowMs() + 1500, [&] { Press('C'); });
  t.pump.At(t.pump.NowMs() + 6000, [&] { Press(Escape); });
  Launch();
  EXPECT_EQ(PrintsOf("Word").size(), 2u);  // drawn, one step, then nothing
}

TEST_F(EffectsTest, AKeyThatDrawsAnotherPageEndsTheSlowLineOfThePageBefore) {
  Items({Text("a.txt", {"ABCDEFGHIJ<slow><1>", "", "Second"})});
  t.pump.At(2500, [&] { Press(Right); });
  Launch();
  EXPECT_EQ(t.pump.NowMs(), 2500);
  EXPECT_EQ(Printed(), (std::vector<std::string>{"A", "B", "C", "Second"}));
  EXPECT_EQ(At(), "1.2");
  EXPECT_FALSE(program.show.EffectRunning);
}

TEST_F(EffectsTest, TheRestOfAReplacedPageIsNotDrawn) {
  Items({Text("a.txt", {"ABCDEFGHIJ<slow><1>", "Below", "", "Second"})});
  t.pump.At(2500, [&] { Press(Right); });
  Launch();
  EXPECT_EQ(Printed(), (std::vector<std::string>{"A", "B", "C", "Second"}));
}

TEST_F(EffectsTest, AnAutomaticShowGoesOnAfterAKeyReplacedTheSlowPage) {
  Items({Text("a.txt", {"Start", "", "ABCDEFGHIJ<slow><1>", "", "Third"}), Song(2, 1)});
  LaunchAutomatic();
  t.pump.At(6500, [&] { Key(Right); });
  t.pump.RunFor(7000);
  EXPECT_EQ(At(), "1.3");
  EXPECT_TRUE(t.pump.TimerRunning(kAutoShowTimer));
  t.pump.RunFor(5000);  // a full wait after the key
  EXPECT_EQ(At(), "2.1");
}

TEST_F(EffectsTest, AnOutCircleIsDrawnAfterThePagesLastLine) {
  struct Case {
    const char* first;
    bool drawnDuringLastLine;
  };
  for (const Case& c : {Case{"A<circle 2>", false}, Case{"A<circle 1>", true}}) {
    SCOPED_TRACE(c.first);
    Items({Text("c.txt", {c.first, "BCD<slow><1>"})});
    t.surface.ClearRecords();
    bool during = false;
    t.pump.At(t.pump.NowMs() + 1000, [&] { during = !t.surface.circles().empty(); });
    Launch();
    EXPECT_EQ(during, c.drawnDuringLastLine);
    EXPECT_EQ(t.surface.circles().size(), 513u);  // radius 0 to 512 pixels
    Key(Escape);
  }
  // A circle code on any other line than the first does nothing.
  Items({Text("c.txt", {"A", "B<circle 1>"})});
  t.surface.ClearRecords();
  Launch();
  EXPECT_TRUE(t.surface.circles().empty());
}

TEST_F(EffectsTest, CirclePensRadiusAndCentre) {
  struct Case {
    int number;
    std::uint32_t pen;
  };
  const Case cases[] = {{1, 0},         {2, 0},         {5, 0xFFFFFF},  {6, 0xFFFFFF},
                        {7, 0x0000FF},  {9, 0xFF0000},  {11, 0x00FF00}, {13, 0x00FFFF},
                        {15, 0xFFFF00}, {17, 0xFF00FF}, {18, 0xFF00FF}};
  for (const Case& c : cases) {
    EXPECT_EQ(fx.effects.CirclePens(c.number, 2), std::vector<std::uint32_t>(2, c.pen)) << c.number;
  }
  EXPECT_TRUE(fx.effects.CirclePens(0, 5).empty());
  EXPECT_TRUE(fx.effects.CirclePens(19, 5).empty());
  // The rainbow: a new colour for every ring.
  fx.effects.Random().seed(7);
  const std::vector<std::uint32_t> rainbow = fx.effects.CirclePens(3, 200);
  EXPECT_GT(std::set<std::uint32_t>(rainbow.begin(), rainbow.end()).size(), 190u);
  for (std::uint32_t pen : rainbow) EXPECT_LE(pen, 0xFFFFFFu);

  fx.effects.DrawCircle(7, false);
  const auto& rings = t.surface.circles();
  ASSERT_EQ(rings.size(), 513u);
  EXPECT_EQ(rings.front().x, 1024 * 15 / 2.0);
  EXPECT_EQ(rings.front().y, 768 * 15 / 2.0);
  EXPECT_EQ(rings.back().radius, 512 * 15);
  EXPECT_EQ(rings.back().color, 0x0000FFu);
  EXPECT_EQ(t.surface.ForeColor(), 0xFFFFFFu);  // the pen is kept
  t.surface.ClearRecords();
  fx.effects.DrawCircle(8, true);  // <FULL>: to the screen height from the centre
  EXPECT_EQ(t.surface.circles().size(), 769u);
}

TEST_F(EffectsTest, FlipForwardsEndsAsSoonAsPictureTwelveIsUp) {
  Items({Text("flip.txt", {"Title<FLIPF>", "", "Next"})});
  t.pump.At(200, [&] { Press(Right); });  // keys are ignored while it plays
  Launch();
  std::vector<std::string> expected;
  for (int i = 1; i <= 12; ++i) expected.push_back(FlipPicture(i));
  EXPECT_EQ(t.surface.shownPictures, expected);
  EXPECT_EQ(t.pump.NowMs(), 12 * 60);
  for (int i = 1; i <= 12; ++i) EXPECT_FALSE(t.surface.element(i).shown) << i;
  // Centred on the screen.
  EXPECT_EQ(t.surface.element(12).left, (1024 * 15 - 9000) / 2.0);
  EXPECT_EQ(t.surface.element(12).top, (768 * 15 - 6000) / 2.0);
  EXPECT_EQ(Printed(), (std::vector<std::string>{"Title"}));
  EXPECT_EQ(At(), "1.1");
  EXPECT_FALSE(program.show.effects.FlipRunning);
  EXPECT_FALSE(t.pump.TimerRunning(kFlipTimer));
}

TEST_F(EffectsTest, AFlipInThePreviewLoadsThePicturesNoShowHasLoadedYet) {
  // Start-up loads no flip pictures and the preview's load asks for none.
  t.drive.Write("c:\\church\\aview.tx", "Title<FLIPF>\r\n");
  ASSERT_TRUE(LaunchPreview(program));
  t.pump.RunPosted();
  EXPECT_EQ(t.surface.element(12).path, Host("c:\\church\\1024h12.bmp"));
  EXPECT_EQ(t.surface.shownPictures.size(), 12u);
}

TEST_F(EffectsTest, FlipBackwardsShowsPictureOneForOneStep) {
  Items({Text("flip.txt", {"Title<FLIPB>"})});
  Launch();
  std::vector<std::string> expected;
  for (int i = 12; i >= 1; --i) expected.push_back(FlipPicture(i));
  EXPECT_EQ(t.surface.shownPictures, expected);
  EXPECT_EQ(t.pump.NowMs(), 13 * 60);
  EXPECT_FALSE(t.surface.element(1).shown);
  EXPECT_EQ(Printed(), (std::vector<std::string>{"Title"}));
}

TEST_F(EffectsTest, AMissingFlipPictureIsReportedAndThePageDrawnWithoutFlip) {
  t.surface.missingPictures = {Host("c:\\church\\1024h7.bmp")};
  t.dialogs.ExpectMessage("CANNOT RUN FLIP", MsgAnswer::Ok, "Animation files are not installed!!!");
  Items({Text("flip.txt", {"Title<FLIPF>"})});
  Launch();
  EXPECT_EQ(t.dialogs.last().icon, MsgIcon::Critical);
  EXPECT_EQ(t.surface.element(6).path, Host("c:\\church\\1024h6.bmp"));
  EXPECT_TRUE(t.surface.element(7).path.empty());  // loading stopped at 7
  EXPECT_TRUE(t.surface.shownPictures.empty());
  EXPECT_EQ(t.pump.NowMs(), 0);
  EXPECT_EQ(Printed(), (std::vector<std::string>{"Title"}));
  EXPECT_FALSE(t.dialogs.pointerVisible());
}

TEST_F(EffectsTest, StartUpAndTheLoadOfAFlipFileLoadTheFlipPictures) {
  // The show screens' effects serve the seam, not the test's.
  ASSERT_NE(program.screens.effects, &t.screens.effects);
  program.ScreenClass = 640;
  program.screens.effects->LoadFlipPictures();
  EXPECT_EQ(t.surface.element(1).path, Host("c:\\church\\640h1.bmp"));
  EXPECT_EQ(t.surface.element(12).path, Host("c:\\church\\640h12.bmp"));
  EXPECT_FALSE(t.surface.element(1).shown);
}

}  // namespace

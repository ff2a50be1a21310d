// Placing and drawing the lines of a page on a surface with deterministic
// metrics: a character is size x 10 twips wide, a line size x 23 twips high,
// the canvas 15360 x 11520 twips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "show/LinePageBed.h"
#include "show/LineRender.h"
#include "show/SlideText.h"

using namespace lumora;
using Print = test::RecordingSurface::PrintRecord;

namespace {

// The canvas in twips: 15360 is 1024 x 15 and 11520 is 768 x 15, so every expected position below
// is worked out from these two numbers.
constexpr double kWidth = 15360, kHeight = 11520;
constexpr double kTopMargin = kHeight * 0.048;

// W and H give the surface's metrics for a font size. For example, W(34) is 340 and H(34) is 782,
// so a 5-letter line at 34 points is 1700 twips wide.
double W(double size) { return test::RecordingSurface::CharWidth(size); }
double H(double size) { return test::RecordingSurface::LineHeight(size); }

// Refuses the font sizes the show surface refuses.
class SizeCheckingSurface : public test::RecordingSurface {
 public:
  // The negated range test also refuses NaN. A false return here is what makes PrepareLineFont
  // fail a line with "Cannot change to font size 0".
  bool SetFont(const SurfaceFont& font) override {
    if (!(font.size > 0 && font.size <= 2160)) return false;
    return RecordingSurface::SetFont(font);
  }
};

// Through the bed the fixture has surface, dialogs, program, context and state as plain members.
// These persist across the pages drawn within one test; only ClearRecords empties the surface's
// records.
class LineRenderTest : public testing::Test, public test::LinePageBed<SizeCheckingSurface> {
 protected:
  // 65535 is passed on as the Category's text colour, which the prints are checked against.
  LineRenderTest() : LinePageBed(65535) {}

  // The prints that put ink on the screen (not spaces, not empty line ends).
  std::vector<Print> Inked() const {
    // The prints are kept in the order they were made, so the tests below index them by drawing
    // order.
    std::vector<Print> out;
    for (const Print& p : surface.prints()) {
      if (p.text.find_first_not_of(' ') != std::string::npos) out.push_back(p);
    }
    return out;
  }
};

// Worked through: y = 5760 - 391 = 5369 and x = 7680 - 850 = 6830. A single clear shows the page
// wiped the screen once.
TEST_F(LineRenderTest, OneLinePageWithoutAlignmentIsCentredBothWays) {
  DrawPage({"Hello"});
  ASSERT_EQ(Inked().size(), 1u);
  const Print p = Inked()[0];
  EXPECT_DOUBLE_EQ(p.y, kHeight / 2 - H(34) / 2);
  EXPECT_DOUBLE_EQ(p.x, kWidth / 2 - 5 * W(34) / 2);
  EXPECT_EQ(p.font.name, "ARIAL");
  EXPECT_EQ(p.font.size, 34);
  EXPECT_TRUE(p.font.bold);
  EXPECT_EQ(p.color, 65535u);
  EXPECT_EQ(surface.clears(), 1);
}

TEST_F(LineRenderTest, PagesStartAtTheTopMarginOrAtTheTopWithBlankOff) {
  struct Case {
    std::vector<std::string> page;
    double firstY;
  };
  const Case cases[] = {
      {{"Hello<L>"}, kTopMargin},  // an alignment code: no vertical centring
      {{"One", "Two"}, kTopMargin},
      {{"Hello<BLANKOFF>"}, 0},
      {{"One<BLANKOFF>", "Two"}, 0},
  };
  // Only the surface's records are cleared between cases; the line state carries over, so a case
  // must not depend on a page before it.
  for (const Case& c : cases) {
    surface.ClearRecords();
    DrawPage(c.page);
    ASSERT_EQ(Inked().size(), c.page.size()) << c.page[0];
    EXPECT_DOUBLE_EQ(Inked()[0].y, c.firstY) << c.page[0];
    if (c.page.size() == 2) {
      EXPECT_DOUBLE_EQ(Inked()[1].y, c.firstY + H(34)) << c.page[0];
    }
  }
}

// <SAMEPAGE> does not clear the screen, and its line goes on below the two lines already there, at
// 552.96 + 2 x 782.
TEST_F(LineRenderTest, SamePageIsDrawnOverThePreviousScreenWithoutMovingUp) {
  DrawPage({"One", "Two"});
  DrawPage({"Three<SAMEPAGE>"});
  EXPECT_EQ(surface.clears(), 1);
  ASSERT_EQ(Inked().size(), 3u);
  EXPECT_EQ(Inked()[2].text, "Three");
  EXPECT_DOUBLE_EQ(Inked()[2].y, kTopMargin + 2 * H(34));
}

// Every case draws a second line, so the page is never centred vertically. Only x is checked, with
// a width of 4 x 340 = 1360 twips.
TEST_F(LineRenderTest, AlignmentCodesAndTheCategoryJustification) {
  struct Case {
    const char* justification;
    const char* line;
    double x;
  };
  const double width = 4 * W(34);
  const Case cases[] = {
      {"CENTER", "abcd<R>", kWidth - width},
      {"CENTER", "abcd<C>", kWidth / 2 - width / 2},
      {"CENTER", "abcd<L>", 0},
      {"CENTER", "abcd", kWidth / 2 - width / 2},
      {"LEFT", "abcd", 0},
      {"LEFT", "abcd<C>", kWidth / 2 - width / 2},
      {"LEFT", "abcd<R>", kWidth - width},
  };
  for (const Case& c : cases) {
    surface.ClearRecords();
    category().justification = c.justification;
    DrawPage({c.line, "second line"});
    ASSERT_FALSE(Inked().empty());
    EXPECT_DOUBLE_EQ(Inked()[0].x, c.x) << c.justification << " " << c.line;
  }
}

// 15980 twips is more than 15360, so the line shrinks one step to 32 points, where 15040 fits. The
// next line is placed H(32) = 736 lower and goes back to 34 points.
TEST_F(LineRenderTest, TooWideLineIsShrunkByTwoPointsAndTheNextIsBackAtTheCategorySize) {
  // 47 characters: 15980 twips at 34 points, 15040 at 32.
  const std::string wide(47, 'w');
  DrawPage({wide, "next"});
  ASSERT_EQ(Inked().size(), 2u);
  EXPECT_EQ(Inked()[0].font.size, 32);
  EXPECT_DOUBLE_EQ(Inked()[0].x, kWidth / 2 - 47 * W(32) / 2);
  EXPECT_DOUBLE_EQ(Inked()[0].y, kTopMargin);
  EXPECT_EQ(Inked()[1].font.size, 34);
  EXPECT_DOUBLE_EQ(Inked()[1].y, kTopMargin + H(32));
}

// 2000 characters never fit, so the size steps down by 2 until the step below 4 is reached and the
// line is drawn at 2 points. It goes on a fresh screen line after an empty line end of H(2) = 46
// twips.
TEST_F(LineRenderTest, LineTooWideAtAnySizeStopsShrinkingAndIsDrawnOnANewScreenLine) {
  // Shrinking stops once a step starts below 4 points: 34, 32, ..., 4, 2.
  DrawPage({std::string(2000, 'w') + "<L>"});
  ASSERT_EQ(Inked().size(), 1u);
  EXPECT_EQ(Inked()[0].font.size, 2);
  EXPECT_DOUBLE_EQ(Inked()[0].x, 0);
  EXPECT_DOUBLE_EQ(Inked()[0].y, kTopMargin + H(2));  // after one empty line end
}

TEST_F(LineRenderTest, FitMessageInThePreviewOnly) {
  const std::string wide(47, 'w');
  DrawPage({wide});  // a show says nothing
  EXPECT_TRUE(dialogs.shown().empty());

  // Only in the preview does a shrink bring up the message. The answer Yes keeps it on for later
  // lines.
  context.PreviewMode = true;
  dialogs.ExpectMessage("FONT SIZE TO LARGE", MsgAnswer::Yes,
                        wide +
                            "\r\rdoes not fit on the screen\r\rThe font size was changed to 32 "
                            "points.\r\rDo you want to display this message again?");
  DrawPage({wide});
  EXPECT_EQ(dialogs.last().buttons, MsgButtons::YesNoCancel);
  EXPECT_FALSE(dialogs.pointerVisible());

  // No: later lines shrink without a word for the rest of the run.
  dialogs.ExpectMessage("FONT SIZE TO LARGE", MsgAnswer::No);
  // Only one message is queued, so the second wide line must shrink silently once No has set
  // FitMessageOff.
  DrawPage({wide, wide});
  EXPECT_TRUE(state.FitMessageOff);
  EXPECT_EQ(Inked().back().font.size, 32);
}

// Cancel makes DrawPage return at once with nothing inked and the pointer visible again. It does
// not count as turning the message off.
TEST_F(LineRenderTest, CancellingTheFitMessageEndsThePreviewPage) {
  context.PreviewMode = true;
  dialogs.ExpectMessage("FONT SIZE TO LARGE", MsgAnswer::Cancel);
  EXPECT_EQ(DrawPage({std::string(47, 'w'), "never drawn"}), PlaceResult::PreviewCancelled);
  EXPECT_TRUE(Inked().empty());
  EXPECT_TRUE(dialogs.pointerVisible());
  EXPECT_FALSE(state.FitMessageOff);
}

// Leading spaces are printed one by one as " ". The "Hi" that follows three of them starts at 3 x
// 340 = 1020 under <L>.
TEST_F(LineRenderTest, LeadingSpacesAreNeverUnderlined) {
  DrawPage({"   Hi<U><L>", "  under<L>"});
  category().underline = true;
  DrawPage({"  under<L>"});
  for (const Print& p : surface.prints()) {
    if (p.text == " ") {
      EXPECT_FALSE(p.font.underline);
    } else if (p.text == "Hi") {
      EXPECT_TRUE(p.font.underline);
    }
  }
  // Without <U> the second line is not underlined; the Category's underline
  // comes back after the spaces.
  ASSERT_EQ(Inked().size(), 3u);
  EXPECT_FALSE(Inked()[1].font.underline);
  EXPECT_TRUE(Inked()[2].font.underline);
  EXPECT_DOUBLE_EQ(Inked()[0].x, 3 * W(34));
}

// The continuation sits to the right of "Big", at 3 x 340 = 1020 further on. Its bottom lines up:
// y = big.y + 782 - 552 - 40, which is big.y + 190.
TEST_F(LineRenderTest, StayContinuationSitsOnTheBottomOfThePartBefore) {
  DrawPage({"Big<stay>", "small<arial><24><  ><255>", "Below"});
  ASSERT_EQ(Inked().size(), 3u);
  const Print big = Inked()[0];
  const Print small = Inked()[1];
  EXPECT_FALSE(big.lineEnd);
  EXPECT_DOUBLE_EQ(big.y, kTopMargin);
  // Right of the first part, even under centred justification.
  EXPECT_DOUBLE_EQ(small.x, big.x + 3 * W(34));
  // Bottom on bottom, 4 twips a point of difference lower.
  EXPECT_DOUBLE_EQ(small.y, big.y + H(34) - H(24) - 4 * (34 - 24));
  EXPECT_EQ(small.font.size, 24);
  EXPECT_EQ(small.color, 255u);
  EXPECT_TRUE(small.lineEnd);
  EXPECT_DOUBLE_EQ(Inked()[2].y, small.y + H(24));
}

// 40 letters at 340 take 13600 twips, leaving 1760. Even at 2 points, 100 letters need 2000, so
// the continuation moves to x = 0 on a lower screen line.
TEST_F(LineRenderTest, StayContinuationThatDoesNotFitStartsANewScreenLine) {
  category().justification = "LEFT";
  // The first part leaves 1760 twips; the second does not fit there even
  // at 2 points, so it goes to the next screen line.
  const std::string first(40, 'a');
  DrawPage({first + "<stay>", std::string(100, 'b')});
  ASSERT_EQ(Inked().size(), 2u);
  EXPECT_DOUBLE_EQ(Inked()[1].x, 0);
  EXPECT_GT(Inked()[1].y, Inked()[0].y);
}

// Double spacing adds an empty line end only between lines, two for three lines. The pen ends at
// 552.96 + 5 x 782: five lines, not six.
TEST_F(LineRenderTest, DoubleSpacingPutsEmptyLinesBetweenTheLinesOnly) {
  category().lineSpacing = "DOUBLE";
  DrawPage({"One", "Two", "Three"});
  ASSERT_EQ(Inked().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(Inked()[i].y, kTopMargin + 2 * i * H(34));
  int emptyEnds = 0;
  for (const Print& p : surface.prints()) emptyEnds += p.text.empty() && p.lineEnd;
  EXPECT_EQ(emptyEnds, 2);
  EXPECT_DOUBLE_EQ(surface.CurrentY(), kTopMargin + 5 * H(34));
}

// A <BACK code applies only to its own page. The next page goes back to the service's background
// colour.
TEST_F(LineRenderTest, PageBackColourComesFromTheCodeOrTheService) {
  program.ServiceBackColor = 8388608;
  DrawPage({"One<BACK<255>", "Two"});
  EXPECT_EQ(surface.BackColor(), 255u);
  DrawPage({"Three"});
  EXPECT_EQ(surface.BackColor(), 8388608u);
}

// The raised styles: where the first and last shadow and face prints stand
// and where the blink record goes, from the start (x0, y0).
struct RaisedCase {
  const char* effect;
  int shadowPrints;
  double firstShadowDx, firstShadowDy, lastShadowDx, lastShadowDy;
  int facePrints;
  double firstFaceDx, firstFaceDy, lastFaceDx, lastFaceDy;
  double blinkDy;
};

// The face colour is 65535 and the shadow colour is 1000 in every row. blinkDy is how far the
// blink record stands below or above the last face print.
const RaisedCase kRaised[] = {
    {"3D", 51, 1, 1, 101, 101, 16, 101, 101, 131, 131, 50},
    {"4D", 51, -39, -39, 61, 61, 16, -79, -79, -49, -49, 30},
    {"5D", 77, 0, 1, 0, 153, 51, 0, 201, 0, 301, -30},
    {"6D", 51, 0, 151, 0, 251, 22, 0, 51, 0, 93, 30},
    {"7D", 276, 0, 151, 0, 701, 22, 0, 151, 0, 193, 30},
    {"8D", 276, 0, 1, 0, 551, 51, 0, 601, 0, 701, -30},
    {"9D", 276, 0, 1, 0, 551, 51, 0, 601, 0, 701, -30},
    {"9S", 276, 0, 1, 0, 551, 51, 0, 601, 0, 701, -30},
};

TEST_F(LineRenderTest, RaisedStylesPrintShadowThenFaceAtTheirOffsets) {
  for (const RaisedCase& c : kRaised) {
    surface.ClearRecords();
    std::vector<std::pair<double, double>> blinks;
    // The hooks on the effects spy stand in for the show's effects. They record where the line
    // would blink and when the pending circle is drawn.
    effects.on.RecordBlinkLine = [&](const SlideLine&, double x, double y, bool raised) {
      EXPECT_TRUE(raised);
      blinks.emplace_back(x, y);
    };
    int circleAfter = -1;
    effects.on.DrawPendingCircle = [&] { circleAfter = static_cast<int>(surface.prints().size()); };
    // ItemStart is cleared so the first-line-of-an-item offset, which the next test checks, does
    // not move the line.
    state.ItemStart = false;
    const std::string effect = c.effect;
    DrawPage({"Top<L>", "Hi<" + effect + "><1000><65535><blink><.5><3>"});

    // There is one "Top" print, then the shadow prints, then the face prints, all inked in that
    // order.
    ASSERT_EQ(Inked().size(), 1u + c.shadowPrints + c.facePrints) << effect;
    // The line is centred: 2 characters of 340 twips, one 34-point line below the top margin.
    const double x0 = kWidth / 2 - 2 * W(34) / 2, y0 = kTopMargin + H(34);
    const Print firstShadow = Inked()[1];
    const Print lastShadow = Inked()[c.shadowPrints];
    const Print firstFace = Inked()[c.shadowPrints + 1];
    const Print lastFace = Inked().back();
    EXPECT_DOUBLE_EQ(firstShadow.x - x0, c.firstShadowDx) << effect;
    EXPECT_DOUBLE_EQ(firstShadow.y - y0, c.firstShadowDy) << effect;
    EXPECT_DOUBLE_EQ(lastShadow.x - x0, c.lastShadowDx) << effect;
    EXPECT_DOUBLE_EQ(lastShadow.y - y0, c.lastShadowDy) << effect;
    EXPECT_DOUBLE_EQ(firstFace.x - x0, c.firstFaceDx) << effect;
    EXPECT_DOUBLE_EQ(firstFace.y - y0, c.firstFaceDy) << effect;
    EXPECT_DOUBLE_EQ(lastFace.x - x0, c.lastFaceDx) << effect;
    EXPECT_DOUBLE_EQ(lastFace.y - y0, c.lastFaceDy) << effect;
    EXPECT_EQ(lastFace.color, 65535u) << effect;
    // The shadow colour is checked for the D styles except 9D, whose shadow colours follow a ramp
    // tested further down.
    if (effect[1] == 'D' && effect != "9D") {
      EXPECT_EQ(firstShadow.color, 1000u) << effect;
    }
    for (const Print& p : Inked()) EXPECT_TRUE(p.lineEnd);

    // Exactly one blink record is made per raised line, at the last face print's x and shifted by
    // the row's blinkDy.
    ASSERT_EQ(blinks.size(), 1u) << effect;
    EXPECT_DOUBLE_EQ(blinks[0].first, lastFace.x) << effect;
    EXPECT_DOUBLE_EQ(blinks[0].second, lastFace.y + c.blinkDy) << effect;

    // The pending circle of the last line: after the face for 6D and 7D,
    // else right after the shadow (the first print is "Top").
    const bool afterFace = effect == "6D" || effect == "7D";
    EXPECT_EQ(circleAfter, 1 + c.shadowPrints + (afterFace ? c.facePrints : 0)) << effect;
  }
}

// The first line of an item starts at 300 twips, so the first shadow is at 301, its dy being 1.
// The start then moves by 100 to 400, and the pen goes down one 22-point line of 506 twips.
TEST_F(LineRenderTest, RaisedLineLeavesThePenOneSmallLineBelowItsMovedStart) {
  state.ItemStart = true;  // the first line of an item starts at 300 twips
  DrawPage({"Hi<3D><255><65535>", "Next<L>"});
  const std::vector<Print> inked = Inked();
  const double x0 = kWidth / 2 - 2 * W(34) / 2;
  EXPECT_DOUBLE_EQ(inked[0].x, x0 + 1);
  EXPECT_DOUBLE_EQ(inked[0].y, 301);
  EXPECT_EQ(inked[0].color, 255u);
  // Start moved by (100, 100); then one 22-point line down, back at x = 0.
  const Print& next = inked.back();
  EXPECT_EQ(next.text, "Next");
  EXPECT_DOUBLE_EQ(next.x, 0);
  EXPECT_DOUBLE_EQ(next.y, 400 + H(22));
  EXPECT_EQ(next.font.size, 34);
  EXPECT_FALSE(state.ItemStart);
}

// With <BLANKOFF> the item starts at 0: the shadow is at 1 and the pen is left at 100.
TEST_F(LineRenderTest, RaisedFirstLineOfAnItemWithBlankOffStartsAtTheTop) {
  state.ItemStart = true;
  DrawPage({"Hi<BLANKOFF><3D>"});
  EXPECT_DOUBLE_EQ(Inked()[0].y, 1);
  // With <BLANKOFF> the pen stays at the moved start.
  EXPECT_DOUBLE_EQ(surface.CurrentY(), 100);
}

// Raised colours are kept in the line state from page to page. Before any raised code has set
// them, both the shadow and the face are black.
TEST_F(LineRenderTest, RaisedColoursCarryOverAndAreBlackBeforeAny) {
  DrawPage({"a<3D>"});
  EXPECT_EQ(Inked().front().color, 0u);
  EXPECT_EQ(Inked().back().color, 0u);
  surface.ClearRecords();
  DrawPage({"b<4D><255><65280>"});
  surface.ClearRecords();
  DrawPage({"c<5D>"});
  EXPECT_EQ(Inked().front().color, 255u);
  EXPECT_EQ(Inked().back().color, 65280u);
  // The pen's colour afterwards is the face colour.
  EXPECT_EQ(surface.ForeColor(), 65280u);
}

// The ramp's first colour depends on the shadow colour. 9D climbs by 1 a print and 9S by 4; a
// start that would fall below 1 begins at 0.
TEST_F(LineRenderTest, RampsOf9DAnd9SClimbAndStartOverNearWhite) {
  struct Case {
    const char* line;
    std::vector<std::uint32_t> firstColours;
  };
  const Case cases[] = {
      {"x<9D><1000><255>", {448, 449, 450}},
      {"x<9S><1000><255>", {448, 452, 456}},
      {"x<9D><100><255>", {0, 1, 2}},  // would start below 1: from 0
  };
  for (const Case& c : cases) {
    surface.ClearRecords();
    DrawPage({c.line});
    for (size_t i = 0; i < c.firstColours.size(); ++i) {
      EXPECT_EQ(Inked()[i].color, c.firstColours[i]) << c.line << " print " << i;
    }
  }
  // 9S from white: 16776663 climbs by 4 until it passes 16777200, then
  // starts over at 16777200 - 552.
  surface.ClearRecords();
  DrawPage({"x<9S><16777215><255>"});
  EXPECT_EQ(Inked()[0].color, 16776663u);
  EXPECT_EQ(Inked()[134].color, 16776663u + 4 * 134);
  EXPECT_EQ(Inked()[135].color, 16776648u);
  EXPECT_EQ(Inked()[136].color, 16776652u);
}

// The font block overrides the Category's bold, which is switched off here, and its name, size and
// colour for this line only. The plain line after it is back to the Category's font and text
// colour.
TEST_F(LineRenderTest, FontBlockSetsFontStyleAndColourOverTheCategory) {
  category().bold = false;
  DrawPage({"text<times new roman><24><BI><255><U><C>", "plain"});
  ASSERT_EQ(Inked().size(), 2u);
  const Print p = Inked()[0];
  EXPECT_EQ(p.font.name, "TIMES NEW ROMAN");
  EXPECT_EQ(p.font.size, 24);
  EXPECT_TRUE(p.font.bold);
  EXPECT_TRUE(p.font.italic);
  EXPECT_TRUE(p.font.underline);
  EXPECT_EQ(p.color, 255u);
  const Print q = Inked()[1];
  EXPECT_EQ(q.font.name, "ARIAL");
  EXPECT_FALSE(q.font.bold || q.font.italic || q.font.underline);
  EXPECT_EQ(q.color, 65535u);
}

// In a show a missing block font becomes "arial" with no message and no FontError. In the preview
// the same line fails and sets FontError.
TEST_F(LineRenderTest, MissingFontIsArialInAShowAndReportedInThePreview) {
  surface.missingFonts = {"WINGDINGZ"};
  DrawPage({"text<wingdingz><24><  ><255>"});
  EXPECT_TRUE(dialogs.shown().empty());
  ASSERT_EQ(Inked().size(), 1u);
  EXPECT_EQ(Inked()[0].font.name, "arial");
  EXPECT_EQ(Inked()[0].font.size, 24);
  EXPECT_FALSE(state.FontError);

  context.PreviewMode = true;
  dialogs.ExpectMessage("WINGDINGZ font not installed on your computer", MsgAnswer::Ok,
                        "\r\rwhen reading\r\rtext<wingdingz><24><  ><255>");
  // The pointer is hidden first so the test can see the message bring it back.
  dialogs.SetPointerVisible(false);
  SlideLine line;
  line.Text = "text<wingdingz><24><  ><255>";
  PrepareLineFont(context, line);
  EXPECT_TRUE(line.Failed);
  EXPECT_TRUE(state.FontError);
  EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
  EXPECT_TRUE(dialogs.pointerVisible());
}

// Each setting the surface refuses fails the line and sets FontError, with a title that names the
// refused value.
TEST_F(LineRenderTest, FontBlockSettingsTheSurfaceRefusesFailTheLineWithTheirTitles) {
  struct Case {
    const char* line;
    const char* title;
  };
  const Case cases[] = {
      {"a<arial><0><  ><255>", "Cannot change to font size 0"},
      {"a<arial><24><  ><-5>", "Cannot change the font color -5"},
      {"a<arial><24><  ><16777216>", "Cannot change the font color 16777216"},
  };
  for (const Case& c : cases) {
    // FontError stays set from the case before, so it is reset to prove that each case sets it
    // anew.
    state.FontError = false;
    dialogs.ExpectMessage(c.title, MsgAnswer::Ok,
                          std::string("Invalid property value\r\rwhen reading\r\r") + c.line);
    SlideLine line;
    line.Text = c.line;
    PrepareLineFont(context, line);
    EXPECT_TRUE(line.Failed) << c.line;
    EXPECT_TRUE(state.FontError) << c.line;
  }
}

// A missing Category font is replaced by "Arial" with a capital A, unlike the lowercase "arial"
// used for a missing block font, and the size is kept.
TEST_F(LineRenderTest, CategoryFontThisComputerLacksIsDrawnInArial) {
  category().fontName = "NOSUCHFONT";
  surface.missingFonts = {"NOSUCHFONT"};
  DrawPage({"Hello"});
  ASSERT_EQ(Inked().size(), 1u);
  EXPECT_EQ(Inked()[0].font.name, "Arial");
  EXPECT_EQ(Inked()[0].font.size, 34);
}

// At service load only a setting the surface refuses gives false, here the colour 99999999. A
// missing font and a line with no font block both pass without a message.
TEST_F(LineRenderTest, ServiceLoadAsksWhetherEachLineFontCanBeApplied) {
  surface.missingFonts = {"WINGDINGZ"};
  EXPECT_TRUE(LineFontUsable(program, textState, "plain text"));
  EXPECT_TRUE(LineFontUsable(program, textState, "a<wingdingz><24><  ><255>"));
  EXPECT_TRUE(LineFontUsable(program, textState, "a<circle 5><arial><24><B ><255>"));
  EXPECT_TRUE(dialogs.shown().empty());
  dialogs.ExpectMessage("Cannot change the font color 99999999");
  EXPECT_FALSE(LineFontUsable(program, textState, "a<arial><24><  ><99999999>"));
}

// The page background is applied before any clear, then the pending circle, the page sound and the
// blink follow in that order, all on the last line.
TEST_F(LineRenderTest, EndOfPageEffectsRunOnTheLastLineInOrder) {
  std::vector<std::string> calls;
  effects.on.ApplyPageBackground = [&](const SlideLine& line) {
    calls.push_back("background " + line.Background +
                    " clears=" + std::to_string(surface.clears()));
  };
  effects.on.DrawPendingCircle = [&] { calls.push_back("circle"); };
  effects.on.StartPageSound = [&] { calls.push_back("sound"); };
  effects.on.RunBlink = [&] { calls.push_back("blink"); };
  DrawPage({"One<BMPOFF>", "Two", "Three"});
  EXPECT_EQ(calls,
            (std::vector<std::string>{"background BMPOFF clears=0", "circle", "sound", "blink"}));
}

// A raised line with <slow> is not handed to the slow writer. With no writer hooked, a slow line
// is printed whole in a single print.
TEST_F(LineRenderTest, SlowLinesGoToTheSlowWriterExceptRaisedOnes) {
  std::vector<std::string> slow;
  effects.on.WriteSlowly = [&](SlideLine& line) { slow.push_back(line.Text); };
  DrawPage({"slowly<slow><.1>", "raised<slow><.1><3D>", "plain"});
  EXPECT_EQ(slow, std::vector<std::string>{"slowly"});
  // Without a slow writer the line is printed at once.
  effects.on.WriteSlowly = nullptr;
  surface.ClearRecords();
  DrawPage({"slowly<slow><.1>"});
  ASSERT_EQ(Inked().size(), 1u);
  EXPECT_EQ(Inked()[0].text, "slowly");
}

// While the show is stopping, PrepareLineFont leaves the text untouched and does not fail the
// line, even for a size of 0 that would otherwise be refused.
TEST_F(LineRenderTest, NothingIsPreparedWhileTheShowStops) {
  bool stopping = true;
  context.Stopping = &stopping;
  SlideLine line;
  line.Text = "a<arial><0><  ><255>";
  PrepareLineFont(context, line);
  EXPECT_EQ(line.Text, "a<arial><0><  ><255>");
  EXPECT_FALSE(line.Failed);
}

}  // namespace

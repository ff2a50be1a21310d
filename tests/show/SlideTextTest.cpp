/*
 * Tests how a slide line's codes are read. ReadInlineCodes and then ReadLineCodes fill a
 * SlideLine, and Describe flattens every field that is set into one string, so each case compares
 * a single reading. The context holds the fixture's SlideTextState, so 3D colours and the
 * once-only picture message carry from one line to the next unless a test resets that state.
 * KeepTest runs ApplyKeep after the in-line reader, and the codes it appends are written back into
 * the page's stored lines. The robustness test sends random and huge lines through all three
 * readers.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "show/SlideText.h"
#include "support/TestPlatform.h"

using namespace lumora;

namespace {

// A picture named without a directory is joined to this directory. For example, "cross.bmp" reads
// as kBackgroundDir + "\\cross.bmp".
const std::string kBackgroundDir = "c:\\church\\backgrnd\\res1024";
// The invalid-codes box shows the faulty line followed by this tail, so a case's expected text is
// its line + kInvalid.
const std::string kInvalid =
    "\r\r has invalid control codes\r\rControl codes must start with a < and end with a > symbol.";

// %g keeps the readings short: 0.5 prints as "0.5" and 5 as "5", where std::to_string would give
// "5.000000".
std::string Number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Every field that differs from its empty value, in a fixed order, so that a
// table row states the whole reading of its line.
std::string Describe(const SlideLine& l) {
  std::string d = "[" + l.Text + "]";
  // Each call builds its text even when the field is off; it is appended, with a leading space,
  // only when on is true.
  auto add = [&](bool on, const std::string& what) {
    if (on) d += " " + what;
  };
  add(l.Failed, "FAILED");
  add(l.HasCodes, "codes");
  // "<arial><24><B ><255>" reads as "font=ARIAL/24/B-/255". The name comes back upper-cased, and
  // the style shows B or I, with "-" for each one that is off.
  add(l.HasFontBlock, "font=" + l.FontName + "/" + l.FontSize + "/" + (l.Bold ? "B" : "-") +
                          (l.Italic ? "I" : "-") + "/" + l.FontColor);
  add(l.Underline, "U");
  add(!l.Align.empty(), "align=" + l.Align);
  add(!l.Effect3D.empty(), "effect=" + l.Effect3D);
  // The pair is printed when either colour is set, as shadow/face, so one empty side still shows
  // as "/255" or "0/".
  add(!l.ShadowColor.empty() || !l.FaceColor.empty(),
      "colours=" + l.ShadowColor + "/" + l.FaceColor);
  add(!l.Background.empty(), "bg=" + l.Background);
  add(!l.PicturePath.empty(), "pic=" + l.PicturePath);
  add(l.HasPageBackColor, "back=" + l.PageBackColor);
  add(l.BlankOff, "blankoff");
  add(l.Chorus, "chorus");
  add(l.SamePage, "samepage");
  add(l.Keep, "keep");
  add(l.Stay, "stay");
  add(l.SlowDelay != 0, "slow=" + Number(l.SlowDelay));
  // One nonzero part is enough to print all three parts, so a blink with no colour reads as
  // "blink=0.5/3/0".
  add(l.BlinkRate != 0 || l.BlinkCount != 0 || l.BlinkColor != 0,
      "blink=" + Number(l.BlinkRate) + "/" + std::to_string(l.BlinkCount) + "/" +
          std::to_string(l.BlinkColor));
  add(l.AutoDelay != 0, "auto=" + Number(l.AutoDelay));
  add(l.CircleNumber != 0, "circle=" + std::to_string(l.CircleNumber));
  add(l.CircleFull, "full");
  add(!l.Flip.empty(), "flip=" + l.Flip);
  add(!l.SoundPath.empty(), "wav=" + l.SoundPath);
  add(!l.MoviePath.empty(), "avi=" + l.MoviePath);
  return d;
}

// Takes every box and answers OK: for input whose messages are not the point.
class AnyDialogs : public test::ScriptedDialogs {
 public:
  int boxes = 0;
  MsgAnswer MessageBox(const MessageRequest&) override {
    ++boxes;
    return MsgAnswer::Ok;
  }
};

// One table case. firstLine is false only for lines that are not a page's first line, which
// decides whether a movie or a FLIPF code is read.
struct Row {
  std::string line;
  std::string reading;  // Describe() of the result
  bool firstLine = true;
};

class SlideTextTest : public testing::Test {
 protected:
  // The show's order: the in-line codes, then the trailing codes.
  SlideLine Show(const std::string& text, bool firstLine = true) {
    SlideLine line;
    line.Text = text;
    // Only the in-line reader is told whether this is the page's first line. The trailing reader
    // works on whatever text the in-line reader left.
    ReadInlineCodes(line, firstLine, context);
    ReadLineCodes(line, context);
    return line;
  }

  // Each row on its own: no 3D colours carried in from an earlier row.
  void ExpectReadings(const std::vector<Row>& rows) {
    for (const auto& row : rows) {
      // The context refers to this same state object, so assigning it here also clears what the
      // readers see.
      state = {};
      EXPECT_EQ(Describe(Show(row.line, row.firstLine)), row.reading) << row.line;
    }
  }

  test::ScriptedDialogs dialogs;
  test::TempDrive drive;
  SlideTextState state;
  // Members are built in declaration order, so the context has to be declared after the dialogs,
  // the drive and the state it refers to.
  SlideTextContext context{dialogs, drive.drives(), kBackgroundDir, state};
};

// A line made only of codes reads as three spaces, the same as a blank line. A line of three
// characters or fewer, such as "ab>", passes through without being searched.
TEST_F(SlideTextTest, EdgeCasesOfTheFormat) {
  ExpectReadings({
      {"<C>", "[   ] codes align=C"},
      {"ab>", "[ab>]"},  // too short to be searched
      {"   ", "[   ]"},
      {"x<STAY>", "[x<STAY>] codes"},  // stay is lower case only
      {"Hello<circle 5>", "[Hello] circle=5"},
      {"Hello<circle 12><full>", "[Hello] circle=12 full"},
      {"<CIRCLE 3>", "[ ] circle=3"},  // a line emptied by an effect code keeps a screen line
      {"x<blink><.5><3>", "[x] blink=0.5/3/0"},
      {"x<blink><.5><3><255>", "[x] blink=0.5/3/255"},
      {"text<arial><24><B ><255><U><C>", "[text] codes font=ARIAL/24/B-/255 U align=C"},
      {"text<arial><24><B ><255><C><U>", "[text] codes font=ARIAL/24/B-/255 U align=C"},
      // A four-digit size is no font block: its codes stay, the end's are dropped.
      {"text<arial><2400><B ><255><C>", "[text<arial><2400><B ><255>] codes"},
      // A "<" in the display text starts the font name there.
      {"a<b c<arial><24><B ><255>", "[a] codes font=B C<ARIAL/24/B-/255"},
      {"Hello<3D>", "[Hello] codes effect=3D"},
  });
}

// Codes are matched in upper or lower case, apart from the exceptions shown in the edge cases.
// Timing codes (SLOW, AUTO) and page codes (samepage, keep, stay) do not set "codes" on their own.
// A full picture path stays as written, while a bare name is joined to the background directory.
TEST_F(SlideTextTest, EachCodeInItsSpellings) {
  ExpectReadings({
      {"Amazing<L>", "[Amazing] codes align=L"},
      {"Amazing<r>", "[Amazing] codes align=R"},
      {"Amazing<u>", "[Amazing] codes U"},
      {"Grace<times new roman><8><  ><0>", "[Grace] codes font=TIMES NEW ROMAN/8/--/0"},
      {"Grace<Wingdings><100>< I><16777215><U>", "[Grace] codes font=WINGDINGS/100/-I/16777215 U"},
      {"Grace<arial><24><BI><255><u><r>", "[Grace] codes font=ARIAL/24/BI/255 U align=R"},
      {"Grace<C><arial><24><B ><255>", "[Grace] codes font=ARIAL/24/B-/255 align=C"},
      {"Line<4D>", "[Line] codes effect=4D"},
      {"Line<5d><0><255>", "[Line] codes effect=5D colours=0/255"},
      {"Line<6D><1><2>", "[Line] codes effect=6D colours=1/2"},
      {"Line<7D><1><2>", "[Line] codes effect=7D colours=1/2"},
      {"Line<8D><1><2>", "[Line] codes effect=8D colours=1/2"},
      {"Line<9d><1><2>", "[Line] codes effect=9D colours=1/2"},
      {"Line<9s><100><200>", "[Line] codes effect=9S colours=100/200"},
      {"Line<arial><24><B ><255><7D><8421504><65535>",
       "[Line] codes font=ARIAL/24/B-/255 effect=7D colours=8421504/65535"},
      {"Words<BMPON>", "[Words] codes bg=BMPON"},
      {"Words<bmpoff>", "[Words] codes bg=BMPOFF"},
      {"Words<BMPON><arial><24><B ><255>", "[Words] codes font=ARIAL/24/B-/255 bg=BMPON"},
      {"Words<bmpon>>cross.bmp>",
       "[Words] codes bg=BMPON pic=c:\\church\\backgrnd\\res1024\\cross.bmp"},
      {"Words<BMPON>>c:\\pics\\sky.JPG>", "[Words] codes bg=BMPON pic=c:\\pics\\sky.JPG"},
      {"Words<bmpon>>a.gif>   ", "[Words] codes bg=BMPON pic=c:\\church\\backgrnd\\res1024\\a.gif"},
      {"Words<BMPON>>", "[Words<BMPON>>] FAILED codes bg=BMPON"},  // no closing ">"
      {"Words<BACK<255>", "[Words] codes back=255"},
      {"Words<back<16711680><blankoff><chorus>", "[Words] codes back=16711680 blankoff chorus"},
      {"<CHORUS>", "[   ] codes chorus"},
      {"Words<BlankOff>", "[Words] codes blankoff"},
      {"Line<SLOW><.05>", "[Line] slow=0.05"},
      {"Line<slow><5><C>", "[Line] codes align=C slow=5"},
      {"Line<AUTO><10>", "[Line] auto=10"},
      {"Line<auto><2.5>", "[Line] auto=2.5"},
      {"Line<samepage>", "[Line] samepage"},
      {"Line<keep>", "[Line] keep"},
      {"Line<stay><arial><24><B ><255>", "[Line] codes font=ARIAL/24/B-/255 stay"},
      {"Line<WAV<c:\\sounds\\bell.wav>", "[Line] wav=c:\\sounds\\bell.wav"},
      {"Line<wav<bell.wav><C>", "[Line] codes align=C wav=bell.wav"},
      {"<AVI<c:\\movies\\intro.avi>", "[] avi=c:\\movies\\intro.avi"},
      {"<avi<c:\\movies\\intro.avi>", "[]", false},  // a movie plays only from a page's first line
      {"Line<flipb>", "[Line] flip=FLIPB"},
      {"Line<FLIPF>", "[Line]", false},
      {"Jesus loves me<arial><28><B ><65280><U><C><3D><0><255><SLOW><.1>",
       "[Jesus loves me] codes font=ARIAL/28/B-/65280 U align=C effect=3D colours=0/255 slow=0.1"},
  });
}

// The state is not reset between these calls. B's colours 0/255 stay on C (which has only <4D>)
// and on D (which has no codes) until E's 9D brings new ones.
TEST_F(SlideTextTest, ThreeDColoursCarryOverUntilACodeBringsNewOnes) {
  EXPECT_EQ(Describe(Show("A<3D>")), "[A] codes effect=3D");
  EXPECT_EQ(Describe(Show("B<5D><0><255>")), "[B] codes effect=5D colours=0/255");
  EXPECT_EQ(Describe(Show("C<4D>")), "[C] codes effect=4D colours=0/255");
  EXPECT_EQ(Describe(Show("D")), "[D] colours=0/255");
  EXPECT_EQ(Describe(Show("E<arial><24><B ><255><9D><65280><16711680>")),
            "[E] codes font=ARIAL/24/B-/255 effect=9D colours=65280/16711680");
}

// A lone code such as <B> is read as underline, and the surface font is set from the category.
// categoryFont points at this local target for the rest of the test.
TEST_F(SlideTextTest, ALoneThreeCharacterCodeUnderlinesInTheCategoryFont) {
  test::TestPlatform platform;
  platform.program.category(1).fontName = "Times New Roman";
  const CategoryFontTarget target{platform.program.category(1), platform.program.ServiceForeColor,
                                  platform.surface};
  context.categoryFont = &target;
  // The surface starts on a different font so that a switch to the category's font can be seen. It
  // is set again before the second line, so that check shows that a full font block leaves the
  // surface alone.
  const SurfaceFont other{"Courier New", 10, false, false, false};
  platform.surface.SetFont(other);
  EXPECT_EQ(Describe(Show("Text<B>")), "[Text] codes U");
  EXPECT_EQ(platform.surface.Font().name, "Times New Roman");
  platform.surface.SetFont(other);
  EXPECT_EQ(Describe(Show("Text<arial><24><B ><255><C>")),
            "[Text] codes font=ARIAL/24/B-/255 align=C");
  // everything else leaves the font to the renderer
  EXPECT_EQ(platform.surface.Font().name, "Courier New");
}

// The messages of malformed codes: text, title (the line as it stood), icon,
// and whether the pointer was brought back first.
TEST_F(SlideTextTest, MalformedCodesReportThemselves) {
  // title is either the line as it stood, the multimedia title or the program's name. pointer
  // tells whether the reader showed the pointer again and cleared busy before the box.
  struct Case {
    std::string line;
    bool firstLine;
    std::string text;
    std::string title;
    MsgIcon icon;
    bool pointer;
    std::string reading;
  };
  const std::string multimedia = "Cannot run multimedia file";
  for (const auto& c : std::vector<Case>{
           {"Line<CIRCLE 5", true, "error when converting special effects", "Line<CIRCLE 5",
            MsgIcon::Exclamation, true, "[Line<CIRCLE 5]"},
           {"Line<SLOW><.5", true, "error when converting to SLOW text", "Line<SLOW><.5",
            MsgIcon::Exclamation, false, "[Line<SLOW><.5]"},
           {"Line<SLOW>><C>", true, "error when converting to SLOW text", "Line<SLOW>><C>",
            MsgIcon::Exclamation, false, "[Line<SLOW>>] codes"},
           {"Line<SLOW><1e999>", true, "error when converting to SLOW text", "Line<SLOW><1e999>",
            MsgIcon::Exclamation, false, "[Line<SLOW><1e999>] codes"},
           {"Line<BLINK><.5", true, "Syntax error when converting the blink code", "Line<BLINK><.5",
            MsgIcon::Exclamation, true, "[Line<BLINK><.5]"},
           // The code left behind is then taken for a font block.
           {"Line<BLINK><.5><99999>", true, "Syntax error when converting the blink code",
            "Line<BLINK><.5><99999>", MsgIcon::Exclamation, true,
            "[Line] codes font=BLINK/.5/BI/9"},
           {"Line<AUTO><5", true, "error when converting to Auto Show Delay", "Line<AUTO><5",
            MsgIcon::Exclamation, false, "[Line<AUTO><5]"},
           {"Line<WAV<bell.wav", true, "Syntax error when reading Line<WAV<bell.wav", multimedia,
            MsgIcon::Exclamation, false, "[Line<WAV<bell.wav]"},
           {"<AVI<intro.avi", true, "Cannot load ", multimedia, MsgIcon::Exclamation, false, "[]"},
           {"Text>", true, "Text>" + kInvalid, "Lumora", MsgIcon::Information, true,
            "[Text>] FAILED"},
           {"Text >x<C>", true, "Text >x<C>" + kInvalid, "Lumora", MsgIcon::Information, true,
            "[Text >x<C>] FAILED"},
           // Not a picture: only "<BMPON>" goes, and what is left is no code.
           {"Words<bmpon>>song.txt>", true, "Words>song.txt>" + kInvalid, "Lumora",
            MsgIcon::Information, true, "[Words>song.txt>] FAILED codes bg=BMPON"},
       }) {
    // Each case gets fresh dialogs so that shown() counts only its own boxes. The state is still
    // shared across the cases.
    test::ScriptedDialogs boxes;
    SlideTextContext ctx(boxes, drive.drives(), kBackgroundDir, state);
    boxes.ExpectMessage(c.title);
    // The pointer starts hidden and busy, so the checks below can see whether the reader restored
    // it.
    boxes.SetPointerVisible(false);
    boxes.SetBusyPointer(true);
    SlideLine line;
    line.Text = c.line;
    ReadInlineCodes(line, c.firstLine, ctx);
    ReadLineCodes(line, ctx);  // finds the in-line fault again, but says it only once
    // ASSERT stops the case here, so last() is never read from an empty list.
    ASSERT_EQ(boxes.shown().size(), 1u) << c.line;
    EXPECT_EQ(boxes.last().text, c.text);
    EXPECT_EQ(boxes.last().icon, c.icon) << c.line;
    EXPECT_EQ(boxes.pointerVisible(), c.pointer) << c.line;
    // Busy is always the opposite of the pointer: the cases that bring the pointer back also clear
    // busy, and the others leave both as they were set.
    EXPECT_EQ(boxes.busy(), !c.pointer) << c.line;
    EXPECT_EQ(Describe(line), c.reading);
  }
}

// Read alone, SLOW, AUTO, BLINK and stay are taken off the end. In the other lines, flip, wav and
// avi give no reading: the flip and wav codes are dropped, and a movie line is emptied.
TEST_F(SlideTextTest, ReadLineCodesAloneReadsTheInlineCodesAgain) {
  EXPECT_EQ(Describe(ReadLineCodes("Line<SLOW><.5><stay><AUTO><3><BLINK><1><2><255><C>", context)),
            "[Line] codes align=C stay slow=0.5 blink=1/2/255 auto=3");
  // A blink code of two arguments takes the code after it for its colour.
  EXPECT_EQ(Describe(ReadLineCodes("Line<BLINK><1><2><stay>", context)), "[Line] blink=1/2/0");
  EXPECT_EQ(Describe(ReadLineCodes("Line<flipf><wav<a.wav><C>", context)), "[Line] codes align=C");
  EXPECT_EQ(Describe(ReadLineCodes("Line<avi<m.avi>", context)), "[]");
  // The box for an unclosed SLOW argument is titled with the line itself, as in the
  // malformed-codes table.
  dialogs.ExpectMessage("Line<SLOW><.5");
  EXPECT_EQ(Describe(ReadLineCodes("Line<SLOW><.5", context)), "[Line<SLOW><.5]");
}

TEST_F(SlideTextTest, APictureThatCannotBeOpenedInThePreviewIsReportedOnce) {
  drive.Write(kBackgroundDir + "\\cross.bmp", "BM");
  // With TestPictures set, the named picture is opened. A picture that opens is kept as the line's
  // PicturePath.
  context.TestPictures = true;
  EXPECT_EQ(Describe(Show("Words<bmpon>>cross.bmp>")),
            "[Words] codes bg=BMPON pic=c:\\church\\backgrnd\\res1024\\cross.bmp");

  dialogs.ExpectMessage("File not found", MsgAnswer::Ok,
                        "Cannot open c:\\church\\backgrnd\\res1024\\gone.bmp");
  // The pointer is hidden first so the test can see that the reader shows it again for the box.
  dialogs.SetPointerVisible(false);
  // Shown without the picture; the codes after it still count.
  EXPECT_EQ(Describe(Show("Words<bmpon>>gone.bmp><arial><24><B ><255>")),
            "[Words] codes font=ARIAL/24/B-/255 bg=BMPON");
  EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
  EXPECT_TRUE(dialogs.pointerVisible());
  // This flag in the shared state stops the next missing picture from raising a second box. That
  // line is still shown, without its picture.
  EXPECT_TRUE(state.PictureMessageShown);
  EXPECT_EQ(Describe(Show("More<bmpon>>gone.bmp>")), "[More] codes bg=BMPON");  // no second box

  // During the file search such a line simply fails.
  context.Searching = true;
  // The flag is cleared so that only Searching can account for the silence. The box count stays at
  // one, and the line comes back Failed with its text unchanged.
  state.PictureMessageShown = false;
  EXPECT_EQ(Describe(Show("More<bmpon>>gone.bmp>")),
            "[More<bmpon>>gone.bmp>] FAILED codes bg=BMPON");
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(SlideTextTest, ThePreviewRefusesTextLongerThan140Characters) {
  // The limit counts the text that is shown, not the codes.
  EXPECT_FALSE(
      ReportPreviewLineTooLong(Show(std::string(140, 'x') + "<arial><24><B ><255>"), dialogs));
  dialogs.ExpectMessage("LINE TOO LONG", MsgAnswer::Ok,
                        "None of the lines can exceed 140 characters");
  EXPECT_TRUE(ReportPreviewLineTooLong(Show(std::string(141, 'x')), dialogs));
  EXPECT_EQ(dialogs.last().icon, MsgIcon::Critical);
}

TEST_F(SlideTextTest, MarkersBecomeTildes) {
  // Here only "@1" changes, to "~1": in "@@1" just the second "@" becomes "~", and "@2" stays as
  // it is.
  std::string line = "@1 Verse @@1 @2 @1";
  ReplaceMarkers(line);
  EXPECT_EQ(line, "~1 Verse @~1 @2 ~1");
}

// The show runs each line of a page through the in-line reader and then the
// carrying rule; the page's table keeps what the rule appends.
class KeepTest : public SlideTextTest {
 protected:
  // The line is read as a page's later line. ApplyKeep then appends the carried codes to stored
  // through the pointer and returns what is shown.
  std::string Carry(std::string& stored) {
    SlideLine line;
    line.Text = stored;
    ReadInlineCodes(line, false, context);
    ApplyKeep(line, keep, &stored);
    return line.Text;
  }
  // Lives across every Carry call in a test, holding KeepMode and the SavedCodes taken from the
  // last line with codes.
  KeepState keep;
};

TEST_F(KeepTest, LinesWithoutCodesAfterKeepTakeTheLastCodes) {
  // Trace: line one's codes are saved. "<keep>" shows as empty and turns keep mode on. The next
  // two lines get the saved codes appended, and the SLOW on "the sound" is taken off for display
  // but stays in its stored line. "that saved" has its own codes, so keep mode ends, and "a
  // wretch" passes unchanged.
  std::vector<std::string> page = {
      "Amazing grace<arial><24><B ><255><C>",
      "<keep>",
      "how sweet",
      "the sound<SLOW><.1>",
      "that saved<times><20><  ><0>",  // has codes: keep mode ends
      "a wretch",
  };
  std::vector<std::string> shown;
  for (auto& stored : page) shown.push_back(Carry(stored));
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "Amazing grace<arial><24><B ><255><C>",
                       "",
                       "how sweet<arial><24><B ><255><C>",
                       "the sound<arial><24><B ><255><C>",
                       "that saved<times><20><  ><0>",
                       "a wretch",
                   }));
  // The table keeps the appended codes and the line's own in-line codes.
  EXPECT_EQ(page[2], "how sweet<arial><24><B ><255><C>");
  EXPECT_EQ(page[3], "the sound<SLOW><.1><arial><24><B ><255><C>");
  EXPECT_EQ(page[5], "a wretch");
  EXPECT_FALSE(keep.KeepMode);
  EXPECT_TRUE(keep.SavedCodes.empty());

  // Shown again, the page reads the same.
  std::vector<std::string> again;
  // The stored lines now already carry the appended codes. Reading them again must not append a
  // second copy.
  for (auto& stored : page) again.push_back(Carry(stored));
  EXPECT_EQ(again, shown);
}

TEST_F(KeepTest, AKeepLineLosesItsSoundAndCarriedCodesNeverCarryOne) {
  // Only the font block is saved. Both WAV codes are left out of SavedCodes.
  std::string first = "Hymn<arial><24><B ><255><WAV<a.wav><wav<b.wav>";
  Carry(first);
  EXPECT_EQ(keep.SavedCodes, "<arial><24><B ><255>");
  SlideLine line;
  line.Text = "Verse<KEEP><WAV<c.wav>";
  ReadInlineCodes(line, false, context);
  EXPECT_EQ(line.SoundPath, "c.wav");
  // Called without a stored line to write back. The true result goes with the keep line losing its
  // own sound.
  EXPECT_TRUE(ApplyKeep(line, keep));
  EXPECT_EQ(line.SoundPath, "");
  EXPECT_EQ(line.Text, "Verse<arial><24><B ><255>");
  EXPECT_TRUE(keep.KeepMode);
}

TEST_F(KeepTest, ABlankLineChangesNothingAndKeepOffForgetsTheCodes) {
  // A blank line leaves the saved codes in place. A later line without codes, outside keep mode,
  // empties them.
  std::string coded = "A<arial><24><B ><255>";
  Carry(coded);
  std::string blank = "   ";
  EXPECT_EQ(Carry(blank), "   ");
  EXPECT_EQ(keep.SavedCodes, "<arial><24><B ><255>");
  std::string plain = "B";
  EXPECT_EQ(Carry(plain), "B");
  EXPECT_EQ(keep.SavedCodes, "");
}

TEST_F(SlideTextTest, TheProgramsOwnContextReadsItsBackgroundDirectory) {
  test::TestPlatform platform;
  platform.program.BackgroundDir = "c:\\church\\backgrnd\\res640";
  // The context takes its picture directory from program.BackgroundDir, here res640 rather than
  // the fixture's res1024.
  SlideTextContext ctx = MakeSlideTextContext(platform.program, state);
  EXPECT_EQ(ReadLineCodes("W<bmpon>>x.jpg>", ctx).PicturePath,
            "c:\\church\\backgrnd\\res640\\x.jpg");
}

// Lines of any bytes and any length, codes nested or left open: each comes
// back read or Failed, quickly, and never longer than it went in (plus the
// three spaces in front of a leading "<").
TEST(SlideTextRobustness, AnyLineIsReadOrFails) {
  AnyDialogs dialogs;
  test::TempDrive drive;
  SlideTextState state;
  SlideTextContext context(dialogs, drive.drives(), kBackgroundDir, state);
  // TestPictures makes picture names get opened, so the file-opening branch is also exercised by
  // the fuzzed lines.
  context.TestPictures = true;
  std::vector<std::string> lines = {
      "<",
      ">",
      "<<<<",
      ">>>>",
      "<><><><>",
      "<<>>",
      "<BLINK>",
      "<BLINK><",
      "<BLINK><1><",
      "<CIRCLE",
      "x<3D><",
      "x<3D><1",
      "x<3D><1><",
      "<arial><",
      "<arial><2",
      "<arial><24><",
      "<arial><24><B",
      "<arial><24><B ><",
      "<BACK<",
      "x<BACK<1",
      "<BMPON>>",
      "<BMPON>>a.bmp",
      "<FLIP",
      "<WAV<",
      "<AVI",
      "<SAMEPAGE",
      "x<SL<U>OW><5>",
      std::string(3, '\0') + "<C>",
  };
  // A fixed seed gives the same 200 lines on every run, so a failure can be repeated.
  std::mt19937 random(4);
  const std::string pieces[] = {"<",      ">",      "<U>",      "<C>",  "<3D>",    "<BLINK>",
                                "<SLOW>", "<stay>", "<BMPON>>", ".bmp", "<arial>", "<24>",
                                "<B >",   "<255>",  "x",        " "};
  for (int i = 0; i < 200; ++i) {
    std::string line;
    // Each line takes 0 to 39 pieces. random() % 16 matches the sixteen entries of pieces.
    for (int n = static_cast<int>(random() % 40); n > 0; --n) line += pieces[random() % 16];
    lines.push_back(line);
  }
  std::string bytes(100000, ' ');
  // 100000 bytes of every value, including NUL and high bytes.
  for (auto& c : bytes) c = static_cast<char>(random());
  lines.push_back(bytes);
  std::string codes = "Text";
  while (codes.size() < 100000) codes += "<stay><arial><24><B ><255><U><C>";
  lines.push_back(codes);
  // One huge code that is opened and closed, and then 50000 opening marks followed by as many
  // closing ones.
  lines.push_back("<" + std::string(100000, 'x') + ">");
  lines.push_back(std::string(50000, '<') + std::string(50000, '>'));

  for (const auto& text : lines) {
    SlideLine line;
    line.Text = text;
    ReadInlineCodes(line, true, context);
    KeepState keep;
    ApplyKeep(line, keep);
    ReadLineCodes(line, context);
    // The three extra characters allow for the spaces placed in front of a leading "<".
    EXPECT_LE(line.Text.size(), text.size() + 3) << text.substr(0, 80);
  }
  // Thousands of codes are taken off one after another.
  state = {};
  EXPECT_EQ(Describe(ReadLineCodes(codes, context)),
            "[Text] codes font=ARIAL/24/B-/255 U align=C stay");
}

}  // namespace

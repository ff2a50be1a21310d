// The control-code commands on the editor's windows: what each writes and
// where, the rewrite of highlighted lines, the entry checks, the font fit on
// the show surface's metrics, and the way a failed rewrite puts the window
// back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFixture.h"
#include "editor/EditorCodes.h"

namespace lumora::test {
namespace {

// Colour value given to colour dialogs in these tests. It appears as <255> in the written codes.
constexpr std::uint32_t kRed = 255;

// Builds a font dialog answer. Bold and italic default to false, which writes "<  >" in the style
// slot.
CommonDialog Font(const std::string& name, double size, bool bold = false, bool italic = false) {
  CommonDialog font;
  font.FontName = name;
  font.FontSize = size;
  font.FontBold = bold;
  font.FontItalic = italic;
  return font;
}

class EditorCodesTest : public EditorTest {
 protected:
  // The screen hooks read this fixture's fields. Selection returns `selection` for any window,
  // PlaceCaret records where a command leaves the caret, and UnwritableLine reports `unwritable`
  // as the line a rewrite cannot write.
  EditorCodesTest() {
    tp.screens.editor.on.Selection = [this](int) { return selection; };
    tp.screens.editor.on.PlaceCaret = [this](int, TextPoint at) { caret = at; };
    tp.screens.editor.on.UnwritableLine = [this](int) { return unwritable; };
  }
  // Window 1 holds `text` with the caret on `line` (nothing highlighted).
  void Given(const std::string& text, int line = 0) {
    Type(1, text);
    selection = {{line, 0}, {line, 0}};
  }
  void Highlight(TextPoint from, TextPoint to) { selection = {from, to}; }
  const std::string& Text() const { return editor.window(1).Text; }
  // The font dialog, the colour dialog and the underline question.
  void ExpectFontGroup(const CommonDialog& font, std::uint32_t color, bool underline = false) {
    dialogs().ExpectFont(font).ExpectColor(color).ExpectMessage(
        "UNDERLINE", underline ? MsgAnswer::Yes : MsgAnswer::No, "underline this text");
  }

  TextRange selection;
  // Starts at {-1, -1}, so a command that never places the caret leaves a value that no test
  // expects.
  TextPoint caret{-1, -1};
  std::string unwritable;
};

// ---- The rewrite and its targets ----

TEST_F(EditorCodesTest, AlignmentWritesOnTheCaretLineOrOnEveryHighlightedLine) {
  struct Case {
    const char* name;
    std::string text;
    TextRange range;
    std::string code;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"caret line",
       "Amazing grace\r\nhow sweet",
       {{0, 4}, {0, 4}},
       "C",
       "Amazing grace<C>\r\nhow sweet"},
      {"blank line between highlighted lines stays blank",
       "Amazing grace\r\n\r\nhow sweet",
       {{0, 0}, {2, 9}},
       "C",
       "Amazing grace<C>\r\n\r\nhow sweet<C>"},
      {"a line of blanks counts as blank",
       "one\r\n   \r\ntwo",
       {{0, 0}, {2, 3}},
       "R",
       "one<R>\r\n   \r\ntwo<R>"},
      {"a blank caret line alone gets the code",
       "one\r\n  \r\ntwo",
       {{1, 0}, {1, 0}},
       "L",
       "one\r\n  <L>\r\ntwo"},
      {"a highlight ending at the next line's start leaves that line alone",
       "one\r\ntwo\r\nthree",
       {{0, 0}, {2, 0}},
       "U",
       "one<U>\r\ntwo<U>\r\nthree"},
      {"existing codes stay, the new one follows",
       "Amazing<arial><24><B ><255>",
       {{0, 0}, {0, 0}},
       "C",
       "Amazing<arial><24><B ><255><C>"},
  };
  // Each case retypes window 1, so the cases do not see each other's codes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type(1, c.text);
    selection = c.range;
    AlignCommand(program, c.code);
    EXPECT_EQ(Text(), c.expected);
  }
}

TEST_F(EditorCodesTest, TheCaretEndsAfterTheRewrittenTextAndUndoIsQuietAfterwards) {
  Given("Amazing grace\r\nhow sweet", 0);
  AlignCommand(program, "C");
  // 16 is the end of "Amazing grace<C>": 13 characters plus 3 for the code.
  EXPECT_EQ(caret, (TextPoint{0, 16}));
  // The undo copy on the drive holds the text as it was before the rewrite.
  EXPECT_EQ(Read("c:\\church\\UndoW1"), "Amazing grace\r\nhow sweet");
  EXPECT_TRUE(editor.QuietUndo);
  // Undo gives the text back without asking where the caret was.
  UndoWindow(program, 1);
  EXPECT_EQ(Text(), "Amazing grace\r\nhow sweet");
}

TEST_F(EditorCodesTest, AnEmptyWindowEndsTheCommand) {
  // A window holding only blanks and a line end counts as having no text. The command stops at the
  // NO TEXT message.
  Given("  \r\n");
  dialogs().ExpectMessage("NO TEXT", MsgAnswer::Ok, "<-- LEFT WINDOW --<");
  AlignCommand(program, "C");
  EXPECT_EQ(Text(), "  \r\n");
}

TEST_F(EditorCodesTest, AFailedRewriteRestoresTheWindowFromItsUndoCopy) {
  Given("Amazing grace");
  // The rewritten line matches `unwritable`, so the rewrite fails with a critical message and the
  // window is put back from UndoW1.
  unwritable = "Amazing grace<C>";
  dialogs().ExpectMessage("", MsgAnswer::Ok,
                          "This line -- Amazing grace<C> -- contains characters that cannot be "
                          "re-written to this window. Un-highlight the text and try again");
  AlignCommand(program, "C");
  EXPECT_EQ(Text(), "Amazing grace");
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Critical);
  // No question about the cursor's place came with it.
  EXPECT_TRUE(dialogs().Done());

  // An empty window writes no undo copy: it comes back empty, not as the
  // older copy.
  Given("");
  // SamePage first asks where the cursor is, then tries to write <samepage>. The failure leaves
  // the window empty.
  unwritable = "<samepage>";
  dialogs()
      .ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", MsgAnswer::Yes)
      .ExpectMessage("", MsgAnswer::Ok, "This line -- <samepage> --");
  SamePageCommand(program);
  EXPECT_EQ(Text(), "");
}

// ---- Fonts and colours ----

TEST_F(EditorCodesTest, FontsAndColorsAppendsTheGroupAfterExistingCodes) {
  Given("Amazing grace<C>");
  // The Category's font is where the first font dialog starts, 36 points, even though 24 is
  // chosen.
  program.category(1).fontName = "Arial";
  program.category(1).fontSize = 36;
  ExpectFontGroup(Font("Arial", 24, true), kRed, true);
  FontsAndColorsCommand(program);
  EXPECT_EQ(Text(), "Amazing grace<C><arial><24><B ><255><U>");
  // The first font dialog starts at the Category's font, the next at the
  // font chosen, the colour dialog at the last colour.
  EXPECT_EQ(dialogs().shown()[0].dialog.FontName, "Arial");
  EXPECT_EQ(dialogs().shown()[0].dialog.FontSize, 36);
  EXPECT_EQ(dialogs().shown()[1].title, "COLORS");
  // shown() keeps every dialog in order: [0] font, [1] colour, [2] the underline question, whose
  // default button is 2.
  EXPECT_EQ(dialogs().shown()[2].defaultButton, 2);

  Given("how sweet");
  ExpectFontGroup(Font("Times New Roman", 20, false, true), 0);
  FontsAndColorsCommand(program);
  // Names are written in lower case. Italic alone gives "< I>", and no <U> is written because the
  // underline answer was No.
  EXPECT_EQ(Text(), "how sweet<times new roman><20>< I><0>");
  // Dialogs [3] and [4] are the second run. Its font dialog starts at the 24 chosen before, and
  // its colour dialog at kRed, the last colour.
  EXPECT_EQ(dialogs().shown()[3].dialog.FontSize, 24);
  EXPECT_EQ(dialogs().shown()[4].dialog.Color, kRed);
}

TEST_F(EditorCodesTest, CancelInAFontOrColourDialogLeavesTheTextButKeepsTheUndoCopy) {
  Given("Amazing grace");
  // The false flag cancels the dialog. The first run stops at the font dialog; the second cancels
  // the colour dialog after a font is chosen.
  dialogs().ExpectFont({}, false);
  FontsAndColorsCommand(program);
  dialogs().ExpectFont(Font("Arial", 24)).ExpectColor(0, false);
  FontsAndColorsCommand(program);
  EXPECT_EQ(Text(), "Amazing grace");
  // The undo copy was written before the cancelled dialogs, so it holds the unchanged text.
  EXPECT_EQ(Read("c:\\church\\UndoW1"), "Amazing grace");
}

TEST_F(EditorCodesTest, ALineTooWideIsLoweredInStepsOfTwoAndEachLineFitsOnItsOwn) {
  // The test surface draws a character size x 10 twips wide; the screen is
  // 15360 twips: 33 characters fit at 46 points, not at 48.
  const std::string wide = "Amazing grace how sweet the sound";
  // At 46 points the 33-character line takes 33 x 460 = 15180 twips, which fits. At 48 it would
  // take 15840. Counting down from 72 by two, 46 is the first size that fits.
  Given(wide + "\r\nshort");
  Highlight({0, 0}, {1, 5});
  ExpectFontGroup(Font("Arial", 72), 0);
  dialogs().ExpectMessage("FONT SIZE TOO LARGE", MsgAnswer::Ok,
                          "The Font size is too large to fit on the screen.\r\rFont size was "
                          "change from  72 to  46");
  FontsAndColorsCommand(program);
  // "short" at 72 takes 5 x 720 = 3600 twips, so it keeps the chosen size.
  EXPECT_EQ(Text(), wide + "<arial><46><  ><0>\r\nshort<arial><72><  ><0>");
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Exclamation);
}

TEST_F(EditorCodesTest, ThreeDAddsTheSpacerLineOnlyAbove26Points) {
  struct Case {
    int size;
    std::string expected;
  };
  // Only the 30-point case gets a spacer line: two blanks with the same font group, but without
  // <U>. At exactly 26 no line is added.
  const std::vector<Case> cases = {
      {30, "Praise<3D><0><255><arial><30><B ><255><U>\r\n  <arial><30><B ><255>\r\nnext"},
      {26, "Praise<3D><0><255><arial><26><B ><255><U>\r\nnext"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    Given("Praise\r\nnext");
    // The hook answers the style picker with "3D" directly.
    tp.screens.editor.on.Choose3DStyle = [] { return std::string("3D"); };
    dialogs()
        .ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", MsgAnswer::Yes,
                       "modify your text to 3D")
        .ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", MsgAnswer::Ok,
                       "choose your 3D background color")
        .ExpectColor(0)
        .ExpectColor(kRed)
        .ExpectFont(Font("Arial", c.size, true))
        .ExpectMessage("UNDERLINE", MsgAnswer::Yes);
    Effects3DCommand(program);
    EXPECT_EQ(Text(), c.expected);
    // Code3D keeps the style and the two colours, written without the font group.
    EXPECT_EQ(editor.Code3D, "<3D><0><255>");
  }
}

TEST_F(EditorCodesTest, ThreeDLeftWithoutAStyleWritesNothing) {
  Given("Praise");
  dialogs().ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", MsgAnswer::Yes);
  Effects3DCommand(program);  // the picker closes without a choice
  EXPECT_EQ(Text(), "Praise");
}

// ---- Entries: delay, blink, auto show, circle ----

TEST_F(EditorCodesTest, SecondsEntriesAcceptUpTo50AndRefuseNothingAtAll) {
  struct Case {
    const char* entry;
    EntryCheck check;
  };
  // 50 is the highest delay accepted and .05 is accepted. 50.5 is too long, while 0, negative
  // numbers and text are invalid.
  for (const Case& c : std::vector<Case>{{"50", EntryCheck::Accepted},
                                         {".05", EntryCheck::Accepted},
                                         {"50.5", EntryCheck::TooLong},
                                         {"0", EntryCheck::Invalid},
                                         {"abc", EntryCheck::Invalid},
                                         {"-2", EntryCheck::Invalid}}) {
    EXPECT_EQ(CheckSecondsEntry(c.entry), c.check) << c.entry;
  }
  // Counts take 500, but 0 or text is refused.
  EXPECT_EQ(CheckCountEntry("500"), EntryCheck::Accepted);
  EXPECT_EQ(CheckCountEntry("0"), EntryCheck::Invalid);
  EXPECT_EQ(CheckCountEntry("x"), EntryCheck::Invalid);
}

TEST_F(EditorCodesTest, DisplayLineSlowlyAsksAgainUntilTheDelayIsGood) {
  Given("Amazing grace\r\n\r\nhow sweet");
  Highlight({0, 0}, {2, 9});
  // Each refusal shows its message and then asks again. The third answer, 50, is accepted.
  dialogs()
      .ExpectInput("DELAY TIME", "50.5", "Enter the delay for each character")
      .ExpectMessage("DELAY", MsgAnswer::Ok, "Delay must be 50 seconds or less")
      .ExpectInput("DELAY TIME", "0")
      .ExpectMessage("EFFECTS", MsgAnswer::Ok, "Invalid entry")
      .ExpectInput("DELAY TIME", "50");
  DisplayLineSlowlyCommand(program);
  // Slow writing goes on every line, blank ones too.
  EXPECT_EQ(Text(), "Amazing grace<slow><50>\r\n<slow><50>\r\nhow sweet<slow><50>");
  // The first delay prompt starts at ".1".
  EXPECT_EQ(dialogs().shown()[0].preset, ".1");

  Given("Amazing grace");
  // An empty answer ends the command and writes nothing.
  dialogs().ExpectInput("DELAY TIME", "");
  DisplayLineSlowlyCommand(program);
  EXPECT_EQ(Text(), "Amazing grace");
}

TEST_F(EditorCodesTest, BlinkTakesAnyPositiveCountAndItsOwnColour) {
  // The two remembered colours are set to different values, so the check can tell which one the
  // blink colour dialog starts at.
  editor.LastColor = 12345;
  editor.LastBlinkColor = 65535;
  Given("He lives");
  // The rate is asked first, then the count. A refused count asks again under the title "BLINK".
  dialogs()
      .ExpectInput("BLINK RATE", ".5")
      .ExpectInput("BLINK", "0")
      .ExpectMessage("EFFECTS", MsgAnswer::Ok, "Invalid entry")
      .ExpectInput("BLINK", "500")
      .ExpectMessage("BLINK COLOR", MsgAnswer::Ok,
                     "In the next screen, you will select the blink color")
      .ExpectColor(kRed);
  BlinkCommand(program);
  EXPECT_EQ(Text(), "He lives<blink><.5><500><255>");
  EXPECT_EQ(dialogs().last().dialog.Color, 65535u);
  // Only LastBlinkColor takes the new colour; LastColor keeps 12345.
  EXPECT_EQ(editor.LastBlinkColor, kRed);
  EXPECT_EQ(editor.LastColor, 12345u);
}

TEST_F(EditorCodesTest, AutoShowDelayAppendsToTheCaretLineEvenWithAHighlight) {
  Given("one\r\ntwo\r\nthree");
  Highlight({1, 0}, {2, 2});
  dialogs()
      .ExpectMessage("AUTO SHOW DELAY", MsgAnswer::Yes,
                     "Is the cursor positioned in the LAST LINE of a page in the \r\r<-- LEFT "
                     "WINDOW? --< ")
      .ExpectInput("AUTO SHOW DELAY TIME", "12");
  AutoShowDelayCommand(program);
  EXPECT_EQ(Text(), "one\r\ntwo<auto><12>\r\nthree");
  // The delay prompt starts at "10".
  EXPECT_EQ(dialogs().shown()[1].preset, "10");
}

TEST_F(EditorCodesTest, CircleWritesOnlyAStyleFrom1To18WithFullOrCentre) {
  struct Case {
    const char* style;
    const char* extent;  // nullptr: the second box is not asked
    std::string written;
  };
  // Style 18 with extent 1 adds <full>, and extent 2 adds no extent code. Extent 3 writes nothing.
  // A style outside 1 to 18 ends the command before the second box.
  const std::vector<Case> cases = {
      {"18", "1", "<circle 18><full>"},
      {"18", "2", "<circle 18>"},
      {"1", "3", ""},
      {"19", nullptr, ""},
      {"0", nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Given("Glory");
    dialogs()
        .ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", MsgAnswer::Yes,
                       "semi-transparent circle")
        .ExpectInput("SPECIAL EFFECTS", c.style, "17---GREEN IN    18---GREEN OUT");
    if (c.extent) dialogs().ExpectInput("FULL OR CENTER", c.extent);
    CircleEffectCommand(program);
    EXPECT_EQ(Text(), "Glory" + c.written);
  }
}

// ---- The Stay commands ----

TEST_F(EditorCodesTest, SameLineMarksTheLineAndTheOneBelow) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // The line below gets a leading blank and <L>. An align code it already has, in either case,
  // stays instead of a second one. When the caret line is aligned already, <stay> goes after its
  // code.
  const std::vector<Case> cases = {
      {"plain lines", "Amazing grace\r\nHe lives", "Amazing grace<stay><L>\r\n He lives<L>"},
      {"the next line is aligned already", "Amazing\r\n He<l>", "Amazing<stay><L>\r\n He<l>"},
      {"the next line lacks only the blank", "Amazing\r\nHe<L>", "Amazing<stay><L>\r\n He<L>"},
      {"the caret line is aligned", "Amazing<L>\r\nHe", "Amazing<L><stay>\r\n He<L>"},
      {"no line below", "Amazing", "Amazing<stay><L>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Given(c.text);
    dialogs().ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", MsgAnswer::Yes,
                            "multitple fonts and colors");
    SameLineCommand(program);
    EXPECT_EQ(Text(), c.expected);
    EXPECT_EQ(caret.line, 0);
  }

  // A line already holding <stay> is refused with a message and left unchanged.
  Given("Amazing<stay>\r\nHe lives");
  dialogs()
      .ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", MsgAnswer::Yes)
      .ExpectMessage("NEW LINE", MsgAnswer::Ok,
                     "You already have the <stay> control code in the line");
  SameLineCommand(program);
  EXPECT_EQ(Text(), "Amazing<stay>\r\nHe lives");
}

TEST_F(EditorCodesTest, ConfirmedCommandsAppendTheirCodeAndOtherAnswersChangeNothing) {
  struct Case {
    const char* name;
    void (*run)(Program&);
    const char* title;
    const char* code;
  };
  const std::vector<Case> cases = {
      {"first line", FirstLineCommand, "FIRST LINE", "<blankoff>"},
      {"same control codes", SameControlCodesCommand, "<-- LEFT WINDOW --< CURSOR SHOULD BE HERE",
       "<keep>"},
      {"same page", SamePageCommand, "<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", "<samepage>"},
      {"chorus marker", ChorusMarkerCommand, "SET UP CHORUS", "<chorus>"},
      {"picture off", PictureOffCommand, "GRAPHICS OFF", "<bmpoff>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Given("Glory\r\nto God", 1);
    dialogs().ExpectMessage(c.title, MsgAnswer::No);
    c.run(program);
    EXPECT_EQ(Text(), "Glory\r\nto God");
    dialogs().ExpectMessage(c.title, MsgAnswer::Yes);
    c.run(program);
    EXPECT_EQ(Text(), std::string("Glory\r\nto God") + c.code);
  }
}

TEST_F(EditorCodesTest, TheQuestionsNameTheCurrentWindow) {
  Type(2, "Glory");
  editor.CurrentWindow = 2;
  // The question names the right window when window 2 is current.
  dialogs().ExpectMessage("FIRST LINE", MsgAnswer::Yes,
                          "Is the cursor positioned in the FIRST LINE of a page in the "
                          "\r\r>-- RIGHT WINDOW? --> ");
  FirstLineCommand(program);
  EXPECT_EQ(editor.window(2).Text, "Glory<blankoff>");
  // Picture Off looks at the current window, not at Window 1.
  dialogs().ExpectMessage("GRAPHICS OFF", MsgAnswer::Yes);
  PictureOffCommand(program);
  EXPECT_EQ(editor.window(2).Text, "Glory<blankoff><bmpoff>");
}

// ---- Back colour, flips, multimedia ----

TEST_F(EditorCodesTest, BackColorStartsAtTheLastColourAndRemembersTheNewOne) {
  editor.LastColor = 32768;
  Given("Glory");
  dialogs().ExpectMessage("BACKCOLOR", MsgAnswer::Yes).ExpectColor(8388608);
  BackColorCommand(program);
  // The colour is written as "<back<" followed by the number and ">".
  EXPECT_EQ(Text(), "Glory<back<8388608>");
  // The colour dialog starts at LastColor, and afterwards LastColor holds the new colour.
  EXPECT_EQ(dialogs().last().dialog.Color, 32768u);
  EXPECT_EQ(dialogs().last().title, "COLORS");
  EXPECT_EQ(editor.LastColor, 8388608u);
}

TEST_F(EditorCodesTest, FlipsNeedThePagePicturesOfTheScreenSize) {
  Given("Genesis");
  // Without c:\church\1024h1.bmp the command stops at this message. The message names a page
  // picture path in capitals.
  dialogs().ExpectMessage("ANIMATION", MsgAnswer::Ok,
                          "Animation files are not setup for this resolution");
  FlipCommand(program, true);
  EXPECT_EQ(Text(), "Genesis");
  EXPECT_NE(dialogs().last().text.find("C:\\CHURCH\\1024H12.BMP"), std::string::npos);

  // With the picture present, Yes appends <FLIPF>. Cancel on a backwards flip writes nothing, and
  // a later Yes appends <FLIPB>.
  tp.drive.Write("c:\\church\\1024h1.bmp", "BM");
  dialogs().ExpectMessage("ANIMATION", MsgAnswer::Yes, "bible pages flipping");
  FlipCommand(program, true);
  dialogs().ExpectMessage("ANIMATION", MsgAnswer::Cancel);
  FlipCommand(program, false);
  dialogs().ExpectMessage("ANIMATION", MsgAnswer::Yes);
  FlipCommand(program, false);
  EXPECT_EQ(Text(), "Genesis<FLIPF><FLIPB>");
}

TEST_F(EditorCodesTest, SoundGoesOnTheCaretLineAndAMovieOnLinesOfItsOwn) {
  tp.drive.Write("c:\\church\\Media\\Bells.WAV", "RIFF");
  tp.drive.Write("c:\\church\\Media\\Sea.avi", "RIFF");
  Given("Ring out\r\nnext", 0);
  dialogs()
      .ExpectMessage("ADD MULTIMEDIA FILE", MsgAnswer::Yes,
                     "Is the cursor positioned on a blank line \ror on the very last line of the "
                     "page in the \r<-- LEFT WINDOW? --< ")
      .ExpectOpen("c:\\church\\Media\\Bells.WAV")
      .ExpectMessage("AUTO SHOW DELAY", MsgAnswer::Ok, "If the length of your sound file");
  // The file path is written in lower case on the caret line.
  AddSoundCommand(program);
  EXPECT_EQ(Text(), "Ring out<wav<c:\\church\\media\\bells.wav>\r\nnext");
  // The sound's folder is saved to AudioP.vt, followed by \r\n.
  EXPECT_EQ(Read("c:\\church\\AudioP.vt"), "c:\\church\\Media\r\n");

  Given("Ring out\r\nnext", 0);
  dialogs()
      .ExpectMessage("ADD MULTIMEDIA FILE", MsgAnswer::Yes,
                     "Note 2: The AVI files runs full screen")
      .ExpectOpen("c:\\church\\Media\\Sea.avi");
  AddMovieCommand(program);
  // The movie line stands alone: a blank line before it and two after, then "next".
  EXPECT_EQ(Text(), "Ring out\r\n\r\n<avi<c:\\church\\media\\sea.avi>\r\n\r\n\r\nnext");
  EXPECT_EQ(caret, (TextPoint{4, 0}));
}

// ---- Bullets, pictures, web pages ----

TEST_F(EditorCodesTest, ABulletIsTypedAtTheCaretWithItsWingdingsGroup) {
  Given("Glory\r\n\r\nnext", 1);
  tp.screens.editor.on.ChooseBullet = [this] {
    // ChoosingBullet is true while the palette waits, and cleared afterwards along with
    // BulletSymbol.
    EXPECT_TRUE(editor.ChoosingBullet);
    return std::string("\xFC");
  };
  dialogs()
      .ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", MsgAnswer::Yes,
                     "The cursor must be on a blank line")
      .ExpectMessage("DO NOT CHANGE THE FONT NAME", MsgAnswer::Ok,
                     "You will now select the font size and color for you bullet")
      .ExpectFont(Font("Wingdings", 20, true))
      .ExpectColor(kRed)
      .ExpectMessage("UNDERLINE", MsgAnswer::No, "Do you want to underline this bullet?")
      .ExpectMessage("INFO", MsgAnswer::Ok, "To add text to this line, select STAY and SAME LINE");
  BulletsCommand(program);
  EXPECT_EQ(Text(), "Glory\r\n\xFC<Wingdings><20><B ><255>\r\nnext");
  EXPECT_EQ(dialogs().shown()[2].dialog.FontName, "Wingdings");
  EXPECT_FALSE(editor.ChoosingBullet);
  EXPECT_TRUE(editor.BulletSymbol.empty());
  // The bullet's font is not the one the next font dialog starts at.
  EXPECT_FALSE(editor.FontChosen);
}

TEST_F(EditorCodesTest, BulletsNeedWingdings) {
  Given("\r\n");
  // With Wingdings missing from the surface, the command stops at FONT PROBLEM and the text is
  // unchanged.
  tp.surface.missingFonts = {"Wingdings"};
  dialogs()
      .ExpectMessage("<-- LEFT WINDOW --< CURSOR SHOULD BE HERE", MsgAnswer::Yes)
      .ExpectMessage("FONT PROBLEM", MsgAnswer::Ok,
                     "Wingdings fonts are not installed on your computer.");
  BulletsCommand(program);
  EXPECT_EQ(Text(), "\r\n");
}

TEST_F(EditorCodesTest, PicturesDroppedFromAddPicturesPanelBecomeBackgroundCodes) {
  std::string panel;
  tp.screens.editor.on.OpenPicturePanel = [&panel](const std::string& dir) { panel = dir; };
  Given("Glory");
  dialogs()
      .ExpectMessage("BACKGROUND GRAPHICS FILE", MsgAnswer::Yes,
                     "Note 3: The graphics files are located in directory "
                     "C:\\CHURCH\\BACKGRND\\RES1024")
      .ExpectMessage("BACKGROUND GRAPHICS", MsgAnswer::Yes, "more then one graphics file");
  // The panel opens on the resolution folder. Yes to "more than one" keeps drops going to the
  // window.
  AddPictureCommand(program);
  EXPECT_EQ(panel, "c:\\church\\backgrnd\\res1024");
  EXPECT_EQ(dialogs().shown()[1].defaultButton, 2);

  DropPicture(program, 1, "c:\\church\\backgrnd\\res1024\\sky.jpg");
  // The Selection hook returns this field, not the recorded caret. Copying the caret here makes
  // the second drop land where the first left it.
  selection = {caret, caret};
  DropPicture(program, 1, "c:\\church\\backgrnd\\res1024\\sea.jpg");
  // Each drop adds its code and then two line ends. The second picture goes on the blank line the
  // first left the caret on.
  EXPECT_EQ(Text(),
            "Glory<bmpon>>c:\\church\\backgrnd\\res1024\\sky.jpg>\r\n\r\n"
            "<bmpon>>c:\\church\\backgrnd\\res1024\\sea.jpg>\r\n\r\n");

  dialogs().ExpectMessage("SELECT A BACKGROUND", MsgAnswer::Ok,
                          "You must first select a file from the list");
  // Dropping with no file name shows a message and writes nothing.
  DropPicture(program, 1, "");
}

TEST_F(EditorCodesTest, AWebPageDroppedAfterInsertHtmlFileStandsOnALineOfItsOwn) {
  tp.drive.Write("c:\\church\\Htm\\Welcome.htm", "<html></html>");
  Given("Welcome\r\nfriends", 0);
  selection = {{0, 7}, {0, 7}};
  dialogs().ExpectMessage("ADD HTML FILE", MsgAnswer::Yes, "Do you want to add a HTML File?");
  InsertHtmlFileCommand(program);
  EXPECT_EQ(editor.FilePanelDir, "c:\\church");
  EXPECT_EQ(editor.FilePanelPattern, "*.htm*");

  editor.FilePanelDir = "c:\\church\\Htm";
  StartFileDrag(program, "Welcome.htm");
  DropFile(program, 1);
  // The page path is put on a new line after the caret's line, with a blank line after it and
  // before "friends".
  EXPECT_EQ(Text(), "Welcome\r\nc:\\church\\Htm\\Welcome.htm\r\n\r\nfriends");

  // Open ends the mode: a web page dropped then is opened as a file.
  OpenFilePanel(program);
  EXPECT_FALSE(editor.HtmlDrop);
}

// ---- The text helpers ----

TEST(EditorCodeTexts, LineSpansAndPointsAgreeWithAnyLineEnd) {
  const std::string text = "ab\r\ncd\ne\rf\r\n";
  // \r\n, \n and \r each end a line. The text after the final \r\n counts as a fifth, empty line.
  const std::vector<LineSpan> spans = LineSpans(text);
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_EQ(OffsetOf(text, {1, 1}), 5u);
  EXPECT_EQ(OffsetOf(text, {3, 9}), 10u);  // kept inside the line
  EXPECT_EQ(PointOf(text, 9), (TextPoint{3, 0}));
  // The end of the text maps to the start of the empty last line.
  EXPECT_EQ(PointOf(text, text.size()), (TextPoint{4, 0}));
  EXPECT_EQ(DisplayTextOf("Amazing grace<C><arial>"), "Amazing grace");
  // A true third field writes "<B >" in the style slot, and the colour 255 closes the group.
  EXPECT_EQ(FontCodeGroup({"arial", 24, true, false, true, 255}, false), "<arial><24><B ><255>");
}

}  // namespace
}  // namespace lumora::test

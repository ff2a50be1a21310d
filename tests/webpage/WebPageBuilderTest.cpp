// The web page builder's commands on a temporary drive: opening and its
// clean-up, adding and inserting elements with their files and the page
// written after every change, the checks that refuse an element, removing,
// the full-screen preview and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/Program.h"
#include "support/TestPlatform.h"
#include "webpage/WebPageBuilder.h"

using namespace lumora;
using lumora::test::TestPlatform;

namespace {

constexpr const char* kPage = "c:\\church\\test.htm";
const std::string kEmptyPage = "<HTML>\r\n<BODY BGCOLOR=\"BLACK\">\r\n</HTML>\r\n";

class WebPageBuilderTest : public ::testing::Test {
 protected:
  // Both pictures exist on the drive and have sizes in the spy, so image elements get a width and
  // height. The calls are cleared so each test sees only its own screen calls.
  WebPageBuilderTest() {
    tp.drive.Write("c:\\pictures\\dove.gif", "GIF89a");
    tp.drive.Write("c:\\pictures\\sky.jpg", "jpg");
    view().pictureSizes["c:\\pictures\\dove.gif"] = {320, 240};
    view().pictureSizes["c:\\pictures\\sky.jpg"] = {640, 480};
    OpenWebPageBuilder(program, WebPageReturn::MainScreen);
    view().calls.clear();
  }

  test::WebPageSpy& view() { return tp.screens.webPage; }
  test::ScriptedDialogs& dialogs() { return tp.dialogs; }
  bool Exists(const std::string& path) { return tp.drive.drives().Exists(path); }
  std::string Page() { return tp.drive.Read(kPage); }
  // Sets the text box state, then adds it as a text element, returning whether AddText accepted
  // it.
  bool Type(const std::string& text) {
    state.Text = text;
    return AddText(program);
  }

  TestPlatform tp;
  Program& program = tp.program;
  WebPageState& state = program.webPage;
};

TEST_F(WebPageBuilderTest, OpeningCleansUpAndStartsFromTheStartingLook) {
  ASSERT_TRUE(Type("Old"));
  // The element's file path is kept so its deletion can be checked after reopening.
  const std::string old = state.Elements[0];
  tp.drive.Write("c:\\church\\temp.htm", "<html>");
  tp.drive.Write("c:\\church\\stray.TMP", "x");
  tp.drive.Write("c:\\church\\keep.txt", "x");
  state.Banner = true;
  // Each look setting is moved off its starting value, so reopening has to put every one back.
  state.SizeIndex = -2;
  state.TextColorIndex = 3;
  state.BackColorIndex = 5;
  state.FontName = "COURIER";
  state.Bold = false;
  state.Italic = true;

  OpenWebPageBuilder(program, WebPageReturn::FileSelection);
  EXPECT_FALSE(Exists(old));
  EXPECT_FALSE(Exists("c:\\church\\temp.htm"));
  EXPECT_FALSE(Exists("c:\\church\\stray.tmp"));
  // Only the element file, temp.htm and the .tmp file go; other files in the data root stay.
  EXPECT_TRUE(Exists("c:\\church\\keep.txt"));
  EXPECT_TRUE(state.Elements.empty());
  EXPECT_TRUE(state.Text.empty());
  EXPECT_FALSE(state.Banner);
  EXPECT_EQ(state.SizeIndex, 4);
  EXPECT_EQ(state.FontPoints, 18);  // not the 20 points of index 4
  EXPECT_EQ(state.TextColorIndex, 7);
  EXPECT_EQ(state.BackColorIndex, 0);
  EXPECT_EQ(state.FontName, "ARIAL");
  EXPECT_TRUE(state.Bold);
  EXPECT_FALSE(state.Italic);
  EXPECT_EQ(state.ReturnScreen, WebPageReturn::FileSelection);
  EXPECT_EQ(Page(), kEmptyPage);
  EXPECT_EQ(view().calls.back(), std::string("page ") + kPage);
}

TEST_F(WebPageBuilderTest, ATextInTheStartingStateWritesItsFileAndThePage) {
  ASSERT_TRUE(Type("Welcome Friends"));
  // The name is "text " plus the first ten characters of the text in lower case ("welcome fr")
  // plus the element counter 1, then .tmp.
  ASSERT_EQ(state.Elements, std::vector<std::string>{"c:\\church\\text welcome fr1.tmp"});
  // The lines are kind, text, colour, size and font, then three 0/1 flags and a delay that stays
  // empty when the text is no banner; the banner file in the delay test ends 1 and 500 instead.
  EXPECT_EQ(tp.drive.Read(state.Elements[0]),
            "TEXT\r\nWelcome Friends\r\nWHITE\r\n4+\r\nARIAL\r\n0\r\n1\r\n0\r\n\r\n");
  EXPECT_EQ(Page(),
            "<HTML>\r\n<BODY BGCOLOR=\"BLACK\">\r\n<P>\r\n<CENTER>\r\n<B><FONT SIZE=\"4+\" "
            "FACE=\"ARIAL\" COLOR=\"WHITE\">Welcome Friends</FONT>\r\n</B></CENTER>\r\n</P>\r\n"
            "</BODY>\r\n</HTML>\r\n");
  EXPECT_EQ(state.Highlighted, 0);

  // The look of the next text does not change what is on the list.
  NextTextColor(program);
  // One step each turns WHITE into GRAY and 4+ into 5+, as the line break's file shows.
  NextFontSize(program);
  ASSERT_TRUE(AddLineBreak(program));
  // The counter keeps running across kinds, so the second element takes 2 whatever its kind.
  EXPECT_EQ(state.Elements[1], "c:\\church\\line break 2.tmp");
  EXPECT_EQ(tp.drive.Read(state.Elements[1]),
            "TEXT\r\nLINE BREAK\r\nGRAY\r\n5+\r\nARIAL\r\n0\r\n1\r\n0\r\n\r\n");
  EXPECT_NE(Page().find("COLOR=\"WHITE\">Welcome Friends"), std::string::npos);
  EXPECT_EQ(state.Highlighted, 1);  // the last entry after every rewrite
}

TEST_F(WebPageBuilderTest, TextThatIsNoFileNameOrIsTakenFallsBackToAnHtmFile) {
  dialogs().ExpectMessage("INVALID FILENAME", MsgAnswer::Ok,
                          "Cannot save file with current text name. Will save current text "
                          "filename as c:\\church\\Htm1.tmp");
  ASSERT_TRUE(Type("..\\..\\x"));
  EXPECT_EQ(state.Elements.back(), "c:\\church\\htm1.tmp");
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Exclamation);
  // The refused name leaves no file on the drive root.
  EXPECT_FALSE(Exists("c:\\x2.tmp"));

  // The name of a file that exists is not taken either.
  tp.drive.Write("c:\\church\\text same2.tmp", "kept");
  // "text same2.tmp" already exists, so the second element falls back to Htm2 and the existing
  // file keeps its bytes.
  dialogs().ExpectMessage("INVALID FILENAME", MsgAnswer::Ok, "c:\\church\\Htm2.tmp");
  ASSERT_TRUE(Type("same"));
  EXPECT_EQ(tp.drive.Read("c:\\church\\text same2.tmp"), "kept");

  // Entry 1 goes; the next element is entry 2 again, and its fall-back
  // passes over Htm2, which is still on the list.
  state.Highlighted = 0;
  dialogs().ExpectMessage("REMOVE", MsgAnswer::Yes);
  ASSERT_TRUE(RemoveElement(program));
  dialogs().ExpectMessage("INVALID FILENAME", MsgAnswer::Ok, "c:\\church\\Htm3.tmp");
  // The * cannot stand in a file name; Htm2 is still on the list, so the fall-back goes on to
  // Htm3.
  ASSERT_TRUE(Type("a*b"));
  EXPECT_EQ(state.Elements,
            (std::vector<std::string>{"c:\\church\\htm2.tmp", "c:\\church\\htm3.tmp"}));
  // htm2 holds the element typed as "same", not an empty file.
  EXPECT_NE(tp.drive.Read("c:\\church\\htm2.tmp").find("same"), std::string::npos);
}

TEST_F(WebPageBuilderTest, EmptyTextAndBannerDelaysOutOfRangeAddNothing) {
  dialogs().ExpectMessage("NOTHING ENTERED", MsgAnswer::Ok,
                          "Nothing has been entered in the text box");
  // Empty text shows the message and adds nothing.
  EXPECT_FALSE(Type(""));
  EXPECT_FALSE(Type("   "));  // silently

  ToggleBanner(program);
  struct Case {
    const char* delay;
    bool added;
  };
  // Only delays from 1 to 500 inclusive are accepted; 0, 501 and an empty answer each bring the
  // range message.
  const Case cases[] = {{"0", false}, {"1", true}, {"500", true}, {"501", false}, {"", false}};
  for (const Case& c : cases) {
    dialogs().ExpectInput("SCROLL DELAY TIME", c.delay, "The bigger the number the slower");
    if (!c.added)
      dialogs().ExpectMessage("Delay", MsgAnswer::Ok, "The Delay must be between 1-500");
    const size_t before = state.Elements.size();
    EXPECT_EQ(Type("News"), c.added) << c.delay;
    EXPECT_EQ(state.Elements.size(), before + (c.added ? 1 : 0)) << c.delay;
  }
  // shown()[0] is the NOTHING ENTERED message, so [1] is the first delay prompt, which offers 90.
  EXPECT_EQ(dialogs().shown()[1].preset, "90");
  // The last element added is the 500 case, with the banner flag set.
  EXPECT_EQ(tp.drive.Read(state.Elements.back()),
            "TEXT\r\nNews\r\nWHITE\r\n4+\r\nARIAL\r\n0\r\n1\r\n1\r\n500\r\n");
  EXPECT_NE(Page().find("SCROLLDELAY=\"500\">"), std::string::npos);
}

TEST_F(WebPageBuilderTest, PicturesAndSoundsComeFromTheOpenDialog) {
  dialogs().ExpectOpen("c:\\pictures\\dove.gif");
  ASSERT_TRUE(AddImage(program));
  const auto& image = dialogs().last().dialog;
  EXPECT_EQ(image.DialogTitle, "CHOOSE IMAGE");
  EXPECT_EQ(image.Filter, "(*.jpg)|*.jpg|(*.gif)|*.gif|(*.bmp)|*.bmp|");
  // Index 2 picks the second pair of the filter, *.gif.
  EXPECT_EQ(image.FilterIndex, 2);
  EXPECT_EQ(state.Elements.back(), "c:\\church\\image 1.tmp");
  // The width and height come from the spy's sizes set in the fixture, 320 by 240 for dove.gif.
  EXPECT_NE(Page().find("<IMG SRC=\"c:\\pictures\\dove.gif\" width= 320 height= 240/C:/"),
            std::string::npos);

  dialogs().ExpectOpen("c:\\music\\Hymn.WAV");
  ASSERT_TRUE(AddSound(program));
  EXPECT_EQ(dialogs().last().dialog.DialogTitle, "CHOOSE SOUND FILE");
  EXPECT_EQ(dialogs().last().dialog.Filter,
            "(*.mid)|*.mid|(*.wav)|*.wav|(*.mp2)|*.mp2|(*.mp3)|*.mp3|");
  // The sound file keeps the chosen path exactly as given, case included.
  EXPECT_EQ(tp.drive.Read("c:\\church\\sound 2.tmp"), "SOUND\r\nc:\\music\\Hymn.WAV\r\n");

  // Cancel adds nothing; nor does a file that is no picture.
  dialogs().ExpectOpen("", false);
  // A cancelled open dialog adds nothing and asks nothing more.
  EXPECT_FALSE(AddImage(program));
  tp.drive.Write("c:\\pictures\\notes.gif", "text");
  dialogs().ExpectOpen("c:\\pictures\\notes.gif");
  dialogs().ExpectMessage("INVALID PICTURE FORMAT", MsgAnswer::Ok, "c:\\pictures\\notes.gif");
  // notes.gif has a .gif name but neither GIF bytes nor a size in the spy, and is refused with a
  // message naming it.
  EXPECT_FALSE(AddImage(program));
  // Only the image and the sound are on the list.
  EXPECT_EQ(state.Elements.size(), 2u);
}

TEST_F(WebPageBuilderTest, OneBackgroundPictureAtATime) {
  dialogs().ExpectOpen("c:\\pictures\\sky.jpg");
  ASSERT_TRUE(AddBackPicture(program));
  EXPECT_EQ(dialogs().last().dialog.DialogTitle, "CHOOSE IMAGE");
  ASSERT_TRUE(Type("Hello"));

  dialogs().ExpectMessage("BACKGROUND SELECTED", MsgAnswer::Ok,
                          "A Background file has already been selected\rIf you wish to select a "
                          "new background file, highlight the old background file and click "
                          "REMOVE");
  // A second background picture is refused while the first is on the list, even with a text after
  // it.
  EXPECT_FALSE(AddBackPicture(program));

  state.Highlighted = 0;
  dialogs().ExpectMessage("REMOVE", MsgAnswer::Yes, "Do you want remove c:\\church\\bakpic 1.tmp");
  // Removing the background element deletes its file and frees the slot for a new one.
  ASSERT_TRUE(RemoveElement(program));
  EXPECT_FALSE(Exists("c:\\church\\bakpic 1.tmp"));
  dialogs().ExpectOpen("c:\\pictures\\dove.gif");
  ASSERT_TRUE(AddBackPicture(program));
  // A background picture turns the body tag into a background attribute instead of a colour.
  EXPECT_NE(Page().find("<BODY background=\"c:\\pictures\\dove.gif\">"), std::string::npos);
}

TEST_F(WebPageBuilderTest, TheRibbonReplacesTheBackgroundColourElement) {
  ASSERT_TRUE(Type("Hello"));
  NextBackgroundColor(program);
  NextBackgroundColor(program);
  // Two steps from index 0 reach 2.
  EXPECT_EQ(state.BackColorIndex, 2);
  // Each colour step replaces the one BACKGROUND element instead of adding another, so the list
  // stays at the text plus one.
  ASSERT_EQ(state.Elements.size(), 2u);
  EXPECT_EQ(tp.drive.Read(state.Elements[1]), "BACKGROUND\r\nGREEN\r\n");
  // The coloured body tag comes right after the first line, at offset 8.
  EXPECT_EQ(Page().find("<BODY BGCOLOR=\"GREEN\">"), std::string("<HTML>\r\n").size());
}

TEST_F(WebPageBuilderTest, InsertBoxesPutTheElementAboveTheHighlightedEntry) {
  // With an empty list a box adds as its button does.
  state.Text = "First";
  // On an empty list the insert box adds at the end without asking.
  ASSERT_TRUE(InsertElement(program, InsertKind::Text));
  ASSERT_TRUE(AddLineBreak(program));

  state.Highlighted = -1;
  dialogs().ExpectMessage("NOTHING HIGHLIGHTED", MsgAnswer::Ok,
                          "There are nothing highlighted on the list");
  EXPECT_FALSE(InsertElement(program, InsertKind::LineBreak));

  state.Highlighted = 1;
  // The question names the highlighted entry in upper case; No leaves the list as it was.
  dialogs().ExpectMessage("INSERT", MsgAnswer::No,
                          "Do you want to insert a line break above C:\\CHURCH\\LINE BREAK 2.TMP?");
  EXPECT_FALSE(InsertElement(program, InsertKind::LineBreak));
  EXPECT_EQ(state.Elements.size(), 2u);

  state.Highlighted = 0;
  dialogs().ExpectOpen("c:\\pictures\\dove.gif");
  // The open dialog comes first and its chosen path is named in the question.
  dialogs().ExpectMessage("INSERT", MsgAnswer::Yes,
                          "Do you want to insert c:\\pictures\\dove.gif above "
                          "C:\\CHURCH\\TEXT FIRST1.TMP?");
  ASSERT_TRUE(InsertElement(program, InsertKind::Image));
  state.Highlighted = 2;
  state.Text = "Second";
  // The counter keeps rising, so the image inserted third is image 3 and the next text is second4,
  // wherever each lands on the list.
  dialogs().ExpectMessage("INSERT", MsgAnswer::Yes, "Do you want to insert Second above ");
  ASSERT_TRUE(InsertElement(program, InsertKind::Text));
  EXPECT_EQ(state.Elements, (std::vector<std::string>{
                                "c:\\church\\image 3.tmp", "c:\\church\\text first1.tmp",
                                "c:\\church\\text second4.tmp", "c:\\church\\line break 2.tmp"}));
  const std::string page = Page();
  // The page follows the list order, so the inserted image comes before First and Second before
  // the line break.
  EXPECT_LT(page.find("<IMG"), page.find("First"));
  EXPECT_LT(page.find("Second"), page.find("<BR>"));
}

TEST_F(WebPageBuilderTest, RemoveAndClearPageAskFirst) {
  dialogs().ExpectMessage("REMOVE FROM WEB PAGE", MsgAnswer::Ok, "There is nothing to remove");
  EXPECT_FALSE(RemoveElement(program));
  dialogs().ExpectMessage("CLEAR WEB PAGE", MsgAnswer::Ok, "There is nothing to clear");
  EXPECT_FALSE(ClearWebPage(program));

  ASSERT_TRUE(Type("One"));
  ASSERT_TRUE(Type("Two"));
  state.Highlighted = -1;
  dialogs().ExpectMessage("NOTHING SELECTED", MsgAnswer::Ok, "Nothing has been selected");
  // With nothing highlighted, removal refuses.
  EXPECT_FALSE(RemoveElement(program));
  EXPECT_EQ(state.Highlighted, 1);  // the page was written again first

  dialogs().ExpectMessage("REMOVE", MsgAnswer::No);
  // Answering No keeps both entries.
  EXPECT_FALSE(RemoveElement(program));
  EXPECT_EQ(state.Elements.size(), 2u);

  const std::vector<std::string> files = state.Elements;
  tp.drive.Write("c:\\church\\temp.htm", "<html>");
  // A temp.htm in the data root changes the question to a warning about temp html files.
  dialogs().ExpectMessage("CLEAR THE LIST", MsgAnswer::No,
                          "You have temp html files on the list.  Are you sure you want to clear "
                          "and delete the list?");
  EXPECT_FALSE(ClearWebPage(program));
  dialogs().ExpectMessage("CLEAR THE LIST", MsgAnswer::Yes);
  ASSERT_TRUE(ClearWebPage(program));
  EXPECT_TRUE(state.Elements.empty());
  // Clearing deletes every element file as well as temp.htm and writes the empty page again.
  for (const std::string& file : files) EXPECT_FALSE(Exists(file)) << file;
  EXPECT_FALSE(Exists("c:\\church\\temp.htm"));
  EXPECT_EQ(Page(), kEmptyPage);
}

TEST_F(WebPageBuilderTest, FontNameAndClearTextChangeOnlyTheNextText) {
  CommonDialog font;
  font.FontName = "Courier New";
  font.FontBold = false;
  font.FontItalic = true;
  font.FontSize = 40;
  dialogs().ExpectFont(font);
  ASSERT_TRUE(ChooseFontName(program));
  EXPECT_EQ(dialogs().last().dialog.DialogTitle, "CHOOSE FONT NAME");
  // The dialog opens at the current 18 points, and its 40 is not taken back.
  EXPECT_EQ(dialogs().last().dialog.FontSize, 18);
  EXPECT_EQ(state.FontName, "Courier New");
  EXPECT_FALSE(state.Bold);
  EXPECT_TRUE(state.Italic);
  EXPECT_EQ(state.FontPoints, 18);  // the dialog's size is not taken
  dialogs().ExpectFont(font, false);
  // A cancelled font dialog changes nothing and returns false.
  EXPECT_FALSE(ChooseFontName(program));

  dialogs().ExpectMessage("CLEAR TEXT", MsgAnswer::Ok, "There is nothing to clear");
  // With no text there is nothing to clear; No keeps the text, and only Yes empties it.
  EXPECT_FALSE(ClearText(program));
  state.Text = "Keep";
  dialogs().ExpectMessage("CLEAR TEXT", MsgAnswer::No, "Are you sure you want to clear the text?");
  EXPECT_FALSE(ClearText(program));
  dialogs().ExpectMessage("CLEAR TEXT", MsgAnswer::Yes);
  ASSERT_TRUE(ClearText(program));
  EXPECT_TRUE(state.Text.empty());
  // After clearing, the view is told to refresh the text box.
  EXPECT_EQ(view().calls.back(), "text");
}

TEST_F(WebPageBuilderTest, PreviewFullScreenHintsOnceARun) {
  dialogs().ExpectMessage("NO HTML FILE TO VIEW", MsgAnswer::Ok, "There is nothing to view");
  // With no elements there is no page to show.
  EXPECT_FALSE(PreviewFullScreen(program));

  ASSERT_TRUE(Type("Hello"));
  dialogs().ExpectMessage("PREVIEW", MsgAnswer::Ok,
                          "To return to the edit screen, move the mouse to the bottom of the "
                          "screen and click the mouse button.");
  ASSERT_TRUE(PreviewFullScreen(program));
  EXPECT_EQ(dialogs().last().icon, MsgIcon::Exclamation);
  // The pointer is hidden while the page is full screen.
  EXPECT_FALSE(dialogs().pointerVisible());
  EXPECT_EQ(view().calls.back(), std::string("full ") + kPage);

  // A later use of the builder in the same run goes straight to the page.
  OpenWebPageBuilder(program, WebPageReturn::Editor);
  ASSERT_TRUE(Type("Again"));
  ASSERT_TRUE(PreviewFullScreen(program));
  EXPECT_EQ(view().calls.back(), std::string("full ") + kPage);
}

TEST_F(WebPageBuilderTest, ExitWarnsOfAnUnsavedPageAndGoesBack) {
  ASSERT_TRUE(Type("Hello"));
  const std::string file = state.Elements[0];
  dialogs().ExpectMessage("EXIT WEB PAGE", MsgAnswer::No,
                          " Be sure to save your web page before you exit by seleting SAVE AS."
                          "\r\rAre you sure you want to clear the web page and exit?");
  // Answering No keeps the element files and the builder open.
  EXPECT_FALSE(ExitWebPageBuilder(program));
  EXPECT_TRUE(Exists(file));

  dialogs().ExpectMessage("EXIT WEB PAGE", MsgAnswer::Yes);
  ASSERT_TRUE(ExitWebPageBuilder(program));
  // Leaving deletes the element files and empties the text.
  EXPECT_FALSE(Exists(file));
  EXPECT_TRUE(state.Text.empty());
  EXPECT_EQ(view().calls.back(), "leave 0");  // the main screen
  EXPECT_TRUE(Exists(kPage));                 // the work page stays

  // An empty page leaves without a word.
  OpenWebPageBuilder(program, WebPageReturn::Editor);
  ASSERT_TRUE(ExitWebPageBuilder(program));
  // The number in the leave call follows the return screen: 0 for the main screen, 2 for the
  // editor.
  EXPECT_EQ(view().calls.back(), "leave 2");
}

}  // namespace

// The page writer and the element files as tables: the HTML other programs
// read, byte for byte, and the lines and names of the element files with the
// size and colour cycles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "webpage/WebPageElements.h"
#include "webpage/WebPageWriter.h"

using namespace lumora;

namespace {

// Joins lines as the writer and element files do, each followed by a carriage return and line
// feed, so {"A", "B"} gives "A\r\nB\r\n".
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Builds a text element in the look the table cases start from: white, size code "4+", Arial, bold
// on and italic off unless the caller says otherwise.
PageElement Text(const std::string& text, bool bold = true, bool italic = false) {
  PageElement element;
  element.kind = ElementKind::Text;
  element.text = text;
  element.colorName = "WHITE";
  element.sizeCode = "4+";
  element.fontName = "ARIAL";
  element.bold = bold;
  element.italic = italic;
  return element;
}

// A banner is a bold Text element with the banner flag set and the scroll delay kept as a string,
// which the writer copies into SCROLLDELAY.
PageElement Banner(const std::string& text, const std::string& delay) {
  PageElement element = Text(text);
  element.banner = true;
  element.delay = delay;
  return element;
}

// Image, sound and background elements carry only a path; BackColor reuses the path field for the
// colour name, as the later cases pass "RED". Width and height default to zero.
PageElement FileElement(ElementKind kind, const std::string& path, int width = 0, int height = 0) {
  PageElement element;
  element.kind = kind;
  element.path = path;
  element.width = width;
  element.height = height;
  return element;
}

// What every element closes, with the bold and italic flags in force.
std::string Closing(bool bold, bool italic) {
  // The italic tag brings its own line break while the bold tag does not, so Closing(true, false)
  // gives "</FONT>\r\n</B></CENTER>..." and Closing(false, true) gives
  // "</FONT>\r\n</I>\r\n</CENTER>...".
  return std::string("</FONT>\r\n") + (bold ? "</B>" : "") + (italic ? "</I>\r\n" : "") +
         "</CENTER>\r\n</P>\r\n</BODY>\r\n";
}

// Every page starts with this head and ends with this tail, with the elements' HTML between them;
// the BGCOLOR value comes from the first argument of PageHtml.
const std::string kHead = "<HTML>\r\n<BODY BGCOLOR=\"BLACK\">\r\n";
const std::string kTail = "</HTML>\r\n";

TEST(WebPageWriterTest, PagesAreWrittenByteForByte) {
  // Blank colour and padded names test trimming: the colour falls back to BLACK, the face loses
  // its spaces, and the text keeps them.
  PageElement odd = Text("  padded  ");
  odd.colorName = "  ";
  odd.fontName = " TIMES NEW ROMAN ";
  odd.sizeCode = "-2";
  struct Case {
    const char* name;
    std::vector<PageElement> elements;
    // These flags feed the closing of any element that comes before the first text element; after
    // a text, that text's own flags are used instead.
    bool bold, italic;  // the builder's font
    std::string html;
  };
  const std::vector<Case> cases = {
      {"empty page", {}, true, false, kHead + kTail},
      {"one text in the starting state",
       {Text("Welcome")},
       true,
       false,
       Lines({"<HTML>", "<BODY BGCOLOR=\"BLACK\">", "<P>", "<CENTER>",
              "<B><FONT SIZE=\"4+\" FACE=\"ARIAL\" COLOR=\"WHITE\">Welcome</FONT>", "</B></CENTER>",
              "</P>", "</BODY>", "</HTML>"})},
      {"a line break closes a bold it never opened",
       {Text("LINE BREAK")},
       true,
       false,
       kHead + "<P>\r\n<CENTER>\r\n<BR>\r\n" + Closing(true, false) + kTail},
      {"a line break is known by its trimmed text",
       {Text(" LINE BREAK ", false, true)},
       true,
       false,
       kHead + "<P>\r\n<CENTER>\r\n<BR>\r\n" + Closing(false, true) + kTail},
      {"bold and italic",
       {Text("Both", true, true)},
       false,
       false,
       kHead + "<P>\r\n<CENTER>\r\n<B><I><FONT SIZE=\"4+\" FACE=\"ARIAL\" COLOR=\"WHITE\">Both" +
           Closing(true, true) + kTail},
      {"blank colour is black, names are trimmed, the text is not",
       {odd},
       false,
       false,
       kHead + "<P>\r\n<CENTER>\r\n<B><FONT SIZE=\"-2\" FACE=\"TIMES NEW ROMAN\" " +
           "COLOR=\"BLACK\">  padded  " + Closing(true, false) + kTail},
      {"banner",
       {Banner("News", "90")},
       true,
       false,
       kHead + "<P>\r\n<CENTER>\r\n<B><MARQUEE BEHAVIOR=SCROLL DIRECTION=LEFT LOOP=INFINITE " +
           "SCROLLAMOUNT=\"6\"SCROLLDELAY=\"90\">\r\n<FONT SIZE=\"4+\" FACE=\"ARIAL\" " +
           "COLOR=\"WHITE\">News\r\n</MARQUEE>\r\n" + Closing(true, false) + kTail},
      {"image before any text closes with the builder's font",
       {FileElement(ElementKind::Image, "c:\\church\\dove.gif", 320, 240)},
       false,
       true,
       kHead + "<P><CENTER><IMG SRC=\"c:\\church\\dove.gif\" width= 320 height= 240" +
           "/C:/CHURCH/web/images/Dove02.gifX-SAS-UseImageWidth X-SAS-UseImageHeight " +
           "ALIGN=bottom></CENTER></P>\r\n" + Closing(false, true) + kTail},
      {"an image after a text closes with that text's font",
       {Text("Plain", false, false), FileElement(ElementKind::Image, "c:\\a.jpg", 5, 7)},
       true,
       true,
       kHead + "<P>\r\n<CENTER>\r\n<FONT SIZE=\"4+\" FACE=\"ARIAL\" COLOR=\"WHITE\">Plain" +
           Closing(false, false) + "<P><CENTER><IMG SRC=\"c:\\a.jpg\" width= 5 height= 7" +
           "/C:/CHURCH/web/images/Dove02.gifX-SAS-UseImageWidth X-SAS-UseImageHeight " +
           "ALIGN=bottom></CENTER></P>\r\n" + Closing(false, false) + kTail},
      {"sound",
       {FileElement(ElementKind::Sound, "c:\\hymn.wav")},
       true,
       false,
       kHead + "<BLOCKQUOTE>\r\n<P ALIGN=CENTER>\r\n<EMBED SRC=\"c:\\hymn.wav\"WIDTH=\"96\"" +
           "HEIGHT=\"12\"VSPACE=\"0\"HSPACE=\"0\"\r\nAUTOSTART=TRUE HIDDEN=TRUE></P>\r\n" +
           "</BLOCKQUOTE>\r\n" + Closing(true, false) + kTail},
      {"background picture and colour",
       {FileElement(ElementKind::BackPicture, "c:\\sky.bmp"),
        FileElement(ElementKind::BackColor, "RED")},
       true,
       false,
       kHead + "<BODY background=\"c:\\sky.bmp\">\r\n" + Closing(true, false) +
           Closing(true, false) + kTail},
  };
  // Each case runs with a BLACK background, so any difference lies in the element markup or its
  // closing alone.
  for (const Case& c : cases) {
    EXPECT_EQ(PageHtml("BLACK", c.elements, c.bold, c.italic), c.html) << c.name;
  }
  // Only the background colour is changed here, to show that it reaches BGCOLOR unchanged.
  EXPECT_EQ(PageHtml("GREEN", {}, true, false),
            "<HTML>\r\n<BODY BGCOLOR=\"GREEN\">\r\n</HTML>\r\n");
}

TEST(WebPageElementsTest, FilesHoldOneItemALineAndReadBack) {
  struct Case {
    PageElement element;
    std::vector<std::string> lines;
  };
  // Bold off and italic on here, so the flag lines read "1" then "0": the sixth line holds italic
  // and the seventh bold.
  PageElement plain = Text("Hello", false, true);
  PageElement banner = Banner("News", "90");
  PageElement noBanner = Text("x");
  noBanner.delay = "90";  // a delay without banner is not kept
  // A text element takes nine lines: kind, text, colour, size code, font, italic, bold, banner,
  // delay. Every other kind takes just a tag and its path or colour name.
  const Case cases[] = {
      {plain, {"TEXT", "Hello", "WHITE", "4+", "ARIAL", "1", "0", "0", ""}},
      {banner, {"TEXT", "News", "WHITE", "4+", "ARIAL", "0", "1", "1", "90"}},
      {noBanner, {"TEXT", "x", "WHITE", "4+", "ARIAL", "0", "1", "0", ""}},
      {FileElement(ElementKind::Image, "c:\\A.jpg"), {"IMAGE", "c:\\A.jpg"}},
      {FileElement(ElementKind::Sound, "c:\\a.wav"), {"SOUND", "c:\\a.wav"}},
      {FileElement(ElementKind::BackPicture, "c:\\a.bmp"), {"BAKPIC", "c:\\a.bmp"}},
      {FileElement(ElementKind::BackColor, "RED"), {"BACKGROUND", "RED"}},
  };
  // The round trip checks that reading the lines back and writing them again gives the same lines,
  // not that every field matches the element.
  for (const Case& c : cases) {
    EXPECT_EQ(ElementLines(c.element), c.lines) << c.lines[0];
    const PageElement back = ReadElementLines(c.lines);
    EXPECT_EQ(ElementLines(back), c.lines) << c.lines[0];
  }
  // An unknown tag and an empty list both read back as Unknown, so a bad or empty file cannot pass
  // as one of the real kinds.
  EXPECT_EQ(ReadElementLines({"NONSENSE", "x"}).kind, ElementKind::Unknown);
  EXPECT_EQ(ReadElementLines({}).kind, ElementKind::Unknown);
}

TEST(WebPageElementsTest, FileNamesTakeTheEntryNumber) {
  struct Case {
    PageElement element;
    int number;
    std::string name;
    bool usable;
  };
  // A text name is "text ", the first ten characters of the text and the number, so "Hello
  // wonderful world" with 1 gives "text Hello wond1.tmp". Texts holding a backslash, a question
  // mark or a colon still get a name, but UsableFileName rejects it.
  const Case cases[] = {
      {Text("Hello wonderful world"), 1, "text Hello wond1.tmp", true},
      {Text("Hi"), 12, "text Hi12.tmp", true},
      {Text("LINE BREAK"), 3, "line break 3.tmp", true},
      {Text("a\\..\\..\\x"), 2, "text a\\..\\..\\x2.tmp", false},
      {Text("what?"), 2, "text what?2.tmp", false},
      {Text("a:b"), 2, "text a:b2.tmp", false},
      {FileElement(ElementKind::Image, "c:\\x.gif"), 4, "image 4.tmp", true},
      {FileElement(ElementKind::Sound, "c:\\x.wav"), 5, "sound 5.tmp", true},
      {FileElement(ElementKind::BackPicture, "c:\\x.gif"), 6, "bakpic 6.tmp", true},
      {FileElement(ElementKind::BackColor, "RED"), 7, "backcolor 7.tmp", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ElementFileName(c.element, c.number), c.name);
    EXPECT_EQ(UsableFileName(c.name), c.usable) << c.name;
  }
}

TEST(WebPageElementsTest, SizeCycleRunsFromMinusTwoToSevenWithItsCaptionAndPoints) {
  struct Case {
    int index;
    const char* code;
    const char* caption;
    double points;
  };
  // The caption number is the index plus two, and the points are 12 plus twice the index: index 4
  // gives "Size  6" and 20 points. Positive codes carry a "+", so 4 is "4+" and 0 is "0".
  const Case cases[] = {
      {-2, "-2", "Size  0", 8}, {-1, "-1", "Size  1", 10}, {0, "0", "Size  2", 12},
      {1, "1+", "Size  3", 14}, {4, "4+", "Size  6", 20},  {7, "7+", "Size  9", 26},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SizeCode(c.index), c.code);
    EXPECT_EQ(SizeCaption(c.index), c.caption);
    EXPECT_EQ(SizePoints(c.index), c.points);
  }
  // The cycle climbs by one and wraps from 7 back to -2, whose caption is "Size  0".
  EXPECT_EQ(NextSizeIndex(4), 5);
  EXPECT_EQ(NextSizeIndex(7), -2);
  EXPECT_EQ(SizeCaption(NextSizeIndex(7)), "Size  0");
}

TEST(WebPageElementsTest, ColourCyclesGoRoundThroughBlack) {
  // TEXT COLOR three times from the start (white).
  int index = 7;
  // Starting from index 7, three clicks pass through 8, then wrap to 0, then reach 1.
  std::vector<std::string> names;
  for (int click = 0; click < 3; ++click) {
    index = NextColorIndex(index);
    names.push_back(TextColor(index).name);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"GRAY", "BLACK", "BLUE"}));
  // The index 8 and index 0 values are checked directly, because the cycle order above goes
  // through them.
  EXPECT_EQ(TextColor(8).number, 12632256u);
  EXPECT_EQ(TextColor(0).number, 0u);
  // The two cycles differ only in green.
  EXPECT_EQ(TextColor(2).number, 65280u);
  // Index 2 is the only entry where the two tables hold different numbers; the loop below checks
  // that every other index has the same name and number in both.
  EXPECT_EQ(BackgroundColor(2).number, 4230000u);
  for (int i : {0, 1, 3, 4, 5, 6, 7, 8}) {
    EXPECT_STREQ(TextColor(i).name, BackgroundColor(i).name);
    EXPECT_EQ(TextColor(i).number, BackgroundColor(i).number);
  }
}

}  // namespace

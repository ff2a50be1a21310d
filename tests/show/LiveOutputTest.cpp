// The live web output: live.htm line by line, the status and date files, the
// error log, and each item written once.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "ShowControllerFixture.h"
#include "platform/LineFile.h"
#include "show/LiveOutput.h"

using namespace lumora;
using namespace lumora::keys;

namespace {

// Every test runs on a pinned local clock, so the stamp lines in livedate.htm and liveerr.txt can
// be compared as exact text.
class LiveOutputTest : public test::ShowFixture {
 protected:
  LiveOutputTest() {
    // std::tm counts years from 1900 and months from zero, so year 124 and month 2 print as the
    // year digits 24 and month 03 in the expected stamps.
    t.pump.localTime = [] {
      std::tm tm{};
      tm.tm_year = 124;
      tm.tm_mon = 2;
      tm.tm_mday = 15;
      tm.tm_hour = 10;
      tm.tm_min = 30;
      tm.tm_sec = 5;
      return tm;
    };
  }
  // The lines of a file on the test drive, with the line ends removed by SplitLines.
  std::vector<std::string> LinesOf(const std::string& path) const {
    return SplitLines(t.drive.Read(path));
  }
  // The live page of `text` as the only item of Category 1's show.
  std::vector<std::string> LivePageOf(const std::string& text) {
    // Clearing first keeps items of an earlier load off the page; the count, the current item and
    // the current Category are set by hand so WriteLivePage finds item 1 without a launched show.
    program.showTable.Clear();
    ShowItem item;
    item.ForegroundPath = File("song.txt", text);
    program.showTable.Items.push_back(item);
    program.showTable.ItemCount = 1;
    program.show.CurrentItem = 1;
    program.CurrentCategory = 1;
    WriteLivePage(program);
    return LinesOf("c:\\live\\live.htm");
  }

  const std::string kQuote = "\"";
  // One expected text line of the page: bold, size 3, yellow, in the given face; kQuote keeps the
  // embedded quotation marks readable.
  std::string FontLine(const std::string& face, const std::string& text) const {
    return "<B><FONT SIZE=" + kQuote + "3" + kQuote + " FACE=" + kQuote + face + kQuote +
           " COLOR=" + kQuote + "YELLOW" + kQuote + ">" + text + "</FONT>";
  }
};

// The fixed opening of every live page, in this order, including a BODY that opens and closes
// before the black-background one.
const std::vector<std::string> kHeader = {"<HTML>", "<BODY>", "<BODY ID=1>", "</BODY>",
                                          "<BODY BGCOLOR=\"BLACK\">"};

TEST_F(LiveOutputTest, OneCentredLineGivesThePageOfTheExample) {
  // The face is the surface's font when the page is written, trimmed.
  program.category(1).fontName = "Times New Roman ";
  Items({File("song.txt", "Amazing grace\r\n")});
  Launch();
  std::vector<std::string> expected = kHeader;
  for (const char* line : {"<P>", "<CENTER>"}) expected.push_back(line);
  expected.push_back(FontLine("Times New Roman", "Amazing grace"));
  for (const char* line : {"</B></CENTER>", "</P>", "</BODY>", "</HTML>"}) expected.push_back(line);
  EXPECT_EQ(LinesOf("c:\\live\\live.htm"), expected);
  // The split lines hide the line ends, so the raw start of the file confirms they are CR LF.
  EXPECT_EQ(t.drive.Read("c:\\live\\live.htm").substr(0, 8), "<HTML>\r\n");
  EXPECT_EQ(Live("session.dat"), "00\r\n");
  EXPECT_EQ(Live("livedate.htm"), "<HTML>\r\n03/15/24 10:30:05\r\n</HTML>\r\n");
  // After a good write the error log holds just an empty line, and the failure test expects the
  // same once a write succeeds again.
  EXPECT_EQ(t.drive.Read("c:\\church\\liveerr.txt"), "\r\n");
}

TEST_F(LiveOutputTest, AlignmentCodesPathsAndEmptyLines) {
  const std::vector<std::string> page = LivePageOf(
      "Left<L>\r\nRight<R><arial><24><  ><255>\r\nBoth<l><r>\r\n\r\nc:\\church\\bg.bmp<BMPON>\r\n"
      "Centre <C>\r\nLast c:\\x.htm\r\n");
  const std::string face = "ARIAL";  // the surface's font as the test platform starts
  std::vector<std::string> expected = kHeader;
  // Adds one expected paragraph: its opening tags, the font line, then closing tags that are the
  // same for every alignment.
  auto para = [&](std::vector<std::string> opening, const std::string& text) {
    for (const std::string& o : opening) expected.push_back(o);
    expected.push_back(FontLine(face, text));
    for (const char* line : {"</B></CENTER>", "</P>", "</BODY>"}) expected.push_back(line);
  };
  para({"<P>"}, "Left");
  // The font, size and other codes after Right are stripped from its text, and a line carrying
  // both <l> and <r> also comes out right-aligned.
  para({"<P ALIGN=RIGHT>"}, "Right");
  para({"<P ALIGN=RIGHT>"}, "Both");
  para({"<P>", "<CENTER>"}, "");  // an empty line: a paragraph with no text
  // The <C> code is removed, but the space before it stays in the text.
  para({"<P>", "<CENTER>"}, "Centre ");
  // The two lines holding a path are left out; the page still ends.
  expected.push_back("</HTML>");
  EXPECT_EQ(page, expected);
}

TEST_F(LiveOutputTest, EachItemIsWrittenOnce) {
  Songs(2, 2);
  Launch();
  ASSERT_NE(Live("live.htm"), "");
  t.drive.drives().RemoveFile("c:\\live\\live.htm");
  Key(Right);
  EXPECT_EQ(Live("live.htm"), "");  // page 2 of the same item
  EXPECT_EQ(t.drive.Read("c:\\church\\liveerr.txt"), "\r\n");
  Key(PageDown);
  // PageDown reaches the second item, which has not been written yet, so the page is written
  // again.
  EXPECT_NE(Live("live.htm").find("I2P1"), std::string::npos);

  // A new show writes its first item again.
  Key(Escape);
  BlankKey(Escape);
  t.drive.drives().RemoveFile("c:\\live\\live.htm");
  Launch();
  EXPECT_NE(Live("live.htm").find("I1P1"), std::string::npos);
}

TEST_F(LiveOutputTest, APrefixWithoutBackslashNamesFilesBesideTheDirectory) {
  t.drive.Write("c:\\church\\livepath.txt", "c:\\live\r\n");
  Songs(1, 1);
  Launch();
  // The prefix is joined to each name as written, so c:\live and live.htm give c:\livelive.htm.
  EXPECT_NE(t.drive.Read("c:\\livelive.htm"), "");
  EXPECT_EQ(t.drive.Read("c:\\livesession.dat"), "00\r\n");
  EXPECT_NE(t.drive.Read("c:\\livelivedate.htm"), "");
}

TEST_F(LiveOutputTest, AMissingLivePathIsLoggedAndTheShowGoesOn) {
  Songs(2, 1);
  Launch();
  // Removed after the launch, so the failure happens when the next item is written.
  t.drive.drives().RemoveFile("c:\\church\\livepath.txt");
  EXPECT_EQ(Key(PageDown), "I2P1");
  // "000" goes where the last good prefix pointed.
  EXPECT_EQ(Live("session.dat"), "000\r\n");
  const std::vector<std::string> log = LinesOf("c:\\church\\liveerr.txt");
  // The error with its advice, an example line, then the stamp.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].substr(0, 6), "error ");
  EXPECT_NE(log[0].find(" when opening Livepath. Put the absolute path where live.htm should be "
                        "copied in livepath"),
            std::string::npos);
  EXPECT_EQ(log[1], "Example: file livepath = c:\\church\\live.htm");
  EXPECT_EQ(log[2], "03/15/24 10:30:05");
}

TEST_F(LiveOutputTest, WithoutAnyGoodPrefixTheStatusGoesToTheCurrentDirectory) {
  t.drive.drives().RemoveFile("c:\\church\\livepath.txt");
  // No show was launched here, so no prefix was read before this write.
  WriteLivePage(program);
  EXPECT_EQ(t.drive.Read("c:\\session.dat"), "000\r\n");
}

TEST_F(LiveOutputTest, AWriteFailureIsLoggedAndNothingElseChanges) {
  // c:\gone does not exist on the test drive yet, so writing into it fails.
  t.drive.Write("c:\\church\\livepath.txt", "c:\\gone\\\r\n");
  Songs(1, 2);
  Launch();
  // The failure does not stop the show: the first page is still drawn.
  EXPECT_EQ(Drawn(), "I1P1");
  const std::vector<std::string> log = LinesOf("c:\\church\\liveerr.txt");
  // This failure logs only the error and the stamp, without the example line of the
  // missing-livepath case.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].substr(0, 6), "error ");
  EXPECT_NE(log[0].find(" when converting to live.htm"), std::string::npos);
  EXPECT_EQ(log[1], "03/15/24 10:30:05");
  // Not remembered as written: the next page tries again, and a fresh log.
  t.drive.drives().CreateDirectory("c:\\gone");
  Key(Right);
  EXPECT_NE(t.drive.Read("c:\\gone\\live.htm"), "");
  EXPECT_EQ(t.drive.Read("c:\\gone\\session.dat"), "00\r\n");
  EXPECT_EQ(t.drive.Read("c:\\church\\liveerr.txt"), "\r\n");
}

TEST_F(LiveOutputTest, StatusLinesOfTheShowsEnd) {
  Songs(1, 1);
  Launch();
  EXPECT_EQ(Live("session.dat"), "00\r\n");
  Key(Escape);
  EXPECT_EQ(Live("session.dat"), "0\r\n");
  EXPECT_EQ(Live("livedate.htm"), "<HTML>\r\nOFF LIVE\r\n</HTML>\r\n");
  // The status can also be written directly with a state constant, as at the program's end.
  WriteLiveStatus(program, kLiveProgramEnded);
  EXPECT_EQ(Live("session.dat"), "0000\r\n");
}

}  // namespace

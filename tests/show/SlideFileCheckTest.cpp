#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "show/PageAssembly.h"
#include "show/SlideFileCheck.h"
#include "support/TestPlatform.h"

using namespace lumora;

namespace {

const std::string kSong = "c:\\church\\songs\\song.txt";
const std::string kBackgroundDir = "c:\\church\\backgrnd\\res1024";

std::string Lines(int count, const std::string& line = "Amazing grace") {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\r\n";
  return text;
}

class SlideFileCheckTest : public testing::Test {
 protected:
  SlideFileCheck Check(const std::string& text, const std::string& path = kSong) {
    t.drive.Write(path, text);
    return CheckSlideFile(t.program, path);
  }

  // The one read error box: the platform's text and the file that failed.
  void ExpectReadError(const std::string& text, const std::string& failedPath) {
    t.dialogs.ExpectMessage("File Read Error!!");
    EXPECT_EQ(Check(text).Result, SlideFileResult::ReadError) << text;
    ASSERT_FALSE(t.dialogs.shown().empty());
    EXPECT_EQ(t.dialogs.last().text, "File not found\r\rwhen reading " + failedPath);
    EXPECT_EQ(t.dialogs.last().icon, MsgIcon::Exclamation);
  }

  test::TestPlatform t;
};

TEST_F(SlideFileCheckTest, TheFirstCodeMayStandAtColumnEightyAtTheLatest) {
  const std::string at80 = std::string(79, 'x') + "<C>";
  const std::string at81 = std::string(80, 'x') + "<C>";
  SlideFileCheck ok = Check(at80 + "\r\n" + std::string(200, 'y') + "\r\n");
  EXPECT_EQ(ok.Result, SlideFileResult::Lines);
  EXPECT_EQ(ok.LineCount, 2);

  SlideFileCheck wide = Check("first\r\n" + at81 + "\r\nlast\r\n");
  EXPECT_EQ(wide.Result, SlideFileResult::TooWide);
  EXPECT_EQ(wide.WideLineNumber, 2);
  EXPECT_EQ(wide.WideLine, at81);
  EXPECT_TRUE(t.dialogs.shown().empty());  // the caller words this one
}

TEST_F(SlideFileCheckTest, ALineLongerThanAnyScreenShowsIsTooWideWithoutCodes) {
  const std::string longest(kLongestSlideLine, 'y');
  EXPECT_EQ(Check(longest + "\r\n").Result, SlideFileResult::Lines);
  SlideFileCheck wide = Check("first\r\n" + longest + "y\r\n");
  EXPECT_EQ(wide.Result, SlideFileResult::TooWide);
  EXPECT_EQ(wide.WideLineNumber, 2);
}

TEST_F(SlideFileCheckTest, CountsLinesUpToTheTablesSize) {
  for (int count : {999, 1000}) {
    SlideFileCheck check = Check(Lines(count));
    EXPECT_EQ(check.Result, SlideFileResult::Lines);
    EXPECT_EQ(check.LineCount, count);
    EXPECT_EQ(check.Lines.size(), static_cast<size_t>(count));
  }
  // A longer file is reported as longer than the table, which callers refuse
  // as too long; nothing of it counts as a read error.
  for (int count : {1001, 1500}) {
    SlideFileCheck check = Check(Lines(count));
    EXPECT_EQ(check.Result, SlideFileResult::Lines);
    EXPECT_EQ(check.LineCount, 1001);
    EXPECT_EQ(check.Lines.size(), 1000u);
  }
  EXPECT_TRUE(t.dialogs.shown().empty());
}

TEST_F(SlideFileCheckTest, EmptyFilesAndMarkers) {
  EXPECT_EQ(Check("").Result, SlideFileResult::Empty);
  SlideFileCheck blankLine = Check("\r\n");
  EXPECT_EQ(blankLine.Result, SlideFileResult::Lines);
  EXPECT_EQ(blankLine.LineCount, 1);
  SlideFileCheck marked = Check("Verse @1\nChorus @12\r");
  EXPECT_EQ(marked.Lines, (std::vector<std::string>{"Verse ~1", "Chorus ~12"}));
}

TEST_F(SlideFileCheckTest, AMissingSlideFileIsAReadError) {
  t.dialogs.ExpectMessage("File Read Error!!");
  EXPECT_EQ(CheckSlideFile(t.program, "c:\\church\\songs\\gone.txt").Result,
            SlideFileResult::ReadError);
  EXPECT_EQ(t.dialogs.last().text, "File not found\r\rwhen reading c:\\church\\songs\\gone.txt");
}

TEST_F(SlideFileCheckTest, NamedPicturesSoundsAndMoviesMustOpen) {
  t.drive.Write(kBackgroundDir + "\\cross.bmp", "BM");
  t.drive.Write("c:\\media\\bell.wav", "RIFF");
  t.drive.Write("c:\\media\\intro.avi", "RIFF");
  SlideFileCheck ok = Check(
      "Words<bmpon>>cross.bmp>\r\nRing<WAV<c:\\media\\bell.wav>\r\n<avi<c:\\media\\intro.avi>\r\n");
  EXPECT_EQ(ok.Result, SlideFileResult::Lines);
  EXPECT_EQ(ok.LineCount, 3);

  ExpectReadError("Words\r\nWords<bmpon>>gone.bmp>\r\n", kBackgroundDir + "\\gone.bmp");
  ExpectReadError("Ring<wav<c:\\media\\gone.wav>\r\n", "c:\\media\\gone.wav");
  ExpectReadError("<AVI<c:\\media\\gone.avi>\r\n", "c:\\media\\gone.avi");
  // The check stops at the first failure: the wide line after it is not reached.
  ExpectReadError("<AVI<c:\\media\\gone.avi>\r\n" + std::string(90, 'x') + "<C>\r\n",
                  "c:\\media\\gone.avi");
}

TEST_F(SlideFileCheckTest, PicturesAreLookedForAtMostTenCharactersBackFromBmp) {
  // A full path is longer than the look-back and is not looked for.
  EXPECT_EQ(Check("Words<bmpon>>c:\\church\\pictures\\gone.bmp>\r\n").Result,
            SlideFileResult::Lines);
  // A name of nine characters is just inside; ten are just outside.
  ExpectReadError("Words<bmpon>>ninechars.bmp>\r\n", kBackgroundDir + "\\ninechars.bmp");
  EXPECT_EQ(Check("Words<bmpon>>tencharsxx.bmp>\r\n").Result, SlideFileResult::Lines);
}

TEST_F(SlideFileCheckTest, PicturePathsAreSkipped) {
  // Any "BMP", "GIF" or "JPG" in the path, also in a directory's name, skips
  // the file, whatever it holds.
  const std::string wide = std::string(100, 'x') + "<C>\r\n";
  for (const std::string path :
       {"c:\\church\\bmpsongs\\song.txt", "c:\\church\\songs\\cross.gif", "c:\\Jpg\\a.txt"}) {
    EXPECT_EQ(Check(wide, path).Result, SlideFileResult::Skipped) << path;
  }
  EXPECT_TRUE(t.dialogs.shown().empty());
}

}  // namespace

#include "platform/DialogText.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

struct ShortenCase {
  std::string text;
  std::size_t lineLimit;
  std::size_t lineCount;
  std::string shown;
};

TEST(DialogText, LongLinesKeepStartAndEndAndManyLinesKeepFirstAndLast) {
  const std::vector<ShortenCase> cases = {
      // Within the limits: unchanged, whatever the line breaks.
      {"Error\rwhen reading\r\nc:\\a.txt\n", 20, 5, "Error\rwhen reading\r\nc:\\a.txt\n"},
      {"exactly ten", 11, 1, "exactly ten"},
      // A long line: two thirds of what is kept come from its start.
      {"c:\\church\\songs\\amazing grace.txt", 15, 1, "c:\\churc....txt"},
      {"File: aaaaaaaaaaaaaaaaaaaa\rnot found", 12, 5, "File: ...aaa\rnot found"},
      // Too many lines: the first and last around a line "...".
      {"1\r2\r3\r4\r5\r6\r7", 10, 5, "1\r2\r...\r6\r7"},
      {"1\r\n2\r\n3\r\n4", 10, 3, "1\r\n...\r\n4"},
  };
  for (const ShortenCase& c : cases) {
    EXPECT_EQ(ShortenedForDialog(c.text, c.lineLimit, c.lineCount), c.shown) << c.text;
  }
}

TEST(DialogText, AFiveMegabytePathBecomesAShortMessage) {
  const std::string path = "c:\\church\\songs\\" + std::string(5 * 1024 * 1024, 'x') + ".txt";
  const std::string text = "Error --> File not found\rwhen reading --> " + path + "\rdone";
  const std::string shown = ShortenedForDialog(text);
  EXPECT_LE(shown.size(), 3 * (kDialogLineLimit + 1));
  EXPECT_EQ(shown.rfind("Error --> File not found\rwhen reading --> c:\\church\\songs\\xxx", 0), 0u);
  EXPECT_NE(shown.find("xx.txt\rdone"), std::string::npos);
  EXPECT_EQ(ShortenedTitle(path).size(), kDialogTitleLimit);
  EXPECT_EQ(ShortenedTitle("OPEN ERROR"), "OPEN ERROR");
}

}  // namespace
}  // namespace lumora

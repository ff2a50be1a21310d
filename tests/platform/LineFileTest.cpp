/*
 * Tests SplitLines and the line-file writer and reader, which write every line with CR LF and read
 * back through Drives without case.
 */
#include <gtest/gtest.h>

#include "platform/LineFile.h"
#include "support/TempDrive.h"

using namespace lumora;
using Lines = std::vector<std::string>;

TEST(LineFile, SplitsEveryKindOfLineEnd) {
  struct Case { std::string bytes; Lines lines; };
  // A final line end adds no empty line, so "a\r\n\r\n" gives "a" and "". In "a\n\rb" the LF ends
  // "a" and the CR then ends an empty line.
  for (const auto& c : std::vector<Case>{
           {"", {}},
           {"a", {"a"}},
           {"a\r\n", {"a"}},
           {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
           {"a\r\n\r\n", {"a", ""}},
           {"\n\n", {"", ""}},
           {"a\n\rb", {"a", "", "b"}},  // LF then CR is two line ends
       }) {
    // PrintToString escapes the bytes so that CR and LF show in the failure message.
    EXPECT_EQ(SplitLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST(LineFile, WritesCrLfAndReadsBack) {
  test::TempDrive drive;
  // Bytes above ASCII must round-trip unchanged.
  Lines lines{"one", "", " 6 ", "\x93quoted\x94"};
  ASSERT_TRUE(WriteLineFile(drive.drives(), "c:\\church\\x.txt", lines));
  EXPECT_EQ(drive.Read("c:\\church\\x.txt"), "one\r\n\r\n 6 \r\n\x93quoted\x94\r\n");
  Lines back;
  // The file is read back through a differently cased path.
  ASSERT_TRUE(ReadLineFile(drive.drives(), "C:\\CHURCH\\X.TXT", back));
  EXPECT_EQ(back, lines);
}

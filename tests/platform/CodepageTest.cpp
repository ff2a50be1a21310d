/*
 * Checks the Windows-1252 conversions to and from UTF-8 and single code points, and the case
 * functions on code-page bytes.
 */
#include <gtest/gtest.h>

#include "platform/Codepage.h"

using namespace lumora;

// Every byte value, including 129 and 157, which the code page leaves without a character, must
// convert to UTF-8 and back to the same single byte.
TEST(Codepage, EveryByteSurvivesARoundTrip) {
  for (int b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << b;
  }
}

TEST(Codepage, KnownCodes) {
  struct Case { unsigned char byte; char32_t cp; };
  for (auto c : {Case{147, 0x201C}, Case{148, 0x201D}, Case{128, 0x20AC}, Case{150, 0x2013},
                 Case{233, 0xE9}, Case{129, 0x81}, Case{157, 0x9D}, Case{65, 'A'}}) {
    EXPECT_EQ(Cp1252ToUnicode(c.byte), c.cp) << int(c.byte);
    EXPECT_EQ(UnicodeToCp1252(c.cp), c.byte) << int(c.byte);
  }
  EXPECT_EQ(Cp1252ToUtf8("\x93Hi\x94"), "\u201CHi\u201D");
}

TEST(Codepage, UnmappableAndBrokenUtf8BecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("\u4E2D"), "?");
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");        // cut sequence
  EXPECT_EQ(Utf8ToCp1252("\xFF" "b"), "?b");      // invalid lead byte
  // 0xE2 starts a three-byte sequence but 0x28 is no continuation byte, so 0xE2 alone becomes ?,
  // the ( is kept, and the stray 0xA1 becomes another ?.
  EXPECT_EQ(Utf8ToCp1252("\xE2\x28\xA1"), "?(?"); // bad continuation
}

TEST(Codepage, CaseMapping) {
  // Upper-casing reaches the code-page letters above 127 as well as ASCII.
  EXPECT_EQ(UpperCase("c:\\Church \xe9\x9a"), "C:\\CHURCH \xc9\x8a");
  EXPECT_EQ(LowerCase("AMAZING.TXT \xc9"), "amazing.txt \xe9");
  EXPECT_TRUE(EqualsNoCase("Service", "SERVICE"));
  EXPECT_FALSE(EqualsNoCase("Service", "Servic"));
  EXPECT_EQ(UpperCase("\xf7\xd7"), "\xf7\xd7");  // division and multiplication signs have no case
}

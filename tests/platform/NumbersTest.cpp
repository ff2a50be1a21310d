/*
 * Tests the number formats used in files and in messages, and Val's lenient parsing with range
 * checks. FileNumber puts a space before non-negative values and after every value, MessageNumber
 * puts only the leading space, both drop the leading zero of a fraction, and 1e20 is written as "
 * 1E+20".
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/Numbers.h"

using namespace lumora;

TEST(Numbers, FileNumbers) {
  struct Case { double v; const char* file; const char* message; };
  for (auto c : {Case{6, " 6 ", " 6"}, Case{.5, " .5 ", " .5"}, Case{-3, "-3 ", "-3"},
                 Case{15000, " 15000 ", " 15000"}, Case{16777215, " 16777215 ", " 16777215"},
                 Case{0, " 0 ", " 0"}, Case{-.25, "-.25 ", "-.25"}, Case{1.5, " 1.5 ", " 1.5"},
                 Case{1e20, " 1E+20 ", " 1E+20"}}) {
    EXPECT_EQ(FileNumber(c.v), c.file) << c.v;
    EXPECT_EQ(MessageNumber(c.v), c.message) << c.v;
  }
}

TEST(Numbers, LenientReading) {
  struct Case { const char* text; double v; };
  // Val reads the longest numeric prefix and returns 0 when there is none. Inner spaces, tabs and
  // CR are skipped ("1 2" is 12), a comma ends the number, &H and &O read hex and octal, D is
  // accepted as an exponent letter, and an unfinished exponent such as "2e+" is ignored.
  for (auto c : {Case{"12abc", 12}, Case{"abc", 0}, Case{" -4.5 ", -4.5}, Case{"1e3", 1000},
                 Case{"", 0}, Case{" 6 ", 6}, Case{".5", .5}, Case{"1 2", 12}, Case{"+7", 7},
                 Case{"-", 0}, Case{"3,4", 3}, Case{"&H1F", 31}, Case{"&O17", 15},
                 Case{"2e", 2}, Case{"2e+", 2}, Case{"1.5D2", 150}, Case{"\t42\r", 42}}) {
    EXPECT_DOUBLE_EQ(Val(c.text), c.v) << c.text;
  }
}

TEST(Numbers, HugeTextsReadWithoutTrouble) {
  std::string digits(1'000'000, '9');
  // A million nines gives either a huge finite value or infinity, and nothing worse.
  EXPECT_TRUE(Val(digits) > 1e300 || std::isinf(Val(digits)));
  long out = 0;
  // ValInRange returns false for values outside the range, including 1e400 and -1 against 0..100.
  EXPECT_FALSE(ValInRange(digits, 0, LONG_MAX, out));
  EXPECT_FALSE(ValInRange("1e400", 0, 100, out));
  EXPECT_TRUE(ValInRange(" 45 ", 0, 100, out));
  EXPECT_EQ(out, 45);
  EXPECT_FALSE(ValInRange("-1", 0, 100, out));
  // An in-range fraction is accepted and rounded into out.
  EXPECT_TRUE(ValInRange("2.5", 0, 100, out));
  EXPECT_EQ(out, 2);  // half to even
}

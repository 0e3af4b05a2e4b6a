/*
 * Pins down the string helpers and the conversions between text and numbers, using literal inputs
 * and exact results. The two parsers are driven by tables of text, expected code and expected
 * value, while the formatters are checked directly for padding, rounding and overlong results.
 */
#include "base/numbers.h"
#include "base/strings.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(StrUtil, CaseAndTrimming) {
  EXPECT_EQ(UpperCase("abz AZ 09 \x84"), "ABZ AZ 09 \x84");
  std::string s = "  a b  ";
  Trim(s);
  EXPECT_EQ(s, "a b");
  std::string blanks = "   ";
  Trim(blanks);
  EXPECT_EQ(blanks, "");
  EXPECT_EQ(TrimmedCopy(" x "), "x");
  EXPECT_EQ(TrimLeft("  x  "), "x  ");
  // 121 characters go in and 99 come out, which fits a cut to 100 characters before the leading
  // blank is removed.
  EXPECT_EQ(TrimLeft(" " + std::string(120, 'q')).size(), 99u);
  EXPECT_EQ(Sign(-7), -1);
  EXPECT_EQ(Sign(0), 0);
  EXPECT_EQ(Sign(3), 1);
  EXPECT_EQ(IntStr(42, 5), "   42");
  EXPECT_EQ(IntStr(-123456, 3), "-123456");
}

// Code 0 means converted; otherwise it is the 1-based position where parsing stopped, or length +
// 1 when the text ends too early. Overflow reports the digit that leaves the 32-bit range, so
// twenty nines give 10.
TEST(StrUtil, ValIntTable) {
  struct Case {
    const char* text;
    int code;
    long value;
  } cases[] = {
      {"123", 0, 123},
      {"  -42", 0, -42},
      {"+7", 0, 7},
      {"$1F", 0, 31},
      {"-$10", 0, -16},
      {"2147483647", 0, 2147483647L},
      {"-2147483648", 0, -2147483648L},
      {"", 1, 0},
      {"12a", 3, 0},
      {"12 ", 3, 0},  // trailing blanks do not convert
      {"-", 2, 0},
      {"   ", 4, 0},
      {"$", 2, 0},
      {"$G", 2, 0},
      {"2147483648", 10, 0},
      {"-2147483649", 11, 0},
      {"$80000000", 9, 0},
      {"99999999999999999999", 10, 0},
  };
  for (const Case& c : cases) {
    long v = -1;
    EXPECT_EQ(ValInt(c.text, &v), c.code) << c.text;
    // The value column of failing rows is only a filler and is not compared.
    if (c.code == 0) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(StrUtil, ValRealTable) {
  struct Case {
    const char* text;
    int code;
    double value;
  } cases[] = {
      {"3.5", 0, 3.5}, {" -1.25e2", 0, -125}, {"1.", 0, 1}, {".5", 0, 0.5}, {"7", 0, 7},
      {"", 1, 0},      {"abc", 1, 0},        {"1,5", 2, 0}, {"1e", 3, 0},  {"-.", 3, 0},
  };
  for (const Case& c : cases) {
    double v = -1;
    EXPECT_EQ(ValReal(c.text, &v), c.code) << c.text;
    if (c.code == 0) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

TEST(StrUtil, RealStrRoundsHalfAwayFromZeroAndAligns) {
  EXPECT_EQ(RealStr(2.5, 0, 0), "3");
  EXPECT_EQ(RealStr(-2.5, 0, 0), "-3");
  EXPECT_EQ(RealStr(1.25, 6, 1), "   1.3");
  EXPECT_EQ(RealStr(-1.25, 6, 1), "  -1.3");
  EXPECT_EQ(RealStr(3.14159, 8, 2), "    3.14");
  EXPECT_EQ(RealStr(0.05, 0, 3), "0.050");
  // A negative value that rounds to zero loses its minus sign.
  EXPECT_EQ(RealStr(-0.001, 6, 2), "  0.00");
  EXPECT_EQ(RealStr(12345.678, 3, 1), "12345.7");  // never cut
  EXPECT_EQ(RealStr(9.999, 0, 2), "10.00");
  EXPECT_EQ(RealStr(1e20, 0, 1), "100000000000000000000.0");
}

}  // namespace
}  // namespace zq

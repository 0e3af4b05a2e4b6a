// The statement runner on hand-made records and case lines, byte for byte.
#include "statements/runner.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "statements/code.h"

namespace zq {
namespace {

using test::Code;
using test::Cond;
using test::Count;
using test::kNone;
using test::Sum;

// A blank 254-column line with texts placed at their columns.
std::string At(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string s = test::Line();
  for (const auto& [col, text] : texts) s.replace(static_cast<size_t>(col - 1), text.size(), text);
  return s;
}

struct Case {
  const char* what;
  Code code;
  std::string in;
  std::string out;
};

void Check(const Case& c) {
  SCOPED_TRACE(c.what);
  std::string line = c.in;
  RunStatements(c.code.st, line);
  EXPECT_EQ(line, c.out);
}

TEST(RunStatements, Conditions) {
  const Case cases[] = {
      // The list 012312 holds the codes 01, 23 and 12: 12 is one of them,
      // the 12 at position 2 of the list is no code.
      {"= 012312, value 12", Code().Add(Cond(1, {{1, 2}}, "012312", 10, "X")), At({{1, "12"}}),
       At({{1, "12"}, {10, "X"}})},
      {"# 012312, value 12", Code().Add(Cond(2, {{1, 2}}, "012312", 10, "X")), At({{1, "12"}}),
       At({{1, "12"}})},
      {"= 012312, value 23 at position 2", Code().Add(Cond(1, {{1, 2}}, "012312", 10, "X")),
       At({{1, "20"}}), At({{1, "20"}})},
      {"= with alternative, false", Code().Add(Cond(1, {{1, 2}}, "0105", 10, "JA", 20, "NEIN")),
       At({{1, "02"}}), At({{1, "02"}, {20, "NEIN"}})},
      {"two fields as one text", Code().Add(Cond(1, {{1, 1}, {5, 1}}, "ab", 1, "XYZ")),
       At({{1, "a"}, {5, "b"}}), At({{1, "XYZ"}, {5, "b"}})},
      {"the code runs past the target's width", Code().Add(Cond(1, {{1, 1}}, "1", 3, "123456")),
       At({{1, "1"}}), At({{1, "1"}, {3, "123456"}})},
      {"ordering on character codes", Code().Add(Cond(4, {{1, 2}}, "09", 5, "G")),
       At({{1, "\x81" "0"}}), At({{1, "\x81" "0"}, {5, "G"}})},
      {"<= equal", Code().Add(Cond(5, {{1, 2}}, "15", 5, "K")), At({{1, "15"}}),
       At({{1, "15"}, {5, "K"}})},
      // Element-wise over 10-12 and 20-22: six results from column 10 on,
      // the alternative's from column 40 on.
      {"element-wise across fields",
       Code().Add(Cond(-1, {{10, 3}, {20, 3}}, "1", 10, "J", 40, "-")),
       At({{10, "1a1"}, {13, "xyz"}, {20, "11b"}}),
       At({{10, "JaJJJz"}, {20, "11b"}, {41, "-"}, {45, "-"}})},
      {"element-wise # on two-column chunks", Code().Add(Cond(-2, {{1, 6}}, "01", 1, "..")),
       At({{1, "010201"}}), At({{1, "01..01"}})},
      {"switched-off record skipped, the next runs",
       Code().Add(Cond(1, {{1, 1}}, "1", 5, "A"), true).Add(Cond(1, {{1, 1}}, "1", 6, "B")),
       At({{1, "1"}}), At({{1, "1"}, {6, "B"}})},
      {"records run in order, each on the line the one before left",
       Code().Add(Cond(1, {{1, 1}}, "1", 1, "2")).Add(Cond(1, {{1, 1}}, "2", 2, "Y")),
       At({{1, "1"}}), At({{1, "2Y"}})},
  };
  for (const Case& c : cases) Check(c);
}

TEST(RunStatements, CountsAndSums) {
  const Case cases[] = {
      {"count of ones", Code().Add(Count(1, {20, 2}, {{10, 10}}, "1")), At({{10, "1x1 111"}}),
       At({{10, "1x1 111"}, {20, " 5"}})},
      // A count of 10 does not fit one column.
      {"count 10 in one column", Code().Add(Count(1, {20, 1}, {{10, 10}}, "1")),
       At({{10, "1111111111"}}), At({{10, "1111111111"}, {20, "#"}})},
      {"count 10 in two columns", Code().Add(Count(1, {20, 2}, {{10, 10}}, "1")),
       At({{10, "1111111111"}}), At({{10, "1111111111"}, {20, "10"}})},
      // The chunks are as long as the whole value 0105.
      {"0105 with =", Code().Add(Count(1, {20, 1}, {{1, 2}}, "0105")), At({{1, "01"}}),
       At({{1, "01"}, {20, "0"}})},
      {"0105 with #", Code().Add(Count(2, {20, 1}, {{1, 2}}, "0105")), At({{1, "01"}}),
       At({{1, "01"}, {20, "1"}})},
      {"count >= over a shorter last chunk", Code().Add(Count(6, {20, 1}, {{1, 5}}, "20")),
       At({{1, "19203"}}), At({{1, "19203"}, {20, "2"}})},
      // Chunks blank-5, blank-7, xx, 12: three count.
      {"sum, count and mean", Code().Add(Sum({20, 3}, {23, 2}, {25, 4}, 2, {{1, 8}})),
       At({{1, " 5 7xx12"}}), At({{1, " 5 7xx12"}, {20, " 24 38000"}})},
      {"mean 167 of 1, 2, 2", Code().Add(Sum({20, 1}, kNone, {30, 3}, 1, {{1, 3}})),
       At({{1, "122"}}), At({{1, "122"}, {20, "5"}, {30, "167"}})},
      // 1/8 and -1/8 with two implied decimals: 12.5 rounds away from zero.
      {"mean of an exact half", Code().Add(Sum({20, 3}, kNone, {30, 3}, 2, {{1, 16}})),
       At({{1, " 1 0 0 0 0 0 0 0"}}), At({{1, " 1 0 0 0 0 0 0 0"}, {20, "  1"}, {30, " 13"}})},
      {"negative mean of an exact half", Code().Add(Sum({20, 3}, kNone, {30, 3}, 2, {{1, 16}})),
       At({{1, "-1 0 0 0 0 0 0 0"}}), At({{1, "-1 0 0 0 0 0 0 0"}, {20, " -1"}, {30, "-13"}})},
      {"no chunk counts", Code().Add(Sum({20, 2}, {22, 2}, {24, 3}, 2, {{1, 4}})),
       At({{1, "1 x "}, {24, "ZZZ"}}), At({{1, "1 x "}, {20, " 0 0"}})},
      {"signs and trailing blanks", Code().Add(Sum({20, 3}, {23, 1}, kNone, 3, {{1, 12}})),
       At({{1, " +4-10 1 7+ "}}), At({{1, " +4-10 1 7+ "}, {20, " -62"}})},
      {"hex is no number", Code().Add(Sum({20, 2}, {22, 1}, kNone, 3, {{1, 3}})),
       At({{1, "$1F"}}), At({{1, "$1F"}, {20, " 00"}})},
  };
  for (const Case& c : cases) Check(c);
}

// Each mended fault with the fixture that shows it.
TEST(RunStatements, MendedFaults) {
  std::string long_in = At({{250, "abcde"}}) + "tail!";
  const Case cases[] = {
      // Fields, targets and written spans are clipped to columns 1..254.
      {"write past column 254", Code().Add(Cond(1, {{1, 1}}, "1", 252, "ABCDEF")),
       At({{1, "1"}}) + "tail", At({{1, "1"}, {252, "ABC"}}) + "tail"},
      {"write from column 0", Code().Add(Cond(1, {{1, 1}}, "1", 0, "AB")), At({{1, "1"}}),
       At({{1, "B"}})},
      {"field reaching past 254 reads no byte behind it",
       Code().Add(Cond(1, {{250, 10}}, "abcdetail!", 1, "X")), long_in, long_in},
      {"element-wise run past 254", Code().Add(Cond(-1, {{1, 4}}, "1", 252, "AB")),
       At({{1, "1111"}}), At({{1, "1111"}, {252, "ABA"}})},
      {"count target past 254", Code().Add(Count(1, {253, 4}, {{1, 1}}, "1")),
       At({{1, "1"}, {253, "zz"}}) + "tail", At({{1, "1"}}) + "tail"},
      // Sums and counts are 64-bit: 999999 three times.
      {"sum of six-digit values", Code().Add(Sum({30, 8}, kNone, kNone, 6, {{1, 18}})),
       At({{1, "999999999999999999"}}), At({{1, "999999999999999999"}, {30, " 2999997"}})},
      // A number wider than its target fills it with the not-fit mark.
      {"sum too wide", Code().Add(Sum({30, 2}, {32, 1}, kNone, 2, {{1, 4}})),
       At({{1, "9999"}}), At({{1, "9999"}, {30, "##2"}})},
      {"mean 50 in three columns", Code().Add(Sum({30, 3}, kNone, {33, 3}, 2, {{1, 4}})),
       At({{1, "5050"}}), At({{1, "5050"}, {30, "100###"}})},
      {"negative count sign does not fit", Code().Add(Sum({30, 2}, kNone, kNone, 2, {{1, 4}})),
       At({{1, "-9-9"}}), At({{1, "-9-9"}, {30, "##"}})},
      // Count and mean targets from column 128 on are written; 255 is absent.
      {"targets from column 128", Code().Add(Sum({20, 2}, {200, 2}, {130, 2}, 1, {{1, 2}})),
       At({{1, "12"}}), At({{1, "12"}, {20, " 3"}, {130, "15"}, {200, " 2"}})},
      {"255 marks absent targets", Code().Add(Sum({20, 2}, {255, 4}, {255, 2}, 1, {{1, 2}})),
       At({{1, "12"}}), At({{1, "12"}, {20, " 3"}})},
  };
  for (const Case& c : cases) Check(c);
}

TEST(RunStatements, ShortLinesKeepTheirLength) {
  Code code;
  code.Add(Cond(1, {{5, 1}}, " ", 3, "ABCD"));
  std::string line = "12345";
  RunStatements(code.st, line);
  EXPECT_EQ(line, "12345");  // column 5 holds 5
  line = "12";
  RunStatements(code.st, line);
  EXPECT_EQ(line, "12");  // true (blank past the end), written only inside
  line = "1234";
  RunStatements(code.st, line);
  EXPECT_EQ(line, "12AB");
}

// A line of the transformed copy holds what the statements give on the
// padded line: what lands past its end is kept, blanks there are dropped,
// bytes past 254 stay.
TEST(RunStatementsOnCopyLine, PaddedAndWrittenBack) {
  struct CopyCase {
    const char* what;
    Code code;
    std::string in;
    std::string out;
  };
  const std::string long_line = std::string(250, 'a') + "1234567890";
  const CopyCase cases[] = {
      {"written past the end", Code().Add(Cond(1, {{1, 1}}, "1", 10, "X")), "12", "12       X"},
      {"field past the end reads blanks", Code().Add(Cond(1, {{5, 1}}, " ", 1, "Y")), "12",
       "Y2"},
      {"count past the end", Code().Add(Count(1, {8, 3}, {{1, 6}}, " ")), "1 2", "1 2      4"},
      {"blanks past the end dropped", Code().Add(Cond(1, {{1, 1}}, "1", 3, "   ")), "1", "1"},
      {"blanks written inside kept", Code().Add(Cond(1, {{1, 1}}, "1", 2, "  ")), "1abc",
       "1  c"},
      {"original trailing blanks kept", Code().Add(Cond(1, {{1, 1}}, "x", 2, "A")), "1  ",
       "1  "},
      {"empty line", Code().Add(Sum({1, 2}, {3, 1}, {5, 2}, 1, {{1, 2}})), "", " 00"},
      {"bytes past 254 unchanged", Code().Add(Cond(1, {{1, 1}}, "a", 252, "WXYZ")), long_line,
       std::string(250, 'a') + "1WXY567890"},
  };
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string line = c.in;
    RunStatementsOnCopyLine(c.code.st, line);
    EXPECT_EQ(line, c.out);
    // The same statements on the case as read give the same columns.
    std::string read = c.in.substr(0, 254);
    read.resize(254, ' ');
    RunStatements(c.code.st, read);
    std::string copied = line.substr(0, 254);
    copied.resize(254, ' ');
    EXPECT_EQ(copied, read);
  }
}

// Damaged bytes: the walk stays inside |TrfLge| and inside each record.
TEST(RunStatements, DamagedCodeDoesNothing) {
  const std::string in = At({{1, "1"}});
  auto run = [&](Code code) {
    std::string line = in;
    RunStatements(code.st, line);
    return line;
  };
  Code sound;
  sound.Add(Cond(1, {{1, 1}}, "1", 2, "Y"));
  EXPECT_EQ(run(sound), At({{1, "1Y"}}));

  Code overrun = sound;  // TrfLge one byte short of the final byte
  overrun.st.TrfLge = static_cast<int16_t>(overrun.end - 1);
  EXPECT_EQ(run(overrun), in);

  Code longer = sound;  // a length byte beyond the code: 127 reaches past TrfLge
  longer.st.code[1] = 127;
  EXPECT_EQ(run(longer), in);

  Code short_text = sound;  // a code string longer than its record
  short_text.st.code[9] = 40;
  EXPECT_EQ(run(short_text), in);

  Code more_fields = sound;  // n says two fields
  more_fields.st.code[3] = 2;
  EXPECT_EQ(run(more_fields), in);

  Code huge = sound;  // |TrfLge| beyond the code's size, a zero length byte
  huge.st.TrfLge = -32768;
  huge.st.code[huge.end + 1] = 0;
  EXPECT_EQ(run(huge), At({{1, "1Y"}}));

  Code unknown = sound;  // an operator outside 1..6
  unknown.st.code[2] = 7;
  EXPECT_EQ(run(unknown), in);
}

}  // namespace
}  // namespace zq

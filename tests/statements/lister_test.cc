// The readable list of the statements.
#include "statements/lister.h"

#include <gtest/gtest.h>

#include <string>

#include "statements/code.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Code;
using test::Cond;
using test::Count;
using test::kNone;
using test::Sum;

const std::string kOn = "\xAF";  // the switch mark of a statement that is on

// Each record is built by the helpers from start column and length, while the text shows first and
// last column: {3, 2} reads 3-4, and a length of 1 shows the column alone.
TEST(StatementText, EveryKind) {
  struct Case {
    const char* what;
    test::Bytes record;
    // A statement that is off has a blank where the mark would stand, so the text keeps its
    // alignment.
    bool off;
    std::string text;
  };
  // The first argument of Cond and Count picks the operator: 1 is =, 2 is #, 4 is >, 5 is <=, 6 is
  // >=. The minus of -2 does not show in the text.
  const Case cases[] = {
      {"condition", Cond(1, {{1, 2}}, "012312", 10, "X"), false,
       kOn + " Bed 1-2 = 012312 \\ 10 = X"},
      {"alternative, code fields by the code's length",
       Cond(5, {{1, 1}, {3, 2}}, "123", 10, "JA", 20, "NEIN"), false,
       kOn + " Bed 1, 3-4 <= 123 \\ 10-11 = JA \\ 20-23 = NEIN"},
      {"element-wise, switched off", Cond(-2, {{10, 3}, {20, 3}}, "1", 10, " "), true,
       "  Bed 10-12, 20-22 # 1 \\ 10 =  "},
      {">=", Cond(6, {{7, 2}}, "05", 7, "99"), false, kOn + " Bed 7-8 >= 05 \\ 7-8 = 99"},
      {"count", Count(1, {20, 2}, {{10, 10}, {30, 1}}, "1"), false,
       kOn + " Zae 20-21 : 10-19, 30 = 1"},
      {"count >", Count(4, {20, 1}, {{1, 2}}, "05"), false, kOn + " Zae 20 : 1-2 > 05"},
      {"sum with count and mean", Sum({20, 3}, {23, 2}, {25, 4}, 2, {{1, 8}, {11, 2}}), false,
       kOn + " Sum 20-22,23-24,25-28 := 2;1-8, 11-12"},
      {"sum alone", Sum({20, 3}, kNone, kNone, 1, {{1, 1}, {3, 1}}), false,
       kOn + " Sum 20-22 := 1;1, 3"},
      // Targets from column 128 on are shown; 255 marks an absent one.
      {"count target at column 200", Sum({20, 1}, {200, 2}, kNone, 1, {{1, 2}}), false,
       kOn + " Sum 20,200-201 := 1;1-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Code code;
    // A fresh Code for each case makes its record the first one, which the 1 below addresses.
    code.Add(c.record, c.off);
    EXPECT_EQ(StatementText(code.st, 1), c.text);
  }
}

TEST(ListStatements, NumberedRowsWithTheCurrentSeparator) {
  test::Harness h;
  Code code;
  code.Add(Cond(1, {{1, 2}}, "01", 5, "X"))
      .Add(Count(2, {20, 2}, {{10, 3}}, "0"), true)
      .Add(Cond(1, {{2, 1}}, "1", 2, "Y"));
  // Row 1 must show this character where the cases above show a backslash.
  code.st.separator = '/';
  // Overwrites the length of the code "Y", 1, with 5, which reaches past the record's end. The row
  // keeps its number and mark, shows ?#? for the body and still counts in the result.
  code.st.code[code.end - 2] = 5;  // the last record's bytes no longer add up
  EXPECT_EQ(ListStatements(h.run.io, code.st), 3);
  EXPECT_EQ(h.Screen(), " 1: " + kOn + " Bed 1-2 = 01 / 5 = X\n" +
                            " 2:   Zae 20-21 : 10-12 # 0\n" +
                            " 3: " + kOn + " Bed  ?#?\n");

  // Without statements nothing is written, not even a heading.
  test::Harness empty;
  EXPECT_EQ(ListStatements(empty.run.io, StatementState{}), 0);
  EXPECT_EQ(empty.Screen(), "");
}

}  // namespace
}  // namespace zq

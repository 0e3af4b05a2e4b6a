// Column ranges: parsing, display, the selection key and the selected lines.
#include "collector/ranges.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fk {
namespace {

struct CheckCase {
  const char* arg;     // selection text as the parameters are joined
  int count;            // range count afterwards
  const char* shown;    // ranges as ShowRanges writes them
  const char* text;     // selection text
  const char* message;  // everything written
};

TEST(CheckColumnRangesTest, SplitsParsesAndShows) {
  const CheckCase cases[] = {
      {"5-6,10=AB ", 2, "5-6,10", "AB", "Pruefen Spaltenbereiche 5-6,10=<AB>\n"},
      // Only the one joining blank goes; a blank typed inside stays.
      {"5=A B ", 1, "5", "A B", "Pruefen Spaltenbereiche 5=<A B>\n"},
      {"5=AB  ", 1, "5", "AB ", "Pruefen Spaltenbereiche 5=<AB >\n"},
      // Without "=" the text stays empty.
      {"5-6 ", 1, "5-6", "", "Pruefen Spaltenbereiche 5-6=<>\n"},
      // Split at the first "=": the text may hold one itself.
      {"3=a=b ", 1, "3", "a=b", "Pruefen Spaltenbereiche 3=<a=b>\n"},
      // A range of one column and a reversed range show only the start.
      // An end before its start selects nothing: refused like any faulty range.
      {"7-7,9-8=X ", -1, "", "X", "FEHLER: <9-8>\nPruefen Spaltenbereiche =<X>\n"},
      {"6-5=A ", -1, "", "A", "FEHLER: <6-5>\nPruefen Spaltenbereiche =<A>\n"},
      {"5-6, 10=AB ", 2, "5-6,10", "AB", "Pruefen Spaltenbereiche 5-6,10=<AB>\n"},
      {"1-5,7,=X ", -1, "", "X", "FEHLER: <7,>\nPruefen Spaltenbereiche =<X>\n"},
      {"1-5,7, ", -1, "", "", "FEHLER: <7,>\nPruefen Spaltenbereiche =<>\n"},
      // "=" at the first character splits nothing: it is all range text.
      {"=AB ", -1, "", "", "FEHLER: <=AB>\nPruefen Spaltenbereiche =<>\n"},
      {",5=X ", -1, "", "X", "FEHLER: <,5>\nPruefen Spaltenbereiche =<X>\n"},
      {"  =X ", -1, "", "X", "FEHLER: <>\nPruefen Spaltenbereiche =<X>\n"},
      {"5-=X ", -1, "", "X", "FEHLER: <5->\nPruefen Spaltenbereiche =<X>\n"},
      {"-5=X ", -1, "", "X", "FEHLER: <-5>\nPruefen Spaltenbereiche =<X>\n"},
      {"2,a-4=X ", -1, "", "X", "FEHLER: <a-4>\nPruefen Spaltenbereiche =<X>\n"},
      {"0=X ", -1, "", "X", "FEHLER: <0>\nPruefen Spaltenbereiche =<X>\n"},
      {"1-99999=X ", -1, "", "X", "FEHLER: <1-99999>\nPruefen Spaltenbereiche =<X>\n"},
      // The end column is read from at most nine characters.
      {"1-0000000050=X ", -1, "", "X", "FEHLER: <1-0000000050>\nPruefen Spaltenbereiche =<X>\n"},
      {"1-000000050=X ", 1, "1-50", "X", "Pruefen Spaltenbereiche 1-50=<X>\n"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.arg);
    std::ostringstream s;
    Out out(s);
    Selection sel;
    CheckColumnRanges(c.arg, &sel, out);
    EXPECT_EQ(sel.count, c.count);
    EXPECT_EQ(sel.text, c.text);
    EXPECT_EQ(s.str(), c.message);
  }
}

TEST(CheckColumnRangesTest, FifteenRangesAndNoMore) {
  std::string fifteen = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";
  std::ostringstream s;
  Out out(s);
  Selection sel;
  CheckColumnRanges(fifteen + "=X ", &sel, out);
  EXPECT_EQ(sel.count, 15);
  EXPECT_EQ(s.str(), "Pruefen Spaltenbereiche " + fifteen + "=<X>\n");

  std::ostringstream s2;
  Out out2(s2);
  CheckColumnRanges(fifteen + ",16-20=X ", &sel, out2);
  EXPECT_EQ(sel.count, -1);
  EXPECT_EQ(s2.str(),
            "FEHLER: mehr als 15 Spaltenbereiche <16-20>\nPruefen Spaltenbereiche =<X>\n");
}

TEST(ShowRangesTest, TurnsEndsIntoLengths) {
  std::ostringstream s;
  Out out(s);
  Selection sel;
  ParseRanges("5-6,10,12-20", &sel, out);
  ASSERT_EQ(sel.count, 3);
  EXPECT_EQ(sel.ranges[0].end, 6);
  EXPECT_EQ(ShowRanges(&sel), "5-6,10,12-20");
  EXPECT_EQ(sel.ranges[0].end, 2);
  EXPECT_EQ(sel.ranges[1].end, 1);
  EXPECT_EQ(sel.ranges[2].end, 9);
}

/// A selection as the main sequence has it: parsed and shown.
Selection Shown(const std::string& arg) {
  std::ostringstream s;
  Out out(s);
  Selection sel;
  CheckColumnRanges(arg, &sel, out);
  return sel;
}

TEST(LineSelectedTest, TextAnywhereInTheColumnsRunTogether) {
  Selection sel = Shown("5-6,10=AB ");
  struct {
    const char* line;
    const char* key;
    bool selected;
  } cases[] = {
      {"....AB...x", "ABx", true},
      {".....A...B", ".AB", true},   // across the two ranges
      {"...AB....B", "B.B", false},  // "AB" outside the columns
      {"....xA...B", "xAB", true},
      {"....AB", "AB", true},        // short line: column 10 missing
      {"....A", "A", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SelectionKey(sel, c.line), c.key);
    EXPECT_EQ(LineSelected(sel, c.line), c.selected);
  }
  // The selection is case sensitive: data codes are compared as typed.
  EXPECT_FALSE(LineSelected(sel, "....ab...."));
}

TEST(LineSelectedTest, EmptyTextTakesNoLine) {
  Selection sel = Shown("1-5 ");
  EXPECT_EQ(sel.count, 1);
  EXPECT_FALSE(LineSelected(sel, "ABCDEFG"));
  EXPECT_FALSE(LineSelected(sel, ""));
}

TEST(KeyColumnsTest, LastColumnAnyRangeReaches) {
  EXPECT_EQ(KeyColumns(Shown("10,5-6=AB ")), 10u);
  EXPECT_EQ(KeyColumns(Shown("3-4,1=D ")), 4u);
  EXPECT_EQ(KeyColumns(Shown("9-2=D ")), 0u);  // refused: no range
}

TEST(LineSelectedTest, AReversedRangeIsRefusedNotTakenAsNoColumn) {
  Selection sel = Shown("3-1,4=D ");
  EXPECT_EQ(sel.count, -1);
  EXPECT_FALSE(LineSelected(sel, "ABCDE"));
}

}  // namespace
}  // namespace fk

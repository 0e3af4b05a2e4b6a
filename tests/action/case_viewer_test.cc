// The case-line viewer: its column range, the ruler, the pieces of a long
// range and the walk over the selected cases.
#include "action/case_viewer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/strings.h"
#include "pattern/env.h"
#include "pattern/fixture.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

// A case line whose column c holds the units digit of c: under the ruler
// every column shows its own number.
std::string Digits() {
  std::string s;
  for (int c = 1; c <= 254; ++c) s += static_cast<char>('0' + c % 10);
  return s;
}

// n cases; case k (1-based) begins with k in three columns, then "-".
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> lines;
  for (int k = 1; k <= n; ++k) lines.push_back(IntStr(k, 3) + "-");
  return lines;
}

// The action screen as the viewer finds it: the selection on, the action
// line on row 19 and the cursor at its column 61.
void Prepare(Harness& h, const std::vector<std::string>& lines) {
  test::SetData(h, lines);
  h.run.pat.EliSta = -1;
  h.run.cs.input_row = 19;
  h.run.con.screen().GotoXY(61, 19);
}

TEST(CaseViewer, ColumnRange) {
  struct Case {
    const char* argument;
    long given_first, given_last;
    int first, last;
  };
  const Case cases[] = {
      {"", 1, 254, 1, 254},       {"20 30", 20, 30, 20, 30},   {"20-30", 20, 30, 20, 30},
      {" 20 - 30 ", 20, 30, 20, 30}, {"30", 1, 30, 1, 30},     {"30 20", 30, 20, 1, 20},
      {"5 5", 5, 5, 1, 5},        {"0", 1, 0, 1, 254},         {"x", 1, 0, 1, 254},
      // Both columns stay on the 254-column line (300 once read past it).
      {"300", 1, 300, 1, 254},    {"250 300", 250, 300, 250, 254}, {"300 400", 300, 400, 1, 254},
      {"-5 40", 5, 40, 5, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    const CaseLineRange r = ReadCaseLineRange(c.argument);
    EXPECT_EQ(r.given_first, c.given_first);
    EXPECT_EQ(r.given_last, c.given_last);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.last, c.last);
  }
}

TEST(CaseViewer, RulerOverTheRange) {
  struct Case {
    const char* argument;
    std::vector<std::string> rows;  // rows 19 to 23
  };
  const Case cases[] = {
      {"20 30",
       {std::string(60, ' ') + " 20-30", "      2         3", "       123456789", "   1= 01234567890",
        "ESC | Cursor senkrecht | Bild | Pos1 | Ende"}},
      {"195-205",
       {std::string(60, ' ') + " 195-205", "           0", "      56789 12345", "   1= 56789012345",
        "ESC | Cursor senkrecht | Bild | Pos1 | Ende"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    Harness h("{Esc}");
    Prepare(h, {Digits()});
    EXPECT_EQ(ShowCaseLines(h.run.penv, c.argument), ScreenCode::kRedraw);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(h.Row(19 + i), c.rows[static_cast<size_t>(i)]) << 19 + i;
  }
}

// A range past the line's end shows its 254 columns in pieces of 70.
TEST(CaseViewer, LongRangeInPieces) {
  Harness h("{Esc}");
  Prepare(h, {Digits()});
  EXPECT_EQ(ShowCaseLines(h.run.penv, "300"), ScreenCode::kRedraw);
  const std::string d = Digits();
  std::string tens(5, ' '), units(6, ' ');
  for (int k = 0; k <= 71; ++k) tens += k % 10 == 0 ? static_cast<char>('0' + k / 10) : ' ';
  for (int k = 1; k <= 70; ++k) units += k % 10 == 0 ? ' ' : static_cast<char>('0' + k % 10);
  while (tens.back() == ' ') tens.pop_back();
  while (units.back() == ' ') units.pop_back();
  const std::vector<std::string> rows = {
      std::string(60, ' ') + " 1-300", tens, units, "   1= " + d.substr(0, 70),
      "      " + d.substr(70, 70), "      " + d.substr(140, 70), "      " + d.substr(210, 44),
      "ESC | Cursor senkrecht | Bild | Pos1 | Ende"};
  // The screen has scrolled the last row to row 25.
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(h.Row(18 + static_cast<int>(i)), rows[i]) << i;
}

TEST(CaseViewer, KeysWalkTheSelectedCases) {
  struct Case {
    const char* name;
    std::vector<int> selected;  // empty: all
    const char* keys;
    std::vector<int> shown;
  };
  const std::vector<int> odd = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25};
  const Case cases[] = {
      {"keys", {}, "{Down}{Down}{Up}{PgDn}{PgUp}{End}{Home}{Esc}", {1, 2, 3, 2, 12, 2, 25, 1}},
      {"letters", {}, "PPHQIOG{Esc}", {1, 2, 3, 2, 12, 2, 25, 1}},
      {"other keys wait", {}, "xg{Left}{F1}{Down}{Esc}", {1, 2}},
      {"before the first", {}, "{Down}{PgUp}{Up}{Esc}", {1, 2, 1, 1}},
      {"past the last", {}, "{End}{Down}{PgDn}{Esc}", {1, 25, 25, 25}},
      {"odd", odd, "{Down}{Down}{Up}{PgDn}{PgDn}{PgDn}{Up}{Home}{End}{Esc}",
       {1, 3, 5, 3, 13, 23, 25, 23, 1, 25}},
      {"first unselected", {4, 9}, "{Home}{End}{Up}{Esc}", {4, 4, 9, 4}},
      // After a turn at an end the walk goes by single cases (by ten it
      // passed case 3 for ever).
      {"only case 3", {3}, "{PgDn}{PgUp}{End}{Home}{Down}{Up}{Esc}", {3, 3, 3, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(c.keys);
    Prepare(h, Numbered(25));
    if (!c.selected.empty()) {
      for (int i = 0; i < static_cast<int>(h.run.data.index.size()); ++i)
        h.run.data.index.SetAside(i);
      for (int k : c.selected) h.run.data.index.Select(k - 1);
    }
    std::vector<int> read;
    h.run.data.transform = [&read](std::string& line) {
      read.push_back(std::stoi(line.substr(0, 3)));
      return false;
    };
    EXPECT_EQ(ShowCaseLines(h.run.penv, "1 4"), ScreenCode::kRedraw);
    EXPECT_EQ(read, c.shown);
    EXPECT_EQ(h.term.pending(), 0u);
  }
}

TEST(CaseViewer, SelectionOffShowsEveryAvailableCase) {
  Harness h("{Down}{Down}{Esc}");
  Prepare(h, Numbered(4));
  h.run.data.index.SetAside(1);
  h.run.data.index.Exclude(2);  // absent
  std::vector<int> read;
  h.run.data.transform = [&read](std::string& line) {
    read.push_back(std::stoi(line.substr(0, 3)));
    return false;
  };
  h.run.pat.EliSta = 0;
  EXPECT_EQ(ShowCaseLines(h.run.penv, ""), ScreenCode::kRedraw);
  EXPECT_EQ(read, (std::vector<int>{1, 2, 4}));
}

TEST(CaseViewer, NoSelectedCaseShowsOnlyTheRange) {
  Harness h;  // no keys: one read would end the input
  Prepare(h, Numbered(3));
  for (int i = 0; i < static_cast<int>(h.run.data.index.size()); ++i) h.run.data.index.SetAside(i);
  EXPECT_EQ(ShowCaseLines(h.run.penv, "2-9"), ScreenCode::kRedraw);
  EXPECT_EQ(h.Row(19), std::string(60, ' ') + " 2-9");
  EXPECT_EQ(h.Row(20), "");
}

// Before the 1st, 11th, ... case shown, and again after Home, End or a
// turn; the cases show their line numbers and the statements' changes.
TEST(CaseViewer, RulerEveryTenCasesAndStatementsApplied) {
  std::string keys;
  for (int i = 0; i < 10; ++i) keys += "{Down}";
  Harness h(keys);
  Prepare(h, Numbered(12));
  h.run.data.transform = [](std::string& line) {
    line[4] = 'T';
    return true;
  };
  // The end of the keys ends the viewer at the 11th case's prompt.
  EXPECT_THROW(ShowCaseLines(h.run.penv, "1 6"), InputEnded);
  const std::vector<std::string> rows = {
      "   9=   9-T", "  10=  10-T", "     0", "      123456", "  11=  11-T",
      "ESC | Cursor senkrecht | Bild | Pos1 | Ende"};
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(h.Row(20 + static_cast<int>(i)), rows[i]) << i;

  Harness back("{Down}{Home}");
  Prepare(back, Numbered(12));
  EXPECT_THROW(ShowCaseLines(back.run.penv, "1 6"), InputEnded);
  const std::vector<std::string> again = {"   2=   2-", "     0", "      123456", "   1=   1-"};
  for (size_t i = 0; i < again.size(); ++i) EXPECT_EQ(back.Row(21 + static_cast<int>(i)), again[i]) << i;
}

// Line numbers count from the call's start line; the lines before it are
// absent.
TEST(CaseViewer, NumbersFromTheStartLine) {
  Harness h("{Esc}");
  Prepare(h, Numbered(5));
  h.run.core.call.start_line = 3;
  h.run.data.index.Exclude(0);
  h.run.data.index.Exclude(1);
  EXPECT_EQ(ShowCaseLines(h.run.penv, "1 4"), ScreenCode::kRedraw);
  EXPECT_EQ(h.Row(22), "   1=   3-");
}

}  // namespace
}  // namespace zq

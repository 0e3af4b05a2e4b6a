// Compiling pattern lines: items, groups, repetition prefixes, the
// comparison, matching and the pattern error messages.
#include "pattern/compiler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pattern/fixture.h"

namespace zq {
namespace {

using test::Harness;

/// The compiled form of a line, as far as the tests compare it.
struct Shape {
  std::vector<int> items;        // Items[1..VarAkt]
  int dri, first, second;        // group counts
  int dri_w, first_start, first_w, second_start, second_w, total;
};

Shape ShapeOf(const Run& r) {
  const CompiledPattern& cp = r.pat.cp;
  Shape s{{}, cp.DriVarCount, cp.FirstCount, cp.SecondCount, cp.DriVarWidth, cp.FirstStart,
          cp.FirstWidth, cp.SecondStart, cp.SecondWidth, cp.TotalWidth};
  for (int k = 1; k <= cp.VarAkt; ++k) s.items.push_back(cp.Items[k]);
  return s;
}

void ExpectShape(const Shape& got, const Shape& want) {
  EXPECT_EQ(got.items, want.items);
  EXPECT_EQ(got.dri, want.dri);
  EXPECT_EQ(got.first, want.first);
  EXPECT_EQ(got.second, want.second);
  EXPECT_EQ(got.dri_w, want.dri_w);
  EXPECT_EQ(got.first_start, want.first_start);
  EXPECT_EQ(got.first_w, want.first_w);
  EXPECT_EQ(got.second_start, want.second_start);
  EXPECT_EQ(got.second_w, want.second_w);
  EXPECT_EQ(got.total, want.total);
}

struct GroupCase {
  const char* line;      // with the installed syntax characters
  const char* alt_line;  // the same line with the alternative set
  Shape want;
};

// Variables: 1 GESCHLECHT(1,1) 2 ALTER(2,2) 3 ALTERSGR(4,1) 4 BERUF(5,2)
// 5 ORT(7,3) 6 FRAGE1(10,1) 7 FRAGE2(11,1).
const GroupCase kGroupCases[] = {
    {"GESCHL,ALTER", "GESCHL+ALTER", {{1, 2}, 0, 2, 0, 0, 1, 3, 4, 0, 3}},
    {"geschlecht/alter", "geschlecht|alter", {{1, 2}, 0, 1, 1, 0, 1, 1, 2, 2, 3}},
    {"ORT:GESCHLECHT/BERUF", "ORT;GESCHLECHT|BERUF", {{5, 1, 4}, 1, 1, 1, 3, 4, 1, 5, 2, 6}},
    {"ALTER-BERUF", "ALTER~BERUF", {{2, 3, 4}, 0, 3, 0, 0, 1, 5, 6, 0, 5}},
    {"$7", "%7", {{7}, 0, 1, 0, 0, 1, 1, 2, 0, 1}},
    {"$2-$3", "%2~%3", {{2, 3}, 0, 2, 0, 0, 1, 3, 4, 0, 3}},
    {"ORT , ALTER / FRAGE1", "ORT + ALTER | FRAGE1", {{5, 2, 6}, 0, 2, 1, 0, 1, 5, 6, 1, 6}},
    // A separator met twice moves the group boundary.
    {"ORT:ALTER:BERUF/FRAGE1", "ORT;ALTER;BERUF|FRAGE1", {{5, 2, 4, 6}, 2, 1, 1, 5, 6, 2, 8, 1, 8}},
    {"ORT/ALTER/BERUF", "ORT|ALTER|BERUF", {{5, 2, 4}, 0, 2, 1, 0, 1, 5, 6, 2, 7}},
    // A blank ends the list; what follows without an operator is ignored.
    {"GESCHLECHT ALTER", "GESCHLECHT ALTER", {{1}, 0, 1, 0, 0, 1, 1, 2, 0, 1}},
};

TEST(CompilePattern, GroupsAndWidths) {
  for (bool alt : {false, true}) {
    for (const GroupCase& c : kGroupCases) {
      SCOPED_TRACE(alt ? c.alt_line : c.line);
      Harness h;
      test::SetVariables(h.run, test::kVars);
      if (alt) test::AltSyntax(h.run);
      EXPECT_EQ(test::CompileWithComparison(h.run, alt ? c.alt_line : c.line), 0);
      EXPECT_EQ(h.run.pat.cp.VarAkt, c.want.items.size());
      ExpectShape(ShapeOf(h.run), c.want);
      EXPECT_EQ(h.run.pat.cp.TrfVgl, 0);
    }
  }
}

TEST(CompilePattern, ColumnPositionItems) {
  Harness h;
  test::SetVariables(h.run, test::kVars);
  ASSERT_EQ(test::Compile(h.run, "12-15,ALTER/30"), 0);
  ExpectShape(ShapeOf(h.run), {{-1, 2, -3}, 0, 2, 1, 0, 1, 6, 7, 1, 7});
  // Column positions live in the slots behind the described variables.
  EXPECT_EQ(h.run.data.var[8].start, 12);
  EXPECT_EQ(h.run.data.var[8].len, 4);
  EXPECT_EQ(h.run.data.var[10].start, 30);
  EXPECT_EQ(h.run.data.var[10].len, 1);
  EXPECT_EQ(ItemSlot(h.run.data, h.run.pat.cp, 1), 8);
  EXPECT_EQ(ItemSlot(h.run.data, h.run.pat.cp, 3), 10);

  // Without a description the same works from slot 1 on; '~' is a range
  // mark only in the alternative set.
  Harness none;
  ASSERT_EQ(test::Compile(none.run, "12~15"), 0);
  EXPECT_EQ(none.run.data.var[1].len, 1);
  test::AltSyntax(none.run);
  ASSERT_EQ(test::Compile(none.run, "12~15"), 0);
  EXPECT_EQ(none.run.data.var[1].start, 12);
  EXPECT_EQ(none.run.data.var[1].len, 4);
}

TEST(CompilePattern, NumberMarkFollowsTheVariableAcrossAResort) {
  Harness h;
  test::SetVariables(h.run, test::kVars);
  std::swap(h.run.data.var[1], h.run.data.var[7]);  // FRAGE2 (number 7) now in slot 1
  ASSERT_EQ(test::Compile(h.run, "$7"), 0);
  EXPECT_EQ(h.run.pat.cp.Items[1], 1);
  ASSERT_EQ(test::Compile(h.run, "$1"), 0);
  EXPECT_EQ(h.run.pat.cp.Items[1], 7);
}

TEST(CompilePattern, RepetitionPrefixes) {
  struct Case {
    const char* line;
    int count[3], step[3];
  };
  const Case cases[] = {
      {"(3,2)BERUF", {0, 3, 0}, {0, 2, 0}},
      {"(4)ORT", {0, 4, 0}, {0, 0, 0}},
      {"(2)ORT:ALTER/(5,1)FRAGE1", {2, 0, 5}, {0, 0, 1}},
      {"ORT:(3,4)ALTER/FRAGE1", {0, 3, 0}, {0, 4, 0}},
      {"ORT:(3,4)ALTER /(2)FRAGE1", {0, 3, 2}, {0, 4, 0}},
  };
  for (bool alt : {false, true}) {
    for (const Case& c : cases) {
      std::string line = c.line;
      if (alt)
        for (char& ch : line)
          ch = ch == '(' ? '[' : ch == ')' ? ']' : ch == ',' ? '+' : ch == ':' ? ';'
             : ch == '/' ? '|' : ch;
      SCOPED_TRACE(line);
      Harness h;
      test::SetVariables(h.run, test::kVars);
      if (alt) test::AltSyntax(h.run);
      ASSERT_EQ(test::Compile(h.run, line), 0);
      for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(h.run.pat.cp.RepeatCount[g], c.count[g]) << g;
        EXPECT_EQ(h.run.pat.cp.RepeatStep[g], c.step[g]) << g;
      }
    }
  }
}

TEST(CompilePattern, LongRestIsCutTo99Characters) {
  Harness h;
  test::SetVariables(h.run, test::kVars);
  // 11 + 80 blanks + ALTER fits into 99 characters: two items.
  EXPECT_EQ(test::Compile(h.run, "GESCHLECHT," + std::string(80, ' ') + "ALTER"), 0);
  EXPECT_EQ(h.run.pat.cp.VarAkt, 2);
  // With 88 blanks ALTER lies behind the 99th character: the token is empty.
  EXPECT_EQ(test::Compile(h.run, "GESCHLECHT," + std::string(88, ' ') + "ALTER"), 101);
  EXPECT_EQ(h.run.pat.cp.VarAkt, 0);
}

TEST(CompilePattern, CompilationResetsThePreviousPattern) {
  Harness h;
  test::SetVariables(h.run, test::kVars);
  ASSERT_EQ(test::CompileWithComparison(h.run, "ORT:(2)ALTER/BERUF=1234567"), 0);
  h.run.pat.cp.target = {1, 2, 3};
  ASSERT_EQ(test::CompileWithComparison(h.run, "GESCHLECHT"), 0);
  ExpectShape(ShapeOf(h.run), {{1}, 0, 1, 0, 0, 1, 1, 2, 0, 1});
  EXPECT_EQ(h.run.pat.cp.TrfVgl, 0);
  EXPECT_EQ(h.run.pat.cp.RepeatCount[1], 0);
  EXPECT_EQ(h.run.pat.cp.target, (std::array<uint8_t, 3>{0, 0, 0}));
}

// Every error code: the line, the code, whether the item list stays
// compiled, and the message rows (display characters 21 and 22 of the screen
// representation are » and «).
TEST(PatternErrors, CodesAndMessages) {
  // 70 variable items; and two column items while the description fills
  // all slots but one (the line holds at most 99 characters).
  const std::string many_vars = [] {
    std::string s = "$1-$7";
    for (int i = 0; i < 9; ++i) s += ",$1-$7";
    return s;
  }();
  const std::string many_cols = "FULL 12,13";
  struct Case {
    std::string line;
    int code;
    bool list_kept;
    std::vector<std::string> rows;  // screen rows from row 2 on
  };
  const std::string mark = " +++ ";
  const Case cases[] = {
      {"GESCHLECHT ALTER=1", 2, true,
       {" +++ Musterfehler 2 +++ Vergleichs-Logik fehlerhaft:",
        " +++ Vergleichs-Operator: \xAF" "ALTER=1\xAE"}},
      {"GESCHLECHT<=", 3, true,
       {" +++ Musterfehler 3 +++ Vergleichs-Logik fehlerhaft:",
        " +++ Vergleichs-Werte: \xAF???\xAE"}},
      {"ALTER>=5", 4, true,
       {" +++ Musterfehler 4 +++ Vergleichs-Logik fehlerhaft:",
        " +++ Vergleichs-Muster und -Werte unterschiedlich lang: \xAF" "5\xAE"}},
      {"ALTER=010", 6, true,
       {" +++ Musterfehler 6 +++ Vergleichs-Logik fehlerhaft:",
        " +++ Vergleichs-Werte nicht wiederholbar: \xAF" "010\xAE"}},
      {"12-14=12", 6, true,
       {" +++ Musterfehler 6 +++ Vergleichs-Logik fehlerhaft:",
        " +++ Vergleichs-Werte nicht wiederholbar: \xAF" "12\xAE"}},
      {"ALTER=1", 11, true, {" +++ Musterfehler 11 +++ Mischen Var und SpaPos unzul: \xAF" "1\xAE"}},
      {"(x)ALTER", 100, false, {" +++ Musterfehler 100 +++ keine Zahl: \xAFx\xAE"}},
      {"(3,y)ALTER", 100, false, {" +++ Musterfehler 100 +++ keine Zahl: \xAFy\xAE"}},
      // Count and step are signed bytes: 500 is no repetition of 244.
      {"(500)ALTER", 100, false, {" +++ Musterfehler 100 +++ keine Zahl: \xAF" "500\xAE"}},
      {"(3,-129)ALTER", 100, false, {" +++ Musterfehler 100 +++ keine Zahl: \xAF-129\xAE"}},
      {"XYZ", 101, false, {" +++ Musterfehler 101 +++ Variable unbekannt: \xAFXYZ\xAE"}},
      {"12A", 101, false, {" +++ Musterfehler 101 +++ Variable unbekannt: \xAF" "12A\xAE"}},
      {"ALTER,", 101, false, {" +++ Musterfehler 101 +++ Variable unbekannt: \xAF???\xAE"}},
      {"(3ALTER", 101, false, {" +++ Musterfehler 101 +++ Variable unbekannt: \xAF???\xAE"}},
      // A prefix must open its list: behind a blank it is no prefix.
      {"ORT: (3)ALTER", 101, false, {" +++ Musterfehler 101 +++ Variable unbekannt: \xAF???\xAE"}},
      {"$99", 101, false, {" +++ Musterfehler 101 +++ Variable unbekannt: \xAF$99\xAE"}},
      {"15-12", 102, false,
       {" +++ Musterfehler 102 +++ Spaltenpositionsangaben unklar: \xAF" "15-12\xAE"}},
      {"12-300", 102, false,
       {" +++ Musterfehler 102 +++ Spaltenpositionsangaben unklar: \xAF" "12-300\xAE"}},
      {"0", 103, false, {" +++ Musterfehler 103 +++ Variablen-Namen/Nummern unklar: \xAF" "0\xAE"}},
      {"BERUF-ALTER", 103, false,
       {" +++ Musterfehler 103 +++ Variablen-Namen/Nummern unklar: \xAF" "BERUF-ALTER\xAE"}},
      {"ALTER-12", 103, false,
       {" +++ Musterfehler 103 +++ Variablen-Namen/Nummern unklar: \xAF" "ALTER-12\xAE"}},
      {many_vars, -128, false,
       {" +++ Musterfehler -128 +++ zuviele Variablen (VarMax): \xAF$1-$7\xAE"}},
      {many_cols, -127, false,
       {" +++ Musterfehler -127 +++ zuviele Spaltenpos (VarMux): \xAF" "13\xAE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h;
    test::SetVariables(h.run, test::kVars);
    std::string line = c.line;
    if (line.rfind("FULL ", 0) == 0) {
      line.erase(0, 5);
      h.run.data.AnzVar = VarMax - 1;
    }
    EXPECT_EQ(test::CompileWithComparison(h.run, line), c.code);
    EXPECT_EQ(h.run.pat.error, c.code);
    EXPECT_EQ(h.run.pat.cp.TrfVgl, 0);
    EXPECT_EQ(h.run.pat.cp.VarAkt > 0, c.list_kept);
    ShowPatternError(h.run.io, h.run.pat, c.code);
    EXPECT_EQ(h.Row(1), "");
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(h.Row(2 + static_cast<int>(i)), c.rows[i]);
    EXPECT_EQ(h.Row(2 + static_cast<int>(c.rows.size())), "");
  }
}

TEST(PatternErrors, AmbiguousBeginningShowsBothNames) {
  Harness h;
  test::SetVariables(h.run, test::kVars);
  EXPECT_EQ(test::Compile(h.run, "GESCHLECHT,ALT"), 101);
  EXPECT_EQ(h.run.pat.cp.VarAkt, 0);
  EXPECT_EQ(h.Row(1), "ALTERSGR ? ALTER ?");
  ShowPatternError(h.run.io, h.run.pat, 101);
  EXPECT_EQ(h.Row(3), " +++ Musterfehler 101 +++ Variable unbekannt: \xAF" "ALT\xAE");
  // The exact name is taken.
  EXPECT_EQ(test::Compile(h.run, "ALTER"), 0);
  EXPECT_EQ(h.run.pat.cp.Items[1], 2);
}

TEST(PatternErrors, StatementCodeAndWaitWhilePaging) {
  Harness h("x");
  h.run.cs.paging = true;
  h.run.pat.bad_token.clear();
  ShowPatternError(h.run.io, h.run.pat, 1);
  EXPECT_EQ(h.Row(2), " +++ Musterfehler 1 +++ Vergleichs-Logik fehlerhaft:");
  EXPECT_EQ(h.Row(3), " ?-? +++ : \xAF???\xAE");
  EXPECT_EQ(h.term.pending(), 0u);  // the pause took the key
  EXPECT_EQ(h.Row(25), "");         // and its prompt is gone
}

TEST(Comparison, OperatorSearch) {
  struct Case {
    const char* text;
    int code, pos, len;
  };
  const Case cases[] = {
      {"=1", 1, 1, 1},   {"#12", 2, 1, 1},  {"<>12", 2, 1, 2}, {"<1", 3, 1, 1},
      {">1", 4, 1, 1},   {"<=12", 5, 1, 2}, {">=1", 6, 1, 2},  {"x<=1", 5, 2, 2},
      {"a=b<c", 1, 2, 1}, {"ab", 0, 0, 0},   {"1<2=3", 3, 2, 1},
  };
  for (const Case& c : cases) {
    Operator op = FindOperator(c.text);
    EXPECT_EQ(op.code, c.code) << c.text;
    EXPECT_EQ(op.pos, c.pos) << c.text;
    EXPECT_EQ(op.len, c.len) << c.text;
  }
}

TEST(Comparison, ValuesOfThePatternLine) {
  struct Case {
    const char* line;
    int kind;
    const char* values;
  };
  // ALTER has width 2; 12-13 is a column item of width 2.
  const Case cases[] = {
      {"ALTER=0102", 1, "0102"},
      {"ALTER<=12", 5, "12"},
      {"ALTER <=12", 5, "12"},       // a blank before the operator is allowed
      {"ALTER<= 1", 5, " 1"},        // a blank behind it is a value
      {"ALTER<>01", 2, "01"},
      {"ALTER#0102", 2, "0102"},
      {"ALTER>=05", 6, "05"},
      {"ALTER=", 0, ""},             // an operator at the end of the line is ignored
      {"ALTER 12", 0, ""},           // no operator: the rest is ignored
      {"12-13=1", -1, "1"},          // element-wise
      {"12-13,20-23#1", -2, "1"},
      {"GESCHLECHT=" "1234567890123456789012345678901234567890123456789012345678901234567890", 1,
       "1234567890123456789012345678901234567890123456789012345678901234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h;
    test::SetVariables(h.run, test::kVars);
    ASSERT_EQ(test::CompileWithComparison(h.run, c.line), 0);
    EXPECT_EQ(h.run.pat.cp.TrfVgl, c.kind);
    EXPECT_EQ(h.run.pat.cp.EliStr, c.values);
  }
}

TEST(Comparison, Matching) {
  struct Case {
    const char* p;
    const char* v;
    int code, width;
    bool match;
  };
  const Case cases[] = {
      {"01", "0102", 1, 2, true},  {"02", "0102", 1, 2, true},  {"10", "0102", 1, 2, false},
      {"10", "0102", 2, 2, true},  {"01", "0102", 2, 2, false}, {"3", "1357", 1, 1, true},
      {"4", "1357", 1, 1, false},  {"05", "05", 6, 2, true},    {"99", "05", 6, 2, true},
      {"04", "05", 6, 2, false},   {"5 ", "05", 6, 2, true},    {"04", "05", 3, 2, true},
      {"05", "05", 3, 2, false},   {"05", "05", 5, 2, true},    {"06", "05", 4, 2, true},
      {"\x81" "0", "50", 4, 2, true},  // character codes above 127 sort high
      {"1212", "3", -1, 2, false}, {"1213", "1", -1, 2, true},  {"2323", "1", -2, 2, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchValues(c.p, c.v, c.code, c.width), c.match)
        << c.p << " " << c.code << " " << c.v;
}

}  // namespace
}  // namespace zq

// Compiling statements: the records they append byte for byte, the errors
// that append nothing, and the prompts of an incomplete statement.
#include "statements/compiler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pattern/fixture.h"
#include "statements/code.h"
#include "statements/env.h"

namespace zq {
namespace {

using test::Bytes;
using test::Code;
using test::Cond;
using test::Count;
using test::kNone;
using test::Sum;

// X 1, Y 3-4, A 5, B 6, Z 20-22, FERN 250-259, V0 0-1.
const std::vector<test::Var> kStatementVars = {
    {"X", 1, 1}, {"Y", 3, 2}, {"A", 5, 1}, {"B", 6, 1}, {"Z", 20, 3}, {"FERN", 250, 10}, {"V0", 0, 2},
};

const std::string kMark(1, '\xAF');  // the prompt mark of the screen representation

// A run with the statement variables, the missing-value code "*" (not in
// effect) and a statement code given by hand.
struct Fixture {
  test::Harness h;
  StatementEnv env{h.run.penv, h.run.st};
  explicit Fixture(std::string_view keys = {}, const StatementState& code = {}) : h(keys) {
    test::SetVariables(h.run, kStatementVars);
    h.run.pat.missing = {'*', false};
    h.run.st = code;
  }
  StatementResult Line(const std::string& line) { return CompileStatementLine(env, line); }
  StatementResult Kind(StatementKind k, const std::string& rest) {
    return CompileStatement(env, k, rest);
  }
};

// The one record every table case starts from, switched on.
Code Before() { return Code().Add(Cond(1, {{1, 1}}, "9", 1, "0")); }

// Bytes 1..kCodeSize of the code.
std::vector<int> AllBytes(const StatementState& st) {
  return std::vector<int>(st.code.begin() + 1, st.code.end());
}

std::string TrimmedRight(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

struct LineCase {
  const char* line;
  std::optional<Bytes> record;  // the appended record; none: nothing appended
  StatementResult result;
  const char* message;          // text on the screen, "" for none
};

const StatementResult kOk = StatementResult::kAccepted;
const StatementResult kFaulty = StatementResult::kFaulty;
const StatementResult kBadCmp = StatementResult::kBadComparison;

const LineCase kLineCases[] = {
    // The keyword selects by containment.
    {"\\SUMM Z:2,10-13", Sum({20, 3}, kNone, kNone, 2, {{10, 4}}), kOk, ""},
    {"\\S Z,Y:2,10-13,40-41", Sum({20, 3}, {3, 2}, kNone, 2, {{10, 4}, {40, 2}}), kOk, ""},
    {"\\MMM Z,Y,A:2,10-13", Sum({20, 3}, {3, 2}, {5, 1}, 2, {{10, 4}}), kOk, ""},
    {"\\N X=1\\2", Cond(1, {{1, 1}}, "1", 1, "2"), kOk, ""},
    {"\\e Y=0105\\77", Cond(1, {{3, 2}}, "0105", 3, "77"), kOk, ""},
    {"\\A B:10-19=1", Count(1, {6, 1}, {{10, 10}}, "1"), kOk, ""},
    {"\\Z B:10-11>05", Count(4, {6, 1}, {{10, 2}}, "05"), kOk, ""},
    {"\\SUMMIEREN Z:2,10-13", std::nullopt, kFaulty, " +++ Anw unbekannt "},
    {"\\T X=1", std::nullopt, kFaulty, " +++ Anw unbekannt "},
    {"N X=1\\2", std::nullopt, kFaulty, " +++ Anw unbekannt "},
    {"\\ X=1\\2", std::nullopt, kFaulty, " +++ Anw unbekannt "},
    // Blanks around the operator and the separator are codes.
    {"\\N X=1 \\ 2", Cond(1, {{1, 1}}, "1 ", 1, " 2"), kOk, ""},
    {"\\N X=1\\2 \\\\ Kommentar", Cond(1, {{1, 1}}, "1", 1, "2"), kOk, ""},
    {"\\\\ nur Kommentar", std::nullopt, StatementResult::kSkipped, ""},
    {"   ", std::nullopt, StatementResult::kSkipped, ""},
    // The value checks.
    {"\\N Y=010\\77", std::nullopt, kBadCmp, "Musterfehler 6"},
    {"\\N 10-19=1\\*", Cond(-1, {{10, 10}}, "1", 10, "*"), kOk, ""},
    {"\\N 10-19#1\\*\\-", Cond(-2, {{10, 10}}, "1", 10, "*", 10, "-"), kOk, ""},
    {"\\N X,A=1\\2", std::nullopt, kBadCmp, "Musterfehler 11"},
    {"\\N Y<5\\2", std::nullopt, kBadCmp, "Musterfehler 4"},
    {"\\N X 1\\2", std::nullopt, kBadCmp, "Operator: \xAF" "fehlt \xAE"},
    {"\\N Q=1\\2", std::nullopt, kBadCmp, "Musterfehler 1"},
    {"\\N Y=\\2", std::nullopt, kBadCmp, "Musterfehler 3"},
    // Assignments: the code alone, or a target "=" a code.
    {"\\N X=1\\Y=5", std::nullopt, kFaulty, "Musterfehler 11"},
    {"\\N X=1\\Y=123456", Cond(1, {{1, 1}}, "1", 3, "123456"), kOk, ""},
    {"\\N X=1\\2\\Y=99", Cond(1, {{1, 1}}, "1", 1, "2", 3, "99"), kOk, ""},
    {"\\N X=1\\Y=99\\7", Cond(1, {{1, 1}}, "1", 3, "99", 3, "7"), kOk, ""},
    {"\\N X=1\\\\ nur ein Kommentar", Cond(1, {{1, 1}}, "1", 1, "*"), kOk, ""},
    {"\\N X,A=12\\3", std::nullopt, kFaulty, " +++ fehlerhafter Zuweisungsteil "},
    {"\\N X=1\\Y<=12", std::nullopt, kFaulty, " +++ fehlerhafter Zuweisungsteil "},
    {"\\N X=1\\10-11=5", std::nullopt, kFaulty, " +++ fehlerhafter Zuweisungsteil "},
    {"\\N X=1\\Y,A=123", std::nullopt, kFaulty, " +++ fehlerhafter Zuweisungsteil "},
    // No execution part: the missing-value code where the condition holds.
    {"\\N Y=12", Cond(1, {{3, 2}}, "12", 3, "**"), kOk, ""},
    {"\\N 10-12,20-22=1", Cond(-1, {{10, 3}, {20, 3}}, "1", 10, "*"), kOk, ""},
    // Sums: w first, at most 6, dividing the summed width.
    {"\\SUMM Z:7,10-13", std::nullopt, kFaulty, "+++ Summierungs-Anw +++ \xAE"},
    {"\\SUMM Z:2,10-14", std::nullopt, kFaulty, "+++ Summierungs-Anw +++ \xAE"},
    {"\\SUMM Z:10-13", std::nullopt, kFaulty, "+++ Summierungs-Anw +++ \xAE"},
    {"\\SUMM Z:A,10-13", std::nullopt, kFaulty, "+++ Summierungs-Anw +++ \xAE"},
    {"\\SUMM Z:2-3,10-13", std::nullopt, kFaulty, "+++ Summierungs-Anw +++ \xAE"},
    {"\\SUMM Z:1,10-13", Sum({20, 3}, kNone, kNone, 1, {{10, 4}}), kOk, ""},
    // Counts: an empty comparison without prompts.
    {"\\A B:", std::nullopt, kBadCmp, "Operator: \xAF? ? ? \xAE"},
    {"\\A Q:10=1", std::nullopt, kFaulty, " +++ Zaehl-Anw \xAE"},
    // Every field, target and written span lies in columns 1..254.
    {"\\N FERN=1234567890\\X", std::nullopt, kFaulty, " +++ Spalten 250-259 nicht in 1..254 "},
    {"\\N V0=12\\3", std::nullopt, kFaulty, " +++ Spalten 0-1 nicht in 1..254 "},
    {"\\N 250=1\\123456", std::nullopt, kFaulty, " +++ Spalten 250-255 nicht in 1..254 "},
    {"\\N 250=1\\12345", Cond(1, {{250, 1}}, "1", 250, "12345"), kOk, ""},
    {"\\N 201-254=1\\XY", std::nullopt, kFaulty, " +++ Spalten 201-308 nicht in 1..254 "},
    {"\\N 250-254=1\\X", Cond(-1, {{250, 5}}, "1", 250, "X"), kOk, ""},
    {"\\N 230-254=1\\X\\240=ZZ", std::nullopt, kFaulty, " +++ Spalten 240-289 nicht in 1..254 "},
    {"\\N 230-254=1\\X\\200=ZZ", Cond(-1, {{230, 25}}, "1", 230, "X", 200, "ZZ"), kOk, ""},
    {"\\A FERN:10-19=1", std::nullopt, kFaulty, " +++ Spalten 250-259 nicht in 1..254 "},
    {"\\S Z,FERN:2,10-13", std::nullopt, kFaulty, " +++ Spalten 250-259 nicht in 1..254 "},
    {"\\S Z:2,10-13,FERN", std::nullopt, kFaulty, " +++ Spalten 250-259 nicht in 1..254 "},
};

TEST(CompileStatementLine, Records) {
  for (const LineCase& c : kLineCases) {
    SCOPED_TRACE(c.line);
    Fixture f({}, Before().st);
    Code want = Before();
    if (c.record) want.Add(*c.record);
    EXPECT_EQ(f.Line(c.line), c.result);
    // A faulty statement leaves TrfLge and the records as they were.
    EXPECT_EQ(f.h.run.st.TrfLge, want.st.TrfLge);
    EXPECT_EQ(AllBytes(f.h.run.st), AllBytes(want.st));
    // The screen rows are compared without their trailing blanks.
    const std::string message = TrimmedRight(c.message);
    if (message.empty()) EXPECT_EQ(f.h.Screen(), "");
    else EXPECT_NE(f.h.Screen().find(message), std::string::npos) << f.h.Screen();
  }
}

TEST(CompileStatementLine, FirstRecordSwitchedOffAppendingKeepsTheSign) {
  Fixture f;
  ASSERT_EQ(f.Line("\\N X=1\\2"), StatementResult::kAccepted);
  EXPECT_EQ(f.h.run.st.TrfLge, -11);
  ASSERT_EQ(f.Line("\\A B:10-19=1"), StatementResult::kAccepted);
  EXPECT_EQ(f.h.run.st.TrfLge, -21);
  const Code want = Code().Add(Cond(1, {{1, 1}}, "1", 1, "2")).Add(Count(1, {6, 1}, {{10, 10}}, "1"));
  EXPECT_EQ(AllBytes(f.h.run.st), AllBytes(want.st));
  // Bytes by hand: length 10, kind 1, one field 1/1, values "1", target 1, code "2", 0.
  const std::vector<int> first{10, 1, 1, 1, 1, 1, '1', 1, 1, '2', 0};
  EXPECT_EQ(std::vector<int>(f.h.run.st.code.begin() + 1, f.h.run.st.code.begin() + 12), first);
}

TEST(CompileStatementLine, TheSeparatorStatementChangesTheSeparator) {
  Fixture f;
  EXPECT_EQ(f.Line("\\T \\ /"), StatementResult::kAccepted);
  EXPECT_EQ(f.h.run.st.separator, '/');
  EXPECT_EQ(f.h.run.st.TrfLge, 0);
  // Two backslashes are no comment now, two slashes are.
  EXPECT_EQ(f.Line("\\\\N X=1"), StatementResult::kFaulty);
  EXPECT_EQ(f.Line("/TRANS /x!"), StatementResult::kAccepted);
  EXPECT_EQ(f.h.run.st.separator, '!');
  EXPECT_EQ(f.Line("!N X=1!2 !! Kommentar"), StatementResult::kAccepted);
  EXPECT_EQ(AllBytes(f.h.run.st), AllBytes(Code().Add(Cond(1, {{1, 1}}, "1", 1, "2")).st));
  EXPECT_EQ(f.Line("!!N X=1!2"), StatementResult::kSkipped);

  Fixture bad;
  for (const char* line : {"\\T \\ a", "\\T \\/"}) {
    SCOPED_TRACE(line);
    bad.h.run.con.screen().ClrScr();
    EXPECT_EQ(bad.Line(line), StatementResult::kFaulty);
    EXPECT_EQ(bad.h.Screen(), " +++ nicht eines von: !\"$%&/\\|\n");
    EXPECT_EQ(bad.h.run.st.separator, '\\');
  }
}

TEST(WithSeparator, ShowsTheSeparatorInTheHelp) {
  EXPECT_EQ(WithSeparator("<variable> <vergleich> <kodierungen> \\ <neuer kode> ", '/'),
            "<variable> <vergleich> <kodierungen> / <neuer kode> ");
}

// A record is at most 128 bytes (length byte 127): a longer one would read
// as switched off and the walk would land inside it.
TEST(CompileStatementLine, RefusesARecordWhoseLengthBytePasses127) {
  Fixture ok;
  EXPECT_EQ(ok.Line("\\N X=1\\" + std::string(118, 'c')), StatementResult::kAccepted);
  EXPECT_EQ(ok.h.run.st.code[1], 127);
  EXPECT_EQ(ok.h.run.st.TrfLge, -128);

  Fixture over;
  EXPECT_EQ(over.Line("\\N X=1\\" + std::string(119, 'c')), StatementResult::kFaulty);
  EXPECT_EQ(over.h.Screen(),
            " +++ Anweisung zu lang (hoechstens 128 Bytes)\n +++ Transform-Anw \xAE\n");
  EXPECT_EQ(over.h.run.st.TrfLge, 0);
}

// One-column variables V1..Vn in columns 1..n.
std::vector<test::Var> ManyVariables(int n) {
  std::vector<test::Var> vars;
  for (int k = 1; k <= n; ++k) vars.push_back({"V" + std::to_string(k), k, 1});
  return vars;
}

TEST(CompileStatementLine, RefusesSixtyFourFields) {
  if (VarMux < 64) GTEST_SKIP() << "fewer items per pattern in this edition";
  Fixture f({}, Before().st);
  test::SetVariables(f.h.run, ManyVariables(64));
  EXPECT_EQ(f.Line("\\N V1-V64=" + std::string(64, '1')), StatementResult::kFaulty);
  EXPECT_EQ(f.h.Screen(),
            " +++ Anweisung zu lang (hoechstens 128 Bytes)\n +++ Transform-Anw \xAE\n");
  EXPECT_EQ(AllBytes(f.h.run.st), AllBytes(Before().st));
  EXPECT_EQ(f.h.run.st.TrfLge, Before().st.TrfLge);
}

// A code of records filling bytes 1..end, switched off.
StatementState Filled(int end) {
  Code c;
  while (end - c.end > 128) c.Add(Cond(1, {{1, 1}}, "1", 1, std::string(118, 'c')));
  c.Add(Cond(1, {{1, 1}}, "1", 1, std::string(static_cast<size_t>(end - c.end - 10), 'c')));
  c.st.TrfLge = static_cast<int16_t>(-c.end);
  return c.st;
}

TEST(CompileStatementLine, ARecordMustFitTheCode) {
  // "\N X=1\2" takes 11 bytes.
  Fixture fits({}, Filled(502));
  EXPECT_EQ(fits.Line("\\N X=1\\2"), StatementResult::kAccepted);
  EXPECT_EQ(fits.h.run.st.TrfLge, -kCodeSize);
  EXPECT_EQ(fits.h.run.st.code[kCodeSize], 0);

  const StatementState full = Filled(503);
  Fixture over({}, full);
  EXPECT_EQ(over.Line("\\N X=1\\2"), StatementResult::kFaulty);
  EXPECT_EQ(over.h.Screen(),
            " +++ kein Platz mehr fuer die Anweisung (513 Bytes)\n +++ Transform-Anw \xAE\n");
  EXPECT_EQ(over.h.run.st.TrfLge, full.TrfLge);
  EXPECT_EQ(AllBytes(over.h.run.st), AllBytes(full));
}

TEST(AppendRecord, ClosesTheRecord) {
  StatementState st;
  EXPECT_EQ(AppendRecord(st, {10, 0}), AppendFault::kNone);
  EXPECT_EQ(st.TrfLge, -4);
  st.TrfLge = 4;
  EXPECT_EQ(AppendRecord(st, {11, 1}), AppendFault::kNone);
  EXPECT_EQ(st.TrfLge, 8);
  EXPECT_EQ(std::vector<int>(st.code.begin() + 1, st.code.begin() + 10),
            (std::vector<int>{3, 10, 0, 0, 3, 11, 1, 0, 0}));
  EXPECT_EQ(AppendRecord(st, std::vector<uint8_t>(126, 1)), AppendFault::kNone);
  EXPECT_EQ(st.code[9], 127);
  EXPECT_EQ(AppendRecord(st, std::vector<uint8_t>(127, 1)), AppendFault::kTooLong);
  EXPECT_EQ(st.TrfLge, 136);
}

TEST(ParseComparison, YieldsFieldsWidthOperatorAndValues) {
  Fixture f;
  const ParsedComparison c = ParseComparison(f.env, "10-12,20-22=1");
  EXPECT_EQ(c.fault, 0);
  EXPECT_FALSE(c.cancelled);
  ASSERT_EQ(c.fields.size(), 2u);
  EXPECT_EQ(c.fields[0].start, 10);
  EXPECT_EQ(c.fields[0].width, 3);
  EXPECT_EQ(c.fields[1].start, 20);
  EXPECT_EQ(c.width, 6);
  EXPECT_EQ(c.op, -1);
  EXPECT_EQ(c.values, "1");
  // The compiled pattern holds the comparison.
  EXPECT_EQ(f.h.run.pat.cp.VarAkt, 2);
  EXPECT_EQ(f.h.run.pat.cp.TrfVgl, -1);
  EXPECT_EQ(f.h.run.pat.cp.EliStr, "1");

  // Text before the leftmost operator; only 64 characters of values.
  const ParsedComparison w = ParseComparison(f.env, "Y<>" + std::string(70, '1'));
  EXPECT_EQ(w.op, 2);
  EXPECT_EQ(w.values, std::string(64, '1'));
  EXPECT_EQ(f.h.Screen(), "");
}

TEST(ParseComparison, ShowsTheFault) {
  Fixture f;
  const ParsedComparison c = ParseComparison(f.env, "Y=010");
  EXPECT_EQ(c.fault, kPatNotRepeatable);
  EXPECT_EQ(f.h.Screen(),
            "\n +++ Musterfehler 6 +++ Vergleichs-Logik fehlerhaft:\n"
            " +++ Vergleichs-Werte nicht wiederholbar: \xAF" "010\xAE\n");
}

// The width of the fields is checked as it is, not as the pattern's
// one-byte total width (320 would pass for 64).
TEST(ParseComparison, ChecksTheTrueWidth) {
  Fixture f;
  const ParsedComparison c = ParseComparison(f.env, "1-160,1-160<" + std::string(64, '1'));
  EXPECT_EQ(c.fault, kPatLengths);
  EXPECT_EQ(c.width, 320);
}

// The prompts of a condition typed without its parts, each answer checked.
TEST(CompileStatement, AsksForTheMissingPartsWhilePaging) {
  Fixture f(
      "Q{Enter}Y{Enter}"   // an unknown variable, then Y
      "1{Enter}={Enter}"   // no operator, then "="
      "1{Enter}12{Enter}"  // a code shorter than Y, then 12
      "{Enter}99{Enter}"   // an empty execution part is asked again
      "{Enter}");          // no alternative
  f.h.run.cs.paging = true;
  EXPECT_EQ(f.Kind(StatementKind::kCondition, ""), StatementResult::kAccepted);
  EXPECT_EQ(f.h.Screen(),
            "Vergleichs-Variable:  Q +++ unbekannt\n"
            "Vergleichs-Variable:  Y\n"
            "Vergleichsoperator:   1 +++ unzulaessig\n"
            "Vergleichsoperator:   =\n"
            "Vergleichswerteliste: 1 +++ VglWerte ???\n"
            "Vergleichswerteliste: 12\n"
            "Ausfuehrungsteil:     99\n"
            "Alternative:\n");
  EXPECT_EQ(AllBytes(f.h.run.st), AllBytes(Code().Add(Cond(1, {{3, 2}}, "12", 3, "99")).st));
}

TEST(CompileStatement, AsksForTheAlternative) {
  Fixture f("X=1{Enter}Y=33{Enter}");
  f.h.run.cs.paging = true;
  EXPECT_EQ(f.Kind(StatementKind::kCondition, "10-11=12"), StatementResult::kAccepted);
  EXPECT_EQ(f.h.Screen(), "Ausfuehrungsteil:     X=1\nAlternative:          Y=33\n");
  EXPECT_EQ(AllBytes(f.h.run.st),
            AllBytes(Code().Add(Cond(1, {{10, 2}}, "12", 1, "1", 3, "33")).st));
}

TEST(CompileStatement, CountAsksForItsTarget) {
  Fixture f("Q{Enter}B{Enter}10-19{Enter}={Enter}1{Enter}");
  f.h.run.cs.paging = true;
  EXPECT_EQ(f.Kind(StatementKind::kCount, ""), StatementResult::kAccepted);
  EXPECT_EQ(f.h.Screen(),
            "Ziel-Variable:   Q +++ unbekannt\n"
            "Ziel-Variable:   B\n"
            "Vergleichs-Variable:  10-19\n"
            "Vergleichsoperator:   =\n"
            "Vergleichswerteliste: 1\n");
  EXPECT_EQ(AllBytes(f.h.run.st), AllBytes(Code().Add(Count(1, {6, 1}, {{10, 10}}, "1")).st));
}

// Keys that stop at each prompt: Esc cancels without a message; the end of
// the keys ends the routine by InputEnded. Nothing is appended either way.
struct PromptCase {
  StatementKind kind;
  const char* keys;  // the answers before the prompt
  const char* last;  // the prompt's row as it stands
};

const PromptCase kPromptCases[] = {
    {StatementKind::kCondition, "", "Vergleichs-Variable:"},
    {StatementKind::kCondition, "X{Enter}", "Vergleichsoperator:"},
    {StatementKind::kCondition, "X{Enter}={Enter}", "Vergleichswerteliste:"},
    {StatementKind::kCondition, "X{Enter}={Enter}1{Enter}", "Ausfuehrungsteil:"},
    {StatementKind::kCondition, "X{Enter}={Enter}1{Enter}2{Enter}", "Alternative:"},
    {StatementKind::kCount, "", "Ziel-Variable:"},
    {StatementKind::kCount, "B{Enter}", "Vergleichs-Variable:"},
    {StatementKind::kCount, "B{Enter}10{Enter}={Enter}", "Vergleichswerteliste:"},
};

TEST(CompileStatement, EscAtAPromptCancels) {
  for (const PromptCase& c : kPromptCases) {
    SCOPED_TRACE(c.keys);
    // A typed answer is cleared by the first Esc, the empty line left by the second.
    Fixture f(std::string(c.keys) + "ab{Esc}{Esc}", Before().st);
    f.h.run.cs.paging = true;
    EXPECT_EQ(f.Kind(c.kind, ""), StatementResult::kCancelled);
    EXPECT_EQ(f.h.Row(f.h.run.con.screen().cursor_row()), c.last);
    EXPECT_EQ(f.h.Screen().find("+++"), std::string::npos);
    EXPECT_EQ(AllBytes(f.h.run.st), AllBytes(Before().st));
    EXPECT_EQ(f.h.run.st.TrfLge, Before().st.TrfLge);
  }
}

TEST(CompileStatement, TheEndOfTheKeysAtAPromptPropagates) {
  for (const PromptCase& c : kPromptCases) {
    SCOPED_TRACE(c.keys);
    Fixture f(c.keys, Before().st);
    f.h.run.cs.paging = true;
    EXPECT_THROW(f.Kind(c.kind, ""), InputEnded);
    EXPECT_EQ(AllBytes(f.h.run.st), AllBytes(Before().st));
    EXPECT_EQ(f.h.run.st.TrfLge, Before().st.TrfLge);
  }
}

// While paging a faulty statement waits for a key after its message.
TEST(CompileStatement, WaitsAfterAnErrorWhilePaging) {
  Fixture f("x");
  f.h.run.cs.paging = true;
  EXPECT_EQ(f.Kind(StatementKind::kCondition, "X=1\\Y<=12"), StatementResult::kFaulty);
  EXPECT_EQ(f.h.Screen(),
            " +++ fehlerhafter Zuweisungsteil\n"
            " +++ Transform-Anw \xAE ??? " + kMark + "\n");
  EXPECT_EQ(f.h.term.pending(), 0u);

  Fixture sum;
  sum.h.run.cs.paging = true;
  EXPECT_THROW(sum.Kind(StatementKind::kSum, "Z:7,10-13"), InputEnded);
  EXPECT_EQ(sum.h.Screen(), "+++ Summierungs-Anw +++ \xAE" + kMark + "\n");
  EXPECT_EQ(sum.h.run.st.TrfLge, 0);
}

// A target naming more fields than a pattern holds abandons the statement.
TEST(CompileStatement, AbandonsAnAssignmentToTooManyFields) {
  Fixture f;
  std::string targets = "X=1\\";
  if (VarMax > VarMux) {
    test::SetVariables(f.h.run, ManyVariables(VarMux + 1));
    targets = "V1=1\\V1-V" + std::to_string(VarMux + 1);
  } else {
    for (int k = 1; k <= VarMux + 1; ++k) targets += (k > 1 ? "," : "") + std::to_string(k);
  }
  EXPECT_EQ(f.Kind(StatementKind::kCondition, targets + "=1"), StatementResult::kFaulty);
  EXPECT_EQ(f.h.Screen(), "#### Zuweisung abgebrochen ###\n");
  EXPECT_EQ(f.h.run.st.TrfLge, 0);
}

}  // namespace
}  // namespace zq

// Third-variable stepping through the store and the keys that change the
// pattern: store range, DriVar, AnzVgge and the pattern display after each
// key, the missing copy, and whole runs on the survey sample.
#include "pattern/stepping.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/prompt.h"
#include "app/dispatch.h"
#include "app/step.h"
#include "console/keys.h"
#include "app/robust_run.h"
#include "pattern/fixture.h"
#include "pattern/screen.h"

namespace zq {
namespace {

using test::Entries;
using test::Harness;

/// Three one-column variables and a two-column one.
const std::vector<test::Var> kAbc = {{"A", 1, 1}, {"B", 2, 1}, {"C", 3, 2}};

/// One third-variable step as the analysis prompt takes it, through the
/// stepping of the run's analysis defaults: +1 page down, -1 page up; the
/// end key (255 run again, 0 collect again). The analysis is remembered.
int PageStep(Run& r, int direction) {
  if (!r.ana.stepping) {
    ADD_FAILURE() << "no stepping installed: SetAnalysisDefaults first";
    return -1;
  }
  return StepThirdVariable(r, direction > 0 ? kScanPgDn : kScanPgUp);
}

/// Collects the compiled pattern as the main loop does with a third
/// variable: copy on top, whole range, DriVar 1, then the first step.
bool CollectAndStep(Run& r) {
  test::Collect(r);
  bool copied = KeepCopyOnTop(r.io, r.pat);
  r.pat.MusVon = 1;
  r.pat.MusBis = r.pat.MusZae;
  r.pat.DriVar = 1;
  EXPECT_EQ(PageStep(r, 1), 255);
  return copied;
}

/// The pattern display alone on a cleared screen.
std::string Display(Harness& h) {
  h.run.con.screen().ClrScr();
  ShowCurrentPattern(h.run.penv);
  return h.Row(1);
}

/// A has the values 1, 2 and 3; the copy holds six distinct patterns.
void ThreeValues(Harness& h) {
  test::SetVariables(h.run, kAbc);
  test::SetData(h, {"11", "11", "12", "21", "23", "31", "31", "32"});
  ASSERT_EQ(test::Compile(h.run, "A:B"), 0);
}

TEST(ThirdVariableStep, ValuesOneAtATimeThenAllTogether) {
  Harness h("x");  // the key for the STOPP after the last page up
  SetAnalysisDefaults(h.run);
  ThreeValues(h);
  h.run.ana.current = 'H';
  ASSERT_TRUE(CollectAndStep(h.run));
  // The first view after the collection: all values, merged over A.
  EXPECT_EQ(test::Store(h.run), (Entries{{"11", 5}, {"12", 2}, {"23", 1}}));
  EXPECT_EQ(h.run.ana.preselected, 'h');

  struct Step {
    int key;            // page down +1, page up -1
    int drivar, von, bis, anz;
    std::string shown;
  };
  const Step steps[] = {
      {0, -1, 1, 3, 8, "A() => B"},  // the state after the first step
      {1, 1, 1, 2, 3, "A(1) => B"},
      {1, 1, 3, 4, 2, "A(2) => B"},
      {1, 1, 5, 6, 3, "A(3) => B"},
      {-1, 1, 3, 4, 2, "A(2) => B"},
      {-1, 1, 1, 2, 3, "A(1) => B"},
      {1, 1, 3, 4, 2, "A(2) => B"},
      {1, 1, 5, 6, 3, "A(3) => B"},
      {1, -1, 1, 3, 8, "A() => B"},
      {1, 1, 1, 2, 3, "A(1) => B"},
      {-1, -1, 1, 3, 8, "A() => B"},
  };
  for (const Step& s : steps) {
    if (s.key != 0) {
      EXPECT_EQ(PageStep(h.run, s.key), 255);
    }
    const PatternState& p = h.run.pat;
    EXPECT_EQ(p.DriVar, s.drivar) << s.shown;
    EXPECT_EQ(p.MusVon, s.von) << s.shown;
    EXPECT_EQ(p.MusBis, s.bis) << s.shown;
    EXPECT_EQ(p.AnzVgge, s.anz) << s.shown;
    EXPECT_EQ(Display(h), s.shown);
    // One value at a time the store holds the distinct patterns of the copy.
    EXPECT_EQ(p.MusZae, s.drivar > 0 ? 6 : 3) << s.shown;
  }
  EXPECT_EQ(h.run.con.screen().bells_rung(), 0);

  // Page up in the all-values view: only forward, the view stays.
  h.run.con.screen().ClrScr();
  EXPECT_EQ(PageStep(h.run, -1), 255);
  EXPECT_EQ(h.Row(1), ">>>> Drittvariable nur vorwaertsschalten >>>");
  EXPECT_EQ(h.Row(2), "STOPP " + test::kRepr0.substr(20, 1));
  EXPECT_EQ(h.run.con.screen().bells_rung(), 1);
  EXPECT_EQ(h.term.pending(), 0u);
  EXPECT_EQ(h.run.pat.DriVar, -1);
  EXPECT_EQ(test::Store(h.run), (Entries{{"11", 5}, {"12", 2}, {"23", 1}}));
  EXPECT_EQ(h.run.pat.AnzVgge, 8);
}

// The walk stops at entry 1 and at entry MusZae even when an analysis has
// left a pattern of the same value in the entries around the store.
TEST(ThirdVariableStep, WalkStopsAtTheEndsOfTheStore) {
  Harness h;
  SetAnalysisDefaults(h.run);
  ThreeValues(h);
  ASSERT_TRUE(CollectAndStep(h.run));
  PageStep(h.run, 1);
  PageStep(h.run, 1);  // value 2
  h.run.pat.store[0] = {"11", 4};
  h.run.pat.store[7] = {"33", 4};
  PageStep(h.run, 1);
  EXPECT_EQ(h.run.pat.MusVon, 5);
  EXPECT_EQ(h.run.pat.MusBis, 6);
  EXPECT_EQ(h.run.pat.AnzVgge, 3);
  PageStep(h.run, -1);
  PageStep(h.run, -1);
  EXPECT_EQ(h.run.pat.MusVon, 1);
  EXPECT_EQ(h.run.pat.MusBis, 2);
  EXPECT_EQ(h.run.pat.AnzVgge, 3);
}

// Without the copy on top nothing is restored from it. A copy refused at the
// collection (too many patterns) leaves the values merged for good; a page
// key then collects again, and the store is never emptied.
TEST(ThirdVariableStep, RefusedCopy) {
  Harness h;
  SetAnalysisDefaults(h.run);
  test::SetVariables(h.run, {{"A", 1, 1}, {"NR", 2, 3}});
  std::vector<std::string> lines;
  for (int k = 0; k < 130; ++k) {
    std::string nr = std::to_string(100 + k);
    lines.push_back("1" + nr);
    lines.push_back("2" + nr);
  }
  test::SetData(h, lines);
  ASSERT_EQ(test::Compile(h.run, "A:NR"), 0);
  h.run.ana.current = 'H';
  EXPECT_FALSE(CollectAndStep(h.run));
  EXPECT_EQ(h.Row(1), "260 Vgge gelesen, 260 verfuegbar: A(1) => NR +++ Drittvariable: zuviele Muster (");
  EXPECT_EQ(h.Row(2), "260) fuer Kopie (MusMax), nicht schaltbar");
  const PatternState& p = h.run.pat;
  EXPECT_EQ(p.MusTop, MusMax);
  auto all_values = [&](const char* what) {
    EXPECT_EQ(p.DriVar, -1) << what;
    EXPECT_EQ(p.MusZae, 130) << what;
    EXPECT_EQ(p.MusVon, 1) << what;
    EXPECT_EQ(p.MusBis, 130) << what;
    EXPECT_EQ(p.AnzVgge, 260) << what;
    EXPECT_EQ(p.store[1].s, "1100") << what;
    EXPECT_EQ(p.store[1].count, 2) << what;
    EXPECT_EQ(Display(h), "A() => NR") << what;
  };
  all_values("first step");
  h.run.ana.preselected = 0;
  EXPECT_EQ(PageStep(h.run, 1), 0);
  all_values("page down");
  EXPECT_EQ(h.run.ana.preselected, 'h');
}

// A copy given up by an analysis: one value at a time the store still holds
// every pattern, so the values step on; the all-values view merges them in
// place, and the next page down collects again.
TEST(ThirdVariableStep, CopyGivenUp) {
  Harness h;
  SetAnalysisDefaults(h.run);
  ThreeValues(h);
  ASSERT_TRUE(CollectAndStep(h.run));
  PageStep(h.run, 1);  // value 1
  h.run.pat.MusTop = MusMax;
  const PatternState& p = h.run.pat;
  EXPECT_EQ(PageStep(h.run, 1), 255);
  EXPECT_EQ(Display(h), "A(2) => B");
  EXPECT_EQ(p.AnzVgge, 2);
  PageStep(h.run, 1);
  EXPECT_EQ(PageStep(h.run, 1), 255);
  EXPECT_EQ(Display(h), "A() => B");
  EXPECT_EQ(test::Store(h.run), (Entries{{"11", 5}, {"12", 2}, {"23", 1}}));
  EXPECT_EQ(p.AnzVgge, 8);
  EXPECT_EQ(PageStep(h.run, 1), 0);
  EXPECT_EQ(test::Store(h.run), (Entries{{"11", 5}, {"12", 2}, {"23", 1}}));
}

/// The Shift, Ctrl and Alt function keys n (1-10).
int ShiftF(int n) { return 83 + n; }
int CtrlF(int n) { return 93 + n; }
int AltF(int n) { return 103 + n; }

TEST(PatternKeys, ChangeTheTargetItem) {
  struct Case {
    const char* line;
    std::vector<int> keys;
    int end;  // end key of the last key
    std::string shown;
  };
  const Case cases[] = {
      {"B", {kScanDown}, 0, "C"},
      {"B", {kScanDown, kScanDown}, 0, "A"},
      {"A", {kScanUp}, 0, "C"},
      {"10-12", {kScanDown}, 0, "13-15"},
      {"10-12", {kScanUp}, 0, "7-9"},
      {"1-3", {kScanUp}, kScanUp, "1-3"},  // no field left of column 1: a bell
      {"2-4", {kScanUp}, 0, "1-3"},
      {"251-252", {kScanDown}, 0, "253-254"},
      {"253-254", {kScanDown}, 0, "1-2"},  // never past the case line's end
      {"252-254", {kScanDown}, 0, "1-3"},
      {"253-254", {kScanDown, kScanDown}, 0, "3-4"},
      {"7", {kScanDown}, 0, "8"},
      {"A,B,C", {kScanDown}, 0, "A, B, A"},
      {"A,B,C", {CtrlF(2), kScanDown}, 0, "A, C, C"},
      {"A,B,C", {CtrlF(1), kScanUp}, 0, "C, B, C"},
      {"A,B,C", {CtrlF(3), kScanUp}, 0, "A, B, B"},
      {"A,B,C", {CtrlF(10), kScanDown}, 0, "A, B, A"},
      {"A,B,C", {CtrlF(2)}, CtrlF(2), "A, B, C"},
      {"A:B/C", {kScanRight}, 0, "A() => B -> A"},
      {"A:B/C", {kScanCtrlPgDn}, 0, "B() => B -> C"},
      {"A,B:C", {ShiftF(1), kScanCtrlPgUp}, 0, "C, B() => C"},
      {"A:B/C,A", {AltF(1), kScanLeft}, 0, "A() => B -> B, A"},
      {"A:B/C,A", {AltF(2), ShiftF(2), CtrlF(1), kScanLeft}, 0, "A() => B -> C, C"},
      {"B", {kScanRight}, kScanRight, "B"},
      {"B", {kScanLeft}, kScanLeft, "B"},
      {"B/C", {kScanPgDn}, kScanPgDn, "B -> C"},
      {"B/C", {kScanCtrlPgDn}, kScanCtrlPgDn, "B -> C"},
      {"", {kScanDown}, kScanDown, "KEIN Muster definiert !"},
      {"B", {kScanHome}, kScanHome, "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h;
    SetAnalysisDefaults(h.run);
    test::SetVariables(h.run, kAbc);
    if (*c.line) {
      ASSERT_EQ(test::Compile(h.run, c.line), 0);
    }
    h.run.ana.current = 'H';
    int end = -1;
    for (int k : c.keys) end = StepThirdVariable(h.run, k);
    EXPECT_EQ(end, c.end);
    EXPECT_EQ(Display(h), c.shown);
    // A change remembers the analysis for the collection that follows.
    EXPECT_EQ(h.run.ana.preselected, c.end == 0 ? 'h' : 0);
    // Only the step that finds no field rings.
    EXPECT_EQ(h.run.con.screen().bells_rung(), c.shown == std::string("1-3") && c.end != 0 ? 1 : 0);
  }
}

// The group widths and positions follow the lengths of the new items.
TEST(PatternKeys, WidthsFollowTheNewItem) {
  Harness h;
  test::SetVariables(h.run, kAbc);
  ASSERT_EQ(test::Compile(h.run, "A:B/A"), 0);
  EXPECT_EQ(StepPatternKey(h.run.penv, kScanDown), StepEnd::kCollectAgain);  // B -> C, two columns
  const CompiledPattern& cp = h.run.pat.cp;
  EXPECT_EQ(cp.DriVarWidth, 1);
  EXPECT_EQ(cp.FirstStart, 2);
  EXPECT_EQ(cp.FirstWidth, 2);
  EXPECT_EQ(cp.SecondStart, 4);
  EXPECT_EQ(cp.SecondWidth, 1);
  EXPECT_EQ(cp.TotalWidth, 4);
}

// The keys reach the stepping from the analysis prompt once the defaults of
// the run are set.
TEST(PatternKeys, ThroughTheAnalysisPrompt) {
  Harness h("{C-F2}{Down}{PgDn}");
  ThreeValues(h);
  SetAnalysisDefaults(h.run);
  ASSERT_EQ(test::Compile(h.run, "A:B,C,A"), 0);
  ASSERT_TRUE(CollectAndStep(h.run));
  h.run.ana.current = 'H';
  AnalysisPromptStepping(h.run, "MHVZIXRSKY");
  EXPECT_EQ(h.run.cs.key.last, 0);
  EXPECT_EQ(h.run.ana.preselected, 'h');
  EXPECT_EQ(Display(h), "A() => B, A, A");
  // Page down steps to the first value and runs the analysis again.
  ASSERT_EQ(test::Compile(h.run, "A:B"), 0);
  ASSERT_TRUE(CollectAndStep(h.run));
  AnalysisPromptStepping(h.run, "MHVZIXRSKY");
  EXPECT_EQ(h.run.cs.key.last, 255);
  EXPECT_EQ(Display(h), "A(1) => B");
}

/// The last screen row that starts with the text.
std::string LastRowStarting(const Harness& h, const std::string& text) {
  std::string found;
  for (int i = 1; i <= h.run.con.screen().rows(); ++i)
    if (h.Row(i).rfind(text, 0) == 0) found = h.Row(i);
  return found;
}

// Whole runs on the survey sample: a pattern with GESCHL as the third
// variable shows its frequencies for all cases, then for each value alone.
TEST(ThirdVariableRun, SurveyFrequenciesStepThroughGeschl) {
  struct Case {
    const char* keys;
    std::string heading;
    std::string sum;
  };
  const std::string all = "Su:  300 100.0                      827 AriMi= 2.76 (StPFeh= 0.1)";
  const Case cases[] = {
      {"h", "GESCHL() => ALTGR", all},
      {"h{PgDn}", "GESCHL(1) => ALTGR",
       "Su:  152 100.0                      410 AriMi= 2.70 (StPFeh= 0.1)"},
      {"h{PgDn}{PgDn}", "GESCHL(2) => ALTGR",
       "Su:  148 100.0                      417 AriMi= 2.82 (StPFeh= 0.1)"},
      {"h{PgDn}{PgDn}{PgDn}", "GESCHL() => ALTGR", all},
      {"h{PgDn}{PgUp}", "GESCHL() => ALTGR", all},
      // Down puts the next variable into the first group and collects again.
      {"h{PgDn}{Down}", "GESCHL() => BILDUNG", "Su:  300 100.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Harness h(std::string("x{Enter}GESCHL:ALTGR{Enter}") + c.keys);
    test::InstallSample(h, {"UMFRAGE", {}});
    test::Go(h, {"UMFRAGE.DAT"});
    EXPECT_EQ(LastRowStarting(h, "GESCHL("), c.heading) << h.Screen();
    EXPECT_EQ(LastRowStarting(h, "Su:").substr(0, c.sum.size()), c.sum) << h.Screen();
  }
}

// A whole run whose copy is refused: the frequencies cover all cases under
// a heading without a value, and page down collects again, saying why the
// values cannot be stepped.
TEST(ThirdVariableRun, RefusedCopyCollectsAgain) {
  std::string data;
  for (int k = 0; k < 130; ++k) {
    data += "1" + std::to_string(100 + k) + "\r\n";
    data += "2" + std::to_string(100 + k) + "\r\n";
  }
  struct Case {
    const char* keys;
    const char* after;  // the row after the collection: the prompt, or the table at once
  };
  const Case cases[] = {{"h", "Hilfe/Info: (F1) (Esc) (Ret)  Analyseart(MHVZIXRSKY): h"},
                        {"h{PgDn}", "NR() => SEX"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Harness h(std::string("x{Enter}NR:SEX{Enter}") + c.keys);
    test::Install(h);
    h.fs.Put("UMF.DAT", data);
    h.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-4:NR\r\n");
    test::Go(h, {"UMF.DAT"});
    int at = 1;
    while (at < 23 && h.Row(at).rfind("260 Vgge gelesen, 260 verfuegbar: NR", 0) != 0) ++at;
    std::string message = h.Row(at);
    message.resize(80, ' ');
    message += h.Row(at + 1);
    EXPECT_NE(message.find(" +++ Drittvariable: zuviele Muster (260) fuer Kopie (MusMax), nicht schaltbar"),
              std::string::npos) << h.Screen();
    EXPECT_EQ(h.Row(at + 3), c.after) << h.Screen();
    EXPECT_EQ(LastRowStarting(h, "NR("), "NR() => SEX") << h.Screen();
    EXPECT_EQ(LastRowStarting(h, "Su:"), "Su:  260 100.0                      390 AriMi= 1.50 (StPFeh= 0.0)");
  }
}

}  // namespace
}  // namespace zq

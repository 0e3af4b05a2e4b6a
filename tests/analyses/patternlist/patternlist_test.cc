// Analysis M: the rows and their layout, the sort prompt, the list on the
// screen and in the protocol file, and the store as the list leaves it.
#include "analyses/patternlist/patternlist.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/step.h"
#include "app/fixture.h"
#include "console/keys.h"
#include "pattern/fixture.h"
#include "pattern/range.h"
#include "pattern/store.h"
#include "base/strings.h"
#include "platform/console.h"
#include "analyses/patternlist/sample_list.h"

namespace zq {
namespace {

using test::Harness;

/// The screen's bar character (display character 18).
const std::string kBar = "\xB3";

/// Puts the variables and the data lines in place, compiles the pattern and
/// collects it: whole store in view.
void Prepare(Harness& h, const std::vector<test::Var>& vars, const std::vector<std::string>& lines,
             const std::string& pattern) {
  test::SetVariables(h.run, vars);
  test::SetData(h, lines);
  ASSERT_EQ(test::Compile(h.run, pattern), 0) << pattern;
  test::Collect(h.run);
  h.run.pat.MusVon = 1;
  h.run.pat.MusBis = h.run.pat.MusZae;
  h.run.pat.DriVar = 1;
  h.run.con.screen().ClrScr();
}

/// Runs the list as the dispatcher does, with the routing key.
void RunM(Harness& h, uint8_t key) {
  h.run.ana.current = 'M';
  h.run.cs.key.preset = key;
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

/// The same, for a script that ends at a prompt: the end of the keys stops it.
void RunMUntilKeysEnd(Harness& h, uint8_t key) {
  try {
    RunM(h, key);
  } catch (const InputEnded&) {
  }
}

/// Lines of three characters in columns 1-3.
const std::vector<test::Var> kCode = {{"CODE", 1, 3}};

TEST(PatternListRows, CaseNumbersAndBarsAroundEachItem) {
  Harness h;
  test::SetVariables(h.run, {{"A", 1, 2}, {"B", 5, 3}});
  ASSERT_EQ(test::Compile(h.run, "A,B"), 0);
  std::vector<StoreEntry> st(5);
  st[2] = {"12xyz", -7};
  st[3] = {"12x", -3};  // the string ends inside B: B is short
  st[4] = {"1", -1};    // it ends inside A: B is empty
  const std::vector<ListRow> rows = ListRows(EntriesOf(st, 2, 4), h.run.data, h.run.pat.cp, '|');
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].case_no, 7);
  EXPECT_EQ(rows[0].text, "|12|xyz|");
  EXPECT_EQ(rows[1].text, "|12|x|");
  EXPECT_EQ(rows[1].case_no, 3);
  EXPECT_EQ(rows[2].text, "|1||");
}

TEST(PatternListLayout, ColumnsOfTwentyRowsAndPagesOfWhatFits) {
  struct Case {
    int width, entry;  // entry number, from 1
    int x, line;
    bool new_page;
  };
  const Case cases[] = {
      {13, 1, 1, 3, true},    {13, 20, 1, 22, false},  {13, 21, 14, 3, false},
      {13, 41, 27, 3, false}, {13, 61, 40, 3, false},  {13, 81, 53, 3, false},
      {13, 101, 66, 3, false}, {13, 120, 66, 22, false}, {13, 121, 1, 3, true},
      {39, 21, 40, 3, false}, {40, 21, 1, 3, true},     // 80 - 40 < 41
      {90, 20, 1, 22, false}, {90, 21, 1, 3, true},     // wider than the screen
  };
  for (const Case& c : cases) {
    ListLayout lay{c.width};
    bool page = false;
    for (int k = 1; k <= c.entry; ++k) page = lay.Next();
    EXPECT_EQ(lay.x, c.x) << c.width << " " << c.entry;
    EXPECT_EQ(lay.Line(), c.line) << c.width << " " << c.entry;
    EXPECT_EQ(page, c.new_page) << c.width << " " << c.entry;
  }
}

TEST(PatternListScreen, CasesInDataFileOrderNumberedByCase) {
  Harness h;
  Prepare(h, kCode, {"CD2", "AB1", "AB1", "XY9"}, "CODE");
  RunM(h, 'm');
  EXPECT_EQ(h.Screen(), "CODE\n"
                        "Muster wie Eingabe\n"
                        "   1. " + kBar + "CD2" + kBar + "\n" +
                        "   2. " + kBar + "AB1" + kBar + "\n" +
                        "   3. " + kBar + "AB1" + kBar + "\n" +
                        "   4. " + kBar + "XY9" + kBar + "\n");
  EXPECT_EQ(h.run.con.screen().WhereY(), 23);
  EXPECT_EQ(h.run.con.screen().WhereX(), 1);
  EXPECT_EQ(h.run.cs.key.last, 'm');
}

TEST(PatternListScreen, CaseNumbersCountFromTheStartLineAndSkipSetAsideCases) {
  Harness h;
  h.run.core.call.start_line = 2;
  Prepare(h, kCode, {"AAA", "BBB", "CCC", "DDD"}, "CODE");
  h.run.data.index.SetAside(2);  // CCC is set aside
  h.run.pat.EliSta = -1;
  RunM(h, 'm');
  EXPECT_EQ(h.Row(3), "   1. " + kBar + "BBB" + kBar);
  EXPECT_EQ(h.Row(4), "   3. " + kBar + "DDD" + kBar);
  EXPECT_EQ(h.Row(5), "");
}

TEST(PatternListScreen, EveryRepetitionCarriesItsCaseNumber) {
  Harness h;
  Prepare(h, {{"A", 1, 1}}, {"ab", "cd"}, "(2,1)A");
  RunM(h, 'm');
  EXPECT_EQ(h.Row(3), "   1. " + kBar + "a" + kBar);
  EXPECT_EQ(h.Row(4), "   1. " + kBar + "b" + kBar);
  EXPECT_EQ(h.Row(5), "   2. " + kBar + "c" + kBar);
  EXPECT_EQ(h.Row(6), "   2. " + kBar + "d" + kBar);
}

TEST(PatternListFile, RunningNumbersHeadingAndEndMark) {
  Harness h;
  Prepare(h, {{"A", 1, 2}, {"B", 3, 1}}, {"AB1", "CD2"}, "A/B");
  RunM(h, 'M');
  EXPECT_EQ(h.Row(1), " ---> *.ZDP");
  EXPECT_EQ(h.fs.Get("D.ZDP"), "\r\nA -> B\r\nMuster wie Eingabe \r\n"
                               "   1. |AB|1|\r\n"
                               "   2. |CD|2|\r\n"
                               "<$>\r\n");
  EXPECT_EQ(h.run.cs.out.current, "CON");
}

// The sort prompt (Backspace at the analysis prompt): the choices offered,
// the setting each key leaves and whether the list follows.
TEST(PatternListSortPrompt, KeysAndSettings) {
  struct Case {
    int8_t before;
    std::string keys;
    int8_t after;
    bool listed;
    int bells;
  };
  const Case cases[] = {
      {0, "{BS}", 1, true, 0},           {3, "{BS}", -3, true, 0},
      {-3, "{BS}", 3, true, 0},          {0, "s", 1, true, 0},
      {0, "F", -1, true, 0},             {3, "f", -3, true, 0},
      {-3, "s", 3, true, 0},             {3, "U", 0, true, 0},
      {0, "u{Esc}", 0, false, 0},        // not offered: ignored
      {3, "s{Enter}", 3, false, 0},      // not offered; Return leaves
      {0, "{PgDn}x{Esc}", 0, false, 0},  // extended and other keys: again
      {0, "p2{Enter}", 2, true, 0},      {-1, "P2{Enter}", -2, true, 0},
      {0, "p9{Enter}", 3, true, 0},      // lowered to the pattern width
      {0, "p{Enter}{Esc}", 0, false, 0}, // empty: the prompt again
      {0, "p0{Enter}p-2{Enter}px{Enter}{Esc}", 0, false, 3},
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    Prepare(h, kCode, {"AB1", "AB3", "CD2"}, "CODE");
    h.run.plist.sort = c.before;
    RunMUntilKeysEnd(h, kEndRerun);
    EXPECT_EQ(h.run.plist.sort, c.after) << c.keys;
    EXPECT_EQ(h.Row(2).substr(0, 6) == "Muster", c.listed) << c.keys << "\n" << h.Screen();
    EXPECT_EQ(h.run.con.screen().bells_rung(), c.bells) << c.keys;
  }
}

TEST(PatternListSortPrompt, OffersWhatChangesTheSetting) {
  const std::pair<int8_t, std::string> cases[] = {
      {0, "(s)teigend (f)allend ab (P)os"},
      {2, "(u)nsort (f)allend ab (P)os"},
      {-2, "(u)nsort (s)teigend ab (P)os"},
  };
  for (const auto& [sort, choices] : cases) {
    Harness h("{Esc}");
    Prepare(h, kCode, {"AB1"}, "CODE");
    h.run.plist.sort = sort;
    RunM(h, kEndRerun);
    EXPECT_EQ(h.Row(1), "(ESC)  ( <-- )  Sort: " + choices) << int{sort};
    EXPECT_EQ(h.run.cs.key.last, kKeyEsc);
  }
  // Position: the prompt line goes on with the editor.
  Harness p("p12");
  Prepare(p, kCode, {"AB1"}, "CODE");
  RunMUntilKeysEnd(p, kEndRerun);
  EXPECT_EQ(p.Row(1), "(ESC)  ( <-- )  Sort: (s)teigend (f)allend ab (P)os  ab Spalte: 12");
}

TEST(PatternListSort, DescendingFromPositionThreeThenTheFirstCharacters) {
  Harness h("p3{Enter}");
  Prepare(h, kCode, {"AB1", "AB3", "CD2"}, "CODE");
  h.run.plist.sort = -1;
  RunM(h, kEndRerun);
  EXPECT_EQ(h.Row(2), "Muster fallend ab Pos 3");
  EXPECT_EQ(h.Row(3), "   2. " + kBar + "AB3" + kBar);
  EXPECT_EQ(h.Row(4), "   3. " + kBar + "CD2" + kBar);
  EXPECT_EQ(h.Row(5), "   1. " + kBar + "AB1" + kBar);

  // Without Backspace the setting keeps only its direction: from position 1.
  Harness again;
  Prepare(again, kCode, {"AB1", "AB3", "CD2"}, "CODE");
  again.run.plist.sort = -3;
  RunM(again, 'm');
  EXPECT_EQ(again.run.plist.sort, -1);
  EXPECT_EQ(again.Row(2), "Muster fallend ab Pos 1");
  EXPECT_EQ(again.Row(3), "   3. " + kBar + "CD2" + kBar);
  EXPECT_EQ(again.Row(4), "   2. " + kBar + "AB3" + kBar);
  EXPECT_EQ(again.Row(5), "   1. " + kBar + "AB1" + kBar);
}

TEST(PatternListSort, EqualKeysInTheOrderOfTheSelectionSort) {
  // B A B A: the first A is swapped to the front, the second A with the
  // first B, and the two B stay as they are then.
  Harness h;
  Prepare(h, kCode, {"B", "A", "B", "A"}, "CODE");
  h.run.plist.sort = 1;
  RunM(h, 'm');
  EXPECT_EQ(h.Row(2), "Muster steigend ab Pos 1");
  std::string order;
  for (int row = 3; row <= 6; ++row) order += h.Row(row).substr(3, 1);
  EXPECT_EQ(order, "2431");
}

TEST(PatternListScreen, ARowWiderThanTheScreenIsCutAtItsEdge) {
  // Twelve items of six columns, 64 characters stored: 7 + 12 bars + 64 make 83
  // characters a row, one column of 20 rows a page.
  std::string pattern;
  for (int c = 0; c < 12; ++c)
    pattern += (c > 0 ? "," : "") + std::to_string(1 + 6 * c) + "-" + std::to_string(6 + 6 * c);
  Harness h;
  Prepare(h, kCode, {std::string(72, 'a'), std::string(72, 'b')}, pattern);
  RunM(h, 'm');
  const std::string six = std::string(6, 'a') + kBar;
  std::string row = "   1. " + kBar;
  for (int c = 0; c < 10; ++c) row += six;
  EXPECT_EQ(h.Row(3), (row + "aaaa" + kBar + kBar).substr(0, 80));
  EXPECT_EQ(h.Row(4).substr(0, 8), "   2. " + kBar + "b");
  EXPECT_EQ(h.Row(5), "");
}

/// 125 cases of two two-column variables: columns 13 wide.
std::vector<std::string> ManyCases() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 125; ++i) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04d", i);
    lines.emplace_back(buf);
  }
  return lines;
}

const std::vector<test::Var> kTwo = {{"A", 1, 2}, {"B", 3, 2}};

std::string Cell(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04d", n);
  const std::string s = buf;
  return IntStr(n, 4) + ". " + kBar + s.substr(0, 2) + kBar + s.substr(2) + kBar;
}

TEST(PatternListScreen, SixColumnsAPageThenThePause) {
  Harness h;
  Prepare(h, kTwo, ManyCases(), "A/B");
  RunMUntilKeysEnd(h, 'm');
  EXPECT_EQ(h.Row(1), "A -> B");
  EXPECT_EQ(h.Row(2), "Muster wie Eingabe");
  std::string first, last;
  for (int c = 0; c < 6; ++c) {
    first += Cell(1 + 20 * c);
    last += Cell(20 + 20 * c);
  }
  EXPECT_EQ(h.Row(3), first);
  EXPECT_EQ(h.Row(22), last);
  EXPECT_EQ(h.Row(23), "(ESC) (Ret) \xAF");

  // Return: entry 121 starts the next page.
  Harness next("{Enter}");
  Prepare(next, kTwo, ManyCases(), "A/B");
  RunM(next, 'm');
  EXPECT_EQ(next.Row(1), "A -> B");
  EXPECT_EQ(next.Row(3), Cell(121));
  EXPECT_EQ(next.Row(7), Cell(125));
  EXPECT_EQ(next.Row(8), "");
  EXPECT_EQ(next.run.cs.key.last, 'm');
}

TEST(PatternListScreen, PauseKeys) {
  struct Case {
    std::string keys;
    int end_code;  // key code the list leaves
    bool second_page;
  };
  const Case cases[] = {
      {"{Esc}", kKeyEsc, false},
      {"{Down}", -kScanDown, false},   // an extended key ends the list
      {"x{Enter}", 'm', true},         // not allowed: asked again
      {"P", 'm', true},                // code 80 typed: the list goes on
      {"{PgDn}{Enter}", 'm', true},    // no third variable: not allowed
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    Prepare(h, kTwo, ManyCases(), "A/B");
    RunM(h, 'm');
    EXPECT_EQ(h.run.cs.key.last_code, c.end_code) << c.keys;
    EXPECT_EQ(h.Row(3) == Cell(121), c.second_page) << c.keys << "\n" << h.Screen();
  }
}

TEST(PatternListStore, RangeEndMarkAndCountsAsBeforeInAOneValueView) {
  // The third variable A with the values 1 and 2; the view is the value 2.
  for (const std::string keys : {"", "{Esc}"}) {
    Harness h(keys);
    std::vector<std::string> lines;
    for (int i = 0; i < 160; ++i) lines.push_back(i % 3 == 0 ? "1x" : i % 3 == 1 ? "2y" : "2z");
    Prepare(h, {{"A", 1, 1}, {"B", 2, 1}}, lines, "A:B");
    PatternState& p = h.run.pat;
    ASSERT_TRUE(KeepCopyOnTop(h.run.io, p));
    ASSERT_EQ(p.MusZae, 3);
    p.MusVon = 2;
    p.MusBis = 3;
    p.AnzVgge = 87;
    const test::Entries before = test::StoreRange(h.run, 0, 4);
    RunMUntilKeysEnd(h, 'm');
    EXPECT_EQ(test::StoreRange(h.run, 0, 4), before) << keys;
    EXPECT_EQ(p.MusVon, 2);
    EXPECT_EQ(p.MusBis, 3);
    EXPECT_EQ(p.AnzVgge, 87);
    EXPECT_EQ(p.MusZae, 3);
    EXPECT_EQ(p.MusTop, MusMax);
    EXPECT_EQ(h.Row(1), "A(2) => B") << keys;
  }
}

TEST(PatternListStore, EveryCaseOfAFullIndexIsListedBehindManyPatterns) {
  // A full line index of distinct patterns: the list needs as many entries
  // again as the merged store holds, and still lists every case once.
  std::vector<std::string> lines;
  for (int i = 0; i < MusMax; ++i) lines.push_back(IntStr(i + 1, 4));
  Harness h("{Enter}");
  Prepare(h, {{"A", 1, 4}}, lines, "A");
  ASSERT_EQ(h.run.pat.MusZae, MusMax);
  const test::Entries before = test::StoreRange(h.run, 0, MusMax + 1);
  RunMUntilKeysEnd(h, 'M');
  EXPECT_EQ(test::StoreRange(h.run, 0, MusMax + 1), before);
  EXPECT_FALSE(test::Shows(h, "Ueberlauf")) << h.Screen();
  const std::string file = h.fs.Get("D.ZDP");
  std::string list;
  for (int i = 1; i <= MusMax; ++i) list += IntStr(i, 4) + ". |" + IntStr(i, 4) + "|\r\n";
  EXPECT_NE(file.find("Muster wie Eingabe \r\n" + list + "<$>"), std::string::npos);
}

// The sample survey: the list reaches the protocol whole, however many
// distinct patterns the store holds.
TEST(PatternListDialogue, SampleSurveyListsEveryCase) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  test::ExpectWholeList("UMFRAGE", "xLFDNR{Enter}M", {{1, 4}});
  test::ExpectWholeList("UMFRAGE", "xALTER,LEBZUF{Enter}M", {{7, 2}, {33, 2}});
}

// After the list the copy for stepping is gone: a page key collects again,
// while the collection's own first step still steps.
TEST(PatternListStepping, PageKeyAfterTheListCollectsAgain) {
  Harness h;
  Prepare(h, {{"A", 1, 1}, {"B", 2, 1}}, {"1x", "2y", "2z"}, "A:B");
  SetAnalysisDefaults(h.run);
  ASSERT_TRUE(KeepCopyOnTop(h.run.io, h.run.pat));
  h.run.ana.current = 'M';
  EXPECT_EQ(StepThirdVariable(h.run, kScanPgDn), kEndRunAgain);  // the copy is there
  RunM(h, 'm');
  h.run.ana.preselected = 0;
  EXPECT_EQ(StepThirdVariable(h.run, kScanPgDn), kEndCollectAgain);
  EXPECT_EQ(h.run.ana.preselected, 'm');
  EXPECT_EQ(StepThirdVariable(h.run, kScanPgUp), kEndCollectAgain);
  // A collection whose copy did not fit: its own first step still steps.
  PatternState& p = h.run.pat;
  p.MusVon = 1;
  p.MusBis = p.MusZae;
  p.DriVar = 1;
  EXPECT_EQ(StepThirdVariable(h.run, kScanPgDn, StepBy::kCollection), kEndRunAgain);
  EXPECT_EQ(p.DriVar, -1);
  // Another analysis steps on the merged store as before.
  test::Collect(h.run);
  p.MusTop = MusMax;
  p.MusVon = 1;
  p.MusBis = 1;
  p.DriVar = 1;
  h.run.ana.current = 'H';
  h.run.cs.key.preset = 0;
  EXPECT_EQ(StepThirdVariable(h.run, kScanPgDn), kEndRunAgain);
  EXPECT_EQ(p.MusVon, 2);
  EXPECT_EQ(p.MusBis, 3);
}

// Leaving the sort prompt collects nothing: the copy for stepping stays,
// so a page key still steps on it; a list that follows gives it up.
TEST(PatternListStepping, LeavingTheSortPromptKeepsTheCopyForStepping) {
  struct Case {
    const char* keys;
    bool listed;
  };
  for (const Case& c : {Case{"{Esc}", false}, Case{"{Enter}", false}, Case{"s", true}}) {
    SCOPED_TRACE(c.keys);
    Harness h(c.keys);
    Prepare(h, {{"A", 1, 1}, {"B", 2, 1}}, {"1x", "2y", "2z"}, "A:B");
    SetAnalysisDefaults(h.run);
    ASSERT_TRUE(KeepCopyOnTop(h.run.io, h.run.pat));
    const int top = h.run.pat.MusTop;
    ASSERT_LT(top, MusMax);
    h.run.pat.EliSit = 2;
    RunMUntilKeysEnd(h, kEndRerun);
    EXPECT_EQ(h.run.pat.MusTop, c.listed ? MusMax : top);
    EXPECT_EQ(h.run.pat.EliSit, c.listed ? 0 : 2);
    h.run.ana.current = 'M';
    EXPECT_EQ(StepThirdVariable(h.run, kScanPgDn), c.listed ? kEndCollectAgain : kEndRunAgain);
  }
}


// The whole program: the list in the view of one third-variable value; a
// page key at its pause collects again, and the list follows on the new
// collection, whose first view takes all values together.
TEST(PatternListDialogue, PageKeyAtThePauseCollectsAgain) {
  std::string data;
  for (int i = 0; i < 150; ++i) data += std::string(1, static_cast<char>('1' + i % 2)) + "x\r\n";
  for (const bool step_at_pause : {true, false}) {
    // h, PgDn: the value 1; m: the list; PgDn at its pause or, after Esc
    // there, at the analysis prompt.
    Harness h(std::string("xA:B{Enter}h{PgDn}m") + (step_at_pause ? "{PgDn}" : "{Esc}{PgDn}"));
    test::Install(h);
    h.fs.Put("UMF.DAT", data);
    h.fs.Put("UMF.ZDB", "* 0 Test\r\n1:A\r\n2:B\r\n");
    test::Go(h, {"UMF.DAT"});
    const PatternState& p = h.run.pat;
    EXPECT_EQ(p.DriVar, -1) << step_at_pause;
    EXPECT_EQ(p.MusVon, 1);
    EXPECT_EQ(p.MusBis, p.MusZae);
    EXPECT_EQ(p.AnzVgge, 150);
    // The list ran again: its first page waits at the pause (the end lines
    // of the run have moved the screen up by two rows).
    EXPECT_EQ(h.Row(1), "   1. " + kBar + "1" + kBar + "x" + kBar +
                            "  21. " + kBar + "1" + kBar + "x" + kBar + "  41. " + kBar + "1" +
                            kBar + "x" + kBar + "  61. " + kBar + "1" + kBar + "x" + kBar +
                            "  81. " + kBar + "1" + kBar + "x" + kBar + " 101. " + kBar + "1" +
                            kBar + "x" + kBar + " 121. " + kBar + "1" + kBar + "x" + kBar)
        << h.Screen();
    EXPECT_EQ(h.Row(21), "(ESC) (Ret) \xAF");
  }
}

}  // namespace
}  // namespace zq

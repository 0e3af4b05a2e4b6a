// The pattern store: collecting and selecting cases, the selection sort,
// the merge, missing values and the copy on top.
#include "pattern/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <string>
#include <vector>

#include "pattern/fixture.h"

namespace zq {
namespace {

using test::Entries;
using test::Harness;

// Case lines for the variables of test::kVars: column 1 GESCHLECHT, 2-3
// ALTER, 4 ALTERSGR, 5-6 BERUF, 7-9 ORT, 10 FRAGE1, 11 FRAGE2.
Harness& Describe(Harness& h, const std::vector<std::string>& lines) {
  test::SetVariables(h.run, test::kVars);
  test::SetData(h, lines);
  return h;
}

TEST(PatternString, ItemsInOrderAndBlanksBeyondTheLine) {
  Harness h;
  Describe(h, {"1234567890AB"});
  ASSERT_EQ(test::Compile(h.run, "ORT:BERUF,GESCHLECHT/11,200-202"), 0);
  ReadCase(h.run.data, 0);
  EXPECT_EQ(PatternString(h.run.data, h.run.pat.cp), "789561A   ");
}

TEST(Collection, EqualPatternsMergeWithTheirCounts) {
  Harness h;
  Describe(h, {"105", "103", "105", "101", "107", "105", "102", "109", "104", "106"});
  ASSERT_EQ(test::Compile(h.run, "ALTER"), 0);
  test::Collect(h.run);
  EXPECT_EQ(test::Store(h.run), (Entries{{"01", 1}, {"02", 1}, {"03", 1}, {"04", 1}, {"05", 3},
                                         {"06", 1}, {"07", 1}, {"09", 1}}));
  EXPECT_EQ(h.run.pat.AnzVgge, 10);
  EXPECT_EQ(h.Row(1), "10 Vgge gelesen, 10 verfuegbar: ALTER");
  // The merge leaves its sentinels around the distinct patterns.
  EXPECT_EQ(h.run.pat.store[0].s, std::string(MusMux, '\0'));
  EXPECT_EQ(h.run.pat.store[9].s, std::string(MusMux, '\xFF'));

  Harness same;
  Describe(same, {"1", "1", "1", "1"});
  ASSERT_EQ(test::Compile(same.run, "GESCHLECHT"), 0);
  test::Collect(same.run);
  EXPECT_EQ(test::Store(same.run), (Entries{{"1", 4}}));
}

TEST(Collection, SetAsideCasesOnlyWhenAllCasesAreUsed) {
  for (int8_t sta : {0, -1}) {
    Harness h;
    Describe(h, {"1", "2", "3", "4"});
    h.run.data.index.SetAside(1);
    h.run.data.index.Exclude(3);  // excluded for the run
    h.run.pat.EliSta = sta;
    ASSERT_EQ(test::Compile(h.run, "GESCHLECHT"), 0);
    test::Collect(h.run);
    const Entries want = sta == 0 ? Entries{{"1", 1}, {"2", 1}, {"3", 1}} : Entries{{"1", 1}, {"3", 1}};
    EXPECT_EQ(test::Store(h.run), want);
    EXPECT_EQ(h.Row(1), sta == 0 ? "3 Vgge gelesen, 3 verfuegbar: GESCHLECHT"
                                 : "2 Vgge gelesen, 2 verfuegbar: GESCHLECHT");
  }
}

TEST(Collection, RepetitionPrefixes) {
  struct Case {
    const char* line;
    Entries entries;  // of the one case, in order of writing
  };
  const std::string data = "1234567890ABCDEFGH";
  const Case cases[] = {
      {"(3,2)10-11", {{"0A", 1}, {"BC", 1}, {"DE", 1}}},
      {"(3)10-11", {{"0A", 1}, {"BC", 1}, {"DE", 1}}},
      {"(3,1)10-11", {{"0A", 1}, {"AB", 1}, {"BC", 1}}},
      {"GESCHLECHT/(2)BERUF", {{"156", 1}, {"178", 1}}},
      {"(2)GESCHLECHT:ALTER/(2,3)BERUF", {{"12356", 1}, {"22356", 1}, {"12356", 1}, {"12389", 1}}},
      {"(0)GESCHLECHT:ALTER", {{"123", 1}}},  // no positive count: no repetition
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h;
    Describe(h, {data});
    ASSERT_EQ(test::Compile(h.run, c.line), 0);
    h.run.pat.AnzVgge = 0;
    CaseLoop(h.run.penv, 0);
    EXPECT_EQ(test::Store(h.run), c.entries);
  }
  // A repeated group without a positive count adds nothing of its own.
  Harness h;
  Describe(h, {data, data});
  ASSERT_EQ(test::Compile(h.run, "ORT/(2)BERUF"), 0);
  h.run.pat.AnzVgge = 0;
  CaseLoop(h.run.penv, 0);
  EXPECT_EQ(h.run.pat.AnzVgge, 4);
}

// Every case the index takes (at most MusMax) finds room in the store; only
// repetitions can write more strings than that, and each one past MusMax
// is reported.
TEST(Collection, OverflowMessageForEveryStringThatDoesNotFit) {
  struct Case {
    const char* line;
    int cases;
    int strings;  // strings the cases write
    int code;
  };
  const Case cases[] = {
      {"GESCHLECHT", MusMax, MusMax, 2},
      {"(2)GESCHLECHT", (MusMax + 1) / 2 + 1, 2 * ((MusMax + 1) / 2 + 1), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h;
    Describe(h, std::vector<std::string>(c.cases, "1"));
    ASSERT_EQ(test::Compile(h.run, c.line), 0);
    h.run.pat.AnzVgge = 0;
    CaseLoop(h.run.penv, 0);
    EXPECT_EQ(h.run.pat.AnzVgge, std::min(c.strings, MusMax));
    EXPECT_EQ(h.run.pat.MusZae, std::min(c.strings, MusMax));
    const int messages = std::max(0, c.strings - MusMax);
    const std::string msg = "+++Musterzusammenstellung: FehlerBehandlung Ueberlauf " + std::to_string(c.code);
    for (int i = 1; i <= messages; ++i) EXPECT_EQ(h.Row(i), msg);
    EXPECT_EQ(h.Row(messages + 1), std::to_string(c.cases) + " Vgge gelesen, " +
                                       std::to_string(std::min(c.strings, MusMax)) + " verfuegbar: " +
                                       (c.code == 1 ? "(2,0) GESCHLECHT" : "GESCHLECHT"));
  }
}

TEST(Collection, IdentificationModeWritesCaseNumbersBehindTheStore) {
  Harness h;
  Describe(h, {"1", "2", "3", "1"});
  h.run.core.call.start_line = 2;
  h.run.data.index.Exclude(0);  // the line before the start line
  ASSERT_EQ(test::Compile(h.run, "GESCHLECHT"), 0);
  test::PutStore(h.run, {{"1", 2}, {"2", 1}});
  h.run.pat.AnzVgge = 3;
  EXPECT_EQ(CaseLoop(h.run.penv, 2), 5);
  EXPECT_EQ(test::StoreRange(h.run, 1, 5),
            (Entries{{"1", 2}, {"2", 1}, {"2", -1}, {"3", -2}, {"1", -3}}));
  EXPECT_EQ(h.run.pat.AnzVgge, 3);
  EXPECT_EQ(h.run.pat.MusZae, 2);
  EXPECT_EQ(h.Row(1), "");  // no count line in identification mode

  // With a repetition every entry of a case carries the case's number.
  Harness rep;
  Describe(rep, {"123456", "abcdef"});
  ASSERT_EQ(test::Compile(rep.run, "(2)BERUF"), 0);
  EXPECT_EQ(CaseLoop(rep.run.penv, 1), 5);
  EXPECT_EQ(test::StoreRange(rep.run, 2, 5), (Entries{{"56", -1}, {"  ", -1}, {"ef", -2}, {"  ", -2}}));
}

TEST(Collection, TraceLineBeforeTheLoop) {
  Harness h;
  Describe(h, {"1"});
  h.run.cs.trace = 1;
  h.run.pat.EliMem = 1;
  h.run.pat.EliSta = -1;
  ASSERT_EQ(test::Compile(h.run, "GESCHLECHT"), 0);
  test::Collect(h.run);
  EXPECT_EQ(h.Row(2), "(EliSit=0,EliMod=0,EliMem=1,EliSta=-1)");
  EXPECT_EQ(h.Row(3), "1 Vgge gelesen, 1 verfuegbar: GESCHLECHT");
}

TEST(Selection, ModesFlipTheCaseStates) {
  // GESCHLECHT of the four cases: 1 2 1 2; cases 3 and 4 start set aside;
  // case 5 is an empty line, which keeps its state.
  struct Case {
    int8_t mod;
    std::vector<bool> positive;
    int selected;
  };
  const Case cases[] = {
      {1, {true, true, true, false, false}, 3},
      {-1, {false, true, false, false, false}, 1},
      {0, {true, false, false, false, false}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mod));
    Harness h;
    Describe(h, {"1", "2", "1", "2", ""});
    auto& index = h.run.data.index;
    for (int i : {2, 3, 4}) index.SetAside(i);
    const CaseIndex before = index;
    ASSERT_EQ(test::CompileWithComparison(h.run, "GESCHLECHT=1"), 0);
    h.run.pat.EliSit = h.run.pat.cp.TrfVgl;
    h.run.pat.EliMod = c.mod;
    h.run.pat.AnzVgge = 0;
    CaseLoop(h.run.penv, 0);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(index.IsSelected(i), c.positive[i]) << i;
      EXPECT_EQ(index.Offset(i), before.Offset(i)) << i;
    }
    EXPECT_EQ(h.run.pat.AnzVgge, c.selected);
  }
}

// A selection of all MusMax cases keeps every one of them.
TEST(Selection, AllCasesFitTheStore) {
  Harness h;
  Describe(h, std::vector<std::string>(MusMax, "1"));
  ASSERT_EQ(test::CompileWithComparison(h.run, "GESCHLECHT=1"), 0);
  h.run.pat.EliSit = 1;
  h.run.pat.EliMod = 1;
  h.run.pat.AnzVgge = 0;
  CaseLoop(h.run.penv, 0);
  EXPECT_EQ(h.Row(1), std::to_string(MusMax) + " Vgge gelesen, " + std::to_string(MusMax) +
                          " verfuegbar: GESCHLECHT");
  EXPECT_EQ(h.run.pat.AnzVgge, MusMax);
}

TEST(Sort, SelectionSortAndExactReversal) {
  struct Case {
    Entries in;
    int key;
    Entries out;
  };
  const Case cases[] = {
      {{{"c", 1}, {"a", 2}, {"d", 3}, {"b", 4}}, 1, {{"a", 2}, {"b", 4}, {"c", 1}, {"d", 3}}},
      {{{"c", 1}, {"a", 2}, {"d", 3}, {"b", 4}}, -1, {{"d", 3}, {"c", 1}, {"b", 4}, {"a", 2}}},
      // The swaps of the selection sort reorder equal keys; descending is
      // the exact reversal of that.
      {{{"B", 1}, {"B", 2}, {"A", 3}}, 1, {{"A", 3}, {"B", 2}, {"B", 1}}},
      {{{"B", 1}, {"B", 2}, {"A", 3}}, -1, {{"B", 1}, {"B", 2}, {"A", 3}}},
      // Key position 2: the strings rotated to begin at their second character.
      {{{"1B", 1}, {"2A", 2}, {"1A", 3}}, 2, {{"1A", 3}, {"2A", 2}, {"1B", 1}}},
      {{{"1B", 1}, {"2A", 2}, {"1A", 3}}, -2, {{"1B", 1}, {"2A", 2}, {"1A", 3}}},
      // A first entry shorter than the key position limits it.
      {{{"1", 1}, {"2A", 2}, {"1B", 3}}, 3, {{"1", 1}, {"1B", 3}, {"2A", 2}}},
      {{{"ab", 1}, {"a", 2}, {"\x81", 3}, {"z", 4}}, 1, {{"a", 2}, {"ab", 1}, {"z", 4}, {"\x81", 3}}},
      {{{"b", 1}, {"a", 2}}, 0, {{"b", 1}, {"a", 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Harness h;
    test::PutStore(h.run, c.in);
    SortStore(h.run.pat.store, 1, static_cast<int>(c.in.size()), c.key);
    EXPECT_EQ(test::Store(h.run), c.out);
  }
  // Only entries first..last take part.
  Harness h;
  test::PutStore(h.run, {{"d", 1}, {"c", 2}, {"b", 3}, {"a", 4}});
  SortStore(h.run.pat.store, 2, 3, 1);
  EXPECT_EQ(test::Store(h.run), (Entries{{"d", 1}, {"b", 3}, {"c", 2}, {"a", 4}}));
}

// The selection sort written out on the strings themselves.
Entries ReferenceSort(Entries e, int key) {
  size_t p = static_cast<size_t>(key < 0 ? -key : key);
  p = std::min(p, e[0].first.size());
  auto rotated = [&](const std::string& s) {
    size_t q = std::min(p > 0 ? p - 1 : 0, s.size());
    return s.substr(q) + s.substr(0, q);
  };
  for (size_t i = 0; i + 1 < e.size(); ++i) {
    size_t m = i;
    for (size_t j = i + 1; j < e.size(); ++j)
      if (rotated(e[j].first) < rotated(e[m].first)) m = j;
    std::swap(e[i], e[m]);
  }
  if (key < 0) std::reverse(e.begin(), e.end());
  return e;
}

TEST(Sort, AgreesWithTheSelectionSortOnLongAndOddStrings) {
  // Lengths across the word boundaries of the packed keys, code 0 and 255
  // among the characters, many equal keys.
  const char alphabet[] = {'\0', 'a', 'b', '\xFF'};
  unsigned seed = 7;
  auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  Entries rows;
  for (int i = 0; i < 150; ++i) {
    std::string s(next() % 20, ' ');
    for (char& c : s) c = alphabet[next() % 4];
    rows.emplace_back(s, i);
  }
  rows[0].first = "abababababab";
  for (int key : {1, 3, -2, 9, -17}) {
    SCOPED_TRACE(key);
    Harness h;
    test::PutStore(h.run, rows);
    SortStore(h.run.pat.store, 1, static_cast<int>(rows.size()), key);
    EXPECT_EQ(test::Store(h.run), ReferenceSort(rows, key));
  }
}

TEST(Merge, FromPositionOneAndBehindTheThirdVariable) {
  Harness h;
  test::PutStore(h.run, {{"a", 1}, {"a", 2}, {"b", 1}, {"c", 1}, {"c", 1}});
  MergeStore(h.run.pat, 1);
  EXPECT_EQ(test::Store(h.run), (Entries{{"a", 3}, {"b", 1}, {"c", 2}}));
  EXPECT_EQ(h.run.pat.store[4].count, 0);

  // Sorted from position 2 and merged from there, patterns that differ only
  // in the first character add up and keep the first string.
  Harness d;
  test::PutStore(d.run, {{"1B", 1}, {"2A", 2}, {"1A", 3}, {"3B", 4}});
  SortStore(d.run.pat.store, 1, 4, 2);
  MergeStore(d.run.pat, 2);
  EXPECT_EQ(test::Store(d.run), (Entries{{"1A", 5}, {"1B", 5}}));
}

TEST(Merge, SentinelsNeverTakeAnEntry) {
  struct Case {
    Entries in;
    int pos;
    Entries out;
  };
  const std::string ff(MusMux, '\xFF'), zeros(MusMux, '\0');
  const std::string a(MusMux, 'a'), b(MusMux, 'b');
  const Case cases[] = {
      // Strings that end before the position (a third variable as wide as
      // the stored string): all differ only in the third variable.
      {{{a, 1}, {b, 2}}, MusMux + 1, {{a, 3}}},
      // Strings equal to the sentinels from the position on.
      {{{zeros, 1}, {"a", 2}, {ff, 4}}, 1, {{zeros, 1}, {"a", 2}, {ff, 4}}},
      {{{"x" + zeros.substr(1), 1}, {"y" + zeros.substr(1), 2}}, 2, {{"x" + zeros.substr(1), 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pos);
    Harness h;
    test::PutStore(h.run, c.in);
    MergeStore(h.run.pat, c.pos);
    EXPECT_EQ(test::Store(h.run), c.out);
    EXPECT_EQ(h.run.pat.store[h.run.pat.MusZae + 1].s, ff);
  }
}

TEST(MissingValues, EntriesWithAnItemOfOnlyTheCodeGo) {
  Harness h;
  test::SetVariables(h.run, test::kVars);
  ASSERT_EQ(test::Compile(h.run, "GESCHLECHT,ALTER"), 0);
  h.run.pat.missing.code = '9';
  test::PutStore(h.run, {{"105", 2}, {"199", 1}, {"290", 3}, {"900", 4}, {"999", 1}});
  RemoveMissing(h.run.data, h.run.pat);
  EXPECT_EQ(test::Store(h.run), (Entries{{"105", 2}, {"290", 3}}));
  EXPECT_EQ(h.run.pat.AnzVgge, 5);
  EXPECT_EQ(h.run.pat.store[3].s, "\xFF");

  test::PutStore(h.run, {{"199", 1}, {"900", 4}});
  RemoveMissing(h.run.data, h.run.pat);
  EXPECT_EQ(h.run.pat.MusZae, 0);
  EXPECT_EQ(h.run.pat.AnzVgge, 0);
}

TEST(CopyOnTop, KeepAndRestore) {
  Harness h;
  const Entries rows{{"1a", 2}, {"1b", 1}, {"2a", 4}};
  test::PutStore(h.run, rows);
  ASSERT_TRUE(KeepCopyOnTop(h.run.io, h.run.pat));
  EXPECT_EQ(h.run.pat.MusTop, MusMax - 3);
  EXPECT_EQ(h.run.pat.store[MusMax - 3].s, "\xFF");
  EXPECT_EQ(test::StoreRange(h.run, MusMax - 2, MusMax), rows);
  // The working entries change (here: merged over the third variable).
  SortStore(h.run.pat.store, 1, 3, 2);
  MergeStore(h.run.pat, 2);
  EXPECT_EQ(test::Store(h.run), (Entries{{"1a", 6}, {"1b", 1}}));
  RestoreFromTop(h.run.pat);
  EXPECT_EQ(test::Store(h.run), rows);
  EXPECT_EQ(h.run.pat.store[0].s, std::string(MusMux, '\0'));
  EXPECT_EQ(h.run.pat.store[4].s, "\xFF");
}

TEST(CopyOnTop, ACopyReachingTheWorkingEntriesIsRefused) {
  const int fits = (MusMax - 2) / 2;  // MusZae + 1 < MusTop = MusMax - MusZae
  for (int z : {fits, fits + 1}) {
    SCOPED_TRACE(z);
    Harness h;
    Entries rows;
    for (int j = 1; j <= z; ++j) rows.emplace_back(std::to_string(1000 + j), j);
    test::PutStore(h.run, rows);
    const bool kept = KeepCopyOnTop(h.run.io, h.run.pat);
    EXPECT_EQ(kept, z == fits);
    EXPECT_EQ(test::Store(h.run), rows);
    if (kept) {
      EXPECT_EQ(h.run.pat.MusTop, MusMax - z);
      EXPECT_EQ(test::StoreRange(h.run, MusMax - z + 1, MusMax), rows);
      EXPECT_EQ(h.Row(1), "");
    } else {
      EXPECT_EQ(h.run.pat.MusTop, MusMax);
      EXPECT_EQ(h.Row(1), " +++ Drittvariable: zuviele Muster (" + std::to_string(z) +
                              ") fuer Kopie (MusMax), nicht schaltbar");
      // Without a copy the restore gives an empty store.
      RestoreFromTop(h.run.pat);
      EXPECT_EQ(h.run.pat.MusZae, 0);
    }
  }
}

}  // namespace
}  // namespace zq

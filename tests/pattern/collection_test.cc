// The collection of a pattern without statements or repetitions against the
// case loop, sort and merge it stands for: for random data, variables, case
// states and patterns the whole store (its end marks, the entries behind
// them and those above the cases included), the counters and the screen
// come out alike.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "pattern/fixture.h"

namespace zq {
namespace {

using test::Harness;

struct Trial {
  std::vector<std::string> lines;
  std::vector<test::Var> vars;
  std::vector<int> states;  // per line: 1 available, -1 set aside, 0 excluded
  std::string pattern;
  int8_t sta = 0;
  int16_t von = 1;
  int trace = 0;
  int start_line = 1;
};

Trial RandomTrial(std::mt19937& rng) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Trial s;
  // Few characters, or any byte but the line ends and Ctrl-Z.
  const bool few = pick(0, 2) > 0;
  const int count = pick(0, 3) == 0 ? MusMax : pick(1, 300);
  for (int i = 0; i < count; ++i) {
    std::string l(static_cast<size_t>(pick(0, 14)), ' ');
    for (char& c : l) {
      int b = few ? "12 x"[pick(0, 3)] : pick(0, 255);
      if (b == '\r' || b == '\n' || b == 0x1A) b = ' ';
      c = static_cast<char>(b);
    }
    s.lines.push_back(l);
    const int st = pick(0, 9);
    s.states.push_back(st == 0 ? 0 : st == 1 ? -1 : 1);
  }
  for (int k = 1; k <= 6; ++k) s.vars.push_back({"V" + std::to_string(k), pick(1, 16), pick(1, 6)});
  const char* patterns[] = {"V1",       "V1,V2", "V1/V2",         "V1:V2/V3",   "V1,V2,V3/V4,V5,V6",
                            "V2:V1",    "5",     "14",            "3:V1",       "V3,200-202/V1",
                            "V1,1-40/V2"};
  s.pattern = patterns[pick(0, 10)];
  s.sta = static_cast<int8_t>(pick(0, 1) ? -1 : 0);
  s.von = static_cast<int16_t>(pick(0, 4));
  s.trace = pick(0, 3) == 0;
  s.start_line = pick(0, 3) == 0 ? pick(1, 4) : 1;
  return s;
}

// Builds the run of a trial; false when the pattern does not compile.
bool Prepare(Harness& h, const Trial& s) {
  test::SetVariables(h.run, s.vars);
  test::SetData(h, s.lines);
  for (size_t i = 0; i < s.states.size(); ++i) {
    const int k = static_cast<int>(i);
    if (s.states[i] == 0) h.run.data.index.Exclude(k);
    else if (s.states[i] < 0) h.run.data.index.SetAside(k);
  }
  h.run.core.call.start_line = s.start_line;
  h.run.pat.EliSta = s.sta;
  h.run.pat.MusVon = s.von;
  h.run.cs.trace = s.trace;
  // What earlier work left in the store.
  for (size_t j = 0; j < h.run.pat.store.size(); ++j)
    h.run.pat.store[j] = {"alt" + std::to_string(j % 97), static_cast<int16_t>(j % 5)};
  return test::Compile(h.run, s.pattern) == 0;
}

TEST(Collection, AgreesWithCaseLoopSortAndMerge) {
  std::mt19937 rng(20261222);
  int compared = 0;
  for (int round = 0; round < 120; ++round) {
    const Trial s = RandomTrial(rng);
    SCOPED_TRACE("round " + std::to_string(round) + ": " + s.pattern);
    Harness got, want;
    if (!Prepare(got, s) || !Prepare(want, s)) continue;
    ++compared;
    const int n = CollectStore(got.run.penv);
    PatternState& p = want.run.pat;
    p.MusTop = MusMax;
    p.EliSit = 0;
    p.AnzVgge = 0;
    CaseLoop(want.run.penv, 0);
    if (p.AnzVgge > 0) {
      SortStore(p.store, 1, p.AnzVgge, 1);
      MergeStore(p, 1);
    }
    EXPECT_EQ(n, p.AnzVgge);
    EXPECT_EQ(got.run.pat.AnzVgge, p.AnzVgge);
    EXPECT_EQ(got.run.pat.MusZae, p.MusZae);
    EXPECT_EQ(got.run.pat.MusTop, p.MusTop);
    for (size_t j = 0; j < p.store.size(); ++j) {
      ASSERT_EQ(got.run.pat.store[j].s, p.store[j].s) << "entry " << j;
      ASSERT_EQ(got.run.pat.store[j].count, p.store[j].count) << "entry " << j;
    }
    EXPECT_EQ(got.Screen(), want.Screen());
  }
  EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace zq

// Time of analysis I on a full store of the extended build: 3113 cases, a
// first group of VarMux one-column variables, every pair table ended at
// its first pause, then the matrix. Prints the figures; the test itself
// checks only that the result is complete and right.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analyses/intercorr/pairs.h"
#include "app/dispatch.h"
#include "app/run.h"
#include "console/keys.h"
#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/store.h"
#include "support/harness.h"

namespace zq {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

TEST(IntercorrBench, VarMuxVariablesOnAFullStore) {
  constexpr int kLines = MusMax;
  constexpr int kItems = VarMux;
  // Codes that depend on each other a little: column k mixes a case value
  // with a pseudo-random digit.
  std::string data;
  std::vector<std::string> lines;
  unsigned seed = 12345;
  for (int i = 0; i < kLines; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int base = (seed >> 16) % 10;
    std::string line;
    for (int k = 0; k < kItems; ++k) {
      seed = seed * 1103515245u + 12345u;
      const int noise = (seed >> 16) % 10;
      line += static_cast<char>('0' + (k % 2 ? (base + noise) / 2 : (base * (k + 1) + noise) % 10));
    }
    lines.push_back(line);
    data += line + " FILLER\r\n";
  }

  // Keys: Esc at every pause of a pair table, then Esc at the view prompt.
  std::string keys;
  for (int k = 0; k < 100; ++k) keys += "{Esc}";
  test::Harness h(keys);
  zq::Run& r = h.run;
  h.fs.Put("BENCH.DAT", data);
  for (int k = 1; k <= kItems; ++k)
    r.data.var[k] = {"V" + std::string(1, static_cast<char>('A' + k - 1)), static_cast<int16_t>(k), 1,
                     static_cast<uint8_t>(k)};
  r.data.AnzVar = kItems;
  int io = 0;
  r.data.file = h.fs.Open("BENCH.DAT", OpenMode::kRead, &io);
  ASSERT_TRUE(r.data.file);
  ASSERT_EQ(IndexLines(r.data, 1, 32767).lines, kLines);
  r.pat.line = "VA-VL";
  ASSERT_EQ(CompilePattern(r.penv), kPatOk);
  ASSERT_EQ(r.pat.cp.FirstCount, kItems);
  CollectStore(r.penv);
  r.pat.MusVon = 1;
  r.pat.MusBis = r.pat.MusZae;
  ASSERT_EQ(r.pat.AnzVgge, kLines);

  // The pairs alone.
  const auto c0 = Clock::now();
  std::vector<CorrItem> items;
  CompiledPattern cp = r.pat.cp;
  DataState d;
  d.var = r.data.var;
  d.AnzVar = r.data.AnzVar;
  ASSERT_EQ(PrepareItems(d, cp, &items), ItemsFault::kNone);
  const auto recs = CorrelatePairs(EntriesOf(r.pat.store, 1, r.pat.MusZae), items);
  const double pairs_ms = Ms(c0, Clock::now());
  ASSERT_EQ(recs.size(), static_cast<size_t>(kItems * (kItems - 1) / 2));
  int tables = 0;
  for (const PairRecord& rec : recs) tables += rec.has_r;

  // r of the first pair by the textbook formula over the single cases.
  double mx = 0, my = 0;
  for (const std::string& l : lines) mx += l[0] - '0', my += l[1] - '0';
  mx /= kLines;
  my /= kLines;
  double sxy = 0, sxx = 0, syy = 0;
  for (const std::string& l : lines) {
    const double dx = l[0] - '0' - mx, dy = l[1] - '0' - my;
    sxy += dx * dy, sxx += dx * dx, syy += dy * dy;
  }
  EXPECT_NEAR(recs[0].block.r, sxy / std::sqrt(sxx * syy), 1e-9);
  EXPECT_EQ(recs[0].n, kLines);

  // The whole analysis on the screen.
  r.ana.current = 'I';
  r.cs.key.preset = 'i';
  r.cs.key.preset_code = 0;
  const auto a = Clock::now();
  Dispatch(r);
  const double run_ms = Ms(a, Clock::now());
  // One key per pair table and one at the view prompt.
  EXPECT_EQ(h.term.pending(), static_cast<size_t>(100 - tables - 1));
  EXPECT_EQ(r.cs.key.last, kKeyEsc);
  EXPECT_EQ(r.icor.view, 1);

  std::printf("[ bench ] %d cases, %d distinct patterns, %d variables: %zu pairs, %d pair tables\n",
              kLines, r.pat.MusZae, kItems, recs.size(), tables);
  std::printf("[ bench ] pairs alone %.2f ms; analysis I with its tables and the matrix %.2f ms\n",
              pairs_ms, run_ms);
}

}  // namespace
}  // namespace zq

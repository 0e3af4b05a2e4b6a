// Time of the crosstab X at the extended limits: 3113 cases in a 12 x 12
// table. Prints the figures; the test itself checks only the results.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "analyses/crosstab/crosstab.h"
#include "analyses/crosstab/fixture.h"
#include "analyses/crosstab/stats.h"
#include "analyses/crosstab/views.h"

namespace zq {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

/// 144 patterns of two-character keys holding 3113 cases.
test::Rows TwelveByTwelve() {
  test::Rows rows;
  int left = MusMax;
  for (int j = 0; j < 12; ++j)
    for (int i = 0; i < 12; ++i) {
      const int c = j == 11 && i == 11 ? left : 1 + (i * 7 + j * 3) % 41;
      left -= c;
      char s[8];
      std::snprintf(s, sizeof s, "%02d%02d", j + 1, i + 1);
      rows.push_back({s, c});
    }
  return rows;
}

TEST(CrosstabBench, TwelveByTwelveAtAFullStore) {
  test::Harness h;
  test::SetStore(h.run, 2, 2, TwelveByTwelve());
  ASSERT_EQ(h.run.pat.AnzVgge, 3113);

  constexpr int kRounds = 20;
  double build = 0, stats = 0;
  CrosstabTable t;
  for (int k = 0; k < kRounds; ++k) {
    const auto a = Clock::now();
    t = test::Build(h.run);
    const auto b = Clock::now();
    const CellList list = CellTerms(t);
    const ChiSquareNorm n = NormChiSquare(t, list.chi);
    const ColumnErrors e = ColumnErrorsOf(t);
    const auto c = Clock::now();
    build += Ms(a, b);
    stats += Ms(b, c);
    ASSERT_TRUE(n.defined);
    ASSERT_EQ(e.E.size(), 12u);
  }
  ASSERT_EQ(t.rows, 12);
  ASSERT_EQ(t.cols, 12);
  ASSERT_EQ(t.N, 3113);

  // The whole call: view a and the cell list into the protocol file.
  h.term.AddKeys("AI{Esc}");
  const auto a = Clock::now();
  test::RunX(h);
  const auto b = Clock::now();
  const std::string file = h.fs.Get("DATA.ZDP");
  ASSERT_NE(file.find("    Ss  "), std::string::npos);
  ASSERT_NE(file.find("      Summen:          3113"), std::string::npos);
  ASSERT_NE(file.find("(max ChiQu bei 12x12-KTB mit 121 FG ist 11*3113: 34243) "),
            std::string::npos);

  std::printf("crosstab 12 x 12, 3113 cases: build %.3f ms, statistics %.3f ms, "
              "views a and i into the protocol %.3f ms\n",
              build / kRounds, stats / kRounds, Ms(a, b));
}

}  // namespace
}  // namespace zq

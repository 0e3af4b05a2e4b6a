// Time of the crosstab screen Y at the extended limits: 3113 cases in a
// 10 x 10 table, its largest, and the refused 12 x 12. Prints the figures;
// the test itself checks only the results.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "analyses/crosstabscreen/crosstabscreen.h"
#include "analyses/crosstabscreen/fixture.h"

namespace zq {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

/// n x n patterns of two-character keys holding 3113 cases.
test::Rows Square(int n) {
  test::Rows rows;
  int left = 3113;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const int c = j == n - 1 && i == n - 1 ? left : 1 + (i * 7 + j * 3) % 41;
      left -= c;
      const std::string col = std::to_string(101 + j).substr(1), row = std::to_string(101 + i).substr(1);
      rows.push_back({col + row, c});
    }
  return rows;
}

TEST(CrosstabScreenBench, TenByTenAndTheRefusedTwelveByTwelve) {
  test::Harness h;
  test::SetStore(h.run, 2, 2, Square(10));
  ASSERT_EQ(h.run.pat.AnzVgge, 3113);

  // The numbers alone: table, the seven matrices and the statistics.
  constexpr int kRounds = 20;
  double numbers = 0;
  ScreenStats s;
  for (int k = 0; k < kRounds; ++k) {
    const auto a = Clock::now();
    const ScreenTable st = BuildScreenTable(test::WholeEntries(h.run), h.run.pat.cp);
    int64_t sum = 0;
    for (int v = kTiledAbsolute; v <= kTiledDiff; ++v) sum += MatrixOf(st.t, v)[0][0];
    s = ScreenStatsOf(st.t);
    numbers += Ms(a, Clock::now());
    ASSERT_EQ(st.fit, ScreenFit::kOk);
    ASSERT_EQ(st.t.N, 3113);
    ASSERT_EQ(sum, 3113 * 4 + 2000);
  }
  ASSERT_GE(s.chi, 0);
  ASSERT_FALSE(s.phi);

  // The whole call: view b, then a and b into the protocol file, then Esc.
  h.term.AddKeys("aAB{Esc}");
  const auto a = Clock::now();
  ASSERT_TRUE(test::RunY(h));
  const auto b = Clock::now();
  const std::string file = h.fs.Get("DATA.ZDP");
  ASSERT_NE(file.find("    Ss  "), std::string::npos);
  ASSERT_NE(file.find(" 3113\r\n"), std::string::npos);
  ASSERT_NE(file.find("ChQ="), std::string::npos);
  ASSERT_EQ(h.run.con.screen().rows(), 25);

  // 12 x 12 is refused before a cell is counted.
  test::Harness big("{Esc}");
  test::SetStore(big.run, 2, 2, Square(12));
  const auto c = Clock::now();
  ASSERT_TRUE(test::RunY(big));
  const auto d = Clock::now();
  ASSERT_EQ(big.Row(2), "12 x 12 - KTB wirklich zu gross: Maximum ist 10 x 10");

  std::printf("crosstab screen 10 x 10, 3113 cases: numbers %.3f ms, "
              "views b, a, A, B on the screen and into the protocol %.3f ms; "
              "12 x 12 refused %.3f ms\n",
              numbers / kRounds, Ms(a, b), Ms(c, d));
}

}  // namespace
}  // namespace zq

// The size check at the extended limits: a store of 3113 entries.
#include "analyses/crosstab/table.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "analyses/crosstab/fixture.h"

namespace zq {
namespace {

TEST(CrosstabSizeExtTest, FiftyByFiftyAtThousandPatterns) {
  // 1000 distinct patterns, no third variable: avail 2111, the largest
  // square table 2111 - 91 = 2020 cells; 50 x 50 needs 2602 entries.
  test::Harness h;
  test::Rows rows;
  for (int i = 0; i < 1000; ++i) {
    char s[8];
    std::snprintf(s, sizeof s, "%02d%02d", i % 50, (i / 50 + i) % 50);
    rows.push_back({s, 1});
  }
  test::SetStore(h.run, 2, 2, rows);
  ASSERT_EQ(h.run.pat.MusTop, 3113);
  const CrosstabTable t = test::Build(h.run);
  EXPECT_TRUE(t.too_big);
  EXPECT_EQ(t.cols, 50);
  EXPECT_EQ(t.rows, 50);
  EXPECT_EQ(t.product, 2500);
  EXPECT_EQ(t.max_cells, 2020);
}

}  // namespace
}  // namespace zq

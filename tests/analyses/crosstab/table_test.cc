// Building the crosstab from a store range: keys, cells, totals, the size
// check, and what the build leaves in the store.
#include "analyses/crosstab/table.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analyses/crosstab/fixture.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetStore;

TEST(CrosstabBuildTest, KeysAscendCellsAndTotals) {
  // Row keys appear as c, a, b in store order; the column 2 / row b
  // combination has no case.
  Harness h;
  SetStore(h.run, 1, 1, {{"1c", 1}, {"2a", 3}, {"2c", 4}, {"3b", 2}, {"3\x81", 5}});
  const CrosstabTable t = test::Build(h.run);
  ASSERT_FALSE(t.too_big);
  EXPECT_EQ(t.col_keys, (std::vector<std::string>{"1", "2", "3"}));
  // Codes above 127 sort after the letters.
  EXPECT_EQ(t.row_keys, (std::vector<std::string>{"a", "b", "c", "\x81"}));
  EXPECT_EQ(t.rows, 4);
  EXPECT_EQ(t.cols, 3);
  const int want[4][3] = {{0, 3, 0}, {0, 0, 2}, {1, 4, 0}, {0, 0, 5}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(t.Cell(i, j), want[i][j]) << i << "," << j;
  EXPECT_EQ(t.row_totals, (std::vector<int>{3, 2, 5, 5}));
  EXPECT_EQ(t.col_totals, (std::vector<int>{1, 7, 7}));
  EXPECT_EQ(t.N, 15);
}

TEST(CrosstabBuildTest, OneGroupIsOneRowOfEmptyKey) {
  Harness h;
  SetStore(h.run, 2, 0, {{"10", 2}, {"20", 3}});
  const CrosstabTable t = test::Build(h.run);
  EXPECT_EQ(t.rows, 1);
  EXPECT_EQ(t.row_keys, (std::vector<std::string>{""}));
  EXPECT_EQ(t.cols, 2);
  EXPECT_EQ(t.row_totals, (std::vector<int>{5}));
}

TEST(CrosstabBuildTest, OneThirdVariableValueStopsAtTheEndOfItsRange) {
  // Value 1 of the third variable ends with column b; value 2 starts with
  // column b too. Its patterns must not reach the table of value 1.
  Harness h;
  zq::Run& r = h.run;
  SetStore(r, 1, 1, {{"1a1", 2}, {"1b2", 3}, {"2b2", 7}, {"2c1", 1}});
  auto& cp = r.pat.cp;
  cp.DriVarCount = 1;
  cp.DriVarWidth = 1;
  cp.FirstStart = 2;
  cp.SecondStart = 3;
  cp.TotalWidth = 3;
  r.pat.MusVon = 1;
  r.pat.MusBis = 2;
  const CrosstabTable t = test::Build(r);
  EXPECT_EQ(t.col_keys, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(t.row_keys, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(t.Cell(1, 1), 3);
  EXPECT_EQ(t.col_totals, (std::vector<int>{2, 3}));
  EXPECT_EQ(t.N, 5);

  r.pat.MusVon = 3;
  r.pat.MusBis = 4;
  const CrosstabTable u = test::Build(r);
  EXPECT_EQ(u.col_keys, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(u.N, 8);
}

TEST(CrosstabBuildTest, KeysAreTheStoredCharactersOnly) {
  // A pattern string cut short: the row key lies past its end and is empty,
  // the column key keeps what there is.
  Harness h;
  SetStore(h.run, 2, 2, {{"1", 1}, {"12ab", 2}});
  const CrosstabTable t = test::Build(h.run);
  EXPECT_EQ(t.col_keys, (std::vector<std::string>{"1", "12"}));
  EXPECT_EQ(t.row_keys, (std::vector<std::string>{"", "ab"}));
  EXPECT_EQ(t.Cell(0, 0), 1);
  EXPECT_EQ(t.Cell(1, 1), 2);
}

TEST(CrosstabBuildTest, CountsAreTakenByMagnitude) {
  // Another analysis may leave counts negative; the table counts cases.
  Harness h;
  SetStore(h.run, 1, 1, {{"1a", -2}, {"2a", 3}});
  const CrosstabTable t = test::Build(h.run);
  EXPECT_EQ(t.Cell(0, 0), 2);
  EXPECT_EQ(t.N, 5);
}

/// A diagonal range of n patterns: n columns by n rows.
Rows Diagonal(int n) {
  Rows rows;
  for (int i = 0; i < n; ++i) {
    const std::string k = std::to_string(1000 + i);
    rows.push_back({k + k, 1});
  }
  return rows;
}

TEST(CrosstabSizeTest, RefusedTablesAndTheMaximum) {
  struct Case {
    int n, MusZae, MusTop;
    bool too_big;
    int max_cells;
  };
  // need = n^2 + 2n + 2 entries above MusZae.
  const Case cases[] = {
      {3, 10, 27, false, 0},     // need 17, just fits
      {3, 10, 26, true, 7},      // one short: avail 14, 14 - Trunc(7.48)
      {200, 200, MusMax, true, MusMax - 202 - static_cast<int>(2 * std::sqrt(MusMax - 202.0))},
      {2, MusMax, MusMax, true, 0},      // a full store: no room at all
      {2, MusMax - 1, MusMax, true, 0},
  };
  for (const Case& c : cases) {
    Harness h;
    SetStore(h.run, 4, 4, Diagonal(c.n));
    const CrosstabTable t =
        BuildCrosstab(EntriesOf(h.run.pat.store, 1, c.n), h.run.pat.cp, c.MusTop - c.MusZae);
    EXPECT_EQ(t.too_big, c.too_big) << c.n << " " << c.MusTop;
    EXPECT_EQ(t.rows, c.n);
    EXPECT_EQ(t.cols, c.n);
    EXPECT_EQ(t.product, static_cast<int64_t>(c.n) * c.n);
    if (c.too_big) {
      EXPECT_EQ(t.max_cells, c.max_cells) << c.n << " " << c.MusTop;
      EXPECT_TRUE(t.cells.empty());
    }
  }
}

}  // namespace
}  // namespace zq

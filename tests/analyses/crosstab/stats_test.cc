// The numbers of the crosstab views and statistics, against the plain
// formulas, without a console.
#include "analyses/crosstab/stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analyses/crosstab/fixture.h"
#include "analyses/crosstab/views.h"

namespace zq {
namespace {

using test::Harness;
using test::SetStore;
using test::TableRows;

/// The table of the given cells (per column, per row; one-character keys).
CrosstabTable Table(const std::vector<std::vector<int>>& cells) {
  Harness h;
  // Column c becomes key character '1' + c and row r 'a' + r. Zero cells are never stored, so a
  // row or column of nothing but zeros would leave no trace in the table.
  SetStore(h.run, 1, 1, TableRows(cells));
  // The harness ends with this call, so the returned table has to be usable without it.
  return test::Build(h.run);
}

/// Chi-square by its definition.
double PlainChi(const CrosstabTable& t) {
  double chi = 0;
  for (int i = 0; i < t.rows; ++i)
    for (int j = 0; j < t.cols; ++j) {
      // The cast comes before the product, so neither the product nor the division is done in
      // integers. A row or column total of zero would make e zero and the term below undefined.
      const double e = static_cast<double>(t.row_totals[i]) * t.col_totals[j] / t.N;
      chi += (t.Cell(i, j) - e) * (t.Cell(i, j) - e) / e;
    }
  return chi;
}

TEST(CrosstabChiSquareTest, TwoByTwoIsPhi) {
  const CrosstabTable t = Table({{10, 20}, {30, 40}});
  const CellList list = CellTerms(t);
  ASSERT_EQ(list.cells.size(), 4u);
  // Column by column: expected 40 * 30 / 100 = 12 for row a of column 1.
  EXPECT_DOUBLE_EQ(list.cells[0].expected, 12);
  // Observed minus expected, 10 - 12, so the sign tells the direction.
  EXPECT_DOUBLE_EQ(list.cells[0].diff, -2);
  EXPECT_DOUBLE_EQ(list.cells[0].square, 4);
  EXPECT_DOUBLE_EQ(list.cells[3].expected, 42);
  // 4/12 + 4/18 + 4/28 + 4/42 = 0.7937.
  EXPECT_NEAR(list.chi, 0.7937, 5e-5);
  const ChiSquareNorm n = NormChiSquare(t, list.chi);
  EXPECT_TRUE(n.defined);
  EXPECT_TRUE(n.phi);
  // m is the smaller side less one, M is m * N (the largest possible chi-square), and FG is (rows
  // - 1) * (columns - 1).
  EXPECT_EQ(n.m, 1);
  EXPECT_EQ(n.M, 100);
  EXPECT_EQ(n.FG, 1);
  EXPECT_DOUBLE_EQ(n.V2, list.chi / 100);
  EXPECT_DOUBLE_EQ(n.V, std::sqrt(list.chi / 100));
}

TEST(CrosstabChiSquareTest, LargerTablesAreCramersV) {
  const CrosstabTable t = Table({{5, 1, 2}, {0, 7, 3}, {4, 4, 9}});
  const CellList list = CellTerms(t);
  // PlainChi adds row by row while the list runs column by column, so the last bits may differ;
  // hence a tolerance.
  EXPECT_NEAR(list.chi, PlainChi(t), 1e-9);
  const ChiSquareNorm n = NormChiSquare(t, list.chi);
  EXPECT_FALSE(n.phi);
  EXPECT_EQ(n.m, 2);
  EXPECT_EQ(n.M, 2 * 35);
  EXPECT_EQ(n.FG, 4);
  EXPECT_NEAR(n.V, std::sqrt(PlainChi(t) / 70), 1e-12);
  // Two rows of three columns: the smaller side decides.
  const ChiSquareNorm w = NormChiSquare(Table({{1, 2}, {3, 4}, {5, 7}}), 1.0);
  // m is 1 here as in a 2 x 2 table, yet phi stays false: m alone does not decide it. The
  // chi-square of 1.0 passed in has no bearing on the fields checked.
  EXPECT_FALSE(w.phi);
  EXPECT_EQ(w.m, 1);
  EXPECT_EQ(w.FG, 2);
}

TEST(CrosstabChiSquareTest, OneRowOrColumnHasNone) {
  // With one row or one column m would be 0, and so would the maximum that chi-square is divided
  // by.
  EXPECT_FALSE(NormChiSquare(Table({{3}, {4}}), 0).defined);
  EXPECT_FALSE(NormChiSquare(Table({{3, 4, 5}}), 0).defined);
}

TEST(CrosstabLambdaTest, ColumnAndRowErrors) {
  // Column errors: 8 - 5, 10 - 7, 17 - 9; rows a 9, b 12, c 14: E0 = 35 - 14.
  const CrosstabTable t = Table({{5, 1, 2}, {0, 7, 3}, {4, 4, 9}});
  const ColumnErrors e = ColumnErrorsOf(t);
  // A column's error is its total less its largest cell; E1 adds them up. E0 is the same for the
  // row totals. Lambda is the share of E0 that knowing the column removes, here 7/21.
  EXPECT_EQ(e.E, (std::vector<int>{3, 3, 8}));
  EXPECT_EQ(e.E1, 14);
  EXPECT_EQ(e.E0, 21);
  EXPECT_TRUE(e.has_lambda);
  EXPECT_DOUBLE_EQ(e.lambda, (21.0 - 14.0) / 21.0);

  // Every case in one row: no row error, no lambda.
  const ColumnErrors one = ColumnErrorsOf(Table({{4}, {2}}));
  EXPECT_EQ(one.E, (std::vector<int>{0, 0}));
  // 6 cases less the row total of 6 leaves 0, which lambda would have to divide by.
  EXPECT_EQ(one.E0, 0);
  EXPECT_FALSE(one.has_lambda);
}

TEST(CrosstabRankTest, PairsGammaAndTau) {
  const RankComparison r = CompareColumns(Table({{5, 0}, {0, 5}}));
  EXPECT_EQ(r.K, 25);
  EXPECT_EQ(r.D, 0);
  EXPECT_DOUBLE_EQ(r.gamma, 1.0);
  // P counts all pairs of the 10 cases, tied ones too, so tau is 25/45 while gamma divides by K +
  // D alone.
  EXPECT_EQ(r.P, 45);
  EXPECT_NEAR(r.tau, 0.5556, 5e-5);

  // Against the pairs counted one by one.
  const CrosstabTable t = Table({{3, 1, 4, 1}, {5, 9, 2, 6}});
  int64_t K = 0, D = 0;
  // Each pair of rows is taken once, with k below i. Column 1 in the upper row and column 2 in the
  // lower is concordant, the reverse discordant: K = 83, D = 77, gamma = 6/160.
  for (int i = 0; i < t.rows; ++i)
    for (int k = i + 1; k < t.rows; ++k) {
      K += t.Cell(i, 0) * t.Cell(k, 1);
      D += t.Cell(i, 1) * t.Cell(k, 0);
    }
  const RankComparison g = CompareColumns(t);
  EXPECT_EQ(g.K, K);
  EXPECT_EQ(g.D, D);
  EXPECT_DOUBLE_EQ(g.gamma, static_cast<double>(K - D) / (K + D));
  EXPECT_EQ(g.P, 31 * 30 / 2);

  // All cases in one row: every pair tied.
  EXPECT_FALSE(CompareColumns(Table({{4}, {2}})).has_gamma);
}

TEST(CrosstabRankTest, PairCountsBeyondSixteenBits) {
  // 300 * 299 / 2 is already more than a signed 16-bit integer holds.
  EXPECT_EQ(CompareColumns(Table({{100, 50}, {50, 100}})).P, 44850);
  const RankComparison r = CompareColumns(Table({{1000, 556}, {557, 1000}}));
  // 3113 * 3112 / 2, for the 3113 cases of the four cells.
  EXPECT_EQ(r.P, 4843828);
  EXPECT_EQ(r.K, 1000 * 1000);
  EXPECT_EQ(r.D, 556 * 557);
}

TEST(CrosstabViewNumbersTest, EveryTableView) {
  const CrosstabTable t = Table({{5, 1, 2}, {0, 7, 3}});
  const double N = t.N;
  struct Case {
    int view;
    double (*cell)(double c, double s, double z, double N);
    // c is the cell count, s its column total, z its row total. The lambdas below capture nothing,
    // so they convert to these plain function pointers.
    double (*row)(double z, double N);
    double (*foot)(double s, double N);
    // False where row values and footer are on different scales, one in cases and the other per
    // thousand; final_value is then not compared.
    bool has_final;
    double final_value;
  };
  auto count = [](double c, double, double, double) { return c; };
  auto total = [](double x, double) { return x; };
  auto mille = [](double x, double n) { return x / n * 1000; };
  const Case cases[] = {
      {kViewTwoColumns, count, total, total, true, N},
      {kViewAbsolute, count, total, total, true, N},
      {kViewColumns, [](double c, double s, double, double) { return c / s * 1000; }, mille, total,
       false, 0},
      {kViewRows, [](double c, double, double z, double) { return c * (1000 / z); }, total, mille,
       false, 0},
      {kViewTotal, [](double c, double, double, double n) { return c / n * 1000; }, mille, mille,
       true, 1000},
      {kViewExpected, [](double, double s, double z, double n) { return s * (z / n); }, total,
       total, true, N},
      {kViewExpShares,
       [](double, double s, double z, double n) { return (s / n) * (z / n) * 1000; }, mille,
       mille, true, 1000},
  };
  for (const Case& c : cases) {
    const ViewNumbers v = ViewNumbersOf(t, c.view);
    ASSERT_EQ(v.cells.size(), 6u) << c.view;
    for (int j = 0; j < t.cols; ++j) {
      // Cells lie column by column: with three rows, row a of column 2 is at index 3.
      for (int i = 0; i < t.rows; ++i)
        EXPECT_DOUBLE_EQ(v.cells[j * t.rows + i],
                         c.cell(t.Cell(i, j), t.col_totals[j], t.row_totals[i], N))
            << c.view << " " << i << "," << j;
      EXPECT_DOUBLE_EQ(v.foot[j], c.foot(t.col_totals[j], N)) << c.view;
    }
    for (int i = 0; i < t.rows; ++i)
      EXPECT_DOUBLE_EQ(v.row_values[i], c.row(t.row_totals[i], N)) << c.view;
    EXPECT_EQ(v.has_final, c.has_final) << c.view;
    if (c.has_final) {
      EXPECT_DOUBLE_EQ(v.final_value, c.final_value) << c.view;
    }
  }
}

TEST(CrosstabViewNumbersTest, TwoColumnsRowByRowAndRunning) {
  // Columns of 8 and 10 cases.
  const CrosstabTable t = Table({{5, 1, 2}, {0, 7, 3}});
  const ShareComparison c = CompareShares(t);
  ASSERT_EQ(c.rows.size(), 3u);
  const double a[] = {5, 1, 2}, b[] = {0, 7, 3};
  double A = 0, B = 0;
  // A and B run along with the rows. At row b the shares are 12.5 and 70, differing by 57.5, but
  // the running counts 6 of 8 and 7 of 10 give 75 and 70, differing by only 5.
  for (int i = 0; i < 3; ++i) {
    A += a[i];
    B += b[i];
    EXPECT_DOUBLE_EQ(c.rows[i].a, a[i] / 8 * 100);
    EXPECT_DOUBLE_EQ(c.rows[i].b, b[i] / 10 * 100);
    EXPECT_DOUBLE_EQ(c.rows[i].diff, std::fabs(a[i] / 8 * 100 - b[i] / 10 * 100));
    EXPECT_EQ(c.rows[i].A, A);
    EXPECT_EQ(c.rows[i].B, B);
    EXPECT_DOUBLE_EQ(c.rows[i].cum_diff, std::fabs(A / 8 * 100 - B / 10 * 100));
  }
  EXPECT_DOUBLE_EQ(c.rows[2].cum_a, 100);
  // The footer compares the column sizes themselves, as shares of all 18 cases: 44.4 against 55.6.
  EXPECT_DOUBLE_EQ(c.a, 8.0 / 18 * 100);
  EXPECT_DOUBLE_EQ(c.diff, std::fabs(8.0 / 18 * 100 - 10.0 / 18 * 100));
}

}  // namespace
}  // namespace zq

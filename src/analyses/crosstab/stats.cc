/*
 * Computes association measures from the counts and totals of a finished crosstab. The functions
 * only read the table and return results by value; the one dependency is that NormChiSquare takes
 * the sum CellTerms leaves in chi. Where a measure cannot be formed its flag stays false, which
 * tells it from a real 0.
 */
#include "analyses/crosstab/stats.h"

#include <algorithm>
#include <cmath>

namespace zq {

CellList CellTerms(const CrosstabTable& t) {
  CellList list;
  if (t.cells.empty() || t.N <= 0) return list;
  for (int j = 0; j < t.cols; ++j) {
    const int s = t.col_totals[j];
    for (int i = 0; i < t.rows; ++i) {
      CellTerm c;
      c.row = i;
      c.col = j;
      c.observed = t.Cell(i, j);
      // Row total 30, column total 20 and N 100 expect 6; an observed 9 then adds 9 / 6 = 1.5.
      c.expected = t.row_totals[i] * (static_cast<double>(s) / t.N);
      c.diff = c.observed - c.expected;
      c.square = c.diff * c.diff;
      c.term = c.square / c.expected;
      list.chi += c.term;
      list.cells.push_back(c);
    }
  }
  return list;
}

ChiSquareNorm NormChiSquare(const CrosstabTable& t, double chi) {
  ChiSquareNorm n;
  n.chi = chi;
  const int m = std::min(t.rows, t.cols);
  if (m <= 1 || t.N <= 0) return n;
  n.defined = true;
  // A 3 x 4 table with N 50 has m 2, M 100 and FG 6; chi 25 then gives V 0.5.
  n.m = m - 1;
  n.M = static_cast<int64_t>(n.m) * t.N;
  n.FG = static_cast<int64_t>(t.rows - 1) * (t.cols - 1);
  n.phi = t.rows == 2 && t.cols == 2;
  n.V2 = chi / static_cast<double>(n.M);
  n.V = std::sqrt(n.V2);
  return n;
}

ColumnErrors ColumnErrorsOf(const CrosstabTable& t) {
  ColumnErrors e;
  if (t.cells.empty()) return e;
  for (int j = 0; j < t.cols; ++j) {
    int most = 0;
    for (int i = 0; i < t.rows; ++i) most = std::max(most, t.Cell(i, j));
    e.E.push_back(t.col_totals[j] - most);
    e.E1 += e.E.back();
  }
  e.E0 = t.N - *std::max_element(t.row_totals.begin(), t.row_totals.end());
  // E0 is 0 when one row holds all cases; lambda is then not divided.
  e.has_lambda = e.E0 > 0;
  if (e.has_lambda) e.lambda = static_cast<double>(e.E0 - e.E1) / static_cast<double>(e.E0);
  return e;
}

RankComparison CompareColumns(const CrosstabTable& t) {
  RankComparison r;
  if (t.cells.empty() || t.cols < 2) return r;
  // Running sums of the rows before k: a pair of rows i < k is concordant
  // when the case of column 1 lies in row i, the one of the lower key.
  int64_t a_above = 0, b_above = 0;
  for (int k = 0; k < t.rows; ++k) {
    const int64_t a = t.Cell(k, 0), b = t.Cell(k, 1);
    // The products come before the sums grow, so pairs within one row do not count. Rows (3, 1)
    // and (2, 4) give K 12, D 2.
    r.K += a_above * b;
    r.D += b_above * a;
    a_above += a;
    b_above += b;
  }
  r.has_gamma = r.K + r.D > 0;
  if (r.has_gamma) r.gamma = static_cast<double>(r.K - r.D) / static_cast<double>(r.K + r.D);
  r.P = static_cast<int64_t>(t.N) * (t.N - 1) / 2;
  r.has_tau = r.P > 0;
  if (r.has_tau) r.tau = static_cast<double>(r.K - r.D) / static_cast<double>(r.P);
  return r;
}

}  // namespace zq

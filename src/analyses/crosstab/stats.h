// Measures of association of a crosstab: chi-square and its cell terms,
// phi or Cramers V, lambda from the column errors, and the rank comparison
// of two columns with gamma and tau-a.
#pragma once

#include <cstdint>
#include <vector>

#include "analyses/crosstab/table.h"

namespace zq {

/// One cell of the cell list: observed against expected.
struct CellTerm {
  int row = 0, col = 0;   ///< 0-based row and column
  int observed = 0;       ///< cell count
  double expected = 0;    ///< row total times column total over N
  double diff = 0;        ///< observed minus expected
  double square = 0;      ///< diff squared
  double term = 0;        ///< square over expected: the chi-square term
};

/// The cell list, column by column, and the chi-square sum.
struct CellList {
  std::vector<CellTerm> cells;  ///< in the order of the list
  double chi = 0;               ///< sum of the terms
};

/// Chi-square normed on its maximum.
struct ChiSquareNorm {
  bool defined = false;   ///< at least 2 rows and 2 columns
  double chi = 0;         ///< chi-square
  int m = 0;              ///< smaller of rows and columns, minus 1
  int64_t M = 0;          ///< maximum chi-square m * N
  int64_t FG = 0;         ///< degrees of freedom
  bool phi = false;       ///< a 2 x 2 table: phi, else Cramers V
  double V2 = 0;          ///< chi / M
  double V = 0;           ///< its square root
};

/// Column errors and lambda.
struct ColumnErrors {
  std::vector<int> E;       ///< per column: total minus its largest cell
  int64_t E1 = 0;           ///< sum of E
  int64_t E0 = 0;           ///< N minus the largest row total
  bool has_lambda = false;  ///< E0 > 0
  double lambda = 0;        ///< (E0 - E1) / E0
};

/// Rank comparison of the first two columns.
struct RankComparison {
  int64_t K = 0;            ///< concordant pairs
  int64_t D = 0;            ///< discordant pairs
  bool has_gamma = false;   ///< K + D > 0
  double gamma = 0;         ///< (K - D) / (K + D)
  int64_t P = 0;            ///< N (N - 1) / 2
  bool has_tau = false;     ///< P > 0
  double tau = 0;           ///< (K - D) / P
};

/// Expected frequencies and chi-square terms of every cell.
CellList CellTerms(const CrosstabTable& t);
/// Chi-square with its maximum and phi or Cramers V.
ChiSquareNorm NormChiSquare(const CrosstabTable& t, double chi);
/// Goodman and Kruskal's lambda from the column errors.
ColumnErrors ColumnErrorsOf(const CrosstabTable& t);
/// Concordant and discordant pairs of columns 1 and 2, gamma and tau-a.
RankComparison CompareColumns(const CrosstabTable& t);

}  // namespace zq

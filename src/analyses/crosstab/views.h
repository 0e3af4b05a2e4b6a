// The eight views of a crosstab: their numbers, the common table layout
// and the comparison of two columns.
#pragma once

#include <string>
#include <vector>

#include "analyses/crosstab/table.h"

namespace zq {

class Report;
struct CompiledPattern;

/// View numbers, the positions of their letters in "daszgeri".
enum CrosstabView : int {
  kViewTwoColumns = 1,  ///< d: two columns compared row by row
  kViewAbsolute = 2,    ///< a: absolute counts
  kViewColumns = 3,     ///< s: per mille of the column totals
  kViewRows = 4,        ///< z: per mille of the row totals
  kViewTotal = 5,       ///< g: per mille of N
  kViewExpected = 6,    ///< e: expected counts, then chi-square
  kViewExpShares = 7,   ///< r: expected shares, per mille of N
  kViewCellList = 8,    ///< i: the cell list with the chi-square terms
};

/// The view letters, view k at position k - 1.
inline constexpr const char* kViewLetters = "daszgeri";

/// The numbers of a table view (d, a, s, z, g, e, r).
struct ViewNumbers {
  std::vector<double> cells;       ///< column by column, as the table's cells
  std::vector<double> row_values;  ///< right of each row
  std::vector<double> foot;        ///< under each column
  bool has_final = false;          ///< a value under the row values
  double final_value = 0;          ///< that value
};

/// One row of the comparison of two columns: shares in percent of the column
/// totals, row by row and running.
struct ShareRow {
  double a = 0, b = 0, diff = 0;     ///< shares of the row and their absolute difference
  int A = 0, B = 0;                  ///< running sums of the cells
  double cum_a = 0, cum_b = 0, cum_diff = 0;  ///< running shares and their difference
};

/// The comparison of the first two columns ("Zh gegen Rest").
struct ShareComparison {
  std::vector<ShareRow> rows;        ///< one per row of the table
  double a = 0, b = 0, diff = 0;     ///< column totals in percent of N, their difference
};

/// The numbers of a table view.
ViewNumbers ViewNumbersOf(const CrosstabTable& t, int view);
/// The comparison of columns 1 and 2 of a table of two columns.
ShareComparison CompareShares(const CrosstabTable& t);
/// Writes the table of view d, a, s, z, g, e or r with the first `shown`
/// columns, their keys cut to the first group's width; the page pause stops
/// it on the screen. The footer line of view e is left open for the
/// chi-square lines.
void WriteViewTable(Report& out, const CompiledPattern& cp, const CrosstabTable& t, int view,
                    int shown);

}  // namespace zq

// Output of the crosstab statistics below the views.
#pragma once

#include "analyses/crosstab/table.h"

namespace zq {

class Report;

/// Whether the chi-square lines begin with the cell list.
enum class WithList {
  kNo,   ///< a line end first (view e)
  kYes,  ///< the cell list and its sums line first (view i)
};

/// Writes the chi-square lines: chi-square with its maximum, then phi or
/// Cramers V; nothing for a table of one row or one column. Esc at a page
/// pause of the cell list ends the list, not the sums.
void WriteChiSquare(Report& out, const CrosstabTable& t, WithList with_list);
/// Writes the column errors of the first `shown` columns, the error of the
/// row totals, their sum and lambda (views a and d).
void WriteColumnErrors(Report& out, const CrosstabTable& t, int shown);
/// Writes the rank comparison of the two columns: pairs, gamma and tau-a.
void WriteRankComparison(Report& out, const CrosstabTable& t);

}  // namespace zq

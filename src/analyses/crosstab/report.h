// Output of the crosstab statistics below the views.
#pragma once

#include "analyses/crosstab/table.h"

namespace zq {

struct Io;
struct PatternEnv;

/// Writes the chi-square lines: chi-square with its maximum, then phi or
/// Cramers V; nothing for a table of one row or one column. with_list:
/// first the cell list and its sums line (view i), else a line end first
/// (view e). Esc at a page pause of the list ends the list, not the sums.
void WriteChiSquare(PatternEnv& env, const CrosstabTable& t, bool with_list);
/// Writes the column errors of the first `shown` columns, the error of the
/// row totals, their sum and lambda (views a and d).
void WriteColumnErrors(Io& io, const CrosstabTable& t, int shown);
/// Writes the rank comparison of the two columns: pairs, gamma and tau-a.
void WriteRankComparison(Io& io, const CrosstabTable& t);

}  // namespace zq

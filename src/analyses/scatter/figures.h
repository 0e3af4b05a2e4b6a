// The numbers behind the scatter diagram: the pair statistics and the valid
// value pairs of a store range, and the regression line text.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "numeric/blocks.h"
#include "pattern/range.h"
#include "pattern/state.h"

namespace zq {

/// One valid store entry: its X and Y codes and its cases.
struct ScatterPoint {
  int16_t x = 0;    ///< X, the first group's code
  int16_t y = 0;    ///< Y, the second group's code
  int count = 0;    ///< cases of the entry
};

/// Pair statistics and valid pairs of a store range.
struct ScatterFigures {
  PairBlock p;                        ///< sums, variances, regression line and r
  std::vector<ScatterPoint> points;   ///< valid entries in store order
  /// No valid pair.
  bool empty() const { return p.n == 0; }
  /// One of the two variables is constant over the valid pairs.
  bool constant() const { return p.var_x * p.var_y == 0; }
};

/// Runs the pair routines over the entries and gathers the valid pairs.
ScatterFigures MeasureScatter(std::span<const StoreEntry> entries, const CompiledPattern& cp);
/// The regression line of y on x and r: "Y'= b * X[i] + a (r= r)"; with a
/// constant X the error text stands in place of the equation.
std::string RegressionText(const PairBlock& p);
/// Y' = b * x + a of the regression line of y on x.
double Fitted(const PairBlock& p, double x);

}  // namespace zq

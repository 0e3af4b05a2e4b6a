/*
 * Turns a store range into the pair statistics and the point list that the drawings use, and puts
 * the regression line into numbers and words. The pair routines fill one block in turn, sums
 * first.
 */
#include "analyses/scatter/figures.h"

#include <cmath>

#include "base/numbers.h"
#include "numeric/numeric.h"
#include "pattern/range.h"

namespace zq {

ScatterFigures MeasureScatter(std::span<const StoreEntry> range, const CompiledPattern& cp) {
  ScatterFigures f;
  f.p = PairSums(range, cp);
  if (f.p.n == 0) return f;
  PairVariances(range, cp, f.p);
  PairCovariance(range, cp, f.p);
  for (const StoreEntry& e : range) {
    if (CountOf(e) == 0) continue;
    ScatterPoint pt;
    // A code that fails to convert drops the whole entry, so no point carries just one valid
    // value.
    if (!CodeToInt(FieldOf(e.s, cp.FirstStart, cp.FirstWidth), &pt.x) ||
        !CodeToInt(FieldOf(e.s, cp.SecondStart, cp.SecondWidth), &pt.y))
      continue;
    pt.count = static_cast<int16_t>(CountOf(e));
    f.points.push_back(pt);
  }
  return f;
}

double Fitted(const PairBlock& p, double x) { return p.slope_yx * x + p.icpt_yx; }

std::string RegressionText(const PairBlock& p) {
  std::string t;
  if (p.sd_x == 0) {
    t = " +++ Variable konstant";
  } else {
    t = "Y'= " + RealStr(p.slope_yx, 0, 2) + " * X[i] ";
    const double a = p.icpt_yx;
    // The sign is written apart from the size: an intercept of -2 gives "- 2.00", and exactly 0
    // adds no term.
    if (a != 0) t += std::string(a > 0 ? "+ " : "- ") + RealStr(std::fabs(a), 0, 2);
  }
  return t + " (r= " + RealStr(p.r, 0, 2) + ")";
}

}  // namespace zq

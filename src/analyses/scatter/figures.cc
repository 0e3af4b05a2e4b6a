#include "analyses/scatter/figures.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "numeric/numeric.h"
#include "pattern/range.h"

namespace zq {

ScatterFigures MeasurePairs(std::vector<StoreEntry>& st, int from, int to,
                            const CompiledPattern& cp) {
  ScatterFigures f;
  const std::span<const StoreEntry> range = EntriesOf(st, from, to);
  f.p = PairSums(range, cp);
  if (f.p.n == 0) return f;
  PairVariances(range, cp, f.p);
  PairCovariance(range, cp, f.p);
  const int last = std::min(to, static_cast<int>(st.size()) - 1);
  for (int i = std::max(from, 0); i <= last; ++i) {
    if (st[i].count == 0) continue;
    ScatterPoint pt;
    if (!CodeToInt(FieldOf(st[i].s, cp.FirstStart, cp.FirstWidth), &pt.x) ||
        !CodeToInt(FieldOf(st[i].s, cp.SecondStart, cp.SecondWidth), &pt.y))
      continue;
    pt.count = static_cast<int16_t>(CountOf(st[i]));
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
    if (a != 0) t += std::string(a > 0 ? "+ " : "- ") + RealStr(std::fabs(a), 0, 2);
  }
  return t + " (r= " + RealStr(p.r, 0, 2) + ")";
}

}  // namespace zq

/*
 * Computes moments of one field and the correlation of two from stored patterns, each weighted by
 * its count, and prints the products behind r. The work goes in passes, since deviations need a
 * finished mean. For pairs the order is PairSums, PairVariances, PairCovariance, all on the same
 * entries and pattern: each reads what the one before left in the PairBlock, and the last ends in
 * CompleteRegression. WritePairTable expects the block completed that way.
 */
#include "numeric/numeric.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/strings.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "pattern/range.h"

namespace zq {

namespace {

// Anything not above zero gives 0, also a NaN, which fails the comparison.
double Root(double v) { return v > 0 ? std::sqrt(v) : 0.0; }

// x (first group) and y (second group) of a pattern, both integer codes.
bool PairKeys(const CompiledPattern& cp, const std::string& s, int16_t* x, int16_t* y) {
  // When x fails, y is not even tried, so both may be used only after true.
  return CodeToInt(FieldOf(s, cp.FirstStart, cp.FirstWidth), x) &&
         CodeToInt(FieldOf(s, cp.SecondStart, cp.SecondWidth), y);
}

}  // namespace

// Divides by n, not n - 1. Value 1 twice and value 4 once give n = 3, mean 2, ss = 2 * 1 + 4 = 6,
// variance 2, m3 = (-2 + 8) / 3 = 2 and m4 = (2 + 16) / 3 = 6.
UnivariateBlock UnivariateMoments(std::span<const StoreEntry> entries, int start, int width) {
  UnivariateBlock u;
  long n = 0;
  for (const StoreEntry& e : entries) {
    double x;
    if (!CodeToReal(FieldOf(e.s, start, width), &x)) continue;
    // The first valid value sets both extremes, so that values beyond the
    // start marks (32555, -32555) still give the true minimum and maximum.
    const int c = CountOf(e);
    if (u.k == 0) u.min = u.max = x;
    n += c;
    // Counts patterns, not cases: one pattern with count 7 adds 1 here and 7 to n.
    ++u.k;
    u.sum += c * x;
    if (x < u.min) u.min = x;
    if (x > u.max) u.max = x;
  }
  u.n = static_cast<int16_t>(n);
  if (n > 0) {
    u.mean = u.sum / n;
    // A single pattern has no deviation from its own mean, so the second pass is skipped and the
    // zeros of the block stand.
    if (u.k > 1) {
      for (const StoreEntry& e : entries) {
        double x = 0;
        const int c = CountOf(e);
        if (c == 0 || !CodeToReal(FieldOf(e.s, start, width), &x)) continue;
        const double d = x - u.mean, d2 = d * d;
        u.ss += c * d2;
        u.m3 += c * d2 * d;
        u.m4 += c * d2 * d2;
      }
      u.variance = u.ss / n;
      u.m3 /= n;
      u.m4 /= n;
      u.sd = Root(u.variance);
      u.se = u.sd / std::sqrt(static_cast<double>(n));
    }
  }
  return u;
}

// Gathers all that needs no mean, and the means themselves. The sums run in 32-bit locals because
// the block's n has just 16 bits.
PairBlock PairSums(std::span<const StoreEntry> entries, const CompiledPattern& cp) {
  PairBlock p;
  int32_t n = 0, sx = 0, sy = 0;
  bool found = false;
  for (const StoreEntry& e : entries) {
    int16_t x, y;
    if (!PairKeys(cp, e.s, &x, &y)) continue;
    const int16_t c = static_cast<int16_t>(CountOf(e));
    // 16-bit keys and counts: the 32-bit products and sums cannot overflow
    // while the store holds at most 32767 cases.
    sx += static_cast<int32_t>(c) * x;
    sy += static_cast<int32_t>(c) * y;
    if (c > p.modal) p.modal = c;
    // The first pair sets the extremes: keys beyond the start marks
    // (32000, -32000) are 16-bit values too.
    if (!found) {
      p.min_x = p.max_x = x;
      p.min_y = p.max_y = y;
      found = true;
    }
    if (x < p.min_x) p.min_x = x;
    if (x > p.max_x) p.max_x = x;
    if (y < p.min_y) p.min_y = y;
    if (y > p.max_y) p.max_y = y;
    n += c;
  }
  p.n = static_cast<int16_t>(n);
  p.sum_x = sx;
  p.sum_y = sy;
  // Without a valid pair the means and ranges stay 0 and the extremes keep their start marks.
  if (p.n != 0) {
    p.mean_x = static_cast<double>(sx) / p.n;
    p.mean_y = static_cast<double>(sy) / p.n;
    p.range_x = p.max_x - p.min_x;
    p.range_y = p.max_y - p.min_y;
  }
  return p;
}

// Needs the means from PairSums. The sums are reset first, so a second call on the same block does
// not add up.
void PairVariances(std::span<const StoreEntry> entries, const CompiledPattern& cp, PairBlock& p) {
  p.sxx = p.syy = 0;
  for (const StoreEntry& e : entries) {
    const int m = CountOf(e);
    int16_t x, y;
    if (m == 0 || !PairKeys(cp, e.s, &x, &y)) continue;
    const double dx = x - p.mean_x, dy = y - p.mean_y;
    p.sxx += m * dx * dx;
    p.syy += m * dy * dy;
  }
  p.var_x = p.n != 0 ? p.sxx / p.n : 0;
  p.var_y = p.n != 0 ? p.syy / p.n : 0;
  p.sd_x = Root(p.var_x);
  p.sd_y = Root(p.var_y);
}

// r is the mean product of z-values. For the pairs (1,2), (2,4), (3,6) sxy is 4 and zsum 3, so r =
// 3 / 3 = 1.
void PairCovariance(std::span<const StoreEntry> entries, const CompiledPattern& cp, PairBlock& p) {
  p.sxy = p.zsum = 0;
  for (const StoreEntry& e : entries) {
    const int m = CountOf(e);
    int16_t x, y;
    if (m == 0 || !PairKeys(cp, e.s, &x, &y)) continue;
    const double dx = x - p.mean_x, dy = y - p.mean_y;
    // A constant variable has no z-value; 0 replaces the division by zero and makes r 0.
    const double zx = p.sd_x != 0 ? dx / p.sd_x : 0, zy = p.sd_y != 0 ? dy / p.sd_y : 0;
    p.sxy += m * dx * dy;
    p.zsum += m * zx * zy;
  }
  CompleteRegression(p);
}

// A constant x gives slope 0 and the mean of y as intercept, a level line. In the example of
// PairCovariance sxx is 2, so the slope of y on x is 4 / 2 = 2 and the intercept 4 - 2 * 2 = 0.
void CompleteRegression(PairBlock& p) {
  p.slope_yx = p.sxx != 0 ? p.sxy / p.sxx : 0;
  p.icpt_yx = p.mean_y - p.slope_yx * p.mean_x;
  p.slope_xy = p.syy != 0 ? p.sxy / p.syy : 0;
  p.icpt_xy = p.mean_x - p.slope_xy * p.mean_y;
  p.cov = p.n != 0 ? p.sxy / p.n : 0;
  p.r = p.n != 0 ? p.zsum / p.n : 0;
}

// Recomputes each row's deviations from the block and takes the closing lines from its stored
// sums, so block and entries must belong together.
PauseEnd WritePairTable(Report& out, std::span<const StoreEntry> entries, const CompiledPattern& cp,
                        const PairBlock& p) {
  const std::string heading =
      "     Anz   MWx   MWy    X-AM   ../SA    Y-AM   ../SA    N*MW   Zx*Zy   N*Zx*Zy";
  out.Line();
  out.Text(std::string(12, ' ') + "AM " + out.Glyph(DisplayChar::kSeparator) + " SA " +
           RealStr(p.mean_x, 8, 4) + RealStr(p.sd_x, 8, 4) + RealStr(p.mean_y, 8, 4) +
           RealStr(p.sd_y, 8, 4));
  out.Line();
  out.Line(heading);
  out.RestartPage();
  const bool screen = out.OnScreen();
  int line = 0;
  for (const StoreEntry& e : entries) {
    const int m = CountOf(e);
    int16_t x, y;
    if (m == 0 || !PairKeys(cp, e.s, &x, &y)) continue;
    if (screen) {
      // Esc or an extended key stops the table here.
      const PauseEnd pause = out.Pause(heading);
      // Stopping here also leaves out the sum and mean lines; the caller gets the key's result.
      if (pause.Stops()) return pause;
    }
    const double dx = x - p.mean_x, dy = y - p.mean_y;
    const double zx = p.sd_x != 0 ? dx / p.sd_x : 0, zy = p.sd_y != 0 ? dy / p.sd_y : 0;
    // The count weighs the N*MW and N*Zx*Zy columns; Zx*Zy is the product for one case.
    out.Line(IntStr(++line, 3) + ":" + IntStr(m, 4) + IntStr(x, 6) + IntStr(y, 6) +
                  RealStr(dx, 8, 2) + RealStr(zx, 8, 2) + RealStr(dy, 8, 2) + RealStr(zy, 8, 2) +
                  RealStr(m * dx * dy, 8, 2) + RealStr(zx * zy, 8, 3) +
                  RealStr(m * zx * zy, 10, 3));
  }
  // Dashes mark columns without a total; the two weighted products show theirs.
  out.Line("Su: " + IntStr(p.n, 4) + IntStr(p.sum_x, 6) + IntStr(p.sum_y, 6) +
                "    ----    ----    ----    ----" + RealStr(p.sxy, 8, 2) + "    ---- " +
                RealStr(p.zsum, 9, 3));
  // The same two totals divided by n: the covariance and r.
  out.Line("mW:     " + RealStr(p.mean_x, 6, 2) + RealStr(p.mean_y, 6, 2) +
                " Kov'z und mittl z-Wert-Prod-Sum:" + RealStr(p.cov, 7, 2) + "    ----" +
                RealStr(p.r, 10, 3));
  // The default value reports a table that ran to its end.
  return {};
}

}  // namespace zq

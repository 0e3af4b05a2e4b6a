// Result blocks of the shared numeric routines.
#pragma once

#include <cstdint>

namespace zq {

/// Univariate block: moments of one numeric field over a store range.
struct UnivariateBlock {
  int16_t n = 0;            ///< cases with a valid value
  int16_t k = 0;            ///< distinct valid values (patterns counted)
  double sum = 0;           ///< sum of count * x
  double mean = 0;          ///< sum / n
  double min = 32555;       ///< smallest valid x (32555 while there is none)
  double max = -32555;      ///< largest valid x (-32555 while there is none)
  double ss = 0;            ///< sum of squares of the deviations
  double variance = 0;      ///< ss / n
  double sd = 0;            ///< square root of the variance
  double m3 = 0;            ///< third central moment
  double m4 = 0;            ///< fourth central moment
  double se = 0;            ///< standard error: sd / sqrt(n)
};

/// Bivariate block: x from the first group, y from the second group.
struct PairBlock {
  int16_t n = 0;            ///< cases whose two keys are both integers
  int32_t sum_x = 0;        ///< sum of count * x
  int32_t sum_y = 0;        ///< sum of count * y
  int16_t modal = 0;        ///< largest count of one valid pattern
  int32_t min_x = 32000;    ///< smallest x (32000 while there is no pair)
  int32_t max_x = -32000;   ///< largest x (-32000 while there is no pair)
  int32_t min_y = 32000;    ///< smallest y
  int32_t max_y = -32000;   ///< largest y
  int32_t range_x = 0;      ///< max_x - min_x
  int32_t range_y = 0;      ///< max_y - min_y
  double mean_x = 0;        ///< sum_x / n
  double mean_y = 0;        ///< sum_y / n
  double sxx = 0;           ///< sum of count * (x - mean x)^2
  double syy = 0;           ///< sum of count * (y - mean y)^2
  double var_x = 0;         ///< sxx / n
  double var_y = 0;         ///< syy / n
  double sd_x = 0;          ///< square root of var_x
  double sd_y = 0;          ///< square root of var_y
  double sxy = 0;           ///< sum of count * (x - mean x) * (y - mean y)
  double cov = 0;           ///< sxy / n
  double slope_yx = 0;      ///< slope of y on x: sxy / sxx
  double icpt_yx = 0;       ///< intercept of y on x
  double slope_xy = 0;      ///< slope of x on y: sxy / syy
  double icpt_xy = 0;       ///< intercept of x on y
  double zsum = 0;          ///< sum of count * zx * zy
  double r = 0;             ///< correlation: zsum / n
};

}  // namespace zq

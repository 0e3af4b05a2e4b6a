// Rounding shared by the analyses: halves go to the even neighbour, so that
// a bar or a fitted value does not drift upwards on exact halves.
#pragma once

#include <algorithm>
#include <cmath>

namespace zq {

/// Number of bar symbols for a row: x rounded to the nearest integer, a half
/// going to the even neighbour.
inline int BarLength(double x) { return static_cast<int>(std::nearbyint(x)); }

/// x rounded to the nearest integer, an exact half to the even neighbour.
inline long RoundHalfEven(double x) {
  const double f = std::floor(x);
  const double d = x - f;
  double r = f;
  if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0)) r = f + 1;
  // Beyond the range of the coordinates nothing sensible is left to show.
  r = std::clamp(r, -2147483647.0, 2147483647.0);
  return static_cast<long>(r);
}

}  // namespace zq

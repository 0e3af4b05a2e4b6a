#include "numeric/rounding.h"

#include <algorithm>
#include <cmath>

namespace zq {

int BarLength(double x) { return static_cast<int>(std::nearbyint(x)); }

long RoundHalfEven(double x) {
  const double f = std::floor(x);
  const double d = x - f;
  double r = f;
  if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0)) r = f + 1;
  // Beyond the range of the coordinates nothing sensible is left to show.
  r = std::clamp(r, -2147483647.0, 2147483647.0);
  return static_cast<long>(r);
}

}  // namespace zq

#include "analyses/scatter/geometry.h"

#include <algorithm>
#include <cmath>

namespace zq {

namespace {

// Whole numbers far beyond any cell stay in range when they become long.
constexpr double kFar = 1e9;

double Bounded(double x) { return std::isnan(x) ? 0 : std::clamp(x, -kFar, kFar); }

}  // namespace

Diagram ScreenDiagram() { return Diagram{}; }

Diagram PortraitDiagram() {
  Diagram d;
  d.top = 1;
  d.bottom = 131;
  d.left = 5;
  d.right = 94;
  d.label = 132;
  return d;
}

long RoundEven(double x) { return static_cast<long>(std::nearbyint(Bounded(x))); }

long Truncate(double x) { return static_cast<long>(std::trunc(Bounded(x))); }

long TickStep(double fk, long origin, long max) {
  for (long g = 1;; ++g) {
    if (RoundEven(10.0 * g * fk) % 10 == 0 || origin + g > max) return g;
  }
}

void ScaleDiagram(Diagram& d, const PairBlock& p, int mode) {
  d.x_max = p.max_x;
  d.y_max = p.max_y;
  // From zero only where the maximum is not below 0: a negative maximum
  // would give an empty or reversed axis.
  const bool zero_x = mode == 2 && p.max_x >= 0, zero_y = mode == 2 && p.max_y >= 0;
  d.X0 = zero_x ? 0 : p.min_x;
  d.RX = zero_x ? p.max_x : p.range_x;
  d.Y0 = zero_y ? 0 : p.min_y;
  d.RY = zero_y ? p.max_y : p.range_y;
  d.AbbFkX = static_cast<double>(d.right - d.left - 1) / static_cast<double>(d.RX + 1);
  d.AbbFkY = static_cast<double>(d.bottom - d.top - 1) / static_cast<double>(d.RY + 1);
  d.tick_x = TickStep(d.AbbFkX, d.X0, d.x_max);
  d.tick_y = TickStep(d.AbbFkY, d.Y0, d.y_max);
}

void CellOf(Diagram& d, double x, double y) {
  long col = d.left + 1 + Truncate(d.AbbFkX * (x - d.X0));
  long r = d.top + 1 + Truncate(d.AbbFkY * (y - d.Y0));
  col = std::clamp<long>(col, d.left + 1, d.right - 1);
  r = std::clamp<long>(r, d.top + 1, d.bottom - 1);
  d.col = static_cast<int>(col);
  d.row = static_cast<int>(d.bottom + 1 - r);
  d.rx = RoundEven(x);
  d.ry = RoundEven(y);
}

}  // namespace zq

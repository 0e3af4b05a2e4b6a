// Rounding shared by the analyses: halves go to the even neighbour, so that
// a bar or a fitted value does not drift upwards on exact halves.
#pragma once

namespace zq {

/// Number of bar symbols for a row: x rounded to the nearest integer, a half
/// going to the even neighbour.
int BarLength(double x);
/// x rounded to the nearest integer, an exact half to the even neighbour.
long RoundHalfEven(double x);

}  // namespace zq

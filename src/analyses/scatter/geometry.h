// Geometry of the character-cell scatter diagram: the frame, the scale of
// both axes, the tick steps and the cell of a value pair.
#pragma once

#include "numeric/blocks.h"

namespace zq {

/// A diagram record: frame, scale and the last computed cell.
struct Diagram {
  int top = 1, bottom = 23;    ///< frame rows
  int left = 4, right = 79;    ///< frame columns
  int label = 24;              ///< row of the X labels
  char point = ' ';            ///< point character
  double AbbFkX = 0;           ///< cells per unit of X
  double AbbFkY = 0;           ///< cells per unit of Y
  long tick_x = 0;             ///< tick step of X
  long tick_y = 0;             ///< tick step of Y
  long X0 = 0, Y0 = 0;         ///< axis origins
  long RX = 0, RY = 0;         ///< axis ranges
  long x_max = 0, y_max = 0;   ///< the largest X and Y of the pairs
  int col = 0, row = 0;        ///< screen column and row of the last cell
  long rx = 0, ry = 0;         ///< rounded X and Y of the last cell
};

/// The screen diagram: rows 1-23, columns 4-79, labels on row 24.
Diagram ScreenDiagram();
/// The portrait canvas: rows 1-131, columns 5-94, labels on row 132.
Diagram PortraitDiagram();
/// x rounded to the nearest integer, a half to the even neighbour.
long RoundEven(double x);
/// x with its fraction dropped toward zero.
long Truncate(double x);
/// Sets origins, ranges, scale factors and tick steps for the pairs of p in
/// the display mode (2 = from zero; an axis whose maximum is below 0 is then
/// scaled from its minimum).
void ScaleDiagram(Diagram& d, const PairBlock& p, int mode);
/// The tick step for the scale factor fk: the first g = 1, 2, ... whose
/// 10 * g * fk rounds to a multiple of 10, or for which origin + g passes max.
long TickStep(double fk, long origin, long max);
/// Computes the cell of the value pair (x, y) into d.col and d.row, clipped
/// to the inside of the frame, and remembers the rounded values.
void CellOf(Diagram& d, double x, double y);

}  // namespace zq

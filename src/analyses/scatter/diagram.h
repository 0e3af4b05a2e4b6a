// Drawing of the scatter diagram: frame, mean lines, ticks and labels,
// points and the ends of the regression line, on the screen or the
// portrait canvas.
#pragma once

#include <array>

#include "analyses/scatter/figures.h"
#include "analyses/scatter/geometry.h"
#include "analyses/scatter/surface.h"

namespace zq {

/// Display characters by representation position (1-22).
using DisplayChars = std::array<char, 23>;

/// The character of a point of count cases in the frequencies mode: the
/// digit 1-9, "0" for exactly 10, "#" for more.
char CountMark(int count);
/// Draws the screen diagram of the scaled record d (no title): frame, mean
/// lines, ticks, end and mean labels, points, regression ends, with the
/// surface's pauses and trace waits between the stages.
void DrawScreenDiagram(Surface& s, Diagram& d, const ScatterFigures& f, int mode,
                       const DisplayChars& ch);
/// Draws the portrait diagram of the scaled record d on a canvas of
/// d.label rows and d.right columns.
void DrawPortrait(Surface& s, Diagram& d, const ScatterFigures& f, int mode,
                  const DisplayChars& ch);

}  // namespace zq

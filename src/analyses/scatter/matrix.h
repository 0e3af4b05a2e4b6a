// The frequency matrix of value pairs: a window of 21 x 21 integer values
// with the case count, percentage or a mark of each pair.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "numeric/blocks.h"
#include "pattern/range.h"
#include "pattern/state.h"

namespace zq {

/// Side of the matrix window in values.
inline constexpr int kMatrixSide = 21;
/// Width of a cell and of a column's value on the screen, where the row of
/// 21 cells fills the 79 columns.
inline constexpr int kMatrixCellWidth = 3;
/// The large edition's screen: a four-digit count needs a cell of five, so
/// the screen's window is 13 values wide (the file keeps 21 of them).
inline constexpr int kMatrixWideScreenSide = 13;

/// The window of a matrix and its lines.
struct MatrixTable {
  long XF = 0, YF = 0;              ///< first X and first Y value of the window
  long ML = 0, MR = 0;              ///< Y' at the left and the right end, rounded
  std::vector<std::string> lines;   ///< column header, the rows from the top, header again
};

/// The heading text after the pattern display, e.g. "abs Haeufigkeiten fuer
/// 12 MT (r= 0.50)".
std::string MatrixTitle(int mode, const PairBlock& p);
/// The matrix of mode -1 (counts), -2 (percent of N) or -3 (marks) over the
/// entries. A cell is found by the pair's codes written right-aligned in the
/// widths of the two groups; a cell and a column's value are `cell` wide,
/// and the window is `columns` X values wide.
/// Without lines when the window would start at 32748 or later.
MatrixTable BuildMatrix(std::span<const StoreEntry> entries, const CompiledPattern& cp,
                        const PairBlock& p, int mode, int cell = kMatrixCellWidth,
                        int columns = kMatrixSide);

}  // namespace zq

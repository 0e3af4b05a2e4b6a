// Building the crosstab of a store range: columns from the first group,
// rows from the second, cells, totals and the check that it fits.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pattern/state.h"

namespace zq {

/// A crosstab: keys ascending, cells column by column.
struct CrosstabTable {
  int rows = 0;                        ///< AnzZei
  int cols = 0;                        ///< AnzSpa
  int N = 0;                           ///< sum of all cells: the cases of the range
  std::vector<std::string> row_keys;   ///< second-group codes, ascending
  std::vector<std::string> col_keys;   ///< first-group codes, ascending
  std::vector<int> row_totals;         ///< per row
  std::vector<int> col_totals;         ///< per column
  std::vector<int> cells;              ///< cell (i, j) at j * rows + i; empty when too big
  bool too_big = false;                ///< does not fit in the working space; no cells
  int64_t product = 0;                 ///< rows times columns
  int max_cells = 0;                   ///< largest square table that fits (only when too big)
  /// Count of cell (i, j), 0-based row i and column j.
  int Cell(int i, int j) const { return cells[static_cast<size_t>(j) * rows + i]; }
};

/// Store entries the table needs above the distinct patterns.
int64_t CrosstabNeed(int64_t rows, int64_t cols);
/// Largest cell count of a square table in `room` entries of working space
/// (none when the store is full).
int MaxCrosstabCells(int room);
/// Builds the crosstab of the entries; the table is refused when it would
/// not fit in `room` entries of working space.
CrosstabTable BuildCrosstab(std::span<const StoreEntry> entries, const CompiledPattern& cp,
                            int room);

}  // namespace zq

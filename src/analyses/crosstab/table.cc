/*
 * Counts the entries of a store range into a table of two key fields. BuildCrosstab cuts both keys
 * from each entry, derives the distinct keys and from them the size, and allocates and fills the
 * cells only if that size fits the room. Entries are weighted by CountOf, so N is a sum of counts,
 * not a number of entries.
 */
#include "analyses/crosstab/table.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "pattern/range.h"
#include "report/keys.h"

namespace zq {

namespace {

// Needs ascending keys that contain k; for a missing key the result is only an insertion position,
// possibly past the end.
int IndexOf(const std::vector<std::string>& keys, const std::string& k) {
  return static_cast<int>(std::lower_bound(keys.begin(), keys.end(), k) - keys.begin());
}

}  // namespace

int64_t CrosstabNeed(int64_t rows, int64_t cols) { return rows * cols + rows + cols + 2; }

// Room 102 leaves 100 after the two fixed entries, less 2 * 10 for both sets of totals: 80 cells.
int MaxCrosstabCells(int room) {
  const int avail = std::max(room - 2, 0);
  return avail - static_cast<int>(2.0 * std::sqrt(static_cast<double>(avail)));
}

CrosstabTable BuildCrosstab(std::span<const StoreEntry> entries, const CompiledPattern& cp,
                            int room) {
  CrosstabTable t;
  if (entries.empty()) return t;
  // Keys are the stored characters only: a string cut short gives a short key.
  std::vector<std::string> col_of, row_of;
  for (const StoreEntry& e : entries) {
    col_of.emplace_back(FieldOf(e.s, cp.FirstStart, cp.FirstWidth));
    row_of.emplace_back(cp.SecondWidth > 0 ? FieldOf(e.s, cp.SecondStart, cp.SecondWidth)
                                           : std::string_view{});
  }
  t.col_keys = Distinct(col_of);
  t.row_keys = Distinct(row_of);
  t.rows = static_cast<int>(t.row_keys.size());
  t.cols = static_cast<int>(t.col_keys.size());
  t.product = static_cast<int64_t>(t.rows) * t.cols;
  if (CrosstabNeed(t.rows, t.cols) > room) {
    t.too_big = true;
    t.max_cells = MaxCrosstabCells(room);
    // A refused table still gets its N, while cells and totals stay empty.
    for (const StoreEntry& e : entries) t.N += CountOf(e);
    return t;
  }
  t.cells.assign(static_cast<size_t>(t.product), 0);
  t.row_totals.assign(t.rows, 0);
  t.col_totals.assign(t.cols, 0);
  for (size_t p = 0; p < entries.size(); ++p) {
    const int j = IndexOf(t.col_keys, col_of[p]);
    const int i = IndexOf(t.row_keys, row_of[p]);
    const int c = CountOf(entries[p]);
    t.cells[static_cast<size_t>(j) * t.rows + i] += c;
    t.row_totals[i] += c;
    t.col_totals[j] += c;
    t.N += c;
  }
  return t;
}

}  // namespace zq

#include "analyses/crosstab/table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/numbers.h"
#include "report/keys.h"

namespace zq {

namespace {

int IndexOf(const std::vector<std::string>& keys, const std::string& k) {
  return static_cast<int>(std::lower_bound(keys.begin(), keys.end(), k) - keys.begin());
}

}  // namespace

int64_t CrosstabNeed(int64_t rows, int64_t cols) { return rows * cols + rows + cols + 2; }

int MaxCrosstabCells(int MusZae, int MusTop) {
  const int avail = std::max(MusTop - MusZae - 2, 0);
  return avail - static_cast<int>(2.0 * std::sqrt(static_cast<double>(avail)));
}

CrosstabTable BuildCrosstab(const std::vector<StoreEntry>& st, int from, int to,
                            const CompiledPattern& cp, int MusZae, int MusTop) {
  CrosstabTable t;
  from = std::max(from, 1);
  to = std::min(to, static_cast<int>(st.size()) - 1);
  if (to < from) return t;
  // Keys are the stored characters only: a string cut short gives a short key.
  std::vector<std::string> col_of, row_of;
  for (int p = from; p <= to; ++p) {
    col_of.emplace_back(FieldOf(st[p].s, cp.FirstStart, cp.FirstWidth));
    row_of.emplace_back(cp.SecondWidth > 0 ? FieldOf(st[p].s, cp.SecondStart, cp.SecondWidth)
                                           : std::string_view{});
  }
  t.col_keys = Distinct(col_of);
  t.row_keys = Distinct(row_of);
  t.rows = static_cast<int>(t.row_keys.size());
  t.cols = static_cast<int>(t.col_keys.size());
  t.product = static_cast<int64_t>(t.rows) * t.cols;
  if (MusZae + CrosstabNeed(t.rows, t.cols) > MusTop) {
    t.too_big = true;
    t.max_cells = MaxCrosstabCells(MusZae, MusTop);
    for (int p = from; p <= to; ++p) t.N += std::abs(st[p].count);
    return t;
  }
  t.cells.assign(static_cast<size_t>(t.product), 0);
  t.row_totals.assign(t.rows, 0);
  t.col_totals.assign(t.cols, 0);
  for (int p = from; p <= to; ++p) {
    const int j = IndexOf(t.col_keys, col_of[p - from]);
    const int i = IndexOf(t.row_keys, row_of[p - from]);
    const int c = std::abs(st[p].count);
    t.cells[static_cast<size_t>(j) * t.rows + i] += c;
    t.row_totals[i] += c;
    t.col_totals[j] += c;
    t.N += c;
  }
  return t;
}

}  // namespace zq

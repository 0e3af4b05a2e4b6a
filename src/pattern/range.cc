/*
 * Cuts index ranges of the pattern store into spans, both ends inclusive and limited to the
 * entries that exist; a range with nothing in it gives an empty span. The spans view the store's
 * vector, so they must not be used after it reallocates.
 */
#include "pattern/range.h"

#include <algorithm>

namespace zq {

StoreRange CurrentRange(const PatternState& ps) {
  const int size = static_cast<int>(ps.store.size());
  // Entry 0 stays out here, unlike in EntriesOf.
  const int from = std::max<int>(ps.MusVon, 1);
  const int to = std::min<int>(ps.MusBis, size - 1);
  std::span<const StoreEntry> all(ps.store);
  if (to < from) return {all.subspan(0, 0), ps.cp, ps.AnzVgge};
  return {all.subspan(static_cast<size_t>(from), static_cast<size_t>(to - from + 1)), ps.cp, ps.AnzVgge};
}

std::span<const StoreEntry> EntriesOf(const std::vector<StoreEntry>& st, int from, int to) {
  from = std::max(from, 0);
  to = std::min(to, static_cast<int>(st.size()) - 1);
  std::span<const StoreEntry> all(st);
  if (to < from) return all.subspan(0, 0);
  return all.subspan(static_cast<size_t>(from), static_cast<size_t>(to - from + 1));
}

std::span<StoreEntry> Scratch(PatternState& ps) {
  const int size = static_cast<int>(ps.store.size());
  // The upper limit is size, not size - 1, so the empty span below still starts within the
  // vector's bounds.
  const int from = std::clamp<int>(ps.MusZae + 1, 0, size);
  const int to = std::min<int>(ps.MusTop, size - 1);
  std::span<StoreEntry> all(ps.store);
  if (to < from) return all.subspan(static_cast<size_t>(from), 0);
  return all.subspan(static_cast<size_t>(from), static_cast<size_t>(to - from + 1));
}

}  // namespace zq

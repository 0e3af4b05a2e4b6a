// What an analysis reads of the pattern store: the range of collected
// patterns, read-only, and the working space above the distinct patterns.
#pragma once

#include <span>

#include "data/case_index.h"
#include "pattern/state.h"

namespace zq {

/// The collected patterns an analysis reads, with the pattern that made them.
struct StoreRange {
  std::span<const StoreEntry> entries;  ///< the entries MusVon..MusBis, in store order
  const CompiledPattern& cp;            ///< the compiled pattern of the entries
  int cases = 0;                        ///< cases collected (the sum of the counts)
};

/// The range the analyses read: entries MusVon..MusBis of the store, from
/// entry 1 on (empty when the range is empty or lies outside the store).
StoreRange CurrentRange(const PatternState& ps);
/// Entries from..to of a store, clipped to it (empty when none is left).
std::span<const StoreEntry> EntriesOf(const std::vector<StoreEntry>& st, int from, int to);
/// The working space above the distinct patterns: entries MusZae+1..MusTop.
std::span<StoreEntry> Scratch(PatternState& ps);
/// The number of cases an entry stands for, whatever mark its count carries.
inline int CountOf(const StoreEntry& e) { return e.count < 0 ? -e.count : e.count; }
/// The cases the selection lets a walk take: every case while it is off.
inline CaseScope SelectionScope(const PatternState& ps) {
  return ps.EliSta == 0 ? CaseScope::kAll : CaseScope::kSelected;
}
/// The case number (counted from the start line) an entry of the
/// identification collection carries in its count.
inline int CaseNumberOf(const StoreEntry& e) { return -e.count; }

}  // namespace zq

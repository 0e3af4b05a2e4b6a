// The pattern store: case loop, sort, merge, missing values and the copy on
// top for third-variable stepping.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/state.h"
#include "pattern/range.h"
#include "pattern/state.h"

namespace zq {

struct Io;
struct PatternEnv;

/// The pattern string of the current case line for the compiled pattern.
std::string PatternString(const DataState& d, const CompiledPattern& cp);
/// The same, written into *s (whose buffer is kept).
void PatternStringInto(const DataState& d, const CompiledPattern& cp, std::string* s);
/// Walks the cases of the call's range; collects (EliSit 0) or selects.
/// start > 0: identification mode, returns the index of the last entry
/// written.
int CaseLoop(PatternEnv& env, int start);
/// The number of entries the case loop writes for the pattern's cases from
/// the start line on: one per case taken, or one per repetition with
/// repetition prefixes.
int ExpectedEntries(const CompiledPattern& cp, const DataState& d, int start_line,
                    CaseScope scope);
/// The cases of the pattern list: one entry per case (per repetition),
/// each carrying its case number (CaseNumberOf).
struct IdentifiedCases {
  std::vector<StoreEntry> list;  ///< entry 0 unused, entries 1..last, then room for an end mark
  int last = 0;                  ///< the last entry written
  /// The identified entries, in list order.
  std::span<const StoreEntry> entries() const { return EntriesOf(list, 1, last); }
};
/// The identification collection into working space of its own, in case
/// order or (sort != 0) sorted by SortStore's key; the store and its range
/// stay as they are, the copy on top for stepping counts as gone. Nothing
/// while the store holds no collection or the pattern no item.
std::optional<IdentifiedCases> IdentifyCases(PatternEnv& env, int sort);
/// The collection of the compiled pattern: the case loop over the selected
/// cases, then (when a case was collected) the sort and the merge. Returns
/// AnzVgge, the cases collected.
int CollectStore(PatternEnv& env);
/// Sorts entries first..last by key position (negative: descending) in the
/// order of the selection sort.
void SortStore(std::vector<StoreEntry>& st, int first, int last, int key);
/// Merges equal neighbours of entries 1..MusZae from position pos.
void MergeStore(PatternState& ps, int pos);
/// Removes the entries with the missing-value code in a whole item.
void RemoveMissing(const DataState& d, PatternState& ps);
/// Keeps a copy of the merged store at the top for third-variable stepping;
/// false (with a message, no copy) when it would reach the working entries.
bool KeepCopyOnTop(Io& io, PatternState& ps);
/// Restores entries 1..MusZae from the copy at the top (MusZae 0 without one).
void RestoreFromTop(PatternState& ps);

}  // namespace zq

// The pattern store: case loop, sort, merge, missing values and the copy on
// top for third-variable stepping.
#pragma once

#include <string>
#include <vector>

#include "data/state.h"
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
/// Identification mode into list, not the store: one entry per eligible
/// case (per repetition) from entry 1 on, each count the negated case
/// number; returns the last entry written. The last entry of list is left
/// for an end mark.
int IdentifyCases(PatternEnv& env, std::vector<StoreEntry>& list);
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

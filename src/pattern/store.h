// The pattern store: case loop, sort, merge, missing values and the copy on
// top for third-variable stepping.
#pragma once

#include <string>

#include "pattern/listing.h"

namespace zq {

struct Run;

/// The pattern string of the current case line for the compiled pattern.
std::string PatternString(const Run& r);
/// Walks the cases; collects (EliSit 0) or selects. start > 0: identification
/// mode, returns the index of the last entry written.
int CaseLoop(Run& r, int start);
/// Selection sort of entries first..last by key position (negative: descending).
void SortStore(Run& r, int first, int last, int key);
/// Merges equal neighbours of entries 1..MusZae from position pos.
void MergeStore(Run& r, int pos);
/// Removes the entries with a missing value in any item.
void RemoveMissing(Run& r);
/// Keeps a copy of the merged store at the top for third-variable stepping;
/// false (with a message, no copy) when it would reach the working entries.
bool KeepCopyOnTop(Run& r);
/// Restores entries 1..MusZae from the copy at the top (MusZae 0 without one).
void RestoreFromTop(Run& r);

}  // namespace zq

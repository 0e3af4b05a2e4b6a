// The cases a call leaves of the indexed lines: from its start line on, and
// with a column filter only those that pass it.
#pragma once

#include <functional>

#include "data/call_filter.h"
#include "data/case_index.h"

namespace zq {

/// Tells whether line i (0-based) passes the call's column filter.
using PassesCallFilter = std::function<bool(int)>;

/// Marks the indexed lines (index entries 0..lines-1) before the start line,
/// and with a column filter each later one that fails it, as no case; asks
/// `passes` for the lines from the start line on, in order, only when the
/// call has a filter. Returns the cases left, never below 0.
int ApplyCallFilter(CaseIndex& index, int lines, const CallFilter& call,
                    const PassesCallFilter& passes);

}  // namespace zq

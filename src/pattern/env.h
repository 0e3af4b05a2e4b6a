// What the pattern routines work on.
#pragma once

#include "console/io.h"
#include "data/call_filter.h"
#include "data/state.h"
#include "pattern/state.h"

namespace zq {

/// The console, the data and the pattern state of a run, and the call's
/// case range, handed to the pattern routines that collect, list or show.
struct PatternEnv {
  Io& io;                  ///< console
  DataState& data;         ///< variable table, line index, current case
  PatternState& pat;       ///< compiled pattern, store, selection
  const CallFilter& call;  ///< start line and column filter of the call
};

}  // namespace zq

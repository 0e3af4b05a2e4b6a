// What the statement routines work on.
#pragma once

#include "pattern/env.h"
#include "statements/state.h"

namespace zq {

/// The pattern routines' view of the run (console, data, pattern state and
/// the call's filter) and the statement code. The statement parsers compile
/// their variable references with the pattern compiler, into the one
/// compiled pattern.
struct StatementEnv {
  PatternEnv& pe;        ///< console, data, pattern state
  StatementState& st;    ///< statement code, separator
};

}  // namespace zq

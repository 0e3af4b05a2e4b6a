// Analysis S: the scatter diagram of two numeric variables, its frequency
// matrices and the portrait version.
#pragma once

#include "analyses/scatter/state.h"

namespace zq {

struct PatternEnv;

/// Length of one pause unit of the diagram, in milliseconds.
inline constexpr int kPauseUnitMs = 1;

/// Runs the scatter diagram on the store range MusVon..MusBis in the
/// display mode: the first group gives X, the second Y. Routing key 254
/// first shows the options line. Counts, range and the third-variable group
/// are as before afterwards; the end key is left in the key state.
void Scatter(PatternEnv& env, ScatterState& ss);

}  // namespace zq

// Analysis S: the scatter diagram of two numeric variables, its frequency
// matrices and the portrait version.
#pragma once

#include "analyses/scatter/state.h"

namespace zq {

struct PatternEnv;
struct AnalysisCall;
struct AnalysisEnd;

/// Length of one pause unit of the diagram, in milliseconds.
inline constexpr int kPauseUnitMs = 1;

/// Runs the scatter diagram on the store range MusVon..MusBis in the
/// display mode: the first group gives X, the second Y; the options line
/// first when the call asks for it. Counts, range and the third-variable
/// group are as before afterwards.
AnalysisEnd Scatter(PatternEnv& env, ScatterState& ss, const AnalysisCall& call);

}  // namespace zq

// Analysis S: the scatter diagram of two numeric variables, its frequency
// matrices and the portrait version.
#pragma once

#include "analyses/scatter/state.h"

namespace zq {

struct AnalysisCall;
struct AnalysisEnd;
struct AnalysisInput;
class Report;

/// Length of one pause unit of the diagram, in milliseconds.
inline constexpr int kPauseUnitMs = 1;

/// Runs the scatter diagram on the range of the input in the display mode:
/// the first group gives X, the second Y; the options line first when the
/// call asks for it.
AnalysisEnd Scatter(const AnalysisInput& in, Report& out, ScatterState& ss,
                    const AnalysisCall& call);

}  // namespace zq

// Analysis S: the scatter diagram of two numeric variables, its frequency
// matrices and the portrait version.
#pragma once

#include "analyses/scatter/state.h"
#include "base/limits.h"

namespace zq {

struct AnalysisCall;
struct AnalysisEnd;
struct AnalysisInput;
class Report;

/// Length of one pause unit of the diagram, in milliseconds: the screen
/// diagram is drawn point by point, a unit after each. The large edition
/// draws it at once: a unit after each of 9999 points would take ten seconds.
inline constexpr int kPauseUnitMs = kEdition == Edition::kGross ? 0 : 1;

/// Runs the scatter diagram on the range of the input in the display mode:
/// the first group gives X, the second Y; the options line first when the
/// call asks for it.
AnalysisEnd Scatter(const AnalysisInput& in, Report& out, ScatterState& ss,
                    const AnalysisCall& call);

}  // namespace zq

// Analysis I: the intercorrelation matrix of the first group's variables.
#pragma once

#include "analyses/intercorr/pairs.h"
#include "analyses/intercorr/state.h"

namespace zq {

struct AnalysisCall;
struct AnalysisEnd;
struct AnalysisInput;
class Report;

/// Runs analysis I on the range of the input: the pattern display, a pair
/// table for every pair with r, then the views by key until Esc or an
/// extended key, which ends it. A single column item of the first group
/// counts as its columns; the caller splits it in the run (SplitColumnItem).
AnalysisEnd Intercorrelation(const AnalysisInput& in, Report& out, IntercorrState& is,
                             const AnalysisCall& call);

}  // namespace zq

// Analysis I: the intercorrelation matrix of the first group's variables.
#pragma once

#include "analyses/intercorr/state.h"

namespace zq {

struct PatternEnv;
struct AnalysisCall;
struct AnalysisEnd;

/// Runs analysis I on the current store range: the pattern display, a
/// pair table for every pair with r, then the views by key until Esc or an
/// extended key, which ends it.
AnalysisEnd Intercorrelation(PatternEnv& env, IntercorrState& is, const AnalysisCall& call);

}  // namespace zq

// Analysis Z: ranking of the first group's elements by a criterion, with
// the concordance of pattern order and ranking.
#pragma once

#include "analyses/ranking/state.h"

namespace zq {

struct AnalysisInput;
class Report;
struct AnalysisCall;
struct AnalysisEnd;

/// Runs the ranking on the input's range, the options prompt first when
/// the call asks for it. Ends by Esc or an extended key from a page pause,
/// else done.
AnalysisEnd Ranking(const AnalysisInput& in, Report& out, RankingState& rs,
                    const AnalysisCall& call);

}  // namespace zq

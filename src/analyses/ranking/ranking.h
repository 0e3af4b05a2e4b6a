// Analysis Z: ranking of the first group's elements by a criterion, with
// the concordance of pattern order and ranking.
#pragma once

#include "analyses/ranking/state.h"

namespace zq {

struct PatternEnv;

/// Runs the ranking on the current store range; routing key 254 first shows
/// the options prompt. Leaves Esc or an extended key from a page pause as
/// end key, else the routing key.
void Ranking(PatternEnv& env, RankingState& rs);

}  // namespace zq

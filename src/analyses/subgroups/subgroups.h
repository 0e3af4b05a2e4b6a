// Analysis V: a numeric value described in subgroups.
#pragma once

#include <string>

#include "analyses/subgroups/compare.h"
#include "analyses/subgroups/state.h"
#include "numeric/blocks.h"

namespace zq {

struct Io;
struct PatternEnv;
struct AnalysisCall;
struct AnalysisEnd;

/// Runs the subgroup comparison on the current store range, the options
/// prompt first when the call asks for it. Ends by Esc or the extended key
/// of a page pause, otherwise by a blank.
AnalysisEnd Subgroups(PatternEnv& env, SubgroupState& ss, const AnalysisCall& call);
/// The options prompt: group mode and table content. Returns false when the
/// analysis is to end (Esc, an extended key, or a key it does not know).
bool SubgroupOptions(Io& io, SubgroupState& ss);
/// The descriptive line of a value field (n of N cases), without its label;
/// to_protocol: the channel is bound to the protocol file.
std::string DescriptiveLine(const UnivariateBlock& u, int N, bool too_wide,
                            const SubgroupState& ss, bool to_protocol);
/// The statistics of one part of a cut (n of N cases).
std::string PartLine(const PartStats& p, int N, bool too_wide, const SubgroupState& ss);

}  // namespace zq

// Analysis V: a numeric value described in subgroups.
#pragma once

#include <string>

#include "analyses/subgroups/compare.h"
#include "analyses/subgroups/state.h"
#include "numeric/blocks.h"

namespace zq {

struct Io;
struct AnalysisInput;
class Report;
struct AnalysisCall;
struct AnalysisEnd;

/// The statistics columns of a descriptive line.
enum class LineColumns {
  kChosen,  ///< the variance or the moments, as the table content says (screen, printer)
  kAll,     ///< variance, standard deviation and both moments (the protocol file)
};

/// Runs the subgroup comparison on the input's range, the options prompt
/// first when the call asks for it. Ends by Esc or the extended key of a
/// page pause, otherwise by a blank.
AnalysisEnd Subgroups(const AnalysisInput& in, Report& out, SubgroupState& ss,
                      const AnalysisCall& call);
/// The options prompt: group mode and table content. Returns false when the
/// analysis is to end (Esc, an extended key, or a key it does not know).
bool SubgroupOptions(Io& io, SubgroupState& ss);
/// The descriptive line of a value field (n of N cases), without its label,
/// with the statistics columns given.
std::string DescriptiveLine(const UnivariateBlock& u, int N, ValueWidth width,
                            const SubgroupState& ss, LineColumns columns);
/// The statistics of one part of a cut (n of N cases).
std::string PartLine(const PartStats& p, int N, ValueWidth width, const SubgroupState& ss);

}  // namespace zq

// The test module "@" and its comparison-kind prompt, a second way to set
// the comparison and criterion of the ranking.
#pragma once

#include "analyses/ranking/state.h"

namespace zq {

struct Io;
struct AnalysisInput;
class Report;
struct AnalysisCall;
struct AnalysisEnd;

/// The test module: a call with the options first runs the comparison-kind
/// prompt and then stops; otherwise clears the screen, writes the pattern
/// display of the input and the banner line and waits at the "weiter " pause. Writes to
/// the channel in force; ends with the key last read.
AnalysisEnd TestModule(const AnalysisInput& in, Report& out, RankingState& rs,
                       const AnalysisCall& call);
/// The prompt "(ESC)  Vergleichsart: " and then "   Zaehl-Kriterium: ":
/// "#" or "=" set the comparison (and the chart display), Return keeps it;
/// a non-empty criterion replaces the old one. Leaves its last key.
void ComparisonKindPrompt(Io& io, RankingState& rs, bool page_keys);

}  // namespace zq

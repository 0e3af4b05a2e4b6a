// The analysis-type prompt and the dispatch of the chosen analysis.
#pragma once

#include <string_view>

namespace zq {

struct Run;

/// Shows the prompt with the offered letters and reads keys until one ends
/// it; may set the current analysis. The end key is left in r.cs.key.
void AnalysisPrompt(Run& r, std::string_view offered);
/// Runs the current analysis with the routing key in r.cs.key.preset; the
/// output returns to the screen and the analysis' end key is left in r.cs.key.
void Dispatch(Run& r);

}  // namespace zq

// The analysis-type prompt.
#pragma once

#include <string_view>

namespace zq {

struct AnalysisState;
struct Io;

/// Shows the prompt with the offered letters and reads keys until one ends
/// it; may set the current analysis. The end key is left in the key state.
void AnalysisPrompt(Io& io, AnalysisState& as, std::string_view offered);

}  // namespace zq

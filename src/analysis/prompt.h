// The analysis-type prompt.
#pragma once

#include <functional>
#include <string_view>

namespace zq {

struct AnalysisState;
struct Io;

/// What AnalysisPrompt returns when its end key is the one in the key state.
inline constexpr int kPromptEndInKeyState = -1;
/// Shows the prompt with the offered letters and reads keys until one ends
/// it; may set the current analysis. An extended key while an analysis is
/// current goes to the stepping (scan code in, end key out): an end key
/// kEndRunAgain or kEndCollectAgain is returned for the caller to leave,
/// any other brings the prompt back. Otherwise the end key is the one in
/// the key state, and kPromptEndInKeyState is returned.
int AnalysisPrompt(Io& io, AnalysisState& as, std::string_view offered,
                   const std::function<int(int scan)>& step = {});

}  // namespace zq

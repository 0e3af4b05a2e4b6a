// State of the analysis prompt.
#pragma once

#include <functional>

namespace zq {

/// The current analysis and the stepping keys of the analysis prompt.
struct AnalysisState {
  char current = 0;        ///< upper-case letter of the current analysis, 0 = none
  char preselected = 0;    ///< lower-case letter to run after the next collection
  /// Third-variable stepping of an extended key (scan code in, end key out:
  /// kEndRunAgain, kEndCollectAgain, else the prompt comes back); unset:
  /// the key stays its scan code.
  std::function<int(int scan)> step;
};

/// Remembers the current analysis, so that it runs at once after the next
/// collection. The test module is no analysis to repeat: it leaves the
/// remembered one as it was.
inline void RememberAnalysis(AnalysisState& as) {
  if (as.current != 0 && as.current != '@') as.preselected = static_cast<char>(as.current + 32);
}

}  // namespace zq

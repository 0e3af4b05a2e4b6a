// State of the analysis prompt.
#pragma once

namespace zq {

/// The current analysis and the stepping keys of the analysis prompt.
struct AnalysisState {
  char current = 0;        ///< upper-case letter of the current analysis, 0 = none
  char preselected = 0;    ///< lower-case letter to run after the next collection
  /// The third-variable stepping keys are installed; unset, an extended
  /// key stays its scan code.
  bool stepping = false;
};

/// Remembers the current analysis, so that it runs at once after the next
/// collection. The test module is no analysis to repeat: it leaves the
/// remembered one as it was.
inline void RememberAnalysis(AnalysisState& as) {
  if (as.current != 0 && as.current != '@') as.preselected = static_cast<char>(as.current + 32);
}

}  // namespace zq

// State of the analysis prompt, dispatch and the univariate analyses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zq {

struct Run;

/// State of the analysis subsystem.
struct AnalysisState {
  char current = 0;        ///< upper-case letter of the current analysis, 0 = none
  char preselected = 0;    ///< lower-case letter to run after the next collection
  std::string key_hint;    ///< "(Esc) (Ret) (<" + two display characters 16 + ") "
  std::string help_hint = "Hilfe/Info: (F1) ";
  int8_t chart_mode = -2;  ///< frequencies: 0 table, k > 0 k cases per symbol, -k k percent per symbol
  std::string heading;     ///< heading line of the last frequency table (repeated after a page pause)
  /// Shows a help topic through the help viewer; unset: F1 shows nothing.
  std::function<void(Run&, std::string_view)> help;
  /// Third-variable stepping of an extended key (scan code in, end key out:
  /// 255 run again, 0 collect again, else the prompt comes back); unset: the
  /// key stays its scan code.
  std::function<int(Run&, int)> step;
};

}  // namespace zq

// State of the crosstab that lasts the run.
#pragma once

#include <cstdint>

namespace zq {

/// The remembered view of the crosstabs: 1-8 the view of X, above 8 a state
/// of the crosstab screen, which keeps its own numbers here.
struct CrosstabState {
  int8_t view = 2;  ///< last view shown; the absolute counts at the start
};

}  // namespace zq

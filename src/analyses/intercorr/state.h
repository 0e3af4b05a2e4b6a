// State of the intercorrelation matrix that lasts the run.
#pragma once

#include <cstdint>

namespace zq {

/// The view of analysis I shown first at its next call.
struct IntercorrState {
  int8_t view = 1;  ///< 1 matrix, 2 table, 3 table sorted by r
};

}  // namespace zq

// State of the correlation and regression of pairs that lasts the run.
#pragma once

#include <cstdint>

namespace zq {

/// Settings of analysis K, kept between calls.
struct PairsState {
  int8_t mode = 1;  ///< 1 the measures block, 0 the pair table
};

}  // namespace zq

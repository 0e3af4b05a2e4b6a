// State of the pattern list that lasts the run.
#pragma once

#include <cstdint>

namespace zq {

/// The sort setting of the pattern list.
struct PatternListState {
  /// 0 in case order; +p ascending, -p descending from position p of the
  /// pattern string.
  int8_t sort = 0;
};

}  // namespace zq

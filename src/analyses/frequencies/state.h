// State of the frequency analysis that lasts the run.
#pragma once

#include <cstdint>
#include <string>

namespace zq {

/// Settings and the last heading of the frequencies.
struct FrequencyState {
  int8_t chart_mode = -2;  ///< 0 table, k > 0 k cases per symbol, -k k percent per symbol
  std::string heading;     ///< heading line of the last table (repeated after a page pause)
};

}  // namespace zq

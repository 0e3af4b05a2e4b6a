// Statement code, missing-value code and related switches.
#pragma once

#include <cstdint>
#include <string>

namespace zq {

/// State of the statements subsystem.
struct StatementState {
  int16_t TrfLge = 0;       ///< length of the statement code; sign = on/off
  char separator = '\\';    ///< statement separator character
  char missing = ' ';       ///< missing-value code character
  bool missing_on = false;  ///< missing-value code in effect
};

}  // namespace zq

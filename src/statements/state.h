// The statement code and its separator character.
#pragma once

#include <cstdint>

namespace zq {

/// State of the statements subsystem.
struct StatementState {
  int16_t TrfLge = 0;       ///< length of the statement code; sign = on/off
  char separator = '\\';    ///< statement separator character
};

}  // namespace zq

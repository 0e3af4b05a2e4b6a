// Statement code, missing-value code and related switches.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zq {

/// State of the statements subsystem.
struct StatementState {
  int16_t TrfLge = 0;       ///< length of the statement code; sign = on/off
  char separator = '\\';    ///< statement separator character
  char missing = ' ';       ///< missing-value code character
  bool missing_on = false;  ///< missing-value code in effect
  /// Action table of the settings file: names (at most 8 characters), entries 0..40.
  std::array<std::string, 41> action_name;
  /// Screen slot of each action (0 = neither shown nor accepted).
  std::array<uint8_t, 41> action_slot{};
};

}  // namespace zq

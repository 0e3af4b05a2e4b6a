// Which lines of the data file a run reads: the start line and line count
// of the call, and its column filter.
#pragma once

#include <cstdint>
#include <string>

namespace zq {

/// The case range and column filter given in the call.
struct CallFilter {
  uint8_t start_line = 1;       ///< <abzeile>
  uint16_t line_count = 65000;  ///< <anzahl>, 65000 = no limit
  int16_t filter_col = 0;       ///< <spalte> of the column filter, 0 = none
  std::string filter_value;     ///< <auswahl>, at most 9 characters
};

}  // namespace zq

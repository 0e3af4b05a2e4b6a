// The keys that head a table's rows and columns.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace zq {

/// The keys sorted ascending, each once.
inline std::vector<std::string> Distinct(std::vector<std::string> keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

}  // namespace zq

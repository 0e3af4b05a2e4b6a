/*
 * Sorts the keys first, since unique drops only neighbouring duplicates.
 */
#include "report/keys.h"

#include <algorithm>

namespace zq {

std::vector<std::string> Distinct(std::vector<std::string> keys) {
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

}  // namespace zq

// The keys that head a table's rows and columns.
#pragma once

#include <string>
#include <vector>

namespace zq {

/// The keys sorted ascending, each once.
std::vector<std::string> Distinct(std::vector<std::string> keys);

}  // namespace zq

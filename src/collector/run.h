// The collector's main sequence: parameters, the J/N dialogue and the copies.
#pragma once

#include <string>
#include <vector>

#include "collector/files.h"
#include "collector/keys.h"
#include "collector/output.h"

namespace fk {

/// The banner line: name, version and date of the tool.
inline constexpr const char* kBanner = "Fallkorb  Version 1.0  vom 22.12.2026";

/// Runs one collection with the parameters `args` (without the program name),
/// the keys from `keys` and the messages to `out`; returns the exit code, always 0.
int RunCollector(const std::vector<std::string>& args, FileSystem& fs, KeySource& keys, Out& out);

}  // namespace fk

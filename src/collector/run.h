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

/// How a collection ended.
enum class CollectorOutcome {
  kDone,          ///< collected, or ended by the user's answer
  kBadCall,       ///< a parameter missing, or a faulty column range
  kNothingToCollect,  ///< no file, or too many files, to collect
  kIoError,       ///< a file could not be opened, read or written, or a copy is incomplete
};

/// The exit status of the outcome (the table of base/command_line.h).
int ExitStatusOf(CollectorOutcome outcome);

/// Runs one collection with the parameters `args` (without the program name
/// and the options), the keys from `keys` and the messages to `out`;
/// returns the exit status of its outcome.
int RunCollector(const std::vector<std::string>& args, FileSystem& fs, KeySource& keys, Out& out);

}  // namespace fk

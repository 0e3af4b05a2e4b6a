// The input path, split the DOS way into drive, directory and file pattern,
// and the host paths those parts stand for.
#pragma once

#include <string>
#include <string_view>

namespace fk {

/// The parts of the input path.
struct InputPath {
  std::string drive;      ///< "C:" or empty
  std::string directory;  ///< as typed, ending with a separator, or empty
  std::string pattern;    ///< file name pattern, "*.*" for a whole directory
  std::string found;      ///< the directory as found on the medium (host path), empty: as typed
};

/// Splits the input path; a path without "*" or "?" names a directory.
InputPath SplitInputPath(std::string_view arg);

/// The host path of a name typed the DOS way: a drive prefix dropped, "\" as "/".
std::string HostPath(std::string_view name);

/// True when the name matches the pattern ("*", "?"), letters compared
/// without regard to case; "X.*" also matches "X" without an extension.
bool MatchPattern(std::string_view pattern, std::string_view name);

}  // namespace fk

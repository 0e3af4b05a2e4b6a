// The action table of the settings file: its banner lines and the numbered
// action words of the action prompt.
#pragma once

#include <string_view>

namespace zq {

struct Run;

/// Number of entries of the action table (numbers 0..40).
inline constexpr int kActionCount = 41;

/// Shows the banner lines of the settings file and reads its action table
/// into r.st; false after an error (message written, the start-up stops).
bool ReadActionTable(Run& r, std::string_view settings_name);

}  // namespace zq

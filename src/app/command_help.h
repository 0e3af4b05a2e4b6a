// The texts of --help and --version.
#pragma once

#include <string>
#include <string_view>

namespace zq {

/// The usage shown by --help (code page 437, lines ended by "\n"), for the
/// program called by the name given.
std::string CommandHelp(std::string_view program);
/// The lines shown by --version: the banner line (the extended build adds
/// its edition line).
std::string VersionText();

}  // namespace zq

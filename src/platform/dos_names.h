// DOS file names as the program writes them: "\" or "/" as separators, a
// drive prefix, the devices CON and PRN, letters alike in either case.
#pragma once

#include <string>
#include <string_view>

namespace zq {

/// True when the names are equal with ASCII letters compared without case.
bool SameIgnoringCase(std::string_view a, std::string_view b);

/// The name with "/" as the only separator and without a drive prefix.
std::string Normalise(std::string_view name);

/// True when the normalised name is the device dev ("CON" or "PRN"), with
/// or without a colon.
bool IsDevice(std::string_view normalised, std::string_view dev);

}  // namespace zq

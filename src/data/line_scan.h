// The scan for line ends in the bytes of a data file.
#pragma once

#include <cstddef>
#include <string_view>

namespace zq {

/// The position of the first byte at or after `from` that the line index
/// looks at between line ends: a carriage return, a line feed or a Ctrl-Z;
/// text.size() when there is none. Other control codes and bytes above 127
/// are data.
size_t FindLineControl(std::string_view text, size_t from);

}  // namespace zq

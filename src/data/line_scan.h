// The scan for line ends in the bytes of a data file.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zq {

/// The position of the first byte at or after `from` that the line index
/// looks at between line ends: a carriage return, a line feed or a Ctrl-Z;
/// text.size() when there is none. Other control codes and bytes above 127
/// are data.
/// Inline: the index calls it once a line, and a call across files costs
/// more than the scan of a short line.
inline size_t FindLineControl(std::string_view text, size_t from) {
  const char* bytes = text.data();
  const size_t size = text.size();
  size_t k = from;
  // Eight bytes at a time while none of them is a control code up to
  // Ctrl-Z (a byte below 0x1B: its high bit is set in x - 0x1B and clear
  // in x).
  for (uint64_t x; k + 8 <= size; k += 8) {
    std::memcpy(&x, bytes + k, sizeof x);
    const uint64_t low = (x - 0x1B1B1B1B1B1B1B1Bull) & ~x & 0x8080808080808080ull;
    if (low != 0) {
      // The first byte marked is a control code (a borrow only marks bytes
      // after it); on a little-endian machine it is the lowest.
      if constexpr (std::endian::native == std::endian::little) k += std::countr_zero(low) / 8;
      break;
    }
  }
  while (k < size && bytes[k] != '\r' && bytes[k] != '\n' && bytes[k] != '\x1A') ++k;
  return k;
}

}  // namespace zq

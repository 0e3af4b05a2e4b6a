// What the list writer saves: a list's states follow from its name, so a
// reader can tell a whole list from a torn one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq::test {

/// Cases of the list writer's data.
inline constexpr int kWriterCases = 300;

/// The states ("+", "-", "0") a list of this name holds.
inline std::string WriterStates(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  std::string s(kWriterCases, '0');
  for (char& c : s) {
    h = h * 1103515245u + 12345u;
    c = "+-0"[(h >> 16) % 3];
  }
  return s;
}

}  // namespace zq::test

// The action table of the settings file: its banner lines and the numbered
// action words of the action prompt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

struct Io;

/// Number of entries of the action table (numbers 0..40).
inline constexpr int kActionCount = 41;

/// The action table of the settings file.
struct ActionTable {
  /// Names (at most 8 characters), entries 0..40.
  std::array<std::string, kActionCount> action_name;
  /// Screen slot of each action (0 = neither shown nor accepted).
  std::array<uint8_t, kActionCount> action_slot{};
};

/// Shows the banner lines of the settings file and reads its action table;
/// false after an error (message written, the start-up stops).
bool ReadActionTable(Io& io, ActionTable& st, std::string_view settings_name);

}  // namespace zq

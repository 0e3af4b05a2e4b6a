// The action table of the settings file: its banner lines and the numbered
// action words of the action prompt.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

/// An action word matched against the table.
struct ActionMatch {
  int number = -1;          ///< the first entry the word begins, -1 none
  std::vector<int> others;  ///< further entries it begins too (then it is ambiguous)
};

/// Matches an action word: upper-cased and cut to 8 characters it must be a
/// beginning of an entry's name; only entries with a slot take part.
ActionMatch MatchAction(const ActionTable& t, std::string_view word);

/// Shows the banner lines of the settings file and reads its action table;
/// false after an error (message written, the start-up stops).
bool ReadActionTable(Io& io, ActionTable& st, std::string_view settings_name);

}  // namespace zq

// Settings of the ranking by criterion that last the run; the test module
// edits the same comparison and criterion.
#pragma once

#include <cstdint>
#include <string>

namespace zq {

/// Longest counting criterion.
inline constexpr int kCriterionMax = 15;

/// Display kind, comparison and criterion of the ranking.
struct RankingState {
  /// Magnitude: 1 chart with bars, 2 plain table; sign: positive counts the
  /// elements equal to the criterion ("="), negative those that differ ("#").
  int8_t ModMuM = 1;
  /// The counting criterion, at most kCriterionMax characters.
  std::string criterion = "1";
};

/// The comparison character of ModMuM: "#" when negative, else "=".
inline char ComparisonChar(int8_t ModMuM) { return ModMuM < 0 ? '#' : '='; }

}  // namespace zq

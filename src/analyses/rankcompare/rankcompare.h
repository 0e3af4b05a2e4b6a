// Analysis R: rank comparison of all pairs of cases on the codes of the
// first group (X) and of the second group (Y).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pattern/state.h"

namespace zq {

struct PatternEnv;
struct AnalysisCall;
struct AnalysisEnd;

/// The pair counts of a rank comparison. The five kinds add up to P.
struct RankComparison {
  int64_t N = 0;      ///< cases of the range
  int64_t P = 0;      ///< all pairs: N * (N - 1) / 2
  int64_t K = 0;      ///< concordant pairs
  int64_t D = 0;      ///< discordant pairs
  int64_t TX = 0;     ///< tied on X only
  int64_t TY = 0;     ///< tied on Y only
  int64_t TB = 0;     ///< tied on both
  double gamma = 0;   ///< (K - D) / (K + D); 0 while K + D is 0
  double tau_a = 0;   ///< (K - D) / P
  double share = 0;   ///< decidable pairs in percent, 99 while short of all of them
};

/// Counts the pairs of cases over entries from..to (counts taken by their
/// magnitude); X is the first group's field, Y the second group's, both
/// compared as texts.
RankComparison CompareRanks(const std::vector<StoreEntry>& st, int from, int to,
                            const CompiledPattern& cp);
/// The five result lines of a rank comparison, labelled with the X and Y names.
std::vector<std::string> RankLines(const RankComparison& rc, const std::string& x_name,
                                   const std::string& y_name);
/// Runs analysis R on the current store range; it always ends done.
AnalysisEnd RankCompare(PatternEnv& env, const AnalysisCall& call);

}  // namespace zq

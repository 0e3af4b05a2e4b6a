// Analysis R: rank comparison of all pairs of cases on the codes of the
// first group (X) and of the second group (Y).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pattern/state.h"

namespace zq {

struct AnalysisInput;
class Report;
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

/// Counts the pairs of cases over the entries (each by its cases); X is
/// the first group's field of the compiled pattern, Y the second group's,
/// both compared as texts.
RankComparison CompareRanks(std::span<const StoreEntry> entries, const CompiledPattern& cp);
/// The five result lines of a rank comparison, labelled with the X and Y names.
std::vector<std::string> RankLines(const RankComparison& rc, const std::string& x_name,
                                   const std::string& y_name);
/// Runs analysis R on the input's range; it always ends done.
AnalysisEnd RankCompare(const AnalysisInput& in, Report& out, const AnalysisCall& call);

}  // namespace zq

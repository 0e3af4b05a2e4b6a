// Numeric routines shared by the analyses: the univariate moments and the
// pair sums, variances, covariance and regression over a range of the
// pattern store, and the pair table that shows them.
#pragma once

#include <string>
#include <vector>

#include "numeric/blocks.h"
#include "pattern/state.h"

namespace zq {

struct Io;

/// Moments of the value field start/width (1-based position, width) over
/// entries from..to; counts are taken by their magnitude, patterns whose
/// field is no number are left out.
UnivariateBlock UnivariateMoments(const std::vector<StoreEntry>& st, int from, int to, int start,
                                  int width);
/// Pair sums of x (first group) and y (second group) over entries from..to;
/// makes every count positive, then negative for the patterns without two
/// integer keys, so that the later pair routines skip them.
PairBlock PairSums(std::vector<StoreEntry>& st, int from, int to, const CompiledPattern& cp);
/// Pair variances over the patterns with a positive count; after PairSums.
void PairVariances(const std::vector<StoreEntry>& st, int from, int to, const CompiledPattern& cp,
                   PairBlock& p);
/// Covariance, both regression lines and r; after PairVariances.
void PairCovariance(const std::vector<StoreEntry>& st, int from, int to, const CompiledPattern& cp,
                    PairBlock& p);
/// Both regression lines, the covariance and r from the sums of a pair
/// block (sxx, syy, sxy, zsum, the means and n).
void CompleteRegression(PairBlock& p);
/// Writes the pair table of a finished pair block to the output channel,
/// pausing every 20 screen rows; returns the key that ended it (13, 27 or
/// the negative code of an extended key, which stops the table).
int WritePairTable(Io& io, PatternState& ps, int from, int to, const PairBlock& p);

}  // namespace zq

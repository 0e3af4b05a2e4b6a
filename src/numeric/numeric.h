// Numeric routines shared by the analyses: the univariate moments and the
// pair sums, variances, covariance and regression over a range of the
// pattern store, and the pair table that shows them.
#pragma once

#include <span>
#include <string>

#include "numeric/blocks.h"
#include "pattern/state.h"
#include "report/report.h"

namespace zq {

/// Moments of the value field start/width (1-based position, width) over
/// the entries; counts are taken by their magnitude, patterns whose field
/// is no number are left out.
UnivariateBlock UnivariateMoments(std::span<const StoreEntry> entries, int start, int width);
/// Pair sums of x (first group) and y (second group) over the entries with
/// two integer keys; the others are left out here and by the later pair
/// routines. The entries are not changed.
PairBlock PairSums(std::span<const StoreEntry> entries, const CompiledPattern& cp);
/// Pair variances over the entries with two integer keys; after PairSums.
void PairVariances(std::span<const StoreEntry> entries, const CompiledPattern& cp, PairBlock& p);
/// Covariance, both regression lines and r; after PairVariances.
void PairCovariance(std::span<const StoreEntry> entries, const CompiledPattern& cp, PairBlock& p);
/// Both regression lines, the covariance and r from the sums of a pair
/// block (sxx, syy, sxy, zsum, the means and n).
void CompleteRegression(PairBlock& p);
/// Writes the pair table of a finished pair block to the report, pausing
/// every 20 screen rows; returns how the last pause ended (Esc or an
/// extended key stops the table).
PauseEnd WritePairTable(Report& out, std::span<const StoreEntry> entries, const CompiledPattern& cp,
                        const PairBlock& p);

}  // namespace zq

// Numeric routines shared by the analyses: the number conversions of codes,
// the univariate moments and the pair sums, variances, covariance and
// regression over the pattern store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

struct Run;

/// The part of pattern string s from 1-based position start over width characters (cut at its end).
std::string_view FieldOf(const std::string& s, int start, int width);
/// Converts a decimal floating-point code (leading blanks skipped, nothing after the number); false on failure.
bool CodeToReal(std::string_view text, double* x);
/// Converts a 16-bit integer code: optional sign and decimal digits, or "$" and hex digits; false on failure.
bool CodeToInt(std::string_view text, int16_t* x);
/// Fills r.biv.uv over entries r.biv.uv_from..uv_to with the field uv_start/uv_width; counts stay positive.
void UnivariateMoments(Run& r);
/// Pair sums over MusVon..MusBis; makes the counts of patterns without two integer keys negative.
void PairSums(Run& r);
/// Pair variances over the patterns with a positive count; after PairSums.
void PairVariances(Run& r);
/// Covariance, both regression lines and r; flag 0 also writes the pair table.
void PairCovariance(Run& r, int flag);

}  // namespace zq

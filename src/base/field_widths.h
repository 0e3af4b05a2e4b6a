// Widths of the result fields that depend on the edition. The layouts of the
// standard and the extended edition were cut for 500 and 3113 cases; at the
// large edition's 9999 cases some figures no longer fit their field (pair
// counts up to 49985001, sums of four-digit codes, running numbers of up to
// 9999 rows), so these fields are wider there. The other two editions keep
// their widths.
#pragma once

#include "base/limits.h"

namespace zq {

/// True in the edition whose figures need the wider fields.
inline constexpr bool kWideFields = kEdition == Edition::kGross;

/// R: the pair counts P, K, D, K-D and K+D (up to 49985001 pairs, and the
/// difference down to -49985001).
inline constexpr int kRankPairWidth = kWideFields ? 9 : 6;

/// Z: the count of an element (up to 9999 cases).
inline constexpr int kRankingCountWidth = kWideFields ? 4 : 3;

/// H: the row number (one row per distinct pattern, up to 9999).
inline constexpr int kFrequencyRowWidth = kWideFields ? 4 : 3;

/// V: the variation of the descriptive line (9999 x 9999 squared over 4:
/// twelve digits before the point).
inline constexpr int kVariationWidth = kWideFields ? 13 : 11;

/// V: the sum of the descriptive line (9999 cases times a four-digit code).
inline constexpr int kValueSumWidth = kWideFields ? 9 : 6;

/// X cell list: the running cell number.
inline constexpr int kCellNumberWidth = kWideFields ? 4 : 3;
/// X cell list: the column sum (up to 9999, after a row key of 8).
inline constexpr int kCellColumnSumWidth = kWideFields ? 5 : 4;
/// X cell list: observed minus expected (down to -2499.75).
inline constexpr int kCellDiffWidth = kWideFields ? 9 : 7;
/// X cell list: the square of the difference (up to 6248750.0625).
inline constexpr int kCellSquareWidth = kWideFields ? 13 : 10;
/// X cell list: the chi-square term of a cell (up to 9998).
inline constexpr int kCellTermWidth = kWideFields ? 10 : 9;

/// X rank comparison of two columns: K - D (down to -24995000).
inline constexpr int kConcordDiffWidth = kWideFields ? 10 : 8;
/// X rank comparison of two columns: K + D (up to 24995000).
inline constexpr int kConcordSumWidth = kWideFields ? 9 : 8;

/// Y tiles: a cell, a column total and a column heading (four-digit counts
/// side by side).
inline constexpr int kTileCellWidth = kWideFields ? 5 : 4;

/// A on the screen: the case number before the window of the case line.
inline constexpr int kListingCaseWidth = kWideFields ? 4 : 3;

}  // namespace zq

// Widths of the result fields that depend on the edition. The layouts of the
// standard and the extended edition were cut for 500 and 3113 cases; at the
// large edition's 9999 cases some figures no longer fit their field (pair
// counts up to 49985001, sums of codes over 9999 cases, counts of four
// digits beside a text, running numbers up to 9999), so these fields are
// wider there. Every screen row still keeps within 79 columns. The other
// two editions keep their widths.
#pragma once

#include "base/limits.h"

namespace zq {

/// True in the edition whose figures need the wider fields.
inline constexpr bool kWideFields = kEdition == Edition::kGross;

/// A: the case number before the window of the case line on the screen.
inline constexpr int kListingCaseWidth = kWideFields ? 4 : 3;

/// H: the row number (one row per distinct pattern, up to 9999). The count
/// columns of the foot and the room of the bar follow it.
inline constexpr int kFrequencyRowWidth = kWideFields ? 4 : 3;

/// V: the count of a descriptive line (four digits after a subgroup's text).
inline constexpr int kShareCountWidth = kWideFields ? 5 : 4;
/// V: the variation of a descriptive line; in the large edition its figure
/// leaves the first column blank, so that it never runs into the percentage.
inline constexpr int kVariationWidth = kWideFields ? 12 : 11;
/// V: the blank kept before the variation's figure.
inline constexpr int kVariationGap = kWideFields ? 1 : 0;
/// V: the sum of a descriptive line (9999 cases times a four-digit code).
inline constexpr int kValueSumWidth = kWideFields ? 9 : 6;

/// Z: the label of an element (at most five characters).
inline constexpr int kRankingLabelWidth = kWideFields ? 5 : 6;
/// Z: the count of an element (up to 9999 cases).
inline constexpr int kRankingCountWidth = kWideFields ? 4 : 3;

/// X cell list in a file: the running cell number.
inline constexpr int kCellNumberWidth = kWideFields ? 4 : 3;
/// X cell list in a file: the column sum (after a row key of 8).
inline constexpr int kCellColumnSumWidth = kWideFields ? 5 : 4;
/// X cell list in a file: observed minus expected (down to -2499.75).
inline constexpr int kCellDiffWidth = kWideFields ? 9 : 7;
/// X cell list in a file: the square of the difference (up to 6248750.0625).
inline constexpr int kCellSquareWidth = kWideFields ? 13 : 10;
/// X cell list in a file: the chi-square term of a cell (up to 9998).
inline constexpr int kCellTermWidth = kWideFields ? 10 : 9;

/// X rank comparison of two columns: K - D (down to -24995000).
inline constexpr int kConcordDiffWidth = kWideFields ? 10 : 8;
/// X rank comparison of two columns: K + D (up to 24995000).
inline constexpr int kConcordSumWidth = kWideFields ? 9 : 8;
/// X rank comparison of two columns: N * (N - 1) / 2 (up to 49985001).
inline constexpr int kConcordPairsWidth = kWideFields ? 9 : 10;

/// K: an integer or real column of the measures block (the variation of
/// three-digit codes over 9999 cases has ten digits).
inline constexpr int kPairsValueWidth = kWideFields ? 12 : 10;
/// K: the modal count.
inline constexpr int kPairsModalWidth = kWideFields ? 5 : 4;

/// R: the pair counts P, K, D, K - D and K + D (up to 49985001 pairs, the
/// difference down to -49985001).
inline constexpr int kRankPairWidth = kWideFields ? 9 : 6;

/// S: a cell and a column's value of the frequency matrix in a file (a count
/// of four digits beside another one); the screen shows cells of this
/// width in a narrower window.
inline constexpr int kMatrixFileCellWidth = kWideFields ? 5 : 3;

/// Y tiles: a cell, a column total and a column heading (four-digit counts
/// and per-mille values of 1000 side by side).
inline constexpr int kTileCellWidth = kWideFields ? 5 : 4;

}  // namespace zq

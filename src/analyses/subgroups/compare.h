// The numbers of the subgroup comparison: the value fields without a second
// group, the subgroups of equal first-group text with eta squared, the
// point-biserial correlation and the mean differences, and the cuts into a
// lower and an upper part. Pure functions of a store range.
#pragma once

#include <string>
#include <vector>

#include "data/state.h"
#include "numeric/blocks.h"
#include "pattern/range.h"

namespace zq {

/// Widest value field that gets statistics.
inline constexpr int kValueFieldLimit = 4;
/// Subgroups whose means are kept for the comparison of means.
inline constexpr int kComparedGroups = 99;

/// Whether a value field is narrow enough to get statistics.
enum class ValueWidth {
  kFits,     ///< at most kValueFieldLimit characters
  kTooWide,  ///< wider: counted, but no statistics
};
/// The value width of a field width characters wide.
inline ValueWidth WidthOf(int width) {
  return width > kValueFieldLimit ? ValueWidth::kTooWide : ValueWidth::kFits;
}

/// One value field of the modes without a second group.
struct ValueField {
  int column = 0;      ///< data column of a single-column field (columns mode), else 0
  std::string label;   ///< item label: name or column position, at most 5 characters
  int start = 0;       ///< 1-based position in the pattern string
  int width = 0;       ///< characters of the field
};

/// The value fields without a second group.
struct FieldList {
  bool columns = false;            ///< one column-position item, split into its columns
  std::vector<ValueField> fields;  ///< in pattern order
};

/// The value fields of the first group: each column of a lone
/// column-position item, or else each item of the group.
FieldList FirstGroupFields(const DataState& d, const CompiledPattern& cp);

/// Runs of equal first-group text over a range: the first and last entry of
/// each run, numbered from 1 in the range; a single run that covers the
/// whole range is none.
std::vector<std::pair<int, int>> FirstGroupRuns(const StoreRange& range);

/// One subgroup: a run of equal first-group text.
struct Subgroup {
  std::string text;      ///< first-group text
  int from = 0, to = 0;  ///< its entries, numbered from 1 in the range
  UnivariateBlock u;     ///< moments of the value field
};

/// Two subgroups (numbered from 1) whose means lie apart.
struct MeanDifference {
  int i = 0, j = 0;  ///< i < j
  char mark = ' ';   ///< '*' 4, '+' 3, '=' 2, '-' 1 standard errors apart
};

/// All subgroups side by side.
struct GroupComparison {
  UnivariateBlock total;         ///< the whole range
  ValueWidth width = ValueWidth::kFits;  ///< of the value field
  std::vector<Subgroup> groups;  ///< in store order
  double sum_variation = 0;      ///< sum of the subgroups' variations
  bool has_eta = false;          ///< total variation above 0 and at least one subgroup
  double diff = 0;               ///< total variation minus the subgroups' variations
  double eta = 0;                ///< diff / total variation
  bool has_rpbis = false;        ///< exactly two subgroups, with eta
  double rpbis = 0;              ///< point-biserial correlation
  bool compared = false;         ///< at most 99 subgroups: means compared
  std::vector<MeanDifference> differences;  ///< pairs in order i, then j
};

/// Compares the subgroups of the first group in the second group's value
/// over a range. The point-biserial correlation refers to the valid cases
/// of the range.
GroupComparison CompareSubgroups(const StoreRange& range);

/// Statistics of one part of a cut.
struct PartStats {
  int n = 0;          ///< valid cases
  double mean = 0;    ///< sum / n
  double ss = 0;      ///< variation: sum of squared deviations
  double variance = 0;  ///< ss / n
};

/// One cut after a run: the entries up to it against the rest.
struct Cut {
  std::string text;      ///< first-group text of the run
  int last = 0;          ///< last entry of the run, numbered from 1 in the range
  PartStats lower;       ///< the range's entries up to last
  PartStats upper;       ///< the entries after last
  bool has_eta = false;  ///< upper part valid and total variation above 0
  double eta = 0;        ///< (total - lower - upper variation) / total variation
};

/// The cuts of the ordered first-group values.
struct CutTable {
  UnivariateBlock total;   ///< the whole range
  ValueWidth width = ValueWidth::kFits;  ///< of the value field
  std::vector<Cut> cuts;   ///< one per run, in store order
};

/// Cuts a range after each run of equal first-group text; the value field
/// is the second group.
CutTable CutSubgroups(const StoreRange& range);

}  // namespace zq

// The pairs of the intercorrelation matrix: the variables of the first
// group, one result record per pair, the texts of r and the two orders of
// the tables.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/state.h"
#include "numeric/blocks.h"
#include "pattern/range.h"
#include "pattern/state.h"

namespace zq {

/// One variable of the matrix: its label and its field in the pattern string.
struct CorrItem {
  std::string label;  ///< 5 characters
  int start = 0;      ///< 1-based position in the pattern string
  int width = 0;      ///< characters
};

/// The result of one pair (x = variable j, y = variable i, j < i).
struct PairRecord {
  std::string r_text;    ///< r as text that sorts as r ("+0.452", " 0.548" for -0.452)
  std::string x_label;   ///< label of the column variable
  std::string y_label;   ///< label of the row variable
  int n = 0;             ///< valid pairs
  int number = 0;        ///< place in the generation order, from 1
  std::string mean_y;    ///< 2 decimals, "  -.--" when not computed
  std::string mean_x;    ///< likewise
  std::string se_y;      ///< standard error of y; empty when n is 1
  std::string se_x;      ///< standard error of x; likewise
  int x = 0, y = 0;      ///< 0-based items of the pair
  bool has_r = false;    ///< r was computed (both variances non-zero)
  PairBlock block;       ///< the pair routines' results, for the pair table
};

/// Why the first group cannot be intercorrelated.
enum class ItemsFault {
  kNone,            ///< the items are ready
  kSecondGroup,     ///< a second group exists
  kOneVariable,     ///< one variable only
  kTooManyColumns,  ///< a column item too long to be split
  kTooFew,          ///< fewer than two items
};

/// The message of a refusal (empty for kNone).
std::string_view ItemsFaultText(ItemsFault f);

/// What a slot of the variable table holds for an item.
enum class ItemKind {
  kVariable,  ///< a described variable: labelled by its name
  kColumn,    ///< a column item: labelled by its column (and width)
};

/// The label of a variable-table slot: a variable's name, a column item's
/// column (and width).
std::string ItemLabel(const Variable& v, ItemKind kind);

/// Splits a single column item of L columns of the first group into L
/// single-column items in the compiled pattern and the variable table, when
/// the table and the item list have room for them; else changes nothing.
void SplitColumnItem(DataState& d, CompiledPattern& cp);
/// The items of the first group, read only: a single column item that
/// SplitColumnItem would split counts as its single columns.
ItemsFault ItemsOf(const DataState& d, const CompiledPattern& cp, std::vector<CorrItem>* items);
/// SplitColumnItem, then ItemsOf.
ItemsFault PrepareItems(DataState& d, CompiledPattern& cp, std::vector<CorrItem>* items);

/// r as its sortable record text, r clamped to [-1, 1] first.
std::string RText(double r);
/// The record text of a pair with too few valid cases.
inline constexpr std::string_view kRTooFew = "  .///";
/// The record text of a pair with a constant variable.
inline constexpr std::string_view kRNone = "????? ";
/// The 5-character display form of a record's r text ("?.???" without r).
std::string DisplayR(std::string_view r_text);
/// The count column of the tables: "   -" without pairs, blanks when every
/// one of the N cases is valid, else n.
std::string CountText(int n, int N);

/// All pairs of the items over the entries, in the order i = 2..m,
/// j = 1..i-1, with the results of the pair routines: a pattern counts with
/// its cases when both its codes are integers.
std::vector<PairRecord> CorrelatePairs(std::span<const StoreEntry> entries,
                                       const std::vector<CorrItem>& items);

/// The record places (0-based) in the order of the table: by x label, y
/// label, count and pair number.
std::vector<int> OrderByLabels(const std::vector<PairRecord>& recs);
/// The record places in the order of the sorted table: ascending r, the
/// pairs without r last.
std::vector<int> OrderByR(const std::vector<PairRecord>& recs);

}  // namespace zq

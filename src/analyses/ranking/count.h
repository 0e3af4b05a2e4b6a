// The numbers of the ranking by criterion: the elements of the first group,
// their counts, ranks and the pairs of elements in and out of order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/state.h"
#include "pattern/state.h"

namespace zq {

struct StoreRange;

/// Which element texts a ranking counts.
enum class Comparison {
  kEquals,   ///< those equal to the criterion ("=")
  kDiffers,  ///< those that differ from it ("#")
};

/// How the elements are taken from the pattern.
enum class ElementMode {
  kNone,     ///< a second group: no elements
  kColumns,  ///< each column of the one column-position item of the first group
  kItems,    ///< each item of the first group
};

/// One element of the first group.
struct Element {
  int pos = 0;        ///< 1-based position of its text in the pattern string
  int len = 0;        ///< length of its text
  std::string label;  ///< label without alignment: column number, name or "start,len"
  long count = 0;     ///< cases whose element text meets the criterion
  int rank = 0;       ///< place (1-based) in the order by count
};

/// The ranking of the elements over a store range.
struct RankingTable {
  ElementMode mode = ElementMode::kNone;  ///< how the elements were taken
  std::vector<Element> elements;          ///< in pattern order
  std::vector<int> by_rank;               ///< by_rank[q]: index of the element of rank q + 1
  long total = 0;                         ///< sum of all element counts
  long Konk = 0;                          ///< pairs in pattern order whose counts fall
  long Disk = 0;                          ///< pairs in pattern order whose counts rise
  long Bind = 0;                          ///< pairs with equal counts
  int N = 0;                              ///< cases the percentages refer to
};

/// The elements of the compiled pattern (counts and ranks still 0), and
/// their mode.
std::vector<Element> RankingElements(const DataState& d, const CompiledPattern& cp,
                                     ElementMode* mode);
/// Counts, ranks and compares the elements over a range: an entry counts
/// (by its cases) for an element when the element's stored text equals the
/// criterion, or for Comparison::kDiffers when it does not. The percentages
/// refer to the range's cases.
RankingTable RankElements(const StoreRange& range, const DataState& d, Comparison comparison,
                          std::string_view criterion);
/// Gamma (Konk - Disk) / (Konk + Disk); 0 when there are no such pairs.
double Gamma(const RankingTable& t);
/// Tau-a (Konk - Disk) / all pairs; 0 when there are no pairs.
double TauA(const RankingTable& t);

}  // namespace zq

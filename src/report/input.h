// What an analysis reads: the collected patterns and the variable table.
#pragma once

#include <string>

#include "pattern/range.h"

namespace zq {

struct DataState;

/// The input of one analysis, read-only; the dispatcher fills it in from
/// the run before the call.
struct AnalysisInput {
  StoreRange range;             ///< the collected patterns the analysis reads
  const DataState& data;        ///< the variable table: names and columns
  std::string pattern;          ///< the pattern display, as the analyses head their output with it
  char range_mark = '-';        ///< the pattern syntax's range mark, for column labels
  int room = 0;                 ///< entries of working space above the distinct patterns
  bool page_keys = false;       ///< the line editor pages the variable overview (over 30 variables)
};

}  // namespace zq

// Analysis H: frequencies, bar charts and univariate measures.
#pragma once

#include <string>
#include <vector>

#include "analyses/frequencies/state.h"
#include "numeric/blocks.h"
#include "pattern/state.h"

namespace zq {

struct Io;
struct PatternEnv;
struct AnalysisCall;
struct AnalysisEnd;

/// One row of a frequency table: one pattern of the store range.
struct FrequencyRow {
  int count = 0;           ///< cases of the pattern
  double pct = 0;          ///< percent of all cases
  long cum = 0;            ///< cases up to and including this row
  long rest = 0;           ///< cases from this row on
  std::string label;       ///< the first and second group of the pattern
  bool has_value = false;  ///< the value field is a number (only for a valid table)
  double dev = 0;          ///< value minus the mean
};

/// The numbers of a frequency table over a store range.
struct FrequencyTable {
  int N = 0;               ///< all cases of the range (AnzVgge)
  int label_width = 0;     ///< width of the label: first plus second group
  bool numeric = false;    ///< the label is short enough (4 characters) to be a number
  bool valid = false;      ///< numeric with at least one valid value
  UnivariateBlock u;       ///< moments of the value field
  std::vector<FrequencyRow> rows;  ///< one row per entry of the range, in store order
};

/// Counts the patterns of entries from..to for the compiled pattern: the
/// value field is the second group, or the first without one; N is the
/// number of cases the percentages refer to.
FrequencyTable CountFrequencies(const std::vector<StoreEntry>& st, int from, int to,
                                const CompiledPattern& cp, int N);
/// The heading of a table whose label is label_width wide, with the bar
/// columns (chart) or the moment columns; at most 79 characters.
std::string FrequencyHeading(int label_width, bool chart);
/// The text of a table row numbered row_no: counts and percentages, the
/// label, then the deviations (mode 0) or the bar of chart mode `mode`,
/// drawn with the separator and the bar symbol given.
std::string FrequencyRowText(const FrequencyTable& t, const FrequencyRow& row, int row_no,
                             int mode, char separator, char bar);
/// The lines under the table: the sum, and without a chart the mean,
/// variance and moments, or why there are none.
std::vector<std::string> FrequencyFoot(const FrequencyTable& t, bool chart);
/// Runs the frequencies on the current store range, the options prompt
/// first when the call asks for it.
AnalysisEnd Frequencies(PatternEnv& env, FrequencyState& fs, const AnalysisCall& call);
/// The options prompt "Grafik: "; returns 0 when the output is to follow,
/// else the end key (27 for Esc, 13 for Return) with the chart mode unchanged.
int ChartOptions(Io& io, FrequencyState& fs, bool page_keys);

}  // namespace zq

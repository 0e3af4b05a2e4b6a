// Analysis H: frequencies, bar charts and univariate measures.
#pragma once

#include <string>
#include <vector>

#include "analyses/frequencies/state.h"
#include "numeric/blocks.h"

namespace zq {

struct Io;
struct AnalysisInput;
class Report;
struct AnalysisCall;
struct AnalysisEnd;
struct StoreRange;

/// The two views of a frequency table.
enum class FrequencyView {
  kTable,  ///< deviations and moments of the value field
  kChart,  ///< cumulated counts and a bar per row
};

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
  int N = 0;               ///< all cases of the range
  int label_width = 0;     ///< width of the label: first plus second group
  bool numeric = false;    ///< the label is short enough (4 characters) to be a number
  bool valid = false;      ///< numeric with at least one valid value
  UnivariateBlock u;       ///< moments of the value field
  std::vector<FrequencyRow> rows;  ///< one row per entry of the range, in store order
};

/// Counts the patterns of a range: the value field is the second group, or
/// the first without one; the percentages refer to the range's cases.
FrequencyTable CountFrequencies(const StoreRange& range);
/// The heading of a table whose label is label_width wide, with the bar
/// columns (chart) or the moment columns; at most 79 characters.
std::string FrequencyHeading(int label_width, FrequencyView view);
/// The text of a table row numbered row_no: counts and percentages, the
/// label, then the deviations (mode 0) or the bar of chart mode `mode`,
/// drawn with the separator and the bar symbol given.
std::string FrequencyRowText(const FrequencyTable& t, const FrequencyRow& row, int row_no,
                             int mode, char separator, char bar);
/// The lines under the table: the sum, and without a chart the mean,
/// variance and moments, or why there are none.
std::vector<std::string> FrequencyFoot(const FrequencyTable& t, FrequencyView view);
/// Runs the frequencies on the input's range, the options prompt first when
/// the call asks for it.
AnalysisEnd Frequencies(const AnalysisInput& in, Report& out, FrequencyState& fs,
                        const AnalysisCall& call);
/// The options prompt "Grafik: "; returns 0 when the output is to follow,
/// else the end key (27 for Esc, 13 for Return) with the chart mode unchanged.
int ChartOptions(Io& io, FrequencyState& fs, bool page_keys);

}  // namespace zq

// Line index of the data file, reading one case, values and the case map.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/limits.h"
#include "data/state.h"

namespace zq {

struct Io;

/// Thrown when a seek or read of the data file or the data description
/// fails: the data can no longer be trusted, so the run ends (the main loop
/// reports it).
struct DataReadError {
  enum Source { kDataFile, kDescription } source;  ///< which file failed
  std::string name;                                ///< its name
  int changed_line = 0;  ///< > 0: this line (1-based) is no longer whole where it was indexed
};

/// Result of indexing the data file.
struct IndexResult {
  int lines = 0;          ///< lines indexed
  bool overflow = false;  ///< more than MusMax lines: nothing indexed
};

/// Indexes the open data file (d.file) from line 1 up to start line + line
/// count - 1 (no line when that is 0); sets EliMax, longest line and record
/// length.
IndexResult IndexLines(DataState& d, int start_line, int line_count);
/// The last entry of the line index that is a line (0-based): EliMax - 1,
/// clipped to the index (-1 for none).
inline int LastLine(const DataState& d) {
  return std::min<int>(d.EliMax, static_cast<int>(d.index.size())) - 1;
}
/// Makes case i (0-based) the current case line, statements applied.
void ReadCase(DataState& d, int i);
/// CaseText for every case the bytes read ahead do not hold ready: reads,
/// checks, or reports.
std::string_view CaseTextRead(DataState& d, int i);
/// The text of case i as read (without its line end, cut to the case
/// line's 254 columns; empty for no case), with the same checks as
/// ReadCase but no statements applied and no case line built; valid until
/// the next read.
inline std::string_view CaseText(DataState& d, int i) {
  // The common case here: the next case of a pass, a whole line no longer
  // than the case line, held by the bytes read ahead and still ended where
  // it was indexed.
  const auto k = static_cast<size_t>(i);
  if (i > d.current && k < d.line_end.size()) {
    const int64_t pos = d.index.Offset(i);
    const int64_t end = d.line_end[k];
    // As unsigned numbers, so that one comparison also refuses a negative one.
    const auto text = static_cast<uint64_t>(end - pos);
    const auto at = static_cast<uint64_t>(pos - 1 - d.ahead_from);
    const auto held = static_cast<uint64_t>(d.ahead_len);
    if (pos != 0 && end > 0 && text <= CaseLen && at < held && text < held - at) {
      const char* src = d.ahead.get() + at;
      if (src[text] == '\r' || src[text] == '\n') {
        d.current = i;
        return {src, static_cast<size_t>(text)};
      }
    }
  }
  return CaseTextRead(d, i);
}
/// True when a case read runs statements on it, so that only ReadCase
/// gives its line.
bool CasesTransformed(const DataState& d);
/// The value of variable slot k in the current case line.
std::string Value(const DataState& d, int k);
/// The len columns of the current case line from column start on; columns
/// outside the line are blanks.
std::string Columns(const DataState& d, int start, int len);
/// True when the current case line holds value from column col on (always
/// true for col 0, no filter).
bool PassesFilter(const DataState& d, int col, const std::string& value);
/// Shows the overview of all case states; returns the available cases.
int ShowCaseMap(Io& io, const DataState& d);

}  // namespace zq

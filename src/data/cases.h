// Line index of the data file, reading one case, values and the case map.
#pragma once

#include <string>
#include <string_view>

namespace zq {

struct Io;
struct DataState;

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
/// count - 1; sets EliMax, longest line and record length.
IndexResult IndexLines(DataState& d, int start_line, int line_count);
/// Makes case i (0-based) the current case line, statements applied.
void ReadCase(DataState& d, int i);
/// The text of case i as read (without its line end, cut to the case
/// line's 254 columns; empty for no case), with the same checks as
/// ReadCase but no statements applied and no case line built; valid until
/// the next read.
std::string_view CaseText(DataState& d, int i);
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

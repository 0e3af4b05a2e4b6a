// Line index of the data file, reading one case, values and the case map.
#pragma once

#include <string>

namespace zq {

struct Run;

/// Thrown after a failed seek or read of the data file or the data
/// description has been reported: the data can no longer be trusted, so the
/// run ends.
struct DataReadError {};

/// Indexes the open data file (r.data.file) from line 1 up to start line +
/// line count - 1; sets EliMax, longest line and record length. Returns the
/// number of lines indexed (0 after an overflow message).
int IndexLines(Run& r, int start_line, int line_count);
/// Makes case i (0-based) the current case line, statements applied.
void ReadCase(Run& r, int i);
/// The value of variable slot k in the current case line.
std::string Value(const Run& r, int k);
/// The len columns of the current case line from column start on; columns
/// outside the line are blanks.
std::string Columns(const Run& r, int start, int len);
/// True when the current case line passes the column filter of the call
/// (always true without a filter).
bool PassesFilter(const Run& r);
/// The overview of all case states; recounts AnzVgge.
void ShowCaseMap(Run& r);

}  // namespace zq

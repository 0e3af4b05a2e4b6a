// Start-up of a run: settings files, command line, description, data index,
// list file and protocol; the run initialisation after it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct Run;

/// Brings the run from the call to the first pattern prompt; on return
/// r.pat.AnzVgge > 0 means the main loop may start.
void StartUp(Run& r, const std::vector<std::string>& params);
/// Reads the code representation block, loads the display characters and
/// syntax characters, prepares prompt texts and the run defaults.
void InitRun(Run& r);
/// True when the file cannot be opened read-only or the name is empty.
bool FileMissing(Run& r, std::string_view name);
/// Shows the pending error line, the call and the syntax line.
void ShowUsage(Run& r, std::string_view error_line);
/// Reports a non-zero I/O result as "Mehrfachzugriff (#n) " and sets AnzVgge to -1.
void CheckFileAccess(Run& r, int io, std::string_view name);
/// At a non-zero trace level: the trace pause prompt and its keys.
void TracePause(Run& r);

}  // namespace zq

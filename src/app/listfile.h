// The list file's life in a run: made at the first start, opened and locked
// for the run, its list count rewritten at the end.
#pragma once

#include <string>

namespace zq {

struct Run;

/// Creates the list file of the run (header with no lists, line index) and
/// reports it; false when it cannot be written whole, which is reported
/// with its cause and leaves no list file.
/// name is the name shown, file the one written.
bool CreateListFile(Run& r, const std::string& name, const std::string& file);
/// Opens the list file for reading and writing and locks it for the run;
/// checks its header and records (reporting and mending damage) and warns
/// when it does not match the data file. A list file that can be read but
/// not written (a write-protected medium or file) is taken for reading:
/// this is said with its cause, and saving lists is refused. A file locked
/// by another run is reported as "Mehrfachzugriff", any other failure with
/// its cause; then AnzVgge becomes -1.
bool OpenListFile(Run& r, const std::string& name, const std::string& file);
/// Rewrites the number of background lists (header bytes 31-36) and syncs
/// it; a failure is reported with its cause.
bool WriteListCount(Run& r);
/// Closes the list file (which releases its lock); a failed close is
/// reported with its cause.
bool CloseListFile(Run& r);

}  // namespace zq

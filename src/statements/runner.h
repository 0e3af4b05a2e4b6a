// Running the statement code on the text line of a case.
#pragma once

#include <string>

#include "statements/state.h"

namespace zq {

/// Runs every switched-on record of the statement code once, in order, on
/// the line in place: columns 1..254 of a line padded with blanks to 254
/// characters (a longer line keeps its bytes past 254 untouched). Runs
/// whatever the sign of TrfLge; the case reader calls it only while
/// TrfLge > 0, the transformed copy always.
///
/// The line keeps its length: a shorter line is run as if padded and is
/// then cut back to its length. Every field, target and written span
/// is clipped to columns 1..254; a record whose bytes do not add up to its
/// length, or that reaches past |TrfLge|, does nothing.
void RunStatements(const StatementState& st, std::string& line);

/// Runs the statement code on one line of the transformed copy (the line
/// as read, without its line end): the line padded with blanks to 254
/// characters is transformed, then written back with the blanks past its
/// original length dropped; bytes past column 254 stay as they were. So
/// the copy holds what the same statements give when the case is read.
void RunStatementsOnCopyLine(const StatementState& st, std::string& line);

}  // namespace zq

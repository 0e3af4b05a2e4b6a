// The transformed copy of the data file (NAME.ZDT): the case lines of the
// call run through the statement code, every other line kept or dropped.
#pragma once

#include "data/call_filter.h"
#include "statements/state.h"

namespace zq {

class File;

/// What a copy did.
struct CopyResult {
  int cases = 0;              ///< case lines transformed and written
  bool read_failed = false;   ///< a read of the data file failed
  bool write_failed = false;  ///< a write of the copy failed
  /// True when the copy is complete.
  bool ok() const { return !read_failed && !write_failed; }
};

/// Copies the data file from its start into the copy, line by line, each
/// with the line end it has (CR LF, CR or LF; a last line without one stays
/// without one, and a Ctrl-Z that closes the text is kept with what follows
/// it). The lines before the call's start line are copied unchanged; from
/// the start line on, up to the call's line count, a line whose untouched
/// text fails the column filter is dropped, every other one is run through
/// the statement code (whatever the sign of TrfLge) as a case read for
/// analysis would be, written and counted. Lines past the line count are
/// not copied. The data file is only read.
CopyResult WriteTransformedCopy(const StatementState& st, const CallFilter& call, File& data,
                                File& copy);

}  // namespace zq

// The transformed copy of the data file (NAME.ZDT): the whole file, the
// lines from the call's start line on that pass its column filter run
// through the statement code, the lines before kept, the others dropped.
#pragma once

#include "data/call_filter.h"
#include "statements/state.h"

namespace zq {

class File;

/// What a copy did.
struct CopyResult {
  int cases = 0;              ///< case lines transformed and written
  int called = 0;             ///< of them, those among the lines the call's line count takes
  bool read_failed = false;   ///< a read of the data file failed
  bool write_failed = false;  ///< a write of the copy failed
  /// True when the copy is complete.
  bool ok() const { return !read_failed && !write_failed; }
};

/// Copies the data file from its start into the copy, line by line, each
/// with the line end it has (CR LF, CR or LF; a last line without one stays
/// without one, and a Ctrl-Z that closes the text is kept with what follows
/// it). The lines before the call's start line are copied unchanged; from
/// the start line on, to the end of the file, a line whose untouched text
/// fails the column filter is dropped, every other one is run through the
/// statement code (whatever the sign of TrfLge) as a case read for analysis
/// would be, written and counted. The copy is whole: the call's line count
/// limits only the run's own cases, which the result counts apart. The data
/// file is only read.
CopyResult WriteTransformedCopy(const StatementState& st, const CallFilter& call, File& data,
                                File& copy);

}  // namespace zq

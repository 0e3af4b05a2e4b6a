// The cases a call leaves of the indexed lines.
#include "app/call_cases.h"

namespace zq {

int ApplyCallFilter(CaseIndex& index, int lines, const CallFilter& call,
                    const PassesCallFilter& passes) {
  for (int i = 0; i < call.start_line - 1 && i < lines; ++i) index.Exclude(i);
  if (call.filter_col == 0) {
    // A start line behind the last line leaves no case (and not a negative count).
    const int available = lines - call.start_line + 1;
    return available < 0 ? 0 : available;
  }
  int available = 0;
  for (int i = call.start_line - 1; i < lines; ++i) {
    if (passes(i))
      ++available;
    else
      index.Exclude(i);
  }
  return available;
}

}  // namespace zq

// The exit status of a run.
#include "app/exit_status.h"

#include "base/command_line.h"

namespace zq {

int ExitStatusOf(const RunOutcome& o) {
  if (o.ready) return o.io_error || o.io_faults > 0 ? kExitIoError : kExitOk;
  if (o.call_refused) return kExitBadCall;
  if (o.user_ended) return kExitOk;
  return kExitStartFailed;
}

}  // namespace zq

// How a run ended, and the exit status that tells it to the caller.
#pragma once

namespace zq {

/// The outcome of a run as far as the exit status tells it. The start-up
/// and the main loop note what happened; ExitStatusOf alone turns it into
/// the status, so a new way for the start to fail needs no status of its own.
struct RunOutcome {
  bool ready = false;        ///< the start-up and the run initialisation succeeded
  bool call_refused = false; ///< the start-up refused the call ("fehlerhafter Aufruf")
  bool user_ended = false;   ///< the user ended the start-up (Esc at a pause or at
                             ///< the statement offer, the end of the keys)
  bool io_error = false;     ///< the run ended on an input/output error
  int io_faults = 0;         ///< input/output errors reported while the run went on (a
                             ///< result, the protocol, the list file or the key recording)
};

/// The exit status of the outcome (ExitStatus of base/command_line.h):
/// a ready run 0, or 3 after an input/output error; a start ended by
/// the user 0; a refused call 2; every other start that did not become
/// ready 1.
int ExitStatusOf(const RunOutcome& outcome);

}  // namespace zq

// The protocol file of a run at its start: created or extended, its header
// the beginning of the run's part.
#pragma once

namespace zq {

struct Run;

/// How the protocol came out of the start-up.
enum class ProtocolOpen {
  kOpen,        ///< created or extended, its header written
  kUnwritable,  ///< on a medium that may not be written: the run goes on without it
  kNoCases,     ///< not opened: the run has no case (said so)
  kFailed,      ///< no file, not to be opened, or its header lost (reported)
};

/// Opens the protocol NAME.ZDP of the data file for the run, when it has
/// cases, and writes its header; the output then goes back to the console.
/// Shows "Protokoll:    NAME.ZDP" with " - neu " or " - erweitern ".
/// Sets AnzVgge to -1 when it fails.
ProtocolOpen OpenProtocol(Run& r);

}  // namespace zq

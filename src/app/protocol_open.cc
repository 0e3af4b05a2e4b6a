// The protocol file of a run at its start.
#include "app/protocol_open.h"

#include "app/run.h"
#include "app/start_files.h"
#include "app/startup.h"
#include "console/output.h"

namespace zq {

namespace {

/// Takes the opened protocol as the run's output and writes its header;
/// false when the header did not reach the file (reported).
bool StartProtocol(Run& r, std::unique_ptr<File> f, const std::string& protocol) {
  OutputState& o = r.cs.out;
  o.file = std::move(f);
  o.current = protocol;
  MendCutOutput(r.io);  // a protocol cut in an earlier run
  WriteProtocolHeader(r.io);
  if (o.write_failed) {
    // A header that did not reach the file ends the start: the run's
    // results would go where they are lost.
    const int cause = o.write_error;
    o.write_failed = false;
    o.write_error = 0;
    o.file.reset();
    o.current = "CON";
    ReportWriteError(r, cause, protocol);
    r.pat.AnzVgge = -1;
    return false;
  }
  RouteToConsole(r.io);  // back to the console: the idle state of the channel
  return true;
}

}  // namespace

ProtocolOpen OpenProtocol(Run& r) {
  const CoreState& c = r.core;
  OutputState& o = r.cs.out;
  const std::string protocol = c.base_name + "ZDP";
  const std::string protocol_file = Taken(r, c.base_file + "ZDP", protocol, FileUse::kWritten);
  o.protocol_name = protocol;
  o.protocol_file = protocol_file;
  if (RefuseNotAFile(r, protocol_file, protocol)) return ProtocolOpen::kFailed;
  r.con.Write("Protokoll:    " + protocol);
  if (r.pat.AnzVgge <= 0) {
    Warn(r, std::string(kMark) + "keine gueltigen Datensaetze erfasst" + std::string(kMark));
    r.con.WriteLn();
    return ProtocolOpen::kNoCases;
  }
  // Looked up, not opened: a protocol that fails to open is not emptied.
  const bool missing = !r.fs.Exists(protocol_file);
  r.con.Write(missing ? " - neu " : " - erweitern ");
  int io = 0;
  std::unique_ptr<File> f = r.fs.Open(protocol_file, missing ? OpenMode::kRewrite : OpenMode::kAppend, &io);
  if (!f && io == kIoWriteProtected) {
    // Data on a medium that may not be written can still be analysed: the
    // protocol is said to be unwritable, and an analysis sent to it says so again.
    ReportWriteError(r, io, protocol);
    o.protocol_unwritable = true;
    ++r.cs.io_faults;  // the run's protocol is lost: its end tells it
    return ProtocolOpen::kUnwritable;
  }
  if (!f) {
    ReportOpenFailure(r, io, protocol);
    return ProtocolOpen::kFailed;
  }
  if (!StartProtocol(r, std::move(f), protocol)) return ProtocolOpen::kFailed;
  r.con.WriteLn();
  return ProtocolOpen::kOpen;
}

}  // namespace zq

// The output channel: results go to the console, the protocol file or the
// printer; the protocol header, the stamp, the printer sequences and the
// display characters of the active code representation.
#include "console/output.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "console/keys.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "console/io.h"
#include "console/route.h"
#include "platform/line_reader.h"

namespace zq {

namespace {

/// The form of a binding: for a result, or the reduced one that logs
/// statement lines (file characters after every opening, no "<$>").
enum class Form { kResult, kLog };

/// The representation positions that hold display characters.
constexpr int kDispPositions[] = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 18, 19, 21, 22};

/// Bytes gathered before they go to the channel's file in one write.
constexpr size_t kPendingLimit = 64 * 1024;

/// Writes the gathered bytes to the channel's file. After a failed write
/// nothing more goes to it: it would be glued onto the cut.
void WritePending(OutputState& o) {
  if (o.pending.empty()) return;
  if (!o.write_failed && !o.file->Write(o.pending)) {
    o.write_error = o.file->error();
    o.write_failed = true;
  }
  o.pending.clear();
}

/// Flushes and closes the channel's file, if one is open. A file whose
/// output did not all reach it is remembered as cut.
void CloseFile(Io& io) {
  OutputState& o = io.cs.out;
  if (!o.file) return;
  WritePending(o);
  // A file that cannot be closed cleanly may have lost what was written.
  if (!o.file->Flush() || !o.file->Close()) o.write_failed = true;
  if (o.write_failed && o.write_error == 0) o.write_error = o.file->error();
  if (o.write_failed) {
    const std::string key = UpperCase(o.current);
    if (std::find(o.cut.begin(), o.cut.end(), key) == o.cut.end()) o.cut.push_back(key);
  }
  o.file.reset();
}

/// Rebinds the channel to the console with the screen display characters.
/// A result that did not reach its file is reported, so the screen never
/// leaves it looking written.
void BindConsole(Io& io) {
  OutputState& o = io.cs.out;
  bool had_file = o.file != nullptr;
  CloseFile(io);
  std::string name = o.current;
  o.current = "CON";
  SetDisplayChars(io, DisplayFor::kScreen);
  if (had_file && o.write_failed) {
    o.write_failed = false;
    const int cause = o.write_error;
    o.write_error = 0;
    ++io.cs.io_faults;
    if (io.con.screen().WhereX() > 1) io.con.WriteLn();
    io.con.Write("+++ Schreibfehler auf " + name +
                 (cause != 0 ? ": " + std::string(IoCause(cause)) + " (#" + std::to_string(cause) + ")"
                             : std::string()) +
                 " ");
    WaitKeyWithMark(io);
    io.con.WriteLn();
  }
}

/// Writes bytes to the channel's file and remembers a failure.
void FileWrite(Io& io, std::string_view bytes) {
  // A result goes out in few writes, not one per line; the channel writes
  // it all when it is closed.
  OutputState& o = io.cs.out;
  o.pending += bytes;
  if (o.pending.size() >= kPendingLimit) WritePending(o);
}

/// Opens the channel's file (see OpenChannel), leaving the key state as it is.
int OpenFile(Io& io, int flag);

/// Binds the channel to the output file by the output mode, in the given
/// form. False when the file would not open.
bool BindFile(Io& io, Form form) {
  const bool log = form == Form::kLog;
  OutputState& o = io.cs.out;
  if (o.file) BindConsole(io);  // rebinding from a file: close it first
  io.con.Write(" ---> ");
  if (o.mode < 0) {
    // Write the protocol anew: only the header goes in, the analysis that
    // follows stays on the screen.
    o.mode = static_cast<int8_t>(-o.mode);
    o.current = o.protocol_name;
    io.con.Write("*.ZDP");
    if (OpenFile(io, 0) == kOpenFailed) return false;
    if (log) SetDisplayChars(io, DisplayFor::kFile);
    WriteProtocolHeader(io);
    io.con.Write(o.current + " NEU ");
    io.con.WriteLn();
    BindConsole(io);
    return true;
  }
  if (o.mode >= 2) {
    o.current = o.protocol_name;
    io.con.Write("*.ZDP");
    if (OpenFile(io, 1) == kOpenFailed) return false;
    if (log) SetDisplayChars(io, DisplayFor::kFile);
    return true;
  }
  io.con.Write("Drucker ");
  io.con.WriteLn();
  o.current = "PRN";
  if (o.mode == 1) {
    if (OpenFile(io, 1) == kOpenFailed) return false;
    if (log) SetDisplayChars(io, DisplayFor::kFile);
    SendPrinterSequence(io, 'i');
  } else {
    // A first opening creates; the printer still gets the file characters.
    if (OpenFile(io, 0) == kOpenFailed) return false;
    SetDisplayChars(io, DisplayFor::kFile);
    SendPrinterSequence(io, 'I');
    o.mode = 1;
  }
  return true;
}

/// Binds the channel; false when the file would not open.
bool Bind(Io& io, Form form, Target target) {
  if (target == Target::kFile) return BindFile(io, form);
  if (OutputOnScreen(io)) return true;
  if (form == Form::kResult) OutLn(io, "<$>");
  BindConsole(io);
  return true;
}

/// The key-state forms: a file that would not open clears the preset key.
void Route(Io& io, Form form, Target target) {
  if (!Bind(io, form, target)) ClearPresetKey(io);
}

}  // namespace

void Out(Io& io, std::string_view text) {
  if (io.cs.out.file)
    FileWrite(io, text);
  else
    io.con.Write(text);
}

void OutLn(Io& io, std::string_view text) {
  if (io.cs.out.file) {
    FileWrite(io, std::string(text) + "\r\n");
  } else {
    io.con.WriteLn(text);
  }
}

bool OutputOnScreen(const Io& io) { return io.cs.out.current == "CON"; }

char Disp(const Io& io, int pos) {
  if (pos < 1 || pos > 22) return ' ';
  return io.cs.out.disp[pos];
}

bool IsFileRouting(uint8_t key) { return key >= '@' && key <= 'Z'; }

void SetOutput(Io& io) {
  Route(io, Form::kResult, IsFileRouting(io.cs.key.preset) ? Target::kFile : Target::kScreen);
}

void RouteToFile(Io& io) { Route(io, Form::kResult, Target::kFile); }

void RouteToConsole(Io& io) { Route(io, Form::kResult, Target::kScreen); }

void LogToFile(Io& io) { Route(io, Form::kLog, Target::kFile); }

void LogToConsole(Io& io) { Route(io, Form::kLog, Target::kScreen); }

RouteEnd RouteTo(Io& io, Target target) {
  return Bind(io, Form::kResult, target) ? RouteEnd::kRouted : RouteEnd::kFailed;
}

int OpenChannel(Io& io, int flag) {
  const int got = OpenFile(io, flag);
  if (got == kOpenFailed) ClearPresetKey(io);
  return got;
}

namespace {

int OpenFile(Io& io, int flag) {
  OutputState& o = io.cs.out;
  CloseFile(io);
  // The printer is a device: it is never emptied, whatever the flag.
  bool printer = UpperCase(o.current) == "PRN";
  OpenMode mode = (flag == 0 && !printer) ? OpenMode::kRewrite : OpenMode::kAppend;
  int io_code = 0;
  std::unique_ptr<File> f;
  const std::string& open_name =
      o.current == o.protocol_name && !o.protocol_file.empty() ? o.protocol_file : o.current;
  if (!o.current.empty() && UpperCase(o.current) != "CON") f = io.fs.Open(open_name, mode, &io_code);
  else io_code = kIoFileNotFound;
  if (f) {
    o.file = std::move(f);
    o.write_failed = false;
    o.write_error = 0;
    if (flag == 1) SetDisplayChars(io, DisplayFor::kFile);
    if (mode == OpenMode::kAppend) {
      MendCutOutput(io);
    } else {
      // Emptied: nothing cut is left in it.
      std::erase(o.cut, UpperCase(o.current));
    }
    return flag;
  }
  if (io_code == 0) io_code = kIoAccessDenied;
  const std::string name = o.current;
  BindConsole(io);
  if (io_code == kIoAccessDenied || io_code == kIoTooManyFiles || io_code == kIoFileNotFound ||
      io_code == kIoPathNotFound) {
    io.con.Write("+++ Mehrfachzugriff (#" + std::to_string(io_code) + ") ");
  } else {
    // A full disk, a write-protected folder, a failing device: said so,
    // on a line of its own.
    ++io.cs.io_faults;
    if (io.con.screen().WhereX() > 1) io.con.WriteLn();
    io.con.Write("+++ Schreibfehler auf " + name + ": " + std::string(IoCause(io_code)) + " (#" +
                 std::to_string(io_code) + ") ");
  }
  WaitKeyWithMark(io);
  io.con.WriteLn();
  return kOpenFailed;
}

}  // namespace

void MendCutOutput(Io& io) {
  OutputState& o = io.cs.out;
  if (!o.file) return;
  const std::string key = UpperCase(o.current);
  bool cut = std::erase(o.cut, key) > 0;
  // The end of the text as it is on the medium, also from an earlier run.
  // The printer file is written, not read: only this run's failures count.
  std::string end = "\r\n";
  const int64_t size = key == "PRN" ? -1 : o.file->Size();
  if (size > 0) {
    char last = 0;
    if (o.file->ReadAt(&last, 1, size - 1) == 1) {
      // A line end (or a Ctrl-Z that closes the text) ends it whole; a
      // carriage return alone is a line end cut in two.
      if (last == '\r') {
        end = "\n";
        cut = true;
      } else if (last == '\n' || last == '\x1A') {
        end.clear();
      } else {
        cut = true;
      }
    }
  } else if (size == 0) {
    end.clear();
  }
  if (cut) FileWrite(io, end + std::string(kCutNote) + "\r\n");
}

std::string DateTimeStamp(const std::tm& t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%2d.%2d.%04d,%02d:%02d", t.tm_mday, t.tm_mon + 1,
                t.tm_year + 1900, t.tm_hour, t.tm_min);
  return buf;
}

std::string DateTimeStamp(Io& io) {
  if (io.cs.clock) return DateTimeStamp(io.cs.clock());
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return DateTimeStamp(t);
}

void WriteProtocolHeader(Io& io) {
  std::string stamp = DateTimeStamp(io);
  OutLn(io, io.cs.out.banner);
  OutLn(io, "Protokoll fuer Datei " + io.cs.out.data_name + std::string(26, ' ') + " [" + stamp +
               "] ");
}

void SendPrinterSequence(Io& io, char kind) {
  int io_code = 0;
  std::unique_ptr<File> f;
  if (!io.cs.out.settings_name.empty()) f = io.fs.Open(io.cs.out.settings_name, OpenMode::kRead, &io_code);
  if (!f) return;
  LineReader in(*f);
  std::string line;
  bool found = false;
  while (in.ReadLine(&line))
    if (line.compare(0, 2, "##") == 0) {
      found = true;
      break;
    }
  if (!found) return;
  // Prefix: three-digit character codes from column 4 until one does not convert.
  std::string prefix;
  for (size_t p = 3; p + 3 <= line.size() && prefix.size() < 12; p += 3) {
    long code = 0;
    if (ValInt(line.substr(p, 3), &code) != 0 || code < 0 || code > 255) break;
    prefix += static_cast<char>(code);
  }
  while (in.ReadLine(&line)) {
    if (line.compare(0, 2, "##") == 0) break;
    if (line.size() >= 2 && line[0] == '#' && line[1] == kind)
      Out(io, prefix + (line.size() > 3 ? line.substr(3) : std::string()));
  }
}

void SetDisplayChars(Io& io, DisplayFor use) {
  const bool file = use == DisplayFor::kFile;
  int idx = file ? io.cs.out.KodArt + 1 : 1;
  if (idx < 0 || idx > 2) idx = 1;
  const std::string& repr = io.cs.out.repr[idx];
  for (int p : kDispPositions)
    io.cs.out.disp[p] = p - 1 < static_cast<int>(repr.size()) ? repr[p - 1] : ' ';
  io.cs.out.file_chars = file;
}

void CloseChannel(Io& io) { BindConsole(io); }

}  // namespace zq

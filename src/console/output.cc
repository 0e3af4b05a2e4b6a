// The output channel: results go to the console, the protocol file or the
// printer; the protocol header, the stamp, the printer sequences and the
// display characters of the active code representation.
#include "console/output.h"

#include <cstdio>
#include <ctime>

#include "console/keys.h"
#include "base/strings.h"
#include "app/run.h"

namespace zq {

namespace {

/// The representation positions that hold display characters.
constexpr int kDispPositions[] = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 18, 19, 21, 22};

/// Flushes and closes the channel's file, if one is open.
void CloseFile(Run& r) {
  OutputState& o = r.cs.out;
  if (!o.file) return;
  if (!o.file->Flush()) o.write_failed = true;
  o.file.reset();
}

/// Rebinds the channel to the console with the screen display characters.
/// A result that did not reach its file is reported, so the screen never
/// leaves it looking written.
void BindConsole(Run& r) {
  OutputState& o = r.cs.out;
  bool had_file = o.file != nullptr;
  CloseFile(r);
  std::string name = o.current;
  o.current = "CON";
  SetDisplayChars(r, false);
  if (had_file && o.write_failed) {
    o.write_failed = false;
    if (r.con.screen().WhereX() > 1) r.con.WriteLn();
    r.con.Write("+++ Schreibfehler auf " + name + " ");
    WaitKeyWithMark(r);
    r.con.WriteLn();
  }
}

/// Writes bytes to the channel's file and remembers a failure.
void FileWrite(Run& r, std::string_view bytes) {
  if (!r.cs.out.file->Write(bytes)) r.cs.out.write_failed = true;
}

/// Binds the channel to the output file by the output mode. log: the reduced
/// form used for statement lines (file characters after every opening).
void BindFile(Run& r, bool log) {
  OutputState& o = r.cs.out;
  if (o.file) BindConsole(r);  // rebinding from a file: close it first
  r.con.Write(" ---> ");
  if (o.mode < 0) {
    // Write the protocol anew: only the header goes in, the analysis that
    // follows stays on the screen.
    o.mode = static_cast<int8_t>(-o.mode);
    o.current = o.protocol_name;
    r.con.Write("*.ZDP");
    if (OpenChannel(r, 0) == 255) return;
    if (log) SetDisplayChars(r, true);
    WriteProtocolHeader(r);
    r.con.Write(o.current + " NEU ");
    r.con.WriteLn();
    BindConsole(r);
    return;
  }
  if (o.mode >= 2) {
    o.current = o.protocol_name;
    r.con.Write("*.ZDP");
    if (OpenChannel(r, 1) != 255 && log) SetDisplayChars(r, true);
    return;
  }
  r.con.Write("Drucker ");
  r.con.WriteLn();
  o.current = "PRN";
  if (o.mode == 1) {
    if (OpenChannel(r, 1) == 255) return;
    if (log) SetDisplayChars(r, true);
    SendPrinterSequence(r, 'i');
  } else {
    // A first opening creates; the printer still gets the file characters.
    if (OpenChannel(r, 0) == 255) return;
    SetDisplayChars(r, true);
    SendPrinterSequence(r, 'I');
    o.mode = 1;
  }
}

/// SetOutput and LogOutput: the preset key chooses the direction.
void Route(Run& r, bool log) {
  uint8_t key = r.cs.key.preset;
  if (key >= 64 && key <= 90) {
    BindFile(r, log);
    return;
  }
  if (r.cs.out.current == "CON") return;
  if (!log) OutLn(r, "<$>");
  BindConsole(r);
}

}  // namespace

void Out(Run& r, std::string_view text) {
  if (r.cs.out.file)
    FileWrite(r, text);
  else
    r.con.Write(text);
}

void OutLn(Run& r, std::string_view text) {
  if (r.cs.out.file) {
    FileWrite(r, std::string(text) + "\r\n");
  } else {
    r.con.WriteLn(text);
  }
}

char Disp(const Run& r, int pos) {
  if (pos < 1 || pos > 22) return ' ';
  return r.cs.out.disp[pos];
}

void SetOutput(Run& r) { Route(r, false); }

void LogOutput(Run& r) { Route(r, true); }

int OpenChannel(Run& r, int flag) {
  OutputState& o = r.cs.out;
  CloseFile(r);
  // The printer is a device: it is never emptied, whatever the flag.
  bool printer = UpperCase(o.current) == "PRN";
  OpenMode mode = (flag == 0 && !printer) ? OpenMode::kRewrite : OpenMode::kAppend;
  int io = 0;
  std::unique_ptr<File> f;
  if (!o.current.empty() && UpperCase(o.current) != "CON") f = r.fs.Open(o.current, mode, &io);
  else io = kIoFileNotFound;
  if (f) {
    o.file = std::move(f);
    o.write_failed = false;
    if (flag == 1) SetDisplayChars(r, true);
    return flag;
  }
  if (io == 0) io = kIoAccessDenied;
  BindConsole(r);
  r.cs.key.preset = 0;
  r.cs.key.preset_code = 0;
  r.con.Write("+++ Mehrfachzugriff (#" + std::to_string(io) + ") ");
  WaitKeyWithMark(r);
  r.con.WriteLn();
  return 255;
}

std::string DateTimeStamp(const std::tm& t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%2d.%2d.%04d,%02d:%02d", t.tm_mday, t.tm_mon + 1,
                t.tm_year + 1900, t.tm_hour, t.tm_min);
  return buf;
}

std::string DateTimeStamp(Run& r) {
  if (r.cs.clock) return DateTimeStamp(r.cs.clock());
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return DateTimeStamp(t);
}

void WriteProtocolHeader(Run& r) {
  std::string stamp = DateTimeStamp(r);
  OutLn(r, r.core.banner);
  OutLn(r, "Protokoll fuer Datei " + r.core.input_name + std::string(26, ' ') + " [" + stamp +
               "] ");
}

void SendPrinterSequence(Run& r, char kind) {
  int io = 0;
  std::unique_ptr<File> f;
  if (!r.core.zsy_name.empty()) f = r.fs.Open(r.core.zsy_name, OpenMode::kRead, &io);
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
      Out(r, prefix + (line.size() > 3 ? line.substr(3) : std::string()));
  }
}

void SetDisplayChars(Run& r, bool file) {
  int idx = file ? r.core.KodArt + 1 : 1;
  if (idx < 0 || idx > 2) idx = 1;
  const std::string& repr = r.core.repr[idx];
  for (int p : kDispPositions)
    r.cs.out.disp[p] = p - 1 < static_cast<int>(repr.size()) ? repr[p - 1] : ' ';
  r.cs.out.file_chars = file;
}

void CloseChannel(Run& r) { BindConsole(r); }

}  // namespace zq

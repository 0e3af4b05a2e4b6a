// Start-up of a run: settings files, command line, description, data index,
// list file and protocol; the run initialisation after it.
#include "app/startup.h"

#include "app/dispatch.h"
#include "console/keys.h"
#include "console/output.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "base/limits.h"
#include "app/listfile.h"
#include "app/run.h"
#include "app/settings.h"
#include "data/cases.h"
#include "data/description.h"
#include "data/listfile.h"
#include "help/viewer.h"
#include "action/table.h"
#include "statements/copy.h"
#include "statements/env.h"
#include "statements/file.h"
#include "statements/records.h"
#include "statements/runner.h"

namespace zq {

namespace {

/// The error mark that begins most messages.
constexpr std::string_view kMark = " +++ ";
/// The syntax line of the call.
constexpr std::string_view kSyntax =
    "<eindatei> [<abzeile>[,<anzahl>]] [<spalte>=<auswahl>] [*.zdb] [/@]";

/// The trace pause; true when the user aborted the start-up with Esc (no
/// case is then available).
bool PauseAborts(Run& r) {
  if (!TracePause(r.io)) return false;
  r.pat.AnzVgge = 0;
  r.core.outcome.user_ended = true;
  return true;
}

/// Index of the first character of the file name proper, behind any
/// directory or drive part.
size_t NameStart(const std::string& name) {
  size_t p = name.find_last_of("/\\:");
  return p == std::string::npos ? 0 : p + 1;
}

/// Position of the name's first "." within its file name part, or npos.
size_t DotPos(const std::string& name) {
  size_t start = NameStart(name);
  size_t dot = name.find('.', start);
  return dot;
}

/// The three characters after the first "." of the file name part.
std::string Extension(const std::string& name) {
  size_t dot = DotPos(name);
  if (dot == std::string::npos) return {};
  return name.substr(dot + 1, 3);
}

/// Whole-number conversion of a call word; false when it does not convert.
bool Number(std::string_view s, long* out) { return !s.empty() && ValInt(s, out) == 0; }

/// True when the data file is named like the run's own list or protocol
/// file, which would overwrite it.
bool DataNameCollides(const CoreState& c) { return c.input_ext == "ZSH" || c.input_ext == "ZDP"; }

/// True when the description is the data file itself, or, named in the
/// call, of a type the run writes.
bool DescriptionNameCollides(const CoreState& c) {
  const std::string& dn = c.description_name;
  if (dn == c.input_name || dn == c.base_name) return true;
  if (!c.description_named) return false;
  const std::string ext = Extension(dn);
  return ext == "ZDA" || ext == "ZDP" || ext == "ZDT" || ext == "ZSH";
}

/// Writes a message in blinking bright white on black, then light grey.
void Warn(Run& r, std::string_view text) {
  Screen& s = r.con.screen();
  s.TextColor(kWhite, true);
  s.TextBackground(kBlack);
  r.con.Write(text);
  s.TextColor(kLightGray);
}

/// Ends the line unless the cursor stands at its start.
void EndLine(Run& r) {
  if (r.con.screen().WhereX() > 1) r.con.WriteLn();
}

/// Echoes the key just read, if it is a printable character.
void EchoKey(Run& r) {
  if (r.cs.key.last_code >= kKeyBlank)
    r.con.Write(std::string(1, static_cast<char>(r.cs.key.last)));
}

/// The name a file is opened under: as given when it exists so, else the
/// entry that matches ignoring case. When several match, says which one is
/// taken for the file shown as `shown`; for a file the run writes (`own`)
/// so too for a single one while the data file has twins in other letter
/// cases, whose file it may be.
std::string Taken(Run& r, const std::string& name, std::string_view shown, bool own = false) {
  const FoundName f = r.fs.Find(name);
  if (!f.exact && (f.matches > 1 || (own && f.matches == 1 && r.core.name_twins))) {
    EndLine(r);
    r.con.WriteLn(std::string(kMark) + std::to_string(f.matches) +
                  (f.matches == 1 ? " Datei passt zu " : " Dateien passen zu ") + std::string(shown) +
                  ", genommen: " + f.name + " ");
  }
  return f.name;
}

/// The name up to and including the first "." of its file name part (the
/// whole name + "." without one).
std::string BaseOf(const std::string& name) {
  const size_t dot = DotPos(name);
  return dot == std::string::npos ? name + "." : name.substr(0, dot + 1);
}

/// Reports a file the run writes that is there but no file, on a line of
/// its own, and ends the start-up; false when it is none such.
bool RefuseNotAFile(Run& r, const std::string& file, std::string_view shown) {
  const FileKind kind = r.fs.Kind(file);
  if (kind == FileKind::kNone || kind == FileKind::kRegular) return false;
  EndLine(r);
  r.con.WriteLn(std::string(kMark) + std::string(shown) + " ist " + NotAFileText(kind) + " ");
  r.pat.AnzVgge = -1;
  return true;
}

/// The offer of the statement file NAME.ZDA, whose announcement stands on
/// the line: "J" reads every statement, "B" each one confirmed, any other
/// key none. False when the start-up is to end: Esc at the offer, or faulty
/// statements and any answer but "J" to going on.
bool OfferStatements(Run& r, const std::string& name, const std::string& file) {
  r.con.Write(" - durchfuehren ? (ESC) (J/N/B) " + std::string(1, Disp(r.io, 21)));
  GetKey(r.io);
  if (r.cs.key.last_code == kKeyEsc) {
    r.core.outcome.user_ended = true;
    return false;
  }
  EchoKey(r);
  r.con.WriteLn();
  const char k = static_cast<char>(r.cs.key.last_code > 0 ? r.cs.key.last : 0);
  if (k != 'J' && k != 'j' && k != 'B' && k != 'b') return true;
  int io = 0;
  std::unique_ptr<File> in = r.fs.Open(file, OpenMode::kRead, &io);
  if (!in) {
    r.con.WriteLn(std::string(kMark) + "E/A-Fehler (#" + std::to_string(io) + ") auf Datei " + name);
    return false;
  }
  // The parsers ask for nothing while the file is read.
  r.cs.paging = false;
  StatementEnv env{r.penv, r.st};
  const int faults = ReadStatementFile(
      env, *in, k == 'J' || k == 'j' ? StatementFileMode::kAll : StatementFileMode::kConfirm, name);
  if (faults == 0) return true;
  EndLine(r);
  r.con.WriteLn(std::string(kMark) + "TraFo-Anw fehlerhaft. ");
  r.con.Write(std::string(kMark) + "Trotzdem weiter (J/N) ");
  GetKey(r.io);
  EchoKey(r);
  return r.cs.key.last_code == 'J' || r.cs.key.last_code == 'j';
}

/// The name the copy is written under until it is complete.
std::string PartialCopyName(const CoreState& c) {
  std::string name = c.base_file + "ZT$";
  return name == c.input_file ? c.base_file + "ZT~" : name;
}

/// Writes the transformed copy NAME.ZDT of the data file and makes it the
/// input file, with the filter cleared; the statements stay switched off.
/// The copy is written under another name and renamed when complete, so a
/// failure leaves no partial NAME.ZDT. False when the start-up is to end.
bool WriteCopy(Run& r) {
  CoreState& c = r.core;
  const std::string target = c.base_name + "ZDT";
  const std::string target_file = Taken(r, c.base_file + "ZDT", target, true);
  const std::string partial = PartialCopyName(c);
  r.con.WriteLn("Durchfuehren " + std::to_string(RecordStarts(r.st).size()) +
                " Transformationen fuer " + c.input_name);
  if (RefuseNotAFile(r, target_file, target) || RefuseNotAFile(r, partial, partial)) return false;
  int io = 0;
  std::unique_ptr<File> data = r.fs.Open(c.input_file, OpenMode::kRead, &io);
  if (!data) {
    r.con.WriteLn(std::string(kMark) + "E/A-Fehler (#" + std::to_string(io) + ") auf Datei " +
                  c.input_name);
    return false;
  }
  auto write_error = [&](int cause) {
    r.fs.Remove(partial, nullptr);
    ReportWriteError(r, cause, target);
    return false;
  };
  std::unique_ptr<File> copy = r.fs.Open(partial, OpenMode::kRewrite, &io);
  if (!copy) return write_error(io);
  const CopyResult done = WriteTransformedCopy(r.st, c.call, *data, *copy);
  const bool flushed = done.ok() && copy->Flush() && copy->Sync();
  // A copy that could not be closed cleanly may have lost bytes.
  const bool closed = copy->Close();
  const int cause = copy->error();
  copy.reset();
  data.reset();
  if (done.read_failed) {
    r.fs.Remove(partial, nullptr);
    r.con.WriteLn(std::string(kMark) + "E/A-Fehler beim Lesen der Eingabedatei " + c.input_name +
                  " ");
    return false;
  }
  if (!flushed || !closed) return write_error(cause);
  if (!r.fs.Rename(partial, target_file, &io)) return write_error(io);
  c.input_name = target;
  c.input_file = target_file;
  c.input_ext = "ZDT";
  c.call.filter_col = 0;
  c.call.filter_value.clear();
  // The copy holds the whole file; the run's own cases stay those the call
  // asked for, which the copy holds first from the start line on.
  if (c.call.line_count < 65000) c.call.line_count = static_cast<uint16_t>(done.called);
  r.con.WriteLn("aufbereitete Eingabedatei: " + target + "   Anz Vgg: " +
                std::to_string(done.cases));
  return true;
}

/// True when the list file is shorter than its header and not in use by
/// another run: what a failed creation leaves, to be made anew.
bool ListFileShort(Run& r, const std::string& name) {
  int io = 0;
  std::unique_ptr<File> f = r.fs.Open(name, OpenMode::kReadWrite, &io);
  return f && f->Lock() && f->Size() >= 0 && f->Size() < kListHeaderSize;
}

/// Opens the data file, indexes it, applies start line and column filter;
/// then the list file and the protocol file. Sets AnzVgge.
void IndexAndOpenFiles(Run& r) {
  CoreState& c = r.core;
  DataState& d = r.data;
  r.pat.EliSta = 1;
  r.pat.EliSit = 0;
  d.name = c.input_name;
  r.cs.out.data_name = c.input_name;
  int io = 0;
  d.file = r.fs.Open(c.input_file, OpenMode::kRead, &io);
  if (!d.file) {
    r.con.WriteLn(std::string(kMark) + "E/A-Fehler (#" + std::to_string(io) + ") auf Datei " +
                  c.input_name);
    return;
  }
  const IndexResult indexed = IndexLines(d, c.call.start_line, c.call.line_count);
  if (indexed.overflow) r.con.WriteLn(" +++ mehr als " + IntStr(MusMax) + " Vorgaenge +++ ");
  const int lines = indexed.lines;
  if (r.cs.trace != 0)
    r.con.WriteLn(std::to_string(lines) + " Zeilen aus " + c.input_name +
                  " gelesen, max Zeilenlaenge " + std::to_string(d.longest));
  if (PauseAborts(r)) return;
  if (lines <= 0) {
    // An empty file says so; an overflow or read error has been reported.
    if (!d.index.empty() && !d.io_error) {
      Warn(r, std::string(kMark) + "keine gueltigen Datensaetze erfasst" + std::string(kMark));
      r.con.WriteLn();
    }
    return;
  }
  d.EliMax = lines;
  for (int i = 0; i < c.call.start_line - 1 && i < lines; ++i) d.index[static_cast<size_t>(i)] = 0;
  int available = 0;
  if (c.call.filter_col != 0) {
    for (int i = c.call.start_line - 1; i < lines; ++i) {
      ReadCase(r.data, i);
      if (PassesFilter(d, c.call.filter_col, c.call.filter_value))
        ++available;
      else
        d.index[static_cast<size_t>(i)] = 0;
    }
  } else {
    // A start line behind the last line leaves no case (and not a negative count).
    available = lines - c.call.start_line + 1;
    if (available < 0) available = 0;
  }
  r.pat.AnzVgge = static_cast<int16_t>(available);
  if (r.cs.trace != 0) r.con.WriteLn(std::to_string(available) + " Vorgaenge stehen zur Verfuegung");

  // List file: created at the first start, then opened for the run.
  std::string list = c.base_name + "ZSH";
  const std::string list_file = Taken(r, c.base_file + "ZSH", list, true);
  if (RefuseNotAFile(r, list_file, list)) return;
  // Looked up, not opened: a file that fails to open is not made anew over its lists.
  if ((!r.fs.Exists(list_file) || ListFileShort(r, list_file)) && !CreateListFile(r, list, list_file))
    return;
  if (!OpenListFile(r, list, list_file)) return;
  if (r.cs.trace != 0)
    r.con.WriteLn(std::to_string(c.lists.count) + " Listen existent fuer " + c.lists.name);

  // Protocol file: created or appended; its header starts the run's part.
  OutputState& o = r.cs.out;
  std::string protocol = c.base_name + "ZDP";
  const std::string protocol_file = Taken(r, c.base_file + "ZDP", protocol, true);
  o.protocol_name = protocol;
  o.protocol_file = protocol_file;
  if (RefuseNotAFile(r, protocol_file, protocol)) return;
  r.con.Write("Protokoll:    " + protocol);
  if (r.pat.AnzVgge > 0) {
    // Looked up, not opened: a protocol that fails to open is not emptied.
    bool missing = !r.fs.Exists(protocol_file);
    r.con.Write(missing ? " - neu " : " - erweitern ");
    io = 0;
    std::unique_ptr<File> f =
        r.fs.Open(protocol_file, missing ? OpenMode::kRewrite : OpenMode::kAppend, &io);
    if (!f && io == kIoWriteProtected) {
      // Data on a medium that may not be written can still be analysed:
      // the protocol is said to be unwritable, and an analysis sent to it
      // says so again.
      ReportWriteError(r, io, protocol);
      o.protocol_unwritable = true;
      ++r.cs.io_faults;  // the run's protocol is lost: its end tells it
      return;
    }
    if (!f) {
      ReportOpenFailure(r, io, protocol);
      return;
    }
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
      return;
    }
    RouteToConsole(r.io);  // back to the console: the idle state of the channel
  } else {
    Warn(r, std::string(kMark) + "keine gueltigen Datensaetze erfasst" + std::string(kMark));
  }
  r.con.WriteLn();
}

}  // namespace

std::string_view CallSyntax() { return kSyntax; }

void UnitInit(Run& r) {
  Screen& s = r.con.screen();
  r.cs.out.banner = std::string(kBannerLine);
  if (kExtended) {
    s.TextColor(kBlack);
    s.TextBackground(kLightGray);
    r.con.WriteLn();
    r.con.WriteLn(kBannerLine);
    r.con.WriteLn(kEditionLine);
    r.con.WriteLn("Maximal: " + std::to_string(MusMax) + " Vgge, " + std::to_string(VarMax) +
                  " Var, " + std::to_string(MusMux) + " Lge Muster. ");
    r.con.Write("Auf geht's: ");
    if (r.con.ReadKeyByte() == 0) r.con.ReadKeyByte();
    s.TextColor(kLightGray);
    s.TextBackground(kBlack);
  }
  s.ClrScr();
  r.con.WriteLn(r.cs.out.banner);
}

bool FileMissing(Run& r, std::string_view name) {
  if (name.empty()) return true;
  int io = 0;
  std::unique_ptr<File> f = r.fs.Open(name, OpenMode::kRead, &io);
  return f == nullptr;
}

void ShowUsage(Run& r, std::string_view error_line) {
  Screen& s = r.con.screen();
  if (!error_line.empty()) r.con.WriteLn(error_line);
  r.con.WriteLn("Aufruf: " + r.core.program_path + " " + r.core.param_line);
  s.TextColor(kWhite);
  s.TextBackground(kBlack);
  r.con.Write(kSyntax);
  s.TextColor(kLightGray);
  r.con.WriteLn();
}

void CheckFileAccess(Run& r, int io, std::string_view name) {
  if (io == 0) return;
  r.con.Write(std::string(kMark) + "Mehrfachzugriff (#" + std::to_string(io) + ") ");
  if (!name.empty()) r.con.Write("auf Datei " + std::string(name));
  r.con.WriteLn();
  r.pat.AnzVgge = -1;
}

void ReportWriteError(Run& r, int io, std::string_view name) {
  EndLine(r);
  std::string text = std::string(kMark) +
                     (io == kIoReadFault ? "E/A-Fehler beim Lesen der Datei " : "E/A-Fehler beim Schreiben der Datei ") +
                     std::string(name);
  if (io != 0) text += ": " + std::string(IoCause(io)) + " (#" + std::to_string(io) + ")";
  r.con.WriteLn(text + " ");
}

void ReportOpenFailure(Run& r, int io, std::string_view name) {
  if (io == 0 || io == kIoAccessDenied || io == kIoTooManyFiles || io == kIoPathNotFound) {
    CheckFileAccess(r, io != 0 ? io : kIoAccessDenied, name);
    return;
  }
  ReportWriteError(r, io, name);
  r.pat.AnzVgge = -1;
}

bool ParseParameter(Run& r, const std::string& word) {
  CoreState& c = r.core;
  if (word == "/@") {
    r.cs.trace = -1;
    return true;
  }
  if (word == "/@@") {
    r.cs.trace = 1;
    return true;
  }
  size_t eq = word.find('=');
  if (eq != std::string::npos) {
    if (eq == 0 || eq + 1 == word.size()) return false;
    long col = 0;
    if (!Number(word.substr(0, eq), &col) || col < 1 || col > CaseLen) return false;
    c.call.filter_value = word.substr(eq + 1, 9);
    c.call.filter_col = static_cast<int16_t>(col);
    return true;
  }
  size_t comma = word.find(',');
  if (comma != std::string::npos) {
    if (comma == 0 || comma + 1 == word.size()) return false;
    long start = 0, count = 0;
    if (!Number(word.substr(0, comma), &start) || start < 1 || start > 255) return false;
    if (!Number(word.substr(comma + 1, 9), &count)) return false;
    c.call.start_line = static_cast<uint8_t>(start);
    // The count as given; only one of 1..32767 limits the lines once the
    // call is parsed, anything else means no limit.
    c.call.line_count = count > 0 && count <= 32767 ? static_cast<uint16_t>(count) : 0;
    return true;
  }
  long start = 0;
  if (Number(word, &start)) {
    if (start < 1 || start > 255) return false;
    c.call.start_line = static_cast<uint8_t>(start);
    return true;
  }
  // Anything there by that name: one that is no file is said so later.
  if (r.fs.Kind(word) != FileKind::kNone) {
    c.description_name = UpperCase(word);
    c.description_file = word;
    c.description_named = true;
    return true;
  }
  return false;
}

namespace {

/// The steps of the start-up; the caller looks at AnzVgge.
void OpenRun(Run& r, const std::vector<std::string>& params) {
  CoreState& c = r.core;
  r.data.EliMax = MusMax;
  r.pat.MusTop = MusMax;

  // The settings files of the current folder come first, so that users
  // keep their own beside their data; else those of the installation.
  // Each place is looked at once; *missing tells whether either had it.
  // A settings file that is there but cannot be read (no file, no right
  // to read it) is said so, and the run ends as without it.
  const std::string dir = r.fs.CurrentDir();
  std::string settings_fault;
  auto settings_file = [&](const char* name, bool* missing) {
    auto look = [&](const std::string& at) {
      const std::string file = Taken(r, at, at);
      const std::string fault = ReadFault(r.fs, file, missing);
      if (!fault.empty()) {
        *missing = true;
        if (settings_fault.empty()) settings_fault = std::string(kMark) + file + " ist " + fault + " ";
      }
      return file;
    };
    const std::string here = look(dir + name);
    if (!*missing || c.install_dir.empty() || !settings_fault.empty()) return here;
    const std::string installed = look(c.install_dir + name);
    return *missing ? dir + name : installed;
  };
  bool zsy_missing = false, zsx_missing = false;
  c.zsy_name = settings_file("ZELORA-Q.ZSY", &zsy_missing);
  c.zsx_name = settings_file("ZELORA-Q.ZSX", &zsx_missing);
  r.cs.out.settings_name = c.zsy_name;
  r.cs.trace = 0;
  r.pat.AnzVgge = -1;
  r.st.TrfLge = 0;
  c.call.start_line = 1;
  c.call.filter_col = 0;
  c.call.filter_value.clear();
  c.call.line_count = 65000;
  c.description_name.clear();
  c.description_file.clear();
  c.description_named = false;
  c.name_twins = false;
  r.cs.out.protocol_unwritable = false;

  if (!settings_fault.empty()) {
    r.con.WriteLn(settings_fault);
    return;
  }
  // Both settings files must be there.
  if (zsy_missing || zsx_missing) {
    r.con.Write(std::string(kMark) + "es fehlt Datei ");
    if (zsy_missing) r.con.Write(std::string(kMark) + c.zsy_name);
    if (zsx_missing) r.con.Write(std::string(kMark) + c.zsx_name);
    r.con.WriteLn();
    return;
  }

  bool table_ok = ReadActionTable(r.io, c.actions, c.zsy_name);
  r.cs.out.KodArt = -1;
  ReadCallLine(r, c.zsx_name);
  if (!table_ok) return;
  // The prompts of the start-up show the installation's prompt mark, and
  // statements read from the file use its syntax characters, as typed ones
  // do: the representation block is taken now already. A faulty block is
  // reported by the run initialisation.
  c.representations_read = ReadRepresentations(r, c.zsy_name, true);
  if (c.representations_read) SetDisplayChars(r.io, false);

  std::string error_line;
  auto usage_exit = [&]() {
    c.outcome.call_refused = true;
    r.con.Write(std::string(kMark) + "fehlerhafter Aufruf: ");
    r.con.WriteLn();
    ShowUsage(r, error_line);
  };

  c.param_line.clear();
  for (const std::string& p : params) c.param_line += p + " ";
  if (params.size() > 5) {
    c.param_line = "mehr als 5 Aufrufparameter";
    usage_exit();
    return;
  }

  std::string words;
  if (!params.empty()) {
    words = c.param_line;
  } else {
    words = c.call_line;
    while (!words.empty() && words.back() == ' ') words.pop_back();
    words += ' ';
    c.param_line = words;
  }

  // The first word names the input file, every further one is a parameter.
  std::vector<std::string> list;
  for (size_t p = 0; p < words.size();) {
    size_t q = words.find(' ', p);
    if (q == std::string::npos) q = words.size();
    if (q > p) list.push_back(words.substr(p, q - p));
    p = q + 1;
  }
  c.input_name = list.empty() ? std::string() : list[0];
  for (size_t k = 1; k < list.size(); ++k) {
    if (!ParseParameter(r, list[k])) {
      error_line = list[k];
      usage_exit();
      return;
    }
  }

  if (c.description_named) {
    std::string& dn = c.description_name;
    std::string typed = c.description_file;
    dn = UpperCase(dn);
    size_t start = NameStart(dn);
    if (DotPos(dn) == std::string::npos) {
      dn += ".ZDB";
      typed += ".ZDB";
    }
    size_t dot = DotPos(dn);
    bool missing = true;
    std::string fault;
    if (dot != start && dot - start <= 8) {
      c.description_file = Taken(r, typed, dn);
      fault = ReadFault(r.fs, c.description_file, &missing);
    }
    if (!fault.empty() || missing) {
      error_line = std::string(kMark) + (fault.empty() ? "nicht gefunden: " + dn : dn + " ist " + fault);
      usage_exit();
      return;
    }
  }

  if (c.call.line_count == 0) c.call.line_count = 65000;
  c.param_line = "<" + c.param_line + "> ";

  bool asked_empty = false;
  if (params.empty()) {
    ShowUsage(r, {});
    r.con.Write("Eingabedatei: " + c.input_name + "    - sonst \xAE");
    std::string answer;
    uint8_t key = kEditText;
    LineEdit(r.io, key, answer, r.data.AnzVar > 30);
    r.con.WriteLn();
    Trim(answer);
    if (!answer.empty()) {
      c.input_name = answer;
      c.call.start_line = 1;
      c.call.filter_col = 0;
      c.call.filter_value.clear();
    } else {
      asked_empty = true;
    }
  }

  // The file is the one named as typed when it exists so; the run's
  // other files derive from its name as taken.
  const FoundName input = c.input_name.empty() ? FoundName{} : r.fs.Find(c.input_name);
  c.input_file = input.name;
  c.name_twins = input.matches > 1;
  c.base_file = BaseOf(c.input_file);
  c.input_name = UpperCase(c.input_name);
  if (!asked_empty) r.con.Write("Eingabedatei: " + c.input_name);
  size_t dot = DotPos(c.input_name);
  if (dot == std::string::npos) {
    c.base_name = c.input_name + ".";
    c.input_ext.clear();
  } else {
    c.base_name = c.input_name.substr(0, dot + 1);
    c.input_ext = c.input_name.substr(dot + 1, 3);
  }
  bool input_missing = true;
  std::string input_fault;
  if (!c.input_name.empty() && dot != NameStart(c.input_name))
    input_fault = ReadFault(r.fs, c.input_file, &input_missing);
  if (!input_fault.empty() || input_missing) {
    r.con.Write(std::string(kMark) + (input_fault.empty() ? "nicht vorhanden " : input_fault + " "));
    r.con.WriteLn();
    return;
  }

  r.con.Write(" Auswerten ab Zeile " + std::to_string(c.call.start_line));
  if (c.call.line_count < 65000) r.con.Write(" maximal " + std::to_string(c.call.line_count));
  if (c.call.filter_col != 0)
    r.con.Write(" wenn ab Spalte " + std::to_string(c.call.filter_col) + "=" + c.call.filter_value);
  r.con.WriteLn();
  if (!input.exact && input.matches > 1)
    r.con.WriteLn(std::string(kMark) + std::to_string(input.matches) + " Dateien passen zu " +
                  c.input_name + ", genommen: " + c.input_file + " ");
  if (PauseAborts(r)) return;

  r.st.separator = '\\';
  r.data.AnzVar = 0;
  r.cs.paging = false;

  // A name that collides with a file of the run, or whose type is one the
  // run writes, is refused before anything is read or written under it.
  // The default description is checked once it has been read.
  auto refuse = [&](const std::string& name) {
    error_line = "NamensKollision oder unzul Datei-Typ: " + name;
    usage_exit();
  };
  if (DataNameCollides(c)) return refuse(c.input_name);
  if (!c.description_named) {
    c.description_name = c.base_name + "ZDB";
    c.description_file = Taken(r, c.base_file + "ZDB", c.description_name);
  } else if (DescriptionNameCollides(c)) {
    return refuse(c.description_name);
  }

  if (ReadDescription(r.io, r.data, c.description_name, c.description_file).end) return;
  if (!c.description_named && DescriptionNameCollides(c)) return refuse(c.description_name);

  std::string statements = c.base_name + "ZDA";
  const std::string statements_file = Taken(r, c.base_file + "ZDA", statements);
  bool statements_missing = true;
  const std::string statements_fault = ReadFault(r.fs, statements_file, &statements_missing);
  if (!statements_fault.empty()) {
    // Read as if it were not there: the statements are the user's choice.
    // The run goes on without them, so its end tells the failure.
    r.con.WriteLn(std::string(kMark) + statements + " ist " + statements_fault + " ");
    ++r.cs.io_faults;
  } else if (!statements_missing) {
    r.con.Write("DatenTransformationsDatei: " + statements);
    if (r.data.AnzVar == 0) {
      r.con.Write(" - nur, wenn *.ZDB");
    } else if (c.input_ext == "ZDT") {
      r.con.Write(" - nicht realisierbar, da bereits *.ZDT");
    } else if (!OfferStatements(r, statements, statements_file)) {
      EndLine(r);
      return;
    }
    EndLine(r);
  }
  if (PauseAborts(r)) return;

  // Statements read from the file are held switched off: they are applied
  // once, to the transformed copy, which then is the input file.
  if (r.st.TrfLge < 0) {
    if (!WriteCopy(r)) return;
    if (PauseAborts(r)) return;
  }

  IndexAndOpenFiles(r);
}

}  // namespace

bool StartUp(Run& r, const std::vector<std::string>& params) {
  // Every case read runs the statements while they are switched on.
  r.data.transform = [&st = r.st](std::string& line) {
    if (st.TrfLge <= 0) return false;
    RunStatements(st, line);
    return true;
  };
  r.data.transform_on = [&st = r.st] { return st.TrfLge > 0; };
  OpenRun(r, params);
  return r.pat.AnzVgge > 0;
}

bool InitRun(Run& r) {
  CoreState& c = r.core;
  if (r.cs.trace > 0) {
    r.con.WriteLn("Parameter-String: ");
    r.con.WriteLn(c.param_line);
    r.con.WriteLn();
    r.con.WriteLn("Maximalwerte: ");
    r.con.WriteLn("PufMax= " + IntStr(PufMax, 8));
    r.con.WriteLn("VarMax= " + IntStr(VarMax, 8));
    r.con.WriteLn("VarMux= " + IntStr(VarMux, 8));
    r.con.WriteLn("MusMux= " + IntStr(MusMux, 8));
    r.con.WriteLn("MusMax= " + IntStr(r.pat.MusTop, 8));
    r.con.WriteLn("EliMax= " + IntStr(r.data.EliMax, 8));
    r.con.WriteLn("HisMax= " + IntStr(HisMax, 8));
    r.con.WriteLn();
  }
  // Taken at the start-up already; read again only to report a faulty block.
  if (!c.representations_read && !ReadRepresentations(r, c.zsy_name)) return false;
  SetDisplayChars(r.io, false);

  const char h = Disp(r.io, 16);
  r.cs.help_hint = "Hilfe/Info: (F1) ";
  r.cs.key_hint = std::string("(Esc) (Ret) (<") + h + h + ") ";
  // F1 at the prompts shows the sections of the call and help file.
  if (!r.cs.help) {
    r.cs.help = [&r](std::string_view topic) { HelpOverScreen(r.io, r.core.zsx_name, topic); };
  }

  r.pat.missing = MissingCode{};
  for (int k = 1; k <= HisMax; ++k) r.cs.hist.entry[static_cast<size_t>(k)].assign(1, ' ');
  r.ana.preselected = 0;
  r.cs.out.mode = 2;
  SetAnalysisDefaults(r);
  return true;
}

}  // namespace zq

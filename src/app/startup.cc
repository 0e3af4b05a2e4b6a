// Start-up of a run: settings files, command line, description, data index,
// list file and protocol, each a step of its own; the run initialisation
// after it.
#include "app/startup.h"

#include <variant>

#include "action/table.h"
#include "app/call.h"
#include "app/call_cases.h"
#include "app/dispatch.h"
#include "app/listfile.h"
#include "app/protocol_open.h"
#include "app/run.h"
#include "app/settings.h"
#include "app/settings_lookup.h"
#include "app/start_files.h"
#include "base/limits.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "console/keys.h"
#include "console/output.h"
#include "data/cases.h"
#include "data/description.h"
#include "data/listfile.h"
#include "help/viewer.h"
#include "statements/copy.h"
#include "statements/env.h"
#include "statements/file.h"
#include "statements/records.h"
#include "statements/runner.h"

namespace zq {

namespace {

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

/// The three characters after the first "." of the file name part.
std::string Extension(const std::string& name) {
  size_t dot = DotPos(name);
  if (dot == std::string::npos) return {};
  return name.substr(dot + 1, 3);
}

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

/// Echoes the key just read, if it is a printable character.
void EchoKey(Run& r) {
  if (r.cs.key.last_code >= kKeyBlank)
    r.con.Write(std::string(1, static_cast<char>(r.cs.key.last)));
}

/// The name up to and including the first "." of its file name part (the
/// whole name + "." without one).
std::string BaseOf(const std::string& name) {
  const size_t dot = DotPos(name);
  return dot == std::string::npos ? name + "." : name.substr(0, dot + 1);
}

/// The offer of the statement file NAME.ZDA, whose announcement stands on
/// the line: "J" reads every statement, "B" each one confirmed, any other
/// key none. False when the start-up is to end: Esc at the offer, or faulty
/// statements and any answer but "J" to going on.
bool OfferStatements(Run& r, const std::string& name, const std::string& file) {
  r.con.Write(" - durchfuehren ? (ESC) (J/N/B) " + std::string(1, Disp(r.io, DisplayChar::kPromptMark)));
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
  const std::string target_file = Taken(r, c.base_file + "ZDT", target, FileUse::kWritten);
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

/// Every case read runs the statements while they are switched on.
void HookStatements(Run& r) {
  r.data.transform = [&st = r.st](std::string& line) {
    if (st.TrfLge <= 0) return false;
    RunStatements(st, line);
    return true;
  };
  r.data.transform_on = [&st = r.st] { return st.TrfLge > 0; };
}

/// The state of a run before its call is read.
void ResetRun(Run& r) {
  CoreState& c = r.core;
  r.data.EliMax = MusMax;
  r.pat.MusTop = MusMax;
  r.cs.trace = 0;
  r.pat.AnzVgge = -1;
  r.st.TrfLge = 0;
  c.call = CallFilter{};
  c.description_name.clear();
  c.description_file.clear();
  c.description_named = false;
  c.name_twins = false;
  r.cs.out.protocol_unwritable = false;
}

/// Takes the settings files as found; false when the start-up ends.
bool TakeSettings(Run& r, const SettingsFiles& found) {
  CoreState& c = r.core;
  c.zsy_name = found.zsy;
  c.zsx_name = found.zsx;
  r.cs.out.settings_name = c.zsy_name;
  if (!SettingsPresent(r, found)) return false;
  const bool table_ok = ReadActionTable(r.io, c.actions, c.zsy_name);
  r.cs.out.KodArt = -1;
  ReadCallLine(r, c.zsx_name);
  if (!table_ok) return false;
  // The prompts of the start-up show the installation's prompt mark, and
  // statements read from the file use its syntax characters, as typed ones
  // do: the representation block is taken now already. A faulty block is
  // reported by the run initialisation.
  c.representations_read = ReadRepresentations(r, c.zsy_name, ReadErrors::kQuiet);
  if (c.representations_read) SetDisplayChars(r.io, DisplayFor::kScreen);
  return true;
}

/// Refuses the call: "fehlerhafter Aufruf", the error line and the usage.
/// Always false: the start-up ends.
bool RefuseCall(Run& r, std::string_view error_line) {
  r.core.outcome.call_refused = true;
  r.con.Write(std::string(kMark) + "fehlerhafter Aufruf: ");
  r.con.WriteLn();
  ShowUsage(r, error_line);
  return false;
}

/// Checks the description file named in the call and takes its names;
/// false when it is not there or cannot be read (the call is refused).
bool TakeDescriptionName(Run& r) {
  CoreState& c = r.core;
  const DescriptionName n = DescriptionNameOf(c.description_file);
  c.description_name = n.shown;
  bool missing = true;
  std::string fault;
  if (n.valid) {
    c.description_file = Taken(r, n.typed, n.shown);
    fault = ReadFault(r.fs, c.description_file, &missing);
  }
  if (fault.empty() && !missing) return true;
  return RefuseCall(r, std::string(kMark) +
                           (fault.empty() ? "nicht gefunden: " + n.shown : n.shown + " ist " + fault));
}

/// Reads the call: the parameters given, else the default call line of the
/// call file; false when it is refused.
bool TakeCall(Run& r, const std::vector<std::string>& params) {
  CoreState& c = r.core;
  c.param_line.clear();
  for (const std::string& p : params) c.param_line += p + " ";
  if (params.size() > kMaxCallParameters) {
    c.param_line = "mehr als 5 Aufrufparameter";
    return RefuseCall(r, {});
  }
  if (params.empty()) {
    c.param_line = c.call_line;
    while (!c.param_line.empty() && c.param_line.back() == ' ') c.param_line.pop_back();
    c.param_line += ' ';
  }
  const std::variant<Call, CallError> parsed = ParseCall(
      CallWords(c.param_line), [&r](const std::string& w) { return r.fs.Kind(w) != FileKind::kNone; });
  if (const CallError* e = std::get_if<CallError>(&parsed)) return RefuseCall(r, e->word);
  const Call& call = std::get<Call>(parsed);
  c.input_name = call.input_name;
  c.call = call.filter;
  r.cs.trace = call.trace;
  if (!call.description.empty()) {
    c.description_name = UpperCase(call.description);
    c.description_file = call.description;
    c.description_named = true;
    if (!TakeDescriptionName(r)) return false;
  }
  c.param_line = "<" + c.param_line + "> ";
  return true;
}

/// Asks for the input file of the default call; true when the answer is
/// empty (the call's file stays, and the question shows its name).
bool AskInputFile(Run& r) {
  CoreState& c = r.core;
  ShowUsage(r, {});
  r.con.Write("Eingabedatei: " + c.input_name + "    - sonst \xAE");
  std::string answer;
  uint8_t key = kEditText;
  LineEdit(r.io, key, answer, PagingOf(r.data.AnzVar > 30));
  r.con.WriteLn();
  Trim(answer);
  if (answer.empty()) return true;
  c.input_name = answer;
  c.call.start_line = 1;
  c.call.filter_col = 0;
  c.call.filter_value.clear();
  return false;
}

/// Finds the data file and derives the run's file names from it; shows
/// what is read of it. False when it is not there or cannot be read.
bool TakeInputFile(Run& r, bool asked_empty) {
  CoreState& c = r.core;
  // The file is the one named as typed when it exists so; the run's
  // other files derive from its name as taken.
  const FoundName input = c.input_name.empty() ? FoundName{} : r.fs.Find(c.input_name);
  c.input_file = input.name;
  c.name_twins = (input.exact ? r.fs.CaseMatches(c.input_name) : input.matches) > 1;
  c.base_file = BaseOf(c.input_file);
  c.input_name = UpperCase(c.input_name);
  if (!asked_empty) r.con.Write("Eingabedatei: " + c.input_name);
  const size_t dot = DotPos(c.input_name);
  c.base_name = dot == std::string::npos ? c.input_name + "." : c.input_name.substr(0, dot + 1);
  c.input_ext = dot == std::string::npos ? std::string() : c.input_name.substr(dot + 1, 3);
  bool input_missing = true;
  std::string input_fault;
  if (!c.input_name.empty() && dot != NameStart(c.input_name))
    input_fault = ReadFault(r.fs, c.input_file, &input_missing);
  if (!input_fault.empty() || input_missing) {
    r.con.Write(std::string(kMark) + (input_fault.empty() ? "nicht vorhanden " : input_fault + " "));
    r.con.WriteLn();
    return false;
  }
  r.con.Write(" Auswerten ab Zeile " + std::to_string(c.call.start_line));
  if (c.call.line_count < 65000) r.con.Write(" maximal " + std::to_string(c.call.line_count));
  if (c.call.filter_col != 0)
    r.con.Write(" wenn ab Spalte " + std::to_string(c.call.filter_col) + "=" + c.call.filter_value);
  r.con.WriteLn();
  if (!input.exact && input.matches > 1)
    r.con.WriteLn(std::string(kMark) + std::to_string(input.matches) + " Dateien passen zu " +
                  c.input_name + ", genommen: " + c.input_file + " ");
  return true;
}

/// Refuses a name that collides with a file of the run; always false.
bool RefuseName(Run& r, const std::string& name) {
  return RefuseCall(r, "NamensKollision oder unzul Datei-Typ: " + name);
}

/// Reads the description; false when the start-up ends. A name that
/// collides with a file of the run, or whose type is one the run writes,
/// is refused before anything is read or written under it; the default
/// description is checked once it has been read.
bool TakeDescription(Run& r) {
  CoreState& c = r.core;
  r.st.separator = '\\';
  r.data.AnzVar = 0;
  r.cs.paging = false;
  if (DataNameCollides(c)) return RefuseName(r, c.input_name);
  if (!c.description_named) {
    c.description_name = c.base_name + "ZDB";
    c.description_file = Taken(r, c.base_file + "ZDB", c.description_name);
  } else if (DescriptionNameCollides(c)) {
    return RefuseName(r, c.description_name);
  }
  if (ReadDescription(r.io, r.data, c.description_name, c.description_file).end) return false;
  if (!c.description_named && DescriptionNameCollides(c)) return RefuseName(r, c.description_name);
  return true;
}

/// Offers the statement file NAME.ZDA when there is one; false when the
/// start-up ends.
bool TakeStatementFile(Run& r) {
  const CoreState& c = r.core;
  const std::string statements = c.base_name + "ZDA";
  const std::string statements_file = Taken(r, c.base_file + "ZDA", statements);
  bool statements_missing = true;
  const std::string statements_fault = ReadFault(r.fs, statements_file, &statements_missing);
  if (!statements_fault.empty()) {
    // Read as if it were not there: the statements are the user's choice.
    // The run goes on without them, so its end tells the failure.
    r.con.WriteLn(std::string(kMark) + statements + " ist " + statements_fault + " ");
    ++r.cs.io_faults;
    return true;
  }
  if (statements_missing) return true;
  r.con.Write("DatenTransformationsDatei: " + statements);
  bool go_on = true;
  if (r.data.AnzVar == 0) {
    r.con.Write(" - nur, wenn *.ZDB");
  } else if (c.input_ext == "ZDT") {
    r.con.Write(" - nicht realisierbar, da bereits *.ZDT");
  } else {
    go_on = OfferStatements(r, statements, statements_file);
  }
  EndLine(r);
  return go_on;
}

/// Opens the data file, indexes it and applies the call's start line and
/// column filter; sets AnzVgge. False when the start-up ends.
bool IndexData(Run& r) {
  const CoreState& c = r.core;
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
    return false;
  }
  const IndexResult indexed = IndexLines(d, c.call.start_line, c.call.line_count);
  if (indexed.overflow) r.con.WriteLn(" +++ mehr als " + IntStr(MusMax) + " Vorgaenge +++ ");
  const int lines = indexed.lines;
  if (r.cs.trace != 0)
    r.con.WriteLn(std::to_string(lines) + " Zeilen aus " + c.input_name +
                  " gelesen, max Zeilenlaenge " + std::to_string(d.longest));
  if (PauseAborts(r)) return false;
  if (lines <= 0) {
    // An empty file says so; an overflow or read error has been reported.
    if (!d.index.empty() && !d.io_error) {
      Warn(r, std::string(kMark) + "keine gueltigen Datensaetze erfasst" + std::string(kMark));
      r.con.WriteLn();
    }
    return false;
  }
  d.EliMax = lines;
  const int available = ApplyCallFilter(d.index, lines, c.call, [&r, &c](int i) {
    ReadCase(r.data, i);
    return PassesFilter(r.data, c.call.filter_col, c.call.filter_value);
  });
  r.pat.AnzVgge = static_cast<int16_t>(available);
  if (r.cs.trace != 0) r.con.WriteLn(std::to_string(available) + " Vorgaenge stehen zur Verfuegung");
  return true;
}

/// The list file: created at the first start, then opened for the run;
/// false when the start-up ends.
bool TakeListFile(Run& r) {
  const CoreState& c = r.core;
  const std::string list = c.base_name + "ZSH";
  const std::string list_file = Taken(r, c.base_file + "ZSH", list, FileUse::kWritten);
  if (RefuseNotAFile(r, list_file, list)) return false;
  // Looked up, not opened: a file that fails to open is not made anew over its lists.
  if ((!r.fs.Exists(list_file) || ListFileShort(r, list_file)) && !CreateListFile(r, list, list_file))
    return false;
  if (!OpenListFile(r, list, list_file)) return false;
  if (r.cs.trace != 0)
    r.con.WriteLn(std::to_string(c.lists.count) + " Listen existent fuer " + c.lists.name);
  return true;
}

}  // namespace

std::string_view CallSyntax() { return kSyntax; }

void UnitInit(Run& r) {
  Screen& s = r.con.screen();
  r.cs.out.banner = std::string(kBannerLine);
  if (kBannerWaits) {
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

StartOutcome StartUp(Run& r, const std::vector<std::string>& params) {
  HookStatements(r);
  ResetRun(r);
  if (!TakeSettings(r, LocateSettings(r)) || !TakeCall(r, params)) return StartOutcome::kStopped;
  const bool asked_empty = params.empty() && AskInputFile(r);
  if (!TakeInputFile(r, asked_empty) || PauseAborts(r)) return StartOutcome::kStopped;
  if (!TakeDescription(r) || !TakeStatementFile(r) || PauseAborts(r)) return StartOutcome::kStopped;
  // Statements read from the file are held switched off: they are applied
  // once, to the transformed copy, which then is the input file.
  if (r.st.TrfLge < 0 && (!WriteCopy(r) || PauseAborts(r))) return StartOutcome::kStopped;
  if (!IndexData(r) || !TakeListFile(r)) return StartOutcome::kStopped;
  switch (OpenProtocol(r)) {
    case ProtocolOpen::kOpen:
    case ProtocolOpen::kUnwritable:
      return StartOutcome::kReady;
    case ProtocolOpen::kNoCases:
    case ProtocolOpen::kFailed:
      break;
  }
  return StartOutcome::kStopped;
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
  SetDisplayChars(r.io, DisplayFor::kScreen);

  const char h = Disp(r.io, DisplayChar::kHorizontal);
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

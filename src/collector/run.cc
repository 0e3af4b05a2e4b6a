// The collector's main sequence.
#include "collector/run.h"

#include <cerrno>
#include <memory>

#include "collector/copy.h"
#include "collector/file_list.h"
#include "collector/input_path.h"
#include "collector/ranges.h"
#include "base/command_line.h"

namespace fk {
namespace {

constexpr const char* kUsage = "Fallkorb <eingabe> <ausgabe> [SpaBereich[,Bereich]=<zeichen>] ";
constexpr const char* kEndLine = "--- Ende Fallkorb --- ";

/// "J" in either case.
bool IsYes(int key) { return key == 'J' || key == 'j'; }

/// A short German description of a system error code.
std::string ErrorText(int code) {
  switch (code) {
    case ENOENT: return "Datei nicht gefunden";
    case ENOTDIR: return "Verzeichnis nicht gefunden";
    case EACCES:
    case EPERM: return "Zugriff verweigert";
    case EISDIR: return "ist ein Verzeichnis";
    case ENOSPC: return "Datentraeger voll";
    case EDQUOT: return "Speicherkontingent erschoepft";
    case EROFS: return "Datentraeger schreibgeschuetzt";
    case EIO: return "Lese- oder Schreibfehler des Geraets";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case ENAMETOOLONG: return "Dateiname zu lang";
    case kNotAFile: return "keine Datei";
    default: return "Systemfehler";
  }
}

}  // namespace

int ExitStatusOf(CollectorOutcome outcome) {
  switch (outcome) {
    case CollectorOutcome::kDone: return zq::kExitOk;
    case CollectorOutcome::kBadCall: return zq::kExitBadCall;
    case CollectorOutcome::kNothingToCollect: return zq::kExitStartFailed;
    case CollectorOutcome::kIoError: return zq::kExitIoError;
  }
  return zq::kExitStartFailed;
}

namespace {

/// One run of the tool with its parameters, keys and messages.
class Collector {
 public:
  Collector(FileSystem& fs, KeySource& keys, Out& out) : fs_(fs), keys_(keys), out_(out) {}

  void Run(const std::vector<std::string>& args) {
    out_.Text(kBanner).Line();
    std::string input = args.size() > 0 ? args[0] : std::string();
    std::string output = args.size() > 1 ? args[1] : std::string();
    std::string call_line = input + " " + output;
    if (input.empty() || output.empty()) return Usage(call_line, CollectorOutcome::kBadCall);

    std::string arg;
    for (size_t i = 2; i < args.size(); ++i) arg += args[i] + " ";
    Selection sel;
    if (!arg.empty()) {
      CheckColumnRanges(arg, &sel, out_);
      if (sel.count < 0) return Usage(call_line, CollectorOutcome::kBadCall);
    }

    InputPath path = SplitInputPath(input);
    // The directory as typed when it is there so; else one that differs in
    // letter case only, said when several do.
    const std::string typed_dir = HostPath(path.directory);
    int several = 0;
    const std::string found_dir = FindDirectory(fs_, typed_dir, &several);
    if (found_dir != typed_dir) path.found = found_dir;
    if (several > 1) {
      out_.Text(" +++ ").Text(std::to_string(several)).Text(" Verzeichnisse passen zu ");
      out_.Text(Printable(path.directory)).Text(", genommen: ").Text(Printable(found_dir)).Line();
    }
    std::string output_path = HostPath(output);
    std::optional<FileInfo> existing = fs_.Stat(output_path);
    FileList list;
    ScanDirectory(fs_, path, existing, &list);
    out_.Text("Sammeln ").Text(std::to_string(list.found)).Text(" mal ").Text(path.pattern);
    if (list.found == 0) return Usage(call_line, CollectorOutcome::kNothingToCollect);
    if (list.found > kMaxFiles) {
      outcome_ = CollectorOutcome::kNothingToCollect;
      out_.Line().Text(" +++ mehr als ").Text(std::to_string(kMaxFiles));
      out_.Text(" Dateien - nichts gesammelt, bitte das Dateimuster enger fassen ").Line();
      return End();
    }

    out_.Text(" nach ").Text(output);
    if (existing && !existing->regular) {
      // Never emptied or written to: a pipe would wait, a device take all.
      out_.Line().Text(" +++ ").Text(Printable(output)).Text(" ist keine Datei, sondern ");
      out_.Text(KindText(existing->type)).Text(" - nichts gesammelt ").Line();
      return End();
    }
    bool go;
    if (!existing) {
      out_.Text(" (J/N) ");
      go = IsYes(Ask());
    } else {
      out_.Line().Text(" +++ existiert bereits - ueberschreiben=J ");
      go = Ask() == 'J';
    }
    if (!go) return End();
    out_.Line().Text("Beginn Sammeln (J/N) ");
    int key = Ask();
    if (key >= ' ' && key < 0x7F) out_.Text(std::string(1, static_cast<char>(key)));
    out_.Line();
    if (!IsYes(key)) return End();

    Collect(path, output_path, sel, &list);
    End();
  }

  /// How the run ended.
  CollectorOutcome outcome() const { return outcome_; }

 private:
  /// Creates the output file and offers every entry for copying.
  void Collect(const InputPath& path, const std::string& output_path, const Selection& sel,
               FileList* list) {
    int err = 0;
    std::unique_ptr<OutFile> file = fs_.OpenOutput(output_path, OutputStart::kEmpty, &err);
    if (!file) return IoError(IoFault{err, output_path});
    bool filtered = sel.count > 0;
    if (!filtered) {
      if (!file->Close(&err)) return IoError(IoFault{err, output_path});
      file.reset();
    }
    int64_t total = 0;
    SortFileList(list);
    int n = 0;
    for (const FileEntry& entry : list->entries) {
      ++n;
      out_.Text("Hinzufuegen ").Text(RightAligned(n, 3)).Text(". ");
      out_.Text(DisplayName(path, entry)).Text(" (J/N) ");
      if (IsYes(Ask())) {
        IoFault fault;
        CopyStatus status;
        if (!filtered) {
          WholeCopy copy;
          status = CopyWhole(fs_, OpenPath(path, entry), output_path, &copy, &fault);
          if (status == CopyStatus::kDone) {
            if (copy.short_copy) {
              out_.Text(" ### ");
              outcome_ = CollectorOutcome::kIoError;  // the output lacks bytes of this file
            }
            total = copy.total;
            out_.Text(" gelesen: ").Text(RightAligned(copy.bytes, 6));
            out_.Text(" insgesamt: ").Text(RightAligned(total, 6));
          }
        } else {
          FilteredCopy copy;
          status = CopyFiltered(fs_, OpenPath(path, entry), *file, output_path, sel, &copy,
                                &fault);
          if (status == CopyStatus::kDone) {
            total += copy.taken;
            out_.Text(" gel: ").Text(RightAligned(copy.read, 4));
            out_.Text(" entn: ").Text(RightAligned(copy.taken, 4));
            out_.Text(" insg: ").Text(RightAligned(total, 4));
          }
        }
        if (status == CopyStatus::kOutputFile)
          out_.Text(" +++ ist die Ausgabedatei selbst - nicht gesammelt ");
        if (status == CopyStatus::kIoError) return IoError(fault);
      }
      out_.Line();
    }
    if (file && !file->Close(&err)) return IoError(IoFault{err, output_path});
  }

  /// Hands the output to the system and waits for one key; kEndOfInput at the end.
  int Ask() {
    // A prompt ends without a line break and could otherwise still sit in the buffer while the
    // tool waits.
    out_.Flush();
    return keys_.Next();
  }

  /// The usage text with the call line and the directory hint, then the end
  /// line; the run ends with the outcome given.
  void Usage(const std::string& call_line, CollectorOutcome outcome) {
    outcome_ = outcome;
    out_.Fresh().Text(kUsage).Line();
    out_.Text("\a\a").Text("aktuelle Eingabe: <").Text(call_line).Text(">").Line();
    out_.Line();
    out_.Text("Verzeichnis (auf LaufWerk) nicht gefunden oder leer ... oder ... ").Line();
    out_.Line();
    End();
  }

  /// The message of a file that could not be opened, read or written; the tool ends.
  void IoError(const IoFault& fault) {
    outcome_ = CollectorOutcome::kIoError;
    out_.Fresh().Text(" +++ E/A-Fehler ").Text(std::to_string(fault.code)).Text(" (");
    out_.Text(ErrorText(fault.code)).Text("): ").Text(Printable(fault.name)).Line();
  }

  /// The end line.
  void End() {
    out_.Fresh().Text(kEndLine).Line();
    out_.Flush();
  }

  FileSystem& fs_;
  KeySource& keys_;
  Out& out_;
  CollectorOutcome outcome_ = CollectorOutcome::kDone;  ///< how the run ended so far
};

}  // namespace

int RunCollector(const std::vector<std::string>& args, FileSystem& fs, KeySource& keys, Out& out) {
  Collector collector(fs, keys, out);
  collector.Run(args);
  return ExitStatusOf(collector.outcome());
}

}  // namespace fk

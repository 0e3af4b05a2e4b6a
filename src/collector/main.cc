// Fallkorb: gathers the data files of a directory into one data file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "collector/files.h"
#include "collector/keys.h"
#include "collector/output.h"
#include "collector/run.h"

namespace {

/// The usage shown by --help.
constexpr const char* kHelp =
    "Aufruf: fallkorb [Optionen] <eingabe> <ausgabe> [SpaBereich[,Bereich]=<zeichen>]\n"
    "Sammelt die Dateien eines Verzeichnisses oder Dateimusters <eingabe> in die\n"
    "Datei <ausgabe>, ganz oder nur die Zeilen, in deren Spaltenbereichen <zeichen>\n"
    "steht (etwa 5-6,10=AB); fuer jede Datei wird mit J/N gefragt.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help             diese Hilfe zeigen\n"
    "  --version              die Versionszeile zeigen\n"
    "  --aufzeichnen DATEI    jede Taste auch an DATEI anhaengen; die Sitzung\n"
    "                         laeuft wieder mit: fallkorb ... < DATEI\n"
    "  --                     alle weiteren Woerter sind Parameter\n"
    "\n"
    "Rueckgabewert: 0 regulaeres Ende (auch nach der Antwort N), 1 keine Datei\n"
    "gefunden oder zu viele, 2 fehlerhafter Aufruf, 3 Ein-/Ausgabefehler.\n";

/// Writes the text to the stream; false when it could not be written.
bool Print(std::ostream& s, const std::string& text) {
  s << text << std::flush;
  return static_cast<bool>(s);
}

/// True when the file is the one standard input reads from: a recording
/// into it would answer the questions with its own keys.
bool IsStandardInput(const std::string& file) {
  struct stat in{}, rec{};
  return ::fstat(STDIN_FILENO, &in) == 0 && S_ISREG(in.st_mode) && ::stat(file.c_str(), &rec) == 0 &&
         in.st_dev == rec.st_dev && in.st_ino == rec.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
  // A closed standard output must not end the tool with a signal.
  std::signal(SIGPIPE, SIG_IGN);
  const zq::CommandLine call = zq::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (call.ask) {
    case zq::CommandLine::Ask::kHelp:
      return Print(std::cout, kHelp) ? zq::kExitOk : zq::kExitIoError;
    case zq::CommandLine::Ask::kVersion:
      return Print(std::cout, std::string(fk::kBanner) + "\n") ? zq::kExitOk : zq::kExitIoError;
    case zq::CommandLine::Ask::kFault:
      Print(std::cerr, "fallkorb: " + call.fault + "\nHilfe: fallkorb --help\n");
      return zq::kExitBadCall;
    case zq::CommandLine::Ask::kRun:
      break;
  }
  int record_fd = -1;
  if (!call.record.empty()) {
    if (IsStandardInput(call.record)) {
      Print(std::cerr, "fallkorb: Aufzeichnung " + call.record + " ist die Tasteneingabe selbst\n");
      return zq::kExitBadCall;
    }
    do {
      record_fd = ::open(call.record.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    } while (record_fd < 0 && errno == EINTR);
    if (record_fd < 0) {
      Print(std::cerr, "fallkorb: Aufzeichnung " + call.record + " nicht zu oeffnen: " +
                           std::strerror(errno) + "\n");
      return zq::kExitStartFailed;
    }
  }
  fk::PosixFileSystem fs;
  std::unique_ptr<fk::KeySource> keys = fk::StdinKeys();
  std::unique_ptr<fk::RecordingKeys> recorder;
  if (record_fd >= 0) recorder = std::make_unique<fk::RecordingKeys>(*keys, record_fd);
  fk::Out out(std::cout);
  int code = fk::RunCollector(call.params, fs, recorder ? *recorder : *keys, out);
  if (record_fd >= 0 && ((recorder && recorder->failed()) || ::close(record_fd) != 0)) {
    // A session whose keys are not all in the recording cannot be replayed.
    Print(std::cerr, "fallkorb: Aufzeichnung " + call.record + " unvollstaendig\n");
    if (code == zq::kExitOk) code = fk::ExitStatusOf(fk::CollectorOutcome::kIoError);
  }
  return code;
}

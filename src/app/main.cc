// Program entry of zelora-q, zelora-q-ext and zelora-q-gross: the options of
// the call, the real terminal and the disk files, one run, the parameters of
// the call.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_help.h"
#include "app/exit_status.h"
#include "app/mainloop.h"
#include "app/run.h"
#include "base/command_line.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/disk_files.h"
#include "platform/key_recorder.h"
#include "platform/real_terminal.h"

namespace {

/// Writes program text (code page 437) to the stream as UTF-8; false when
/// it could not be written.
bool Print(std::FILE* f, const std::string& text) {
  std::string utf8;
  for (const char c : text) {
    const auto b = static_cast<uint8_t>(c);
    if (b < 0x80) utf8 += c;  // line ends stay line ends
    else zq::AppendUtf8(utf8, zq::Cp437ToUnicode(b));
  }
  return std::fwrite(utf8.data(), 1, utf8.size(), f) == utf8.size() && std::fflush(f) == 0;
}

/// The program's name for its messages: the last part of its path.
std::string ProgramName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// True when the file is the one standard input reads from: a recording
/// into it would feed the run its own keys again, without end.
bool IsStandardInput(const std::string& file) {
  struct stat in{}, rec{};
  return ::fstat(STDIN_FILENO, &in) == 0 && S_ISREG(in.st_mode) && ::stat(file.c_str(), &rec) == 0 &&
         in.st_dev == rec.st_dev && in.st_ino == rec.st_ino;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path = argc > 0 ? argv[0] : "zelora-q";
  const std::string name = ProgramName(path);
  const zq::CommandLine call =
      zq::ParseCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  switch (call.ask) {
    case zq::CommandLine::Ask::kHelp:
      return Print(stdout, zq::CommandHelp(name)) ? zq::kExitOk : zq::kExitIoError;
    case zq::CommandLine::Ask::kVersion:
      return Print(stdout, zq::VersionText()) ? zq::kExitOk : zq::kExitIoError;
    case zq::CommandLine::Ask::kFault:
      Print(stderr, name + ": " + call.fault + "\nHilfe: " + name + " --help\n");
      return zq::kExitBadCall;
    case zq::CommandLine::Ask::kRun:
      break;
  }

  zq::DiskFileSystem files;
  // The keys of the session are appended to the recording from the first on.
  std::unique_ptr<zq::File> recording;
  if (!call.record.empty()) {
    if (IsStandardInput(call.record)) {
      Print(stderr, name + ": Aufzeichnung " + call.record + " ist die Tasteneingabe selbst\n");
      return zq::kExitBadCall;
    }
    int io = 0;
    recording = files.Open(call.record, zq::OpenMode::kAppend, &io);
    if (!recording) {
      Print(stderr, name + ": Aufzeichnung " + call.record + " nicht zu \x94" "ffnen: " +
                        std::string(zq::IoCause(io)) + " (#" + std::to_string(io) + ")\n");
      return zq::kExitStartFailed;
    }
  }
  zq::RealTerminal terminal;
  std::optional<zq::KeyRecorder> recorder;
  if (recording) recorder.emplace(terminal, *recording);
  zq::Run run(recorder ? static_cast<zq::Terminal&>(*recorder) : terminal, files);
  run.core.program_path = path;
  // An installed program finds its settings beside its binary.
  const std::string bin = zq::ProgramDir();
  if (!bin.empty()) run.core.install_dir = bin + "../share/zelora-q/";
  int code = zq::MainProgram(run, call.params);
  run.con.Flush();
  if (recording && (recorder->failed() || !recording->Close())) {
    // A session whose keys are not all in the recording cannot be replayed.
    terminal.Restore();
    Print(stderr, name + ": Aufzeichnung " + call.record + " unvollst\x84ndig: " +
                      std::string(zq::IoCause(recording->error())) + "\n");
    ++run.core.outcome.io_faults;
    code = zq::ExitStatusOf(run.core.outcome);
  }
  return code;
}

// Program entry of zelora-q and zelora-q-ext: the real terminal and the disk
// files, one run, the parameters of the call.
#include <string>
#include <vector>

#include "platform/real_terminal.h"
#include "platform/files.h"
#include "app/mainloop.h"
#include "app/run.h"

int main(int argc, char** argv) {
  zq::DiskFileSystem files;
  zq::RealTerminal terminal;
  zq::Run run(terminal, files);
  run.core.program_path = argc > 0 ? argv[0] : "zelora-q";
  // An installed program finds its settings beside its binary.
  const std::string bin = zq::ProgramDir();
  if (!bin.empty()) run.core.install_dir = bin + "../share/zelora-q/";
  std::vector<std::string> params(argv + (argc > 0 ? 1 : 0), argv + argc);
  int code = zq::MainProgram(run, params);
  run.con.Flush();
  return code;
}

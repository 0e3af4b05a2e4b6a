// Fallkorb: gathers the data files of a directory into one data file.
#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "collector/files.h"
#include "collector/keys.h"
#include "collector/output.h"
#include "collector/run.h"

int main(int argc, char** argv) {
  // A closed standard output must not end the tool with a signal: it always ends with 0.
  std::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  fk::PosixFileSystem fs;
  std::unique_ptr<fk::KeySource> keys = fk::StdinKeys();
  fk::Out out(std::cout);
  return fk::RunCollector(args, fs, *keys, out);
}

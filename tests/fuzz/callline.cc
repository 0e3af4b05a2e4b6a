// The call: the default call line of ZELORA-Q.ZSX and the parameters of
// the command line (input file, start line and count, column filter,
// description name, trace switches), through the whole start-up and the
// run initialisation on a small fixed installation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/cases.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Part 1: the first line of ZELORA-Q.ZSX; each further part is one
  // parameter of the command line (none: the default call is taken and
  // the input file is asked for).
  std::vector<std::string> parts = zq::fuzz::Parts(data, size, 1);
  zq::test::Harness h(zq::fuzz::Returns(30));
  zq::test::Install(h);
  h.fs.Put(zq::test::kZsx, parts[0] + "\r\n#HILFE\r\n");
  h.fs.Put("ALT.ZDB", "* 0 andere\r\n1-2:A\r\n3:B\r\n");
  h.fs.Put("UMF.ZDA", "* Anweisungen\r\nZAEHLEN 5 1-3 = 1\r\n");
  std::vector<std::string> params(parts.begin() + 1, parts.end());
  try {
    if (zq::StartUp(h.run, params) == zq::StartOutcome::kReady) zq::InitRun(h.run);
  } catch (const zq::InputEnded&) {
  } catch (const zq::DataReadError&) {
    std::abort();  // the data file is whole and does not change
  }
  return 0;
}

// A whole run of the program on the installed sample data with any keys:
// it must end through its end sequence, with the protocol closed by its
// closing line, whatever the keys do.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "fuzz_input.h"

namespace {

/// A file of the source tree; the run cannot be set up without it.
std::string SourceBytes(const std::string& rel) {
  std::ifstream in(std::string(ZQ_FUZZ_SOURCE_DIR) + "/" + rel, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "missing %s\n", rel.c_str());
    std::abort();
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Byte 0 picks the call; the rest are the keys.
  if (size == 0 || size > 4096) return 0;
  static const std::string kZsyBytes = SourceBytes("share/ZELORA-Q.ZSY");
  static const std::string kZsxBytes = SourceBytes("share/ZELORA-Q.ZSX");
  static const std::string kDat = SourceBytes("examples/UMFRAGE.DAT");
  static const std::string kZdb = SourceBytes("examples/UMFRAGE.ZDB");
  static const std::string kZda = SourceBytes("examples/UMFRAGE.ZDA");
  static const std::vector<std::vector<std::string>> kCalls = {
      {"UMFRAGE.DAT"}, {}, {"UMFRAGE.DAT", "/@"}, {"UMFRAGE.DAT", "5,100"},
      {"UMFRAGE.DAT", "6=1"}, {"UMFRAGE.DAT", "UMFRAGE.ZDB", "/@@"}};
  const std::vector<std::string>& call = kCalls[data[0] % kCalls.size()];
  zq::test::Harness h(zq::fuzz::RawKeys(
      std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)));
  h.fs.Put(zq::test::kZsy, kZsyBytes);
  h.fs.Put(zq::test::kZsx, kZsxBytes);
  h.fs.Put("UMFRAGE.DAT", kDat);
  h.fs.Put("UMFRAGE.ZDB", kZdb);
  if (data[0] & 0x80) h.fs.Put("UMFRAGE.ZDA", kZda);
  h.run.core.program_path = "ZQ";
  int rc = -1;
  try {
    rc = zq::MainProgram(h.run, call);
  } catch (...) {
    std::abort();  // nothing may escape the run
  }
  // Every call is sound and no file fails: a run ends regularly, a start
  // only by the keys or on a file name typed at its prompt.
  if (rc != zq::kExitOk && (rc != zq::kExitStartFailed || h.run.core.main_loop_ran)) std::abort();
  if (h.run.cs.out.file) std::abort();
  if (h.run.core.main_loop_ran) {
    // The protocol of a run that reached the main loop ends with its closing line.
    const std::string name = h.run.cs.out.protocol_name;
    const std::string closing = name + " abgeschlossen. <$$$>\r\n";
    const std::string p = h.fs.Get(name);
    if (p.size() < closing.size() || p.compare(p.size() - closing.size(), closing.size(), closing) != 0)
      std::abort();
  }
  if (h.fs.Get("UMFRAGE.DAT") != kDat) std::abort();  // the data file is never written
  return 0;
}

// A pattern line on a small fixed data file, through the program's own
// path: the pattern compiled and its comparison read, the store collected,
// and the analysis the input picks run with the keys that follow.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/cases.h"
#include "fuzz_input.h"

namespace {

/// 40 cases: A (1), B (2), C (3-4), D (5-7), E (8, a letter), F (9-10), G
/// (11); now and then a field is blank or holds a sign.
std::string DataFile() {
  std::string out;
  uint32_t x = 12345;
  auto next = [&](uint32_t n) {
    x = x * 1103515245u + 12345u;
    return (x >> 16) % n;
  };
  for (int i = 0; i < 40; ++i) {
    std::string line;
    line += static_cast<char>('1' + next(3));
    line += static_cast<char>('1' + next(2));
    line += std::to_string(10 + next(80));
    std::string d = std::to_string(next(1000));
    line += std::string(3 - d.size(), ' ') + d;
    line += static_cast<char>('A' + next(4));
    line += next(7) == 0 ? std::string("  ") : std::to_string(10 + next(90));
    line += next(9) == 0 ? '-' : static_cast<char>('0' + next(10));
    out += line + "\r\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Part 1: the pattern line; part 2: the analysis letter (its first byte
  // picks one) and the keys of the analysis' dialogue.
  std::vector<std::string> parts = zq::fuzz::Parts(data, size, 2);
  if (parts[0].size() > 200) return 0;
  static const std::string kLetters = "AMHVZIXRSK@Y";
  static const std::string kData = DataFile();
  std::string keys = zq::kBannerWaits ? "xx" : "x";
  keys += zq::fuzz::RawKeys(parts[0]) + "{Enter}";
  if (!parts[1].empty()) {
    const uint8_t pick = static_cast<uint8_t>(parts[1][0]);
    char letter = kLetters[pick % kLetters.size()];
    // Lower case shows on the screen, upper case writes the protocol too.
    if (pick & 0x80) letter = static_cast<char>(letter | 0x20);
    keys += zq::fuzz::RawKeys(std::string(1, letter)) + zq::fuzz::RawKeys(parts[1].substr(1, 200));
  }
  keys += zq::fuzz::Returns(8) + "{Esc}" + zq::fuzz::Returns(4);
  zq::test::Harness h(keys);
  zq::test::Install(h);
  h.fs.Put("UMF.DAT", kData);
  h.fs.Put("UMF.ZDB", "* 0 Fuzz\r\n1:A\r\n2:B\r\n3-4:C\r\n5,3:D\r\n8:E\r\n9-10:F\r\n11:G\r\n");
  try {
    zq::MainProgram(h.run, {"UMF.DAT"});
  } catch (...) {
    std::abort();  // the run ends through its end sequence, whatever happens
  }
  if (std::getenv("ZQ_FUZZ_SCREEN"))
    std::fprintf(stderr, "%s\n%s\n", h.Screen().c_str(), h.fs.Get("UMF.ZDP").c_str());
  return 0;
}

// The help viewer: any call and help file, one of its sections shown with
// its directives ($+ $- $* $# $& $$), the topic indexes, and the help over
// a screen full of text that must come back as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "help/viewer.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Part 1: the call and help file; part 2: the topic; part 3: the keys at
  // the pauses (Returns after them).
  std::vector<std::string> parts = zq::fuzz::Parts(data, size, 3);
  const std::string keys = zq::fuzz::RawKeys(parts[2].substr(0, 64)) + zq::fuzz::Returns(40);
  const std::string& topic = parts[1];
  {
    zq::test::Harness h(keys);
    h.fs.Put(zq::test::kZsx, parts[0]);
    try {
      zq::Help(h.run.io, zq::test::kZsx, topic);
      zq::Help(h.run.io, zq::test::kZsx, " IRGENDWAS");
      zq::Help(h.run.io, zq::test::kZsx, " ANWEISUNGEN");
    } catch (const zq::InputEnded&) {
    }
  }
  {
    zq::test::Harness h(keys);
    h.fs.Put(zq::test::kZsx, parts[0]);
    h.run.cs.paging = true;
    for (int i = 1; i <= 22; ++i) h.run.con.WriteLn("Zeile " + std::to_string(i));
    h.run.con.Write("Eingabe: ");
    const int y = h.run.con.screen().WhereY();
    std::vector<std::string> before;
    for (int i = 1; i <= y; ++i) before.push_back(h.Row(i));
    try {
      zq::HelpOverScreen(h.run.io, zq::test::kZsx, topic);
      // The rows down to the prompt's are the user's again.
      for (int i = 1; i <= y; ++i)
        if (h.Row(i) != before[static_cast<size_t>(i - 1)]) std::abort();
    } catch (const zq::InputEnded&) {
    }
  }
  return 0;
}

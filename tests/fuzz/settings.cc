// The two settings files: ZELORA-Q.ZSY (banner lines, action table,
// representation block) and ZELORA-Q.ZSX (the default call in its first
// line), taken by the start-up and the run initialisation of a run on a
// small fixed data file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "action/table.h"
#include "app/settings.h"
#include "data/cases.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Part 1: ZELORA-Q.ZSY; part 2: ZELORA-Q.ZSX.
  std::vector<std::string> parts = zq::fuzz::Parts(data, size, 2);
  zq::test::Harness h(zq::fuzz::Returns(30));
  zq::test::Install(h);
  h.fs.Put(zq::test::kZsy, parts[0]);
  h.fs.Put(zq::test::kZsx, parts[1]);
  try {
    if (zq::StartUp(h.run, {"UMF.DAT"}) == zq::StartOutcome::kReady && zq::InitRun(h.run)) {
      // Every action name is found by itself.
      const zq::ActionTable& t = h.run.core.actions;
      for (int k = 0; k < zq::kActionCount; ++k) {
        const std::string& name = t.action_name[static_cast<size_t>(k)];
        if (name.empty()) continue;
        zq::MatchAction(t, name);
      }
    }
    // Read once more on their own, loudly.
    zq::ReadRepresentations(h.run, zq::test::kZsy, zq::ReadErrors::kShown);
    zq::ReadCallLine(h.run, zq::test::kZsx);
  } catch (const zq::InputEnded&) {
  } catch (const zq::DataReadError&) {
    std::abort();  // the data file is whole and does not change
  }
  return 0;
}

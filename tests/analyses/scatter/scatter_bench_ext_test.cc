// Time of one scatter run per display mode on a full store of the extended
// build: 3113 cases of two two-digit codes. The pauses are counted by the
// headless console, not waited. Prints the figures; the test itself checks
// only that each run is complete.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "pattern/fixture.h"
#include "support/harness.h"

namespace zq {
namespace {

using Clock = std::chrono::steady_clock;

TEST(ScatterBench, EveryModeOnAFullStore) {
  test::Harness h;
  test::SetVariables(h.run, {{"X", 1, 2}, {"Y", 3, 2}});
  std::vector<std::string> lines;
  char line[16];
  for (int i = 0; i < MusMax; ++i) {
    std::snprintf(line, sizeof line, "%2d%2d", (i * 7) % 97, (i * 13 + i / 11) % 89);
    lines.push_back(line);
  }
  test::SetData(h, lines);
  ASSERT_EQ(test::Compile(h.run, "X/Y"), kPatOk);
  test::Collect(h.run);
  auto& ps = h.run.pat;
  ps.MusVon = 1;
  ps.MusBis = ps.MusZae;
  ASSERT_EQ(ps.AnzVgge, MusMax);

  struct Run {
    int8_t mode;
    char key;  // the table and the matrices go to the protocol file
    const char* name;
  };
  const Run runs[] = {
      {1, 's', "graphic absolute"}, {2, 's', "graphic from zero"}, {3, 's', "graphic counts"},
      {-1, 's', "matrix counts"},   {-2, 'S', "matrix percent"},  {-3, 'S', "matrix marks"},
      {0, 'S', "pair table"},
  };
  for (const Run& run : runs) {
    const long delayed = h.term.delayed_ms();
    h.run.ana.current = 'S';
    h.run.scatter.mode = run.mode;
    h.run.cs.key.preset = static_cast<uint8_t>(run.key);
    h.run.cs.key.preset_code = 0;
    const size_t before = h.fs.Get("D.ZDP").size();
    const auto a = Clock::now();
    Dispatch(h.run);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - a).count();
    const long waits = h.term.delayed_ms() - delayed;
    if (run.mode > 0) {
      // Every distinct pattern is a point; 23 mean-line cells, 15 between stages.
      EXPECT_EQ(waits, ps.MusZae + 23 + 15) << run.name;
      EXPECT_NE(h.Row(1).find("Y'= "), std::string::npos) << run.name;
    } else if (run.key == 's') {
      EXPECT_NE(h.Row(1).find(" Haeufigkeiten fuer 3113 MT"), std::string::npos) << run.name;
    } else {
      const std::string file = h.fs.Get("D.ZDP").substr(before);
      EXPECT_NE(file.find(run.mode == 0 ? "mW: " : "fuer 3113 MT"), std::string::npos) << run.name;
      if (run.mode != 0) {
        EXPECT_NE(file.find("Y'= "), std::string::npos) << run.name;
      }
    }
    for (int i = 1; i <= ps.MusZae; ++i) ASSERT_GT(ps.store[i].count, 0);
    std::printf("[ bench ] S %-17s on %d cases (%d patterns): %6.2f ms, %ld ms of pauses counted\n",
                run.name, MusMax, ps.MusZae, ms, waits);
  }
}

}  // namespace
}  // namespace zq

// Time of the subgroup comparison on a full store of the extended build:
// 3113 data lines on disk, each table sent to the protocol file. Prints the
// figures; the test itself checks only that each result is complete.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "analyses/subgroups/compare.h"
#include "app/dispatch.h"
#include "app/run.h"
#include "console/output.h"
#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/fixture.h"
#include "pattern/range.h"
#include "platform/files.h"
#include "platform/disk_files.h"
#include "platform/headless_terminal.h"
#include "support/harness.h"

namespace zq {
namespace {

using Clock = std::chrono::steady_clock;

// Fractional milliseconds between two readings of the steady clock, which a change of the system
// time does not disturb.
double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

TEST(SubgroupBench, FullStoreToTheProtocolFile) {
  // mkdtemp writes the final name over the X characters, so the template has to be a writable
  // array and not a string literal.
  char tmpl[] = "/tmp/zq-sub-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  // The store is filled to its limit. The expected rows below spell the count out as 3113, so they
  // hold only while MusMax has that value.
  constexpr int kLines = MusMax;
  {
    // Columns 1-4 a distinct code, 6-7 one of 90 groups, 9-10 and 12-13 values.
    std::ofstream data(dir + "/BENCH.DAT", std::ios::binary);
    char line[64];
    // 7919 shares no factor with 10000, so the codes stay distinct for any count up to 10000: 0,
    // 7919, 5838 and so on. %4d pads short codes with blanks, which keeps the later columns in
    // place.
    for (int i = 0; i < kLines; ++i) {
      std::snprintf(line, sizeof line, "%4d %02d %02d %02d XYZ\r\n", (i * 7919) % 10000, i % 90,
                    (i * 37) % 100, (i * 11) % 97);
      data << line;
    }
  }

  HeadlessTerminal term;
  DiskFileSystem fs;
  zq::Run r(term, fs);
  r.cs.out.repr = {test::kReprM1, test::kRepr0, test::kRepr1};
  r.cs.out.KodArt = -1;
  SetDisplayChars(r.io, DisplayFor::kScreen);
  const std::string zdp = dir + "/BENCH.ZDP";
  r.cs.out.protocol_name = zdp;
  // Start column and width repeat the layout written above; a change to the snprintf format has to
  // be made here too.
  r.data.var[1] = {"CODE", 1, 4, 1};
  r.data.var[2] = {"GRP", 6, 2, 2};
  r.data.var[3] = {"WERT", 9, 2, 3};
  r.data.var[4] = {"ZWEI", 12, 2, 4};
  r.data.AnzVar = 4;
  int io = 0;
  r.data.file = fs.Open(dir + "/BENCH.DAT", OpenMode::kRead, &io);
  ASSERT_TRUE(r.data.file);
  ASSERT_EQ(IndexLines(r.data, 1, 32767).lines, kLines);

  struct Case {
    const char* name;
    const char* line;
    bool dichotomous;
    std::string last;  // the start of the last line before "<$>"
  };
  const Case cases[] = {
      {"90 subgroups, means compared", "GRP/WERT", false, "MiWe-Diff fuer 90 Subgruppen:"},
      {"3113 subgroups", "CODE/WERT", false, ""},
      {"3113 cuts", "CODE/WERT", true, "3113 100.0"},
      {"items", "CODE,GRP,WERT,ZWEI", false, "     ZWEI: 3113 100.0"},
  };
  for (const Case& c : cases) {
    r.pat.line = c.line;
    ASSERT_EQ(CompilePattern(r.penv), kPatOk);
    test::Collect(r);
    r.pat.MusVon = 1;
    // The number of patterns is known only after Collect, so the range is set anew for each case.
    r.pat.MusBis = r.pat.MusZae;
    r.pat.DriVar = 1;
    // The size and the last line read below must come from this case alone, not from the table
    // before it.
    std::filesystem::remove(zdp);
    r.sub.dichotomous = c.dichotomous;
    r.ana.current = 'V';
    r.cs.key.preset = 'V';
    r.cs.key.preset_code = 0;
    // The numbers alone, without the output.
    const StoreRange all{EntriesOf(r.pat.store, 1, r.pat.MusZae), r.pat.cp, r.pat.AnzVgge};
    const auto p0 = Clock::now();
    // The same choice between cuts and groups that the flag makes for the dispatched table. The
    // size is printed later, so the computed result is used.
    const size_t parts = c.dichotomous
                             ? CutSubgroups(all).cuts.size()
                             : CompareSubgroups(all).groups.size();
    const double numbers = Ms(p0, Clock::now());
    const auto a = Clock::now();
    Dispatch(r);
    const double ms = Ms(a, Clock::now());

    std::ifstream in(zdp, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards the two subtractions below, which would wrap around on a shorter file.
    ASSERT_GE(file.size(), 7u) << c.name;
    EXPECT_EQ(file.substr(file.size() - 5), "<$>\r\n") << c.name;
    // The last seven bytes are the line end of the last table row, the mark "<$>" and its own line
    // end. Searching back from end - 1 skips the row's own line end: in "ab\r\ncd\r\n<$>\r\n" of
    // 13 bytes, end is 6, the search finds 2, and start is 4, at "cd".
    const size_t end = file.size() - 7;
    const size_t start = file.rfind("\r\n", end - 1) + 2;
    EXPECT_EQ(file.substr(start, c.last.size()), c.last) << c.name << "\n" << file.substr(start);
    std::printf("[ bench ] V %s (%d patterns) to the protocol file: %.2f ms (%zu bytes)", c.name,
                r.pat.MusZae, ms, file.size());
    if (r.pat.cp.SecondCount > 0)
      std::printf("; the numbers alone %.2f ms (%zu parts)", numbers, parts);
    std::printf("\n");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zq

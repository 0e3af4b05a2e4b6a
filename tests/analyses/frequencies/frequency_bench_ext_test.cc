// Time of one frequency run to the protocol file on a full store of the
// extended build: 3113 data lines on disk, every pattern distinct. Prints
// the figures; the test itself checks only that the result is complete.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/dispatch.h"
#include "console/output.h"
#include "platform/headless_terminal.h"
#include "platform/files.h"
#include "platform/disk_files.h"
#include "app/run.h"
#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/fixture.h"
#include "pattern/store.h"
#include "support/harness.h"

namespace zq {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

TEST(FrequencyBench, DistinctPatternsToTheProtocolFile) {
  char tmpl[] = "/tmp/zq-freq-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  constexpr int kLines = MusMax;  // a full store
  {
    // Columns 1-4 hold the distinct code, the rest is filler.
    std::ofstream data(dir + "/BENCH.DAT", std::ios::binary);
    char line[64];
    for (int i = 0; i < kLines; ++i) {
      std::snprintf(line, sizeof line, "%4d %05d ABCDEFGHIJ\r\n", (i * 7919) % 10000, i);
      data << line;
    }
  }

  HeadlessTerminal term;
  DiskFileSystem fs;
  zq::Run r(term, fs);
  r.cs.out.repr = {test::kReprM1, test::kRepr0, test::kRepr1};
  r.cs.out.KodArt = -1;
  SetDisplayChars(r.io, DisplayFor::kScreen);
  r.cs.out.protocol_name = dir + "/BENCH.ZDP";
  r.data.var[1] = {"CODE", 1, 4, 1};
  r.data.AnzVar = 1;
  int io = 0;
  r.data.file = fs.Open(dir + "/BENCH.DAT", OpenMode::kRead, &io);
  ASSERT_TRUE(r.data.file);
  ASSERT_EQ(IndexLines(r.data, 1, 32767).lines, kLines);

  const auto t0 = Clock::now();
  r.pat.line = "CODE";
  ASSERT_EQ(CompilePattern(r.penv), kPatOk);
  test::Collect(r);
  r.pat.MusVon = 1;
  r.pat.MusBis = r.pat.MusZae;
  r.pat.DriVar = 1;
  const auto t1 = Clock::now();
  ASSERT_EQ(r.pat.MusZae, kLines);

  // Chart, then table, each one run to the protocol file.
  double ms[2];
  for (int k = 0; k < 2; ++k) {
    r.ana.current = 'H';
    r.freq.chart_mode = k == 0 ? -2 : 0;
    r.cs.key.preset = 'H';
    r.cs.key.preset_code = 0;
    const auto a = Clock::now();
    Dispatch(r);
    ms[k] = Ms(a, Clock::now());
  }

  std::ifstream in(dir + "/BENCH.ZDP", std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(file.find(std::to_string(kLines) + ":"), std::string::npos);
  EXPECT_NE(file.find("Su: " + std::to_string(kLines)), std::string::npos);
  EXPECT_EQ(file.substr(file.size() - 5), "<$>\r\n");
  std::printf("[ bench ] collection of %d lines: %.1f ms\n", kLines, Ms(t0, t1));
  std::printf("[ bench ] frequency run to the protocol file: chart %.1f ms, table %.1f ms "
              "(%zu bytes written)\n",
              ms[0], ms[1], file.size());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zq

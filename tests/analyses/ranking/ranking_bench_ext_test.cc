// Time of one ranking run on a full store of the extended build: 3113 data
// lines on disk, eleven yes/no columns. Prints the figures; the test itself
// checks only that the result is complete.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/dispatch.h"
#include "app/run.h"
#include "console/output.h"
#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/fixture.h"
#include "platform/files.h"
#include "platform/disk_files.h"
#include "platform/headless_terminal.h"
#include "support/harness.h"

namespace zq {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

TEST(RankingBench, ElevenColumnsOfAFullStore) {
  char tmpl[] = "/tmp/zq-rank-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  constexpr int kLines = MusMax;
  long ones = 0;
  {
    // Columns 1-11: a one where bit j of a scrambled line number is set.
    std::ofstream data(dir + "/BENCH.DAT", std::ios::binary);
    for (int i = 0; i < kLines; ++i) {
      const int code = (i * 7919) % 2048;
      std::string line;
      for (int j = 0; j < 11; ++j) {
        const bool one = (code >> j) & 1;
        ones += one;
        line += one ? '1' : '0';
      }
      data << line << " FILLER\r\n";
    }
  }

  HeadlessTerminal term;
  DiskFileSystem fs;
  zq::Run r(term, fs);
  r.cs.out.repr = {test::kReprM1, test::kRepr0, test::kRepr1};
  r.cs.out.KodArt = -1;
  SetDisplayChars(r.io, DisplayFor::kScreen);
  r.cs.out.protocol_name = dir + "/BENCH.ZDP";
  int io = 0;
  r.data.file = fs.Open(dir + "/BENCH.DAT", OpenMode::kRead, &io);
  ASSERT_TRUE(r.data.file);
  ASSERT_EQ(IndexLines(r.data, 1, 32767).lines, kLines);
  r.pat.line = "1-11";
  ASSERT_EQ(CompilePattern(r.penv), kPatOk);
  test::Collect(r);
  r.pat.MusVon = 1;
  r.pat.MusBis = r.pat.MusZae;
  r.pat.DriVar = 1;
  ASSERT_EQ(r.pat.AnzVgge, kLines);

  // Chart to the screen, then to the protocol file.
  double ms[2];
  for (int k = 0; k < 2; ++k) {
    r.ana.current = 'Z';
    r.cs.key.preset = k == 0 ? 'z' : 'Z';
    r.cs.key.preset_code = 0;
    const auto a = Clock::now();
    Dispatch(r);
    ms[k] = Ms(a, Clock::now());
  }

  std::ifstream in(dir + "/BENCH.ZDP", std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  char sum[32];
  std::snprintf(sum, sizeof sum, "   Su: %6ld", ones);
  EXPECT_NE(file.find(sum), std::string::npos) << file;
  EXPECT_NE(file.find("11.    "), std::string::npos);
  EXPECT_EQ(file.substr(file.size() - 5), "<$>\r\n");
  std::printf("[ bench ] ranking of 11 columns over %d cases (%d patterns): screen %.2f ms, "
              "protocol file %.2f ms\n",
              kLines, static_cast<int>(r.pat.MusZae), ms[0], ms[1]);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zq

// Time of the statements at the start in the extended edition: a statement
// file of 20 statements of every kind compiled, then applied to a data file
// of 3113 cases on disk while NAME.ZDT is written and renamed. Prints its
// figures (the goal is under 50 ms); the copy is checked, the time is not.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "statements/copy.h"
#include "statements/env.h"
#include "statements/file.h"
#include "statements/records.h"
#include "statements/runner.h"
#include "pattern/fixture.h"
#include "platform/disk_files.h"

namespace zq {
namespace {

using test::Harness;

constexpr int kCases = MusMax;

/// 20 statements: conditions with each operator, whole and element-wise,
/// with and without alternative, counts with each operator (an ordering
/// one compares the whole range), sums with count and mean targets.
const char kStatements[] =
    "BENCH.ZDA  20 Anweisungen jeder Art\r\n"
    "\\BEDINGUNG A1=1\\30=A\\30=B\r\n"
    "\\BEDINGUNG A2#3\\31=X\r\n"
    "\\BEDINGUNG A3<3\\32=K\\32=G\r\n"
    "\\BEDINGUNG A4>2\\33=H\r\n"
    "\\BEDINGUNG A5<=2\\34=N\\34=J\r\n"
    "\\BEDINGUNG PUNKTE>=060\\35-36=HI\\35-36=LO\r\n"
    "\\BEDINGUNG 15-20=1\\40=J\\40=N\r\n"
    "\\BEDINGUNG 5-9#5\\46=.\r\n"
    "\\BEDINGUNG 5-9=1234512345\\51=1\\51=0\r\n"
    "\\ZAEHLEN 52:5-9=1\r\n"
    "\\ZAEHLEN 53:5-9#1\r\n"
    "\\ZAEHLEN 54:A3<3\r\n"
    "\\ZAEHLEN 55:A4>3\r\n"
    "\\ZAEHLEN 56:A5<=2\r\n"
    "\\ZAEHLEN 57:PUNKTE>=060\r\n"
    "\\SUMMMIEREN 58-59,60,61-62:1,5-9\r\n"
    "\\SUMM 63-65,66,67-69:3,21-23\r\n"
    "\\SUMM 70-71:1,15-20\r\n"
    "\\BEDINGUNG NR=0001\\72=*\\72=-\r\n"
    "\\ZAEHLEN 73:15-20=0\r\n";

TEST(TransformBench, TwentyStatementsOnAFullDataFile) {
  ASSERT_EQ(kCases, 3113);
  char tmpl[] = "/tmp/zq-bench-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = std::string(tmpl) + "/";
  {
    // Case number, five answers 1-5 (some blank), six yes/no flags, points.
    std::ofstream out(dir + "BENCH.DAT", std::ios::binary);
    for (int i = 1; i <= kCases; ++i) {
      char line[64];
      std::snprintf(line, sizeof line, "%04d", i % 10000);
      std::string s = line;
      for (int k = 0; k < 5; ++k) s += (i * 7 + k * 3) % 11 == 0 ? ' ' : char('1' + (i + k * k) % 5);
      s += "     ";
      for (int k = 0; k < 6; ++k) s += char('0' + ((i >> k) & 1));
      std::snprintf(line, sizeof line, "%03d", (i * 37) % 121);
      s += line;
      out << s << "\r\n";
    }
    std::ofstream(dir + "BENCH.ZDA", std::ios::binary) << kStatements;
  }
  Harness h("xxxxx");  // a key for the pause before line 16, in each run
  test::SetVariables(h.run, {{"NR", 1, 4}, {"A1", 5, 1}, {"A2", 6, 1}, {"A3", 7, 1}, {"A4", 8, 1},
                             {"A5", 9, 1}, {"FLAGS", 15, 6}, {"PUNKTE", 21, 3}});

  DiskFileSystem disk;
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::vector<double> compile, copy, total;
  CopyResult result;
  for (int run = 0; run < 5; ++run) {
    h.run.st = StatementState{};
    h.run.con.screen().ClrScr();
    auto t0 = Clock::now();
    int io = 0;
    auto zda = disk.Open(dir + "BENCH.ZDA", OpenMode::kRead, &io);
    ASSERT_TRUE(zda);
    StatementEnv env{h.run.penv, h.run.st};
    ASSERT_EQ(ReadStatementFile(env, *zda, StatementFileMode::kAll), 0) << h.Screen();
    auto t1 = Clock::now();
    auto data = disk.Open(dir + "BENCH.DAT", OpenMode::kRead, &io);
    auto out = disk.Open(dir + "BENCH.ZT$", OpenMode::kRewrite, &io);
    ASSERT_TRUE(data && out);
    result = WriteTransformedCopy(h.run.st, CallFilter{}, *data, *out);
    out.reset();
    ASSERT_TRUE(disk.Rename(dir + "BENCH.ZT$", dir + "BENCH.ZDT", &io));
    auto t2 = Clock::now();
    compile.push_back(ms(t1 - t0));
    copy.push_back(ms(t2 - t1));
    total.push_back(ms(t2 - t0));
  }
  ASSERT_EQ(RecordStarts(h.run.st).size(), 20u);
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.cases, kCases);

  // Every line of the copy is what the statements give on that case read.
  std::ifstream in(dir + "BENCH.DAT", std::ios::binary), zdt(dir + "BENCH.ZDT", std::ios::binary);
  std::string a, b;
  int lines = 0;
  while (std::getline(in, a)) {
    ASSERT_TRUE(std::getline(zdt, b));
    a.pop_back();  // the carriage return
    b.pop_back();
    std::string read = a;
    read.resize(CaseLen, ' ');
    RunStatements(h.run.st, read);
    std::string copied = b;
    copied.resize(CaseLen, ' ');
    ASSERT_EQ(copied, read) << "line " << lines + 1;
    ++lines;
  }
  EXPECT_EQ(lines, kCases);
  EXPECT_FALSE(std::getline(zdt, b));

  auto best = [](std::vector<double> x) { return *std::min_element(x.begin(), x.end()); };
  auto median = [](std::vector<double> x) {
    std::sort(x.begin(), x.end());
    return x[x.size() / 2];
  };
  std::printf("20 statements on %d cases, NAME.ZDT written (ms, best / median of 5; goal < 50):\n",
              kCases);
  std::printf("  compile   %8.2f / %8.2f\n", best(compile), median(compile));
  std::printf("  copy      %8.2f / %8.2f\n", best(copy), median(copy));
  std::printf("  total     %8.2f / %8.2f\n", best(total), median(total));
  RecordProperty("total_ms_median", std::to_string(median(total)));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zq

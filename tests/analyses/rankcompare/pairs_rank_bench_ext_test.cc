// Time of the rank comparison and of the pair correlation on a full store
// of the extended build: 3113 cases on disk, 3112 distinct patterns. Prints
// the figures; the tests check only that the results are right.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analyses/pairs/pairs.h"
#include "analyses/rankcompare/rankcompare.h"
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

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

// Binary mode keeps the CR LF line ends that some of the searches below include. A file that
// cannot be opened yields an empty string, so those searches then fail.
std::string ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A full store: X in columns 1-2 and Y in columns 3-4, every case distinct
// but the last, which repeats the first.
class PairsBench : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name into this array, so it has to be a writable buffer and not a
    // pointer to the literal.
    char tmpl[] = "/tmp/zq-pairs-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    std::ofstream data(dir_ + "/BENCH.DAT", std::ios::binary);
    char line[64];
    for (int i = 0; i < kCases; ++i) {
      // 7919 shares no factor with 10000, so the first kCases - 1 products leave different
      // remainders, in scattered order: i = 0, 1, 2 give 0000, 7919, 5838. The last i is reduced
      // to 0 by the inner modulus and gives 0000 again.
      const int code = (i % (kCases - 1)) * 7919 % 10000;
      std::snprintf(line, sizeof line, "%04d %05d ABCDEFGHIJ\r\n", code, i);
      data << line;
      codes_.push_back(line);
      codes_.back().resize(4);
    }
    // Closing flushes the stream; otherwise the tail of the data could still be in the buffer when
    // the file is opened and indexed below.
    data.close();
    r_.cs.out.repr = {test::kReprM1, test::kRepr0, test::kRepr1};
    r_.cs.out.KodArt = -1;
    SetDisplayChars(r_.io, DisplayFor::kScreen);
    r_.cs.out.protocol_name = dir_ + "/BENCH.ZDP";
    r_.data.var[1] = {"X", 1, 2, 1};
    r_.data.var[2] = {"Y", 3, 2, 2};
    r_.data.AnzVar = 2;
    int io = 0;
    r_.data.file = fs_.Open(dir_ + "/BENCH.DAT", OpenMode::kRead, &io);
    ASSERT_TRUE(r_.data.file);
    ASSERT_EQ(IndexLines(r_.data, 1, 32767).lines, kCases);
    r_.pat.line = "X/Y";
    ASSERT_EQ(CompilePattern(r_.penv), kPatOk);
    test::Collect(r_);
    // The range spans every pattern, counted from 1. MusZae has its value only after Collect, so
    // these lines must follow it.
    r_.pat.MusVon = 1;
    r_.pat.MusBis = r_.pat.MusZae;
    r_.pat.DriVar = 1;
    ASSERT_EQ(r_.pat.MusZae, kCases - 1);
    ASSERT_EQ(r_.pat.AnzVgge, kCases);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // One run of the analysis to the protocol file; its time in ms.
  double RunToFile(char letter) {
    r_.ana.current = letter;
    r_.cs.key.preset = static_cast<uint8_t>(letter);
    r_.cs.key.preset_code = 0;
    const auto a = Clock::now();
    Dispatch(r_);
    return Ms(a, Clock::now());
  }

  // The literal figures in the tests (3113, 3112, 4843828) fit a MusMax of 3113 and must change
  // with it.
  static constexpr int kCases = MusMax;
  std::string dir_;
  std::vector<std::string> codes_;  ///< X and Y of every case
  HeadlessTerminal term_;
  DiskFileSystem fs_;
  // Built from term_ and fs_, so it has to stay declared after them: members are constructed in
  // this order and destroyed in reverse.
  zq::Run r_{term_, fs_};
};

TEST_F(PairsBench, RankComparison) {
  const double ms = RunToFile('R');
  // Every pair of single cases, compared directly.
  int64_t K = 0, D = 0, T = 0;
  for (size_t i = 0; i < codes_.size(); ++i)
    for (size_t j = i + 1; j < codes_.size(); ++j) {
      const int dx = codes_[i].compare(0, 2, codes_[j], 0, 2);
      const int dy = codes_[i].compare(2, 2, codes_[j], 2, 2);
      // A tie in X, in Y or in both lands in the one counter T, hence the sum of three fields
      // below. Past this test neither sign is zero: 7919 against 5838 has X falling (79, 58) and Y
      // rising (19, 38), so it is discordant.
      if (dx == 0 || dy == 0) ++T;
      else if ((dx < 0) == (dy < 0)) ++K;
      else ++D;
    }
  const RankComparison rc =
      CompareRanks(CurrentRange(r_.pat).entries, r_.pat.cp);
  EXPECT_EQ(rc.K, K);
  EXPECT_EQ(rc.D, D);
  EXPECT_EQ(rc.TX + rc.TY + rc.TB, T);
  // All pairs of single cases: 3113 * 3112 / 2.
  EXPECT_EQ(rc.P, 4843828);
  const std::string file = ReadAll(dir_ + "/BENCH.ZDP");
  EXPECT_NE(file.find("4843828 Rangvergleiche bezueglich X(X) und Y(Y): \r\n"), std::string::npos)
      << file;
  std::printf("[ bench ] rank comparison of %d cases, %d distinct patterns, to the protocol "
              "file: %.2f ms\n",
              kCases, r_.pat.MusZae, ms);
}

TEST_F(PairsBench, PairCorrelation) {
  r_.pairs.mode = 1;
  const double measures = RunToFile('K');
  r_.pairs.mode = 0;
  const double table = RunToFile('K');
  const PairMeasures m = MeasurePairs(CurrentRange(r_.pat).entries, r_.pat.cp);
  // The pairs are counted by case, not by distinct pattern, so the repeated code counts twice; it
  // is also what makes the modal frequency 2 below.
  EXPECT_EQ(m.p.n, kCases);
  const std::string file = ReadAll(dir_ + "/BENCH.ZDP");
  EXPECT_NE(file.find("gueltige Messwertpaare: 3113, Modalhaeufigkeit:   2\r\n"), std::string::npos);
  EXPECT_NE(file.find("3112:"), std::string::npos);
  std::printf("[ bench ] pair correlation of %d cases to the protocol file: measures %.2f ms, "
              "pair table %.2f ms\n",
              kCases, measures, table);
}

}  // namespace
}  // namespace zq

// Time of one collection in the extended edition: a full store of 3113
// cases on disk with distinct patterns through the case loop, the sort and
// the merge, each step apart and the collection in one pass. Prints its
// figures; the reads per case are checked.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "pattern/fixture.h"
#include "support/counting_file.h"
#include "platform/disk_files.h"

namespace zq {
namespace {

using test::CountingFile;
using test::Harness;

constexpr int kCases = MusMax;

TEST(CollectionBench, DistinctPatternsOnDisk) {
  ASSERT_EQ(kCases, 3113);
  char tmpl[] = "/tmp/zq-bench-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  const std::string path = dir + "/BENCH.DAT";
  {
    // Every case has its own 11-column pattern, in a scrambled order.
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < kCases; ++i) {
      int v = (i * 1237) % kCases;
      char line[64];
      std::snprintf(line, sizeof line, "%05d%c%05d weitere Angaben %03d\r\n", v, 'A' + v % 26,
                    kCases - v, i % 1000);
      out << line;
    }
  }
  Harness h;
  test::SetVariables(h.run, {{"NR", 1, 5}, {"KZ", 6, 1}, {"REST", 7, 5}});
  DiskFileSystem disk;
  int io = 0;
  auto counting = std::make_unique<CountingFile>(disk.Open(path, OpenMode::kRead, &io));
  CountingFile* file = counting.get();
  h.run.data.file = std::move(counting);
  ASSERT_EQ(IndexLines(h.run.data, 1, 65000).lines, kCases);
  ASSERT_EQ(test::Compile(h.run, "NR,KZ/REST"), 0);

  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  std::vector<double> loop, sort, merge, total;
  for (int run = 0; run < 5; ++run) {
    file->reads = file->seeks = 0;
    auto t0 = Clock::now();
    h.run.pat.MusTop = MusMax;
    h.run.pat.EliSit = 0;
    h.run.pat.AnzVgge = 0;
    CaseLoop(h.run.penv, 0);
    auto t1 = Clock::now();
    SortStore(h.run.pat.store, 1, h.run.pat.AnzVgge, 1);
    auto t2 = Clock::now();
    MergeStore(h.run.pat, 1);
    auto t3 = Clock::now();
    loop.push_back(ms(t1 - t0));
    sort.push_back(ms(t2 - t1));
    merge.push_back(ms(t3 - t2));
    total.push_back(ms(t3 - t0));
    // The cases are read ahead in blocks: a few reads for the whole file.
    EXPECT_EQ(file->seeks, 0);
    EXPECT_LE(file->reads, 1 + static_cast<int>(std::filesystem::file_size(path) / 65536));
    ASSERT_EQ(h.run.pat.MusZae, kCases);
  }
  for (int j = 1; j <= kCases; ++j) {
    ASSERT_EQ(h.run.pat.store[j].count, 1);
    ASSERT_LT(h.run.pat.store[j - 1].s, h.run.pat.store[j].s);  // entry 0: the code-0 sentinel
  }
  // The collection as the pattern prompt runs it (no statements, no
  // repetitions): one pass that leaves the store as the three steps do.
  std::vector<double> whole;
  for (int run = 0; run < 5; ++run) {
    file->reads = file->seeks = 0;
    auto t0 = Clock::now();
    ASSERT_EQ(CollectStore(h.run.penv), kCases);
    whole.push_back(ms(Clock::now() - t0));
    EXPECT_EQ(file->seeks, 0);
    EXPECT_LE(file->reads, 1 + static_cast<int>(std::filesystem::file_size(path) / 65536));
    ASSERT_EQ(h.run.pat.MusZae, kCases);
  }
  for (int j = 1; j <= kCases; ++j) {
    ASSERT_EQ(h.run.pat.store[j].count, 1);
    ASSERT_LT(h.run.pat.store[j - 1].s, h.run.pat.store[j].s);
  }
  auto best = [](std::vector<double> v) { return *std::min_element(v.begin(), v.end()); };
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::printf("collection of %d distinct patterns (ms, best / median of 5):\n", kCases);
  std::printf("  case loop %8.2f / %8.2f\n", best(loop), median(loop));
  std::printf("  sort      %8.2f / %8.2f\n", best(sort), median(sort));
  std::printf("  merge     %8.2f / %8.2f\n", best(merge), median(merge));
  std::printf("  total     %8.2f / %8.2f\n", best(total), median(total));
  std::printf("  collect   %8.2f / %8.2f  (the three in one pass, as collected)\n", best(whole),
              median(whole));
  RecordProperty("total_ms_median", std::to_string(median(total)));
  h.run.data.file.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zq

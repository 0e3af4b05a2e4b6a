// Time of combining two background lists and saving the result in the
// extended edition (3113 cases), with the list file in memory and on disk
// (where each save syncs the record and then the count). Prints its figures.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "base/limits.h"
#include "data/listfile.h"
#include "data/lists.h"
#include "data/state.h"
#include "support/memory_files.h"
#include "platform/disk_files.h"

namespace zq {
namespace {

/// Median of five rounds of load A, and B, save; in ms.
double Rounds(FileSystem& fs, const std::string& name) {
  DataState d;
  d.EliMax = MusMax;
  std::vector<int32_t> index(MusMax + 1, 0);
  std::mt19937 rng(7);
  for (int i = 0; i <= MusMax; ++i) index[static_cast<size_t>(i)] = 1 + 20 * i;
  d.index = CaseIndex::FromSigned(std::move(index));
  d.file_size = 20 * int64_t{MusMax};
  int io = 0;
  {
    std::unique_ptr<File> f = fs.Open(name, OpenMode::kRewrite, &io);
    EXPECT_TRUE(f && f->Write(FormatListHeader({kListHeaderSize + 4 * (MusMax + 1), d.file_size, MusMax, 0})) &&
                f->Write(FormatListIndex(d)));
  }
  ListState s;
  EXPECT_EQ(OpenLists(s, fs.Open(name, OpenMode::kReadWrite, &io), name, d).damage, kListWhole);
  for (const char* list : {"A", "B"}) {
    for (int i = 0; i < MusMax; ++i) {
      if (rng() % 2) d.index.Select(i);
      else d.index.SetAside(i);
    }
    EXPECT_EQ(SaveList(s, d, list, "Grundliste").fault, ListFault::kOk);
  }
  using Clock = std::chrono::steady_clock;
  std::vector<double> ms;
  for (int round = 0; round < 5; ++round) {
    auto t0 = Clock::now();
    ListCombined a = CombineList(s, d, "A", ListOp::kLoad);
    ListCombined b = CombineList(s, d, "B", ListOp::kAnd);
    ListSaved r = SaveList(s, d, "AB" + std::to_string(round), "A und B");
    auto t1 = Clock::now();
    EXPECT_EQ(a.fault, ListFault::kOk);
    EXPECT_EQ(b.fault, ListFault::kOk);
    EXPECT_EQ(r.fault, ListFault::kOk);
    EXPECT_EQ(r.selected, b.counts.selected);
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[2];
}

TEST(ListBench, CombineTwoListsAndSave) {
  ASSERT_EQ(MusMax, 3113);
  MemoryFileSystem mem;
  const double in_memory = Rounds(mem, "B.ZSH");
  char tmpl[] = "/tmp/zq-lbench-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  DiskFileSystem disk;
  const double on_disk = Rounds(disk, std::string(tmpl) + "/B.ZSH");
  std::filesystem::remove_all(tmpl);
  std::printf("load A, and B, save of %d cases (ms, median of 5): memory %.3f, disk %.3f (goal 5)\n",
              MusMax, in_memory, on_disk);
  RecordProperty("memory_ms_median", std::to_string(in_memory));
  RecordProperty("disk_ms_median", std::to_string(on_disk));
}

}  // namespace
}  // namespace zq

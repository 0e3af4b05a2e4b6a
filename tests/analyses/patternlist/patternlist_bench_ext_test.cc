// Time of the pattern list on a full line index of the extended build: 3113
// data lines on disk, listed behind a small merged store, to the protocol
// file in case order and sorted, and on the screen page by page. Prints the
// figures; the test itself checks only that the lists are complete.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/dispatch.h"
#include "app/run.h"
#include "base/strings.h"
#include "console/output.h"
#include "pattern/compiler.h"
#include "pattern/fixture.h"
#include "pattern/store.h"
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

TEST(PatternListBench, FullIndexToTheProtocolAndOnTheScreen) {
  char tmpl[] = "/tmp/zq-plist-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  constexpr int kLines = MusMax;
  {
    // Column 1 the region (4 values), columns 2-3 a code of 10 values.
    std::ofstream data(dir + "/BENCH.DAT", std::ios::binary);
    char line[64];
    for (int i = 0; i < kLines; ++i) {
      std::snprintf(line, sizeof line, "%d%02d %05d ABCDEFGHIJ\r\n", 1 + (i * 7) % 4,
                    (i * 7919) % 10, i);
      data << line;
    }
  }
  // Return at every pause of the screen list.
  std::string keys;
  for (int k = 0; k < 40; ++k) keys += "{Enter}";
  HeadlessTerminal term(keys);
  DiskFileSystem fs;
  zq::Run r(term, fs);
  r.cs.out.repr = {test::kReprM1, test::kRepr0, test::kRepr1};
  r.cs.out.KodArt = -1;
  SetDisplayChars(r.io, DisplayFor::kScreen);
  r.cs.out.protocol_name = dir + "/BENCH.ZDP";
  r.data.var[1] = {"R", 1, 1, 1};
  r.data.var[2] = {"C", 2, 2, 2};
  r.data.AnzVar = 2;
  int io = 0;
  r.data.file = fs.Open(dir + "/BENCH.DAT", OpenMode::kRead, &io);
  ASSERT_TRUE(r.data.file);
  ASSERT_EQ(IndexLines(r.data, 1, 32767).lines, kLines);
  r.pat.line = "R/C";
  ASSERT_EQ(CompilePattern(r.penv), kPatOk);
  test::Collect(r);
  r.pat.MusVon = 1;
  r.pat.MusBis = r.pat.MusZae;
  r.pat.DriVar = 1;
  const int zae = r.pat.MusZae;
  ASSERT_EQ(zae, 20);
  const int listed = MusMax;  // every case, in working space of the list's own

  // Case order and sorted descending to the protocol file, then on the screen.
  const char* what[] = {"to the protocol file in case order", "to the protocol file sorted",
                        "on the screen, 26 pages"};
  double ms[3];
  for (int k = 0; k < 3; ++k) {
    r.ana.current = 'M';
    r.plist.sort = k == 1 ? -1 : 0;
    r.cs.key.preset = k < 2 ? 'M' : 'm';
    r.cs.key.preset_code = 0;
    const auto a = Clock::now();
    Dispatch(r);
    ms[k] = Ms(a, Clock::now());
    EXPECT_EQ(r.pat.MusZae, zae);
  }

  std::ifstream in(dir + "/BENCH.ZDP", std::ios::binary);
  const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string last = IntStr(listed, 4) + ". |";
  const size_t first_list = file.find(last);
  ASSERT_NE(first_list, std::string::npos);
  EXPECT_NE(file.find(last, first_list + 1), std::string::npos);  // in both lists
  EXPECT_EQ(file.find(IntStr(listed + 1, 4) + ". |"), std::string::npos);
  EXPECT_NE(file.find("Muster fallend ab Pos 1"), std::string::npos);
  EXPECT_EQ(file.substr(file.size() - 5), "<$>\r\n");
  // The screen list reached its last page: the last listed case is on it.
  EXPECT_NE(r.con.screen().RowTrimmed(1).find("R -> C"), std::string::npos);
  bool on_screen = false;
  for (int row = 3; row <= 22; ++row)
    on_screen = on_screen || r.con.screen().RowTrimmed(row).find(last.substr(0, 6)) != std::string::npos;
  EXPECT_TRUE(on_screen);
  EXPECT_EQ(term.pending(), 40u - 25u);  // 25 page pauses
  for (int k = 0; k < 3; ++k)
    std::printf("[ bench ] pattern list of %d cases %s: %.2f ms\n", listed, what[k], ms[k]);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zq

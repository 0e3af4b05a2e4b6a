// A list writer killed at random points, many times over one list file on
// disk: every list the header counts is whole when the file is opened again.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "base/strings.h"
#include "data/list_writer.h"
#include "data/listfile.h"
#include "data/lists.h"
#include "data/state.h"
#include "platform/disk_files.h"

namespace zq {
namespace {

// Each round forks the writer, kills it after a random delay and checks the file in this process.
// The file is carried from round to round, so later writers open what earlier kills left.
TEST(ListCrash, KilledWritersLeaveEveryCountedListWhole) {
  const std::string helper = ZQ_LIST_WRITER;  // the helper program, built with the tests
  ASSERT_TRUE(std::filesystem::exists(helper)) << helper;
  char tmpl[] = "/tmp/zq-lists-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string path = std::string(tmpl) + "/KILL.ZSH";

  DataState d;
  d.EliMax = test::kWriterCases;
  d.index = CaseIndex::FromSigned(std::vector<int32_t>(static_cast<size_t>(d.EliMax) + 1, 1));
  DiskFileSystem disk;
  int io = 0;
  {
    // The writer opens an existing file and exits with 4 unless it is whole, so a valid header
    // with count 0 and the index must be there first.
    std::unique_ptr<File> f = disk.Open(path, OpenMode::kRewrite, &io);
    ASSERT_TRUE(f && f->Write(FormatListHeader({kListHeaderSize + 4 * (d.EliMax + 1), 0, d.EliMax, 0})) &&
                f->Write(FormatListIndex(d)));
  }
  std::mt19937 rng(20261222);
  int most = 0, changes = 0, last = 0;
  for (int round = 0; round < 80; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      dup2(ready[1], STDOUT_FILENO);
      close(ready[0]);
      close(ready[1]);
      execl(helper.c_str(), helper.c_str(), path.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // With this end left open, the read below would never see end of file if the writer died
    // before its "R".
    close(ready[1]);
    char mark = 0;
    const bool started = read(ready[0], &mark, 1) == 1;
    close(ready[0]);
    // The delay is 0 to 7999 microseconds, counted from the "R", so the kill falls into the saving
    // loop and not into start-up.
    if (started) usleep(static_cast<useconds_t>(rng() % 8000));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A writer that ended by itself, with an error code or 127 after a failed exec, fails the
    // round.
    ASSERT_TRUE(started && WIFSIGNALED(status)) << "the writer ended with " << WEXITSTATUS(status);

    std::unique_ptr<File> f = disk.Open(path, OpenMode::kReadWrite, &io);
    ASSERT_TRUE(f && f->Lock());
    ListState s;
    ListOpenResult open = OpenLists(s, std::move(f), path, d);
    ASSERT_FALSE(open.io_error);
    ASSERT_EQ(open.damage, kListWhole);
    std::set<std::string> names;
    for (int k = 1; k <= s.count; ++k) {
      std::string rec = ReadListRecord(s, k);
      ASSERT_TRUE(ListRecordWhole(rec)) << k;
      // In "[           7] [   2]" the name is bytes 1 to 12 and the selected count bytes 16 to
      // 19.
      std::string name = TrimmedCopy(rec.substr(1, 12));
      ASSERT_EQ(rec.substr(kListTextSize), test::WriterStates(name)) << k;
      std::string m = rec.substr(kListTextSize);
      ASSERT_EQ(rec.substr(16, 4), IntStr(static_cast<long>(std::count(m.begin(), m.end(), '+')), 4));
      ASSERT_TRUE(names.insert(name).second) << "twice: " << name;
    }
    most = std::max(most, s.count);
    // The writer goes back from 12 lists to 8, so two rounds may well end on equal counts; one
    // change in all is enough.
    if (s.count != last) ++changes;
    last = s.count;
  }
  EXPECT_GT(most, 0);
  EXPECT_GT(changes, 0);  // the writers got on between the kills
  std::filesystem::remove_all(tmpl);
}

}  // namespace
}  // namespace zq

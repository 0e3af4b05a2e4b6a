// The real program, keys from a file, killed at seeded random moments of a
// session that collects, writes the protocol and saves background lists.
// After every kill the data file is unchanged, the list file holds the lists
// it held or those and the new ones, the protocol holds whole outputs up to
// the last one, and a restart reaches "Beginn Auswertung".
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/limits.h"
#include "data/lists.h"
#include "data/state.h"
#include "support/source_file.h"
#include "platform/disk_files.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Spit(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

/// Twelve cases: SEX in column 1, AGE in columns 2-3.
const std::string kTwelveCases =
    "112\r\n230\r\n125\r\n212\r\n141\r\n250\r\n133\r\n227\r\n219\r\n160\r\n218\r\n244\r\n";
/// The cases of the session: the twelve, and in the large edition as many
/// of them over again as it holds, so that the kills fall into the writes
/// of a full line index and of full-size list records.
const std::string kCases = [] {
  if (kEdition != Edition::kGross) return kTwelveCases;
  std::string all;
  for (int i = 0; i < MusMax; ++i) all += kTwelveCases.substr(static_cast<size_t>(i % 12) * 5, 5);
  return all;
}();
/// The number of cases.
const int kCaseCount = static_cast<int>(kCases.size() / 5);
/// The key the start banner waits for in the editions that show it.
const std::string kBannerKey = kBannerWaits ? "x" : "";

/// The keys of one session: frequencies of several patterns to the
/// protocol, then two lists saved under the round's names, then the end.
std::string SessionKeys(const std::string& a, const std::string& b) {
  std::string keys = kBannerKey + "x";
  for (const char* pattern : {"SEX", "AGE", "SEX/AGE", "AGE", "SEX"}) keys += std::string(pattern) + "\rH\r";
  return keys + "\033SICHERN " + a + "\rerste\rSICHERN " + b + "\rzweite\rENDE\r";
}

/// Starts the program in dir with stdin from keys and the screen to
/// screen; its pid.
pid_t Start(const fs::path& dir, const std::string& keys, const std::string& screen) {
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    int in = open(keys.c_str(), O_RDONLY);
    int out = open(screen.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(out, 2);
    execl(ZQ_PROGRAM, ZQ_PROGRAM, "UMF.DAT", static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

/// Runs the program to its end; its exit status.
int RunToEnd(const fs::path& dir, const std::string& keys, const std::string& screen) {
  int status = 0;
  waitpid(Start(dir, keys, screen), &status, 0);
  return status;
}

/// The used records of the list file, each one whole, as a later run reads
/// them (checked on a copy, so that nothing is mended here).
std::vector<std::string> Lists(const fs::path& dir, std::string* why) {
  const fs::path copy = dir.parent_path() / "CHECK.ZSH";
  fs::copy_file(dir / "UMF.ZSH", copy, fs::copy_options::overwrite_existing);
  DataState d;
  d.EliMax = kCaseCount;
  d.file_size = static_cast<int64_t>(kCases.size());
  DiskFileSystem disk;
  int io = 0;
  ListState s;
  const ListOpenResult open =
      OpenLists(s, disk.Open(copy.string(), OpenMode::kReadWrite, &io), copy.string(), d);
  std::vector<std::string> lists;
  if (open.io_error || open.damage != kListWhole) {
    *why = "damage " + std::to_string(open.damage);
    return lists;
  }
  for (int k = 1; k <= s.count; ++k) lists.push_back(ReadListRecord(s, k));
  return lists;
}

/// The protocol with its date and time stamps blanked.
std::string Unstamped(const std::string& p) {
  static const std::regex stamp(R"(\[[ 0-9]{2}\.[ 0-9]{2}\.[0-9]{4},[0-9]{2}:[0-9]{2}\])");
  return std::regex_replace(p, stamp, "[STAMP]");
}

TEST(Kills, EveryKillLeavesTheFilesAsBeforeOrAfterAWholeStep) {
  char tmpl[] = "/tmp/zq-kills-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path root(tmpl), dir = root / "daten";
  fs::create_directory(dir);
  Spit(dir / "ZELORA-Q.ZSY", test::SourceFile("share/ZELORA-Q.ZSY"));
  std::string zsx = test::SourceFile("share/ZELORA-Q.ZSX");
  Spit(dir / "ZELORA-Q.ZSX", zsx.replace(0, zsx.find("\r\n"), "UMF.DAT"));
  Spit(dir / "UMF.DAT", kCases);
  Spit(dir / "UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
  const std::string keys = (root / "keys").string(), screen = (root / "screen").string();
  const std::string restart = (root / "restart").string();
  Spit(restart, kBannerKey + "\033");  // Esc at "Beginn Auswertung"

  // An uncut session as the measure: its time and its part of the
  // protocol. The time is the fastest of several warm runs, so that one run
  // slowed by a busy machine does not spread the kills past the session.
  auto timed = [&](const std::string& a, const std::string& b) {
    fs::remove(dir / "UMF.ZDP");
    fs::remove(dir / "UMF.ZSH");
    Spit(keys, SessionKeys(a, b));
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(RunToEnd(dir, keys, screen), 0);
    return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - t0)
                                 .count());
  };
  timed("probe0", "probe00");
  long session_us = timed("probe3", "probe4");
  session_us = std::min(session_us, timed("probe5", "probe6"));
  session_us = std::min(session_us, timed("probe1", "probe2"));
  const long measured_us = session_us;
  const std::string whole_part = Unstamped(Slurp(dir / "UMF.ZDP"));
  ASSERT_NE(whole_part.find("UMF.ZDP abgeschlossen. <$$$>"), std::string::npos);
  std::string why;
  std::vector<std::string> lists = Lists(dir, &why);
  ASSERT_EQ(lists.size(), 2u) << why;

  std::mt19937 rng(20261222);
  int killed = 0, grew = 0;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string a = "r" + std::to_string(round) + "a", b = "r" + std::to_string(round) + "b";
    Spit(keys, SessionKeys(a, b));
    const std::string protocol_before = Slurp(dir / "UMF.ZDP");
    // The part this session writes when it runs to its end.
    std::string part = whole_part;
    for (auto [from, to] : {std::pair{std::string("probe1"), a}, {std::string("probe2"), b}})
      part = std::regex_replace(part, std::regex(from), to);

    pid_t pid = Start(dir, keys, screen);
    const long delay = static_cast<long>(rng() % static_cast<unsigned>(session_us + 1));
    usleep(static_cast<useconds_t>(delay));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status)) {
      ++killed;
    } else if (delay < session_us / 2) {
      // The session ended before half its measure: the measure was slowed
      // by a busy machine, and the next kills are drawn from a span that
      // holds this session twice.
      session_us = std::max(2 * delay, 200L);
    }

    EXPECT_EQ(Slurp(dir / "UMF.DAT"), kCases);
    // The lists: those before, then none, one or both of this session's.
    std::vector<std::string> now = Lists(dir, &why);
    ASSERT_GE(now.size(), lists.size()) << why;
    ASSERT_LE(now.size(), lists.size() + 2);
    for (size_t k = 0; k < lists.size(); ++k) EXPECT_EQ(now[k], lists[k]) << k;
    for (size_t k = lists.size(); k < now.size(); ++k)
      EXPECT_EQ(now[k].substr(1, 12), std::string(12 - (k == lists.size() ? a : b).size(), ' ') +
                                          (k == lists.size() ? a : b));
    if (now.size() > lists.size()) ++grew;
    lists = now;
    // The protocol: what it held, then whole lines of this session's part.
    const std::string protocol = Slurp(dir / "UMF.ZDP");
    ASSERT_EQ(protocol.compare(0, protocol_before.size(), protocol_before), 0);
    const std::string added = Unstamped(protocol.substr(protocol_before.size()));
    EXPECT_EQ(part.compare(0, added.size(), added), 0) << added;
    EXPECT_TRUE(added.empty() || added.ends_with("\r\n")) << added;

    // A restart reaches its main loop's door.
    ASSERT_EQ(RunToEnd(dir, restart, screen), 0);
    EXPECT_NE(Slurp(screen).find("Beginn Auswertung"), std::string::npos)
        << Slurp(screen).substr(0, 2000);
    EXPECT_EQ(Slurp(dir / "UMF.DAT"), kCases);
  }
  std::printf("session %ld us (kills at last within %ld us), %d of 50 rounds killed, %d saved lists\n",
              measured_us, session_us, killed, grew);
  EXPECT_GT(killed, 10);
  EXPECT_GT(grew, 0);
  fs::remove_all(root);
}

}  // namespace
}  // namespace zq

// The real terminal on pipes: keys from a key file or a live pipe, the end of
// input, termination signals and the bytes sent for the screen.
#include "platform/real_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

namespace zq {
namespace {

/// A pipe whose ends are closed at the end of the test.
struct Pipe {
  Pipe() { EXPECT_EQ(pipe(fd), 0); }
  ~Pipe() {
    CloseWrite();
    if (fd[0] >= 0) close(fd[0]);
  }
  void Write(std::string_view s) { EXPECT_EQ(write(fd[1], s.data(), s.size()), static_cast<ssize_t>(s.size())); }
  void CloseWrite() {
    if (fd[1] >= 0) close(fd[1]);
    fd[1] = -1;
  }
  /// Everything readable now, without waiting.
  std::string Drain() {
    fcntl(fd[0], F_SETFL, O_NONBLOCK);
    std::string s;
    char buf[4096];
    for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) s.append(buf, static_cast<size_t>(n));
    return s;
  }
  int fd[2] = {-1, -1};
};

/// All key bytes until the end of input.
std::vector<int> ReadAll(RealTerminal& t) {
  std::vector<int> keys;
  for (int b; (b = t.ReadByte()) >= 0 && keys.size() < 100;) keys.push_back(b);
  return keys;
}

TEST(RealTerminal, KeyFileIsDecodedAndEndsTheInput) {
  Pipe in, out;
  in.Write("ab\x1b[A\x1b\xC3\xA4\r\n\x7f\x1b[21;3~x\x1b");
  in.CloseWrite();
  RealTerminal t(in.fd[0], out.fd[1]);
  EXPECT_FALSE(t.interactive());
  // The Esc at the very end is not lost.
  EXPECT_EQ(ReadAll(t), (std::vector<int>{'a', 'b', 0, 72, 27, 0x84, 13, 8, 0, 113, 'x', 27}));
  EXPECT_EQ(t.ReadByte(), -1);
  EXPECT_FALSE(t.KeyWaiting());
}

TEST(RealTerminal, EmptyInputEndsAtOnce) {
  int null_in = open("/dev/null", O_RDONLY), null_out = open("/dev/null", O_WRONLY);
  ASSERT_GE(null_in, 0);
  {
    RealTerminal t(null_in, null_out);
    Screen s;
    t.Show(s);  // drawing into nothing does no harm
    EXPECT_EQ(t.ReadByte(), -1);
  }
  close(null_in);
  close(null_out);
}

TEST(RealTerminal, LoneEscOnALivePipeComesAfterTheWait) {
  Pipe in, out;
  RealTerminal t(in.fd[0], out.fd[1]);
  in.Write("\x1b");
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(t.ReadByte(), 27);
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(RealTerminal::kEscapeWaitMs - 5));
  EXPECT_FALSE(t.KeyWaiting());
  // A sequence arriving in two parts within the wait is one key.
  in.Write("\x1b[");
  EXPECT_FALSE(t.KeyWaiting());
  in.Write("B");
  EXPECT_TRUE(t.KeyWaiting());
  EXPECT_EQ(t.ReadByte(), 0);
  EXPECT_EQ(t.ReadByte(), 80);
  in.CloseWrite();
  EXPECT_EQ(t.ReadByte(), -1);
}

TEST(RealTerminal, TerminationSignalEndsTheWait) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    Pipe in, out;
    RealTerminal t(in.fd[0], out.fd[1]);
    raise(sig);  // held back until the wait, then it ends it
    EXPECT_EQ(t.ReadByte(), -1);
    EXPECT_TRUE(t.KeyWaiting());  // a loop polling for a key gets to the end too
    auto start = std::chrono::steady_clock::now();
    t.Delay(5000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
  // A new terminal starts without the old signal.
  Pipe in, out;
  in.Write("k");
  RealTerminal t(in.fd[0], out.fd[1]);
  EXPECT_EQ(t.ReadByte(), 'k');
}

TEST(RealTerminal, ShowSendsTheRendererFrames) {
  Pipe in, out;
  RealTerminal t(in.fd[0], out.fd[1]);
  Screen s;
  s.Write("Muster: \xC4\xC4");
  Renderer r;
  r.SetSize(80, 50);
  t.Show(s);
  EXPECT_EQ(out.Drain(), r.Frame(s));
  t.Show(s);
  EXPECT_EQ(out.Drain(), "");
  s.Write("x");
  t.Show(s);
  EXPECT_EQ(out.Drain(), "x");
}

}  // namespace
}  // namespace zq

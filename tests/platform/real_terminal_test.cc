// The real terminal on pipes: keys from a key file or a live pipe, the end of
// input, termination signals and the bytes sent for the screen.
#include "platform/real_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "platform/vt_model.h"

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

/// A pseudo terminal of 80 x 25 whose slave end the program uses.
struct Pty {
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 25;
    ioctl(slave, TIOCSWINSZ, &ws);
  }
  ~Pty() {
    if (slave >= 0) close(slave);
    if (master >= 0) close(master);
  }
  /// What the program sent, until nothing more comes for a while.
  std::string Drain() {
    std::string s;
    char buf[4096];
    for (pollfd p{master, POLLIN, 0}; poll(&p, 1, 100) > 0;) {
      ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      s.append(buf, static_cast<size_t>(n));
    }
    return s;
  }
  int master = -1, slave = -1;
};

/// The terminal's cells after the bytes (the wrap switch left out).
void Feed(test::VtModel& vt, std::string bytes) {
  for (size_t at; (at = bytes.find("\x1b[?7l")) != std::string::npos;) bytes.erase(at, 5);
  vt.Feed(bytes);
}

TEST(RealTerminal, AWindowOf25RowsShowsFiftyInTwoHalves) {
  Pty pty;
  if (pty.slave < 0) GTEST_SKIP() << "no pseudo terminal";
  RealTerminal t(pty.slave, pty.slave);
  test::VtModel vt(80, 25);
  Screen s(50);
  s.Write("oben");
  s.GotoXY(1, 26);
  s.Write("unten");
  s.GotoXY(1, 50);
  s.Write("Ende");
  t.Show(s);
  Feed(vt, pty.Drain());
  // The upper half, without the too-small message.
  EXPECT_EQ(vt.At(1, 1).ch, U'o');
  EXPECT_EQ(vt.At(25, 1).ch, U' ');
  // F12 is taken by the terminal: the lower half; the key after it comes through.
  ASSERT_EQ(write(pty.master, "\x1b[24~x", 6), 6);
  EXPECT_EQ(t.ReadByte(), 'x');
  Feed(vt, pty.Drain());
  EXPECT_EQ(vt.At(1, 1).ch, U'u');
  EXPECT_EQ(vt.At(25, 1).ch, U'E');
  // F11: the upper half again.
  ASSERT_EQ(write(pty.master, "\x1b[23~y", 6), 6);
  EXPECT_EQ(t.ReadByte(), 'y');
  Feed(vt, pty.Drain());
  EXPECT_EQ(vt.At(1, 1).ch, U'o');
  // xterm's F12 with a modifier is taken too.
  ASSERT_EQ(write(pty.master, "\x1b[24;2~z", 8), 8);
  EXPECT_EQ(t.ReadByte(), 'z');
  Feed(vt, pty.Drain());
  EXPECT_EQ(vt.At(1, 1).ch, U'u');
  // On 25 rows the same bytes are a key like the others.
  Screen small;
  t.Show(small);
  Feed(vt, pty.Drain());
  ASSERT_EQ(write(pty.master, "\x1b[24~", 5), 5);
  const std::string key = DecodeKeys("\x1b[24~");
  ASSERT_EQ(key.size(), 2u);
  EXPECT_EQ(t.ReadByte(), 0);
  EXPECT_EQ(t.ReadByte(), static_cast<uint8_t>(key[1]));
}

}  // namespace
}  // namespace zq

// Keys for the J/N questions: plain bytes, and a raw terminal that is always put back.
#include "collector/keys.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "temp_dir.h"

namespace fk {
namespace {

TEST(ByteKeysTest, OneByteAKeyAndTheEndStays) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  ASSERT_EQ(::write(fds[1], "Jn\n\xe1", 4), 4);
  ::close(fds[1]);
  ByteKeys keys(fds[0]);
  EXPECT_EQ(keys.Next(), 'J');
  EXPECT_EQ(keys.Next(), 'n');
  EXPECT_EQ(keys.Next(), '\n');
  EXPECT_EQ(keys.Next(), 0xE1);
  EXPECT_EQ(keys.Next(), kEndOfInput);
  EXPECT_EQ(keys.Next(), kEndOfInput);
  ::close(fds[0]);
}

/// A pseudo terminal in its usual cooked mode with echo.
class PtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master_, 0);
    ASSERT_EQ(::grantpt(master_), 0);
    ASSERT_EQ(::unlockpt(master_), 0);
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave_, 0);
    ASSERT_EQ(::tcgetattr(slave_, &cooked_), 0);
    cooked_.c_lflag |= ICANON | ECHO | ISIG;
    ASSERT_EQ(::tcsetattr(slave_, TCSANOW, &cooked_), 0);
  }
  void TearDown() override {
    ::close(slave_);
    ::close(master_);
  }
  /// The slave's local modes now.
  tcflag_t LocalModes() const {
    struct termios now;
    EXPECT_EQ(::tcgetattr(slave_, &now), 0);
    return now.c_lflag;
  }
  /// Whatever the terminal sent back to its master (an echo), without waiting long.
  std::string Echoed() const {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int flags = ::fcntl(master_, F_GETFL);
    ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    char buf[64];
    ssize_t got = ::read(master_, buf, sizeof buf);
    ::fcntl(master_, F_SETFL, flags);
    return got > 0 ? std::string(buf, static_cast<size_t>(got)) : std::string();
  }
  /// The key read after the bytes are typed, once the terminal is in raw mode.
  int KeyAfter(TerminalKeys& keys, const std::string& bytes) const {
    std::thread typist([&] {
      for (int i = 0; i < 1000 && (LocalModes() & ICANON); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      EXPECT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    });
    int key = keys.Next();
    typist.join();
    return key;
  }
  int master_ = -1;
  int slave_ = -1;
  struct termios cooked_ {};
};

TEST_F(PtyTest, ReadsKeysRawWithoutEchoAndRestoresTheTerminal) {
  {
    TerminalKeys keys(slave_);
    EXPECT_EQ(KeyAfter(keys, "j"), 'j');  // no Return: the key counts at once
    EXPECT_EQ(LocalModes() & (ICANON | ECHO), 0u);
    // Keys typed ahead arrive together but stay single keys: an arrow key is
    // one key, and so is a character of several bytes.
    EXPECT_EQ(KeyAfter(keys, "N\x1b[AJ\xc3\xa4\x1bOPn"), 'N');
    EXPECT_EQ(keys.Next(), 0x1b);
    EXPECT_EQ(keys.Next(), 'J');
    EXPECT_EQ(keys.Next(), 0xC3);
    EXPECT_EQ(keys.Next(), 0x1b);
    EXPECT_EQ(keys.Next(), 'n');
    EXPECT_EQ(Echoed(), "");
    // Ctrl-D ends the input for good.
    EXPECT_EQ(KeyAfter(keys, "\x04"), kEndOfInput);
    EXPECT_EQ(keys.Next(), kEndOfInput);
  }
  EXPECT_EQ(LocalModes() & (ICANON | ECHO | ISIG), ICANON | ECHO | ISIG);
}

TEST_F(PtyTest, CtrlCEndsTheInputInsteadOfKillingTheTool) {
  {
    TerminalKeys keys(slave_);
    EXPECT_EQ(KeyAfter(keys, "\x03"), kEndOfInput);
  }
  EXPECT_EQ(LocalModes() & ISIG, ISIG);
}

TEST_F(PtyTest, SignalDuringTheWaitRestoresTheTerminal) {
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    TerminalKeys keys(slave_);
    keys.Next();
    ::_exit(0);
  }
  // Wait until the child has put the terminal into raw mode.
  for (int i = 0; i < 500 && (LocalModes() & ICANON); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_EQ(LocalModes() & ICANON, 0u);
  ASSERT_EQ(::kill(child, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(LocalModes() & (ICANON | ECHO | ISIG), ICANON | ECHO | ISIG);
}

TEST(RecordingKeys, AppendsEachKeyAsItsByteUntilTheEnd) {
  TempDir dir;
  dir.Write("tasten", "alt");
  const int fd = ::open((dir / "tasten").c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  ScriptKeys script("jN\x1b");
  RecordingKeys rec(script, fd);
  EXPECT_EQ(rec.Next(), 'j');
  EXPECT_EQ(rec.Next(), 'N');
  EXPECT_EQ(rec.Next(), 0x1B);
  EXPECT_EQ(rec.Next(), kEndOfInput);
  EXPECT_EQ(rec.Next(), kEndOfInput);
  EXPECT_FALSE(rec.failed());
  ::close(fd);
  EXPECT_EQ(dir.Read("tasten"), "altjN\x1b");
  // A recording that cannot be written is told.
  ScriptKeys more("J");
  RecordingKeys lost(more, fd);  // closed
  EXPECT_EQ(lost.Next(), 'J');
  EXPECT_TRUE(lost.failed());
}

}  // namespace
}  // namespace fk

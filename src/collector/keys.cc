// Key sources: script, plain bytes and raw terminal.
#include "collector/keys.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace fk {
namespace {

constexpr unsigned char kCtrlC = 0x03;
constexpr unsigned char kCtrlD = 0x04;

// The terminal settings to put back when a signal ends the program while the
// terminal is raw. A signal handler can reach nothing else, so this one record
// lives outside the key source; it is active only while the terminal is raw.
constexpr int kFatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};
constexpr size_t kSignals = sizeof(kFatalSignals) / sizeof(kFatalSignals[0]);

struct PendingRestore {
  volatile sig_atomic_t active = 0;
  int fd = -1;
  struct termios saved {};
  struct sigaction old[kSignals];
};
PendingRestore g_restore;

extern "C" void RestoreAndReraise(int sig) {
  if (g_restore.active) ::tcsetattr(g_restore.fd, TCSANOW, &g_restore.saved);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

/// Lead byte of a UTF-8 character: the number of bytes that follow it, else 0.
int Continuations(int c) {
  if (c >= 0xC2 && c <= 0xDF) return 1;
  if (c >= 0xE0 && c <= 0xEF) return 2;
  if (c >= 0xF0 && c <= 0xF4) return 3;
  return 0;
}

}  // namespace

int ScriptKeys::Next() {
  if (pos_ >= keys_.size()) return kEndOfInput;
  return static_cast<unsigned char>(keys_[pos_++]);
}

int ByteKeys::Next() {
  if (ended_) return kEndOfInput;
  unsigned char c;
  for (;;) {
    ssize_t got = ::read(fd_, &c, 1);
    if (got == 1) return c;
    if (got < 0 && errno == EINTR) continue;
    ended_ = true;
    return kEndOfInput;
  }
}

TerminalKeys::~TerminalKeys() { LeaveRaw(); }

bool TerminalKeys::EnterRaw() {
  struct termios saved;
  if (::tcgetattr(fd_, &saved) != 0) return false;
  g_restore.fd = fd_;
  g_restore.saved = saved;
  struct sigaction sa {};
  sa.sa_handler = RestoreAndReraise;
  sigemptyset(&sa.sa_mask);
  // Signals the caller ignores (SIGPIPE, SIGHUP under nohup) stay ignored.
  for (size_t i = 0; i < kSignals; ++i) {
    ::sigaction(kFatalSignals[i], nullptr, &g_restore.old[i]);
    if (g_restore.old[i].sa_handler != SIG_IGN) ::sigaction(kFatalSignals[i], &sa, nullptr);
  }
  g_restore.active = 1;
  struct termios raw = saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(fd_, TCSANOW, &raw);
  raw_ = true;
  return true;
}

void TerminalKeys::LeaveRaw() {
  if (!raw_) return;
  raw_ = false;
  ::tcsetattr(fd_, TCSANOW, &g_restore.saved);
  g_restore.active = 0;
  for (size_t i = 0; i < kSignals; ++i) ::sigaction(kFatalSignals[i], &g_restore.old[i], nullptr);
}

int TerminalKeys::Byte(int wait_ms) {
  for (;;) {
    struct pollfd p {fd_, POLLIN, 0};
    int ready = ::poll(&p, 1, wait_ms);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return -1;
    unsigned char c;
    ssize_t got = ::read(fd_, &c, 1);
    if (got == 1) return c;
    if (got < 0 && errno == EINTR) continue;
    return -1;
  }
}

int TerminalKeys::Next() {
  if (ended_) return kEndOfInput;
  if (!tried_) {
    tried_ = true;
    EnterRaw();
  }
  if (!raw_) {
    ByteKeys plain(fd_);
    int key = plain.Next();
    ended_ = key == kEndOfInput;
    return key;
  }
  int key = Byte(-1);
  if (key < 0 || key == kCtrlC || key == kCtrlD) {
    ended_ = true;
    return kEndOfInput;
  }
  // The rest of an escape sequence (arrow and function keys) or of a
  // character follows at once; it belongs to the same key.
  constexpr int kFollowMs = 30;
  if (key == 0x1B) {
    int next = Byte(kFollowMs);
    if (next == '[' || next == 'O') {
      int c;
      do {
        c = Byte(kFollowMs);
      } while (c >= 0 && next == '[' && (c < 0x40 || c > 0x7E));
    }
  } else {
    for (int i = Continuations(key); i > 0; --i)
      if (Byte(kFollowMs) < 0) break;
  }
  return key;
}

int RecordingKeys::Next() {
  const int key = keys_.Next();
  if (key == kEndOfInput || failed_) return key;
  const unsigned char c = static_cast<unsigned char>(key);
  for (;;) {
    ssize_t put = ::write(fd_, &c, 1);
    if (put == 1) break;
    if (put < 0 && errno == EINTR) continue;
    failed_ = true;
    break;
  }
  return key;
}

std::unique_ptr<KeySource> StdinKeys() {
  if (::isatty(STDIN_FILENO)) return std::make_unique<TerminalKeys>(STDIN_FILENO);
  return std::make_unique<ByteKeys>(STDIN_FILENO);
}

}  // namespace fk

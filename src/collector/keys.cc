// Key sources: script, plain bytes and raw terminal.
#include "collector/keys.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace fk {
namespace {

constexpr unsigned char kCtrlC = 0x03;
constexpr unsigned char kCtrlD = 0x04;

// The terminal settings to put back when a signal ends the program while a
// key is awaited. A signal handler can reach nothing else, so this one record
// lives outside the run object; it is set only for the duration of a wait.
struct PendingRestore {
  volatile sig_atomic_t active = 0;
  int fd = -1;
  struct termios saved {};
};
PendingRestore g_restore;

constexpr int kFatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE};

extern "C" void RestoreAndReraise(int sig) {
  if (g_restore.active) ::tcsetattr(g_restore.fd, TCSANOW, &g_restore.saved);
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

/// Raw mode for the lifetime of the object; the old settings and signal
/// actions return when it goes.
class RawMode {
 public:
  RawMode(int fd, const struct termios& saved) : fd_(fd) {
    g_restore.fd = fd;
    g_restore.saved = saved;
    struct sigaction sa {};
    sa.sa_handler = RestoreAndReraise;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < kSignals; ++i) ::sigaction(kFatalSignals[i], &sa, &old_[i]);
    g_restore.active = 1;
    struct termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(fd_, TCSANOW, &raw);
  }
  ~RawMode() {
    ::tcsetattr(fd_, TCSANOW, &g_restore.saved);
    g_restore.active = 0;
    for (size_t i = 0; i < kSignals; ++i) ::sigaction(kFatalSignals[i], &old_[i], nullptr);
  }
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

 private:
  static constexpr size_t kSignals = sizeof(kFatalSignals) / sizeof(kFatalSignals[0]);
  int fd_;
  struct sigaction old_[kSignals];
};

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

int TerminalKeys::Next() {
  if (ended_) return kEndOfInput;
  struct termios saved;
  if (::tcgetattr(fd_, &saved) != 0) {
    ByteKeys plain(fd_);
    int key = plain.Next();
    ended_ = key == kEndOfInput;
    return key;
  }
  // One read takes one key press: the bytes of an escape sequence or of a
  // multi-byte character arrive together and count as a single key.
  unsigned char burst[32];
  ssize_t got;
  {
    RawMode raw(fd_, saved);
    do {
      got = ::read(fd_, burst, sizeof burst);
    } while (got < 0 && errno == EINTR);
  }
  if (got <= 0 || burst[0] == kCtrlC || burst[0] == kCtrlD) {
    ended_ = true;
    return kEndOfInput;
  }
  return burst[0];
}

std::unique_ptr<KeySource> StdinKeys() {
  if (::isatty(STDIN_FILENO)) return std::make_unique<TerminalKeys>(STDIN_FILENO);
  return std::make_unique<ByteKeys>(STDIN_FILENO);
}

}  // namespace fk

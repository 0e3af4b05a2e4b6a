// The real terminal backend: termios raw mode, signals, input decoding and
// drawing through the renderer.
#include "platform/real_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>

namespace zq {

namespace {

/// Set by SIGINT, SIGTERM and SIGHUP: the input ends and the run ends
/// through its end sequence. The only flag a signal handler writes.
volatile sig_atomic_t g_stop_signal = 0;

/// What it takes to give the terminal back: written while no signal handler
/// of ours is installed, read by the handlers, the exit hook and Restore.
/// A signal handler cannot reach an object, hence this one record.
struct RestoreRecord {
  bool active = false;       ///< raw mode or the program's screen is on
  int in_fd = -1, out_fd = -1;
  int tty_fd = -1;           ///< the terminal whose modes are changed
  bool have_termios = false;
  termios saved{};           ///< terminal modes before raw mode
  bool out_tty = false;
  bool exit_hook = false;    ///< RestoreNow is registered to run at exit
};
RestoreRecord g_restore;

/// Sequences that give the terminal back: normal colours, cursor on,
/// wrapping on. The last screen stays, so its messages can still be read.
constexpr char kLeave[] = "\x1b[0m\x1b[?25h\x1b[?7h";
/// Sequence that takes up the terminal: no wrapping at the right edge.
constexpr char kEnter[] = "\x1b[?7l";

/// Whether the leaving sequences still have to go out, or went out already.
enum class LeaveText { kSend, kSent };

/// Gives the terminal back; async-signal-safe. Unless sent already, the
/// leaving sequences and a line end go out first.
void RestoreNow(LeaveText leave = LeaveText::kSend) {
  if (!g_restore.active) return;
  g_restore.active = false;
  if (g_restore.out_tty && leave == LeaveText::kSend) {
    static constexpr char kLeaveLine[] = "\x1b[0m\x1b[?25h\x1b[?7h\r\n";
    ssize_t ignored = write(g_restore.out_fd, kLeaveLine, sizeof kLeaveLine - 1);
    (void)ignored;
  }
  if (g_restore.have_termios) tcsetattr(g_restore.tty_fd, TCSANOW, &g_restore.saved);
}

void OnStop(int sig) { g_stop_signal = sig; }

void OnFatal(int sig) {
  RestoreNow();
  signal(sig, SIG_DFL);
  raise(sig);
}

void OnResize(int) {}  // only interrupts the wait for a key

void AtExit() { RestoreNow(); }

/// Signals that end the input, and those that end the program at once.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kFatalSignals[] = {SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

/// Milliseconds of a monotonic clock.
long NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

/// Installs a handler and keeps the old action; false when the signal was
/// ignored by whoever started the program (nohup, a background job): it
/// stays ignored.
bool Install(int sig, void (*handler)(int), int flags, struct sigaction* old) {
  if (sigaction(sig, nullptr, old) != 0 || old->sa_handler == SIG_IGN) return false;
  struct sigaction sa{};
  sa.sa_handler = handler;
  sigfillset(&sa.sa_mask);
  sa.sa_flags = flags;
  return sigaction(sig, &sa, nullptr) == 0;
}

}  // namespace

std::string WindowTooSmallText(int cols, int rows, int screen_rows) {
  return " Fenster zu klein (" + std::to_string(cols) + " x " + std::to_string(rows) +
         "), n\x94tig sind 80 x " + std::to_string(screen_rows) + " Zeichen ";
}

RealTerminal::RealTerminal(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {
  in_tty_ = isatty(in_fd_) == 1;
  out_tty_ = isatty(out_fd_) == 1;
  g_stop_signal = 0;
  // The stop and resize signals are held back from the check of the stop
  // flag until the wait has begun, so one that comes in between still ends it.
  sigemptyset(&held_);
  for (int sig : kStopSignals) sigaddset(&held_, sig);
  sigaddset(&held_, SIGWINCH);
  // Restarting keeps other system calls of the program whole; the wait for
  // a key is never restarted, so a signal ends it.
  auto install = [this](int sig, void (*handler)(int), int flags) {
    struct sigaction old{};
    if (Install(sig, handler, flags, &old)) saved_actions_.emplace_back(sig, old);
  };
  for (int sig : kStopSignals) install(sig, OnStop, SA_RESTART);
  // A reader that went away must not kill the program; writes then fail.
  signal(SIGPIPE, SIG_IGN);
  if (in_tty_ || out_tty_) {
    for (int sig : kFatalSignals) install(sig, OnFatal, SA_RESETHAND);
    install(SIGWINCH, OnResize, SA_RESTART);
    if (!g_restore.exit_hook) g_restore.exit_hook = std::atexit(AtExit) == 0;
  }
  Enter();
  CheckSize();
}

RealTerminal::~RealTerminal() {
  if (draw_pending_ && shown_any_) Draw();  // the last picture is never lost
  Restore();
  for (auto& [sig, old] : saved_actions_) sigaction(sig, &old, nullptr);
}

void RealTerminal::Enter() {
  if (entered_) return;
  entered_ = true;
  RestoreRecord rec;
  rec.in_fd = in_fd_;
  // The keyboard's terminal; with keys from a file the screen's terminal,
  // so that keys typed there are not echoed into the screen.
  rec.tty_fd = in_tty_ ? in_fd_ : out_tty_ ? out_fd_ : -1;
  rec.out_fd = out_fd_;
  rec.out_tty = out_tty_;
  rec.exit_hook = g_restore.exit_hook;
  termios raw{};
  if (rec.tty_fd >= 0 && tcgetattr(rec.tty_fd, &rec.saved) == 0) {
    rec.have_termios = true;
    raw = rec.saved;
    // Raw input byte by byte without echo; ISIG stays so Ctrl-C gives SIGINT.
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // Ctrl-Z is a key like the others: a stopped program would leave the
    // terminal in raw mode.
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;
  }
  rec.active = rec.have_termios || out_tty_;
  // Block our signals while the record changes.
  sigset_t all, old;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
  g_restore = rec;
  sigprocmask(SIG_SETMASK, &old, nullptr);
  if (rec.have_termios) tcsetattr(rec.tty_fd, TCSANOW, &raw);
  if (out_tty_) Send(kEnter);
  renderer_.Invalidate();
}

void RealTerminal::Restore() {
  if (!entered_) return;
  entered_ = false;
  sigset_t all, old;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &old);
  if (g_restore.active && g_restore.in_fd == in_fd_ && g_restore.out_fd == out_fd_) {
    if (out_tty_) {
      // The shell goes on in the line below the last text or the cursor.
      std::string leave = kLeave;
      if (shown_any_) {
        int rows = std::min(term_rows_, last_.rows()), target = 0;
        for (int r = rows; r >= 1 && target == 0; --r)
          if (!last_.RowTrimmed(r).empty()) target = r;
        int cr = last_.cursor_row();
        if (cr <= rows) target = std::max(target, last_.cursor_col() > 1 ? cr : cr - 1);
        leave += target > 0 ? "\x1b[" + std::to_string(target) + "H\r\n" : "\x1b[H";
      }
      Send(leave);
    }
    RestoreNow(LeaveText::kSent);
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
}

void RealTerminal::CheckSize() {
  winsize ws{};
  int cols = 80, rows = 25;
  if ((out_tty_ && ioctl(out_fd_, TIOCGWINSZ, &ws) == 0) ||
      (in_tty_ && ioctl(in_fd_, TIOCGWINSZ, &ws) == 0)) {
    if (ws.ws_col > 0) cols = ws.ws_col;
    if (ws.ws_row > 0) rows = ws.ws_row;
  } else {
    rows = 50;  // not a terminal: the whole screen, whatever its mode
  }
  if (cols != term_cols_ || rows != term_rows_) {
    term_cols_ = cols;
    term_rows_ = rows;
    renderer_.SetSize(cols, rows);
    warn_small_ = true;  // a new size gets the message again if it is too small
  }
}

bool RealTerminal::PartShown() const {
  return term_cols_ >= Screen::kCols && term_rows_ >= 25 && term_rows_ < last_.rows();
}

void RealTerminal::TakeViewKeys() {
  if (!shown_any_ || !PartShown()) return;
  for (;;) {
    // xterm and tmux send F11 and F12 as the bytes that are Shift-F1 and
    // Shift-F2 on rxvt and the Linux console; the decoder reads them so.
    // Both forms move the part shown, and so do F11 and F12 with a modifier.
    int scan = -1;
    for (int s : {kScanF11, kScanF12, kScanShiftF1, kScanShiftF2, kScanShiftF11, kScanShiftF12,
                  kScanCtrlF11, kScanCtrlF12, kScanAltF11, kScanAltF12})
      if (decoder_.TakeScan(s)) {
        scan = s;
        break;
      }
    if (scan < 0) return;
    const bool lower = scan == kScanF12 || scan == kScanShiftF2 || scan == kScanShiftF12 ||
                       scan == kScanCtrlF12 || scan == kScanAltF12;
    if (lower != lower_part_) {
      lower_part_ = lower;
      Draw();
    }
  }
}

void RealTerminal::Draw() {
  draw_pending_ = false;
  // A screen taller than a window of 25 rows or more is shown in parts.
  const bool part = PartShown();
  renderer_.SetTop(part && lower_part_ ? last_.rows() - term_rows_ : 0);
  if (warn_small_ && !part && (term_cols_ < Screen::kCols || term_rows_ < last_.rows())) {
    // The message covers the last visible row until the next key.
    Screen shown = last_;
    int row = std::min(term_rows_, shown.rows());
    Attr keep = shown.attr();
    int cr = shown.cursor_row(), cc = shown.cursor_col();
    shown.ResetWindow();
    shown.GotoXY(1, row);
    shown.SetAttr(0x4F);
    std::string text = WindowTooSmallText(term_cols_, term_rows_, shown.rows());
    text.resize(std::min<size_t>(text.size(), static_cast<size_t>(std::min(term_cols_, 80))));
    shown.Write(text);
    shown.ClrEol();
    shown.SetAttr(keep);
    shown.GotoXY(cc, cr);
    Send(renderer_.Frame(shown));
    small_shown_ = true;
  } else {
    warn_small_ = false;
    small_shown_ = false;
    Send(renderer_.Frame(last_));
  }
}

void RealTerminal::Show(const Screen& screen) {
  Enter();
  CheckSize();
  // A new screen height shows its upper part first.
  if (!shown_any_ || screen.rows() != last_.rows()) lower_part_ = false;
  last_ = screen;
  shown_any_ = true;
  // Keys typed ahead (or read from a file) come before the picture: the
  // screen is drawn once no key is waiting, before the program waits.
  if (decoder_.has_keys() && !g_stop_signal) {
    draw_pending_ = true;
    return;
  }
  Draw();
}

void RealTerminal::Send(const std::string& bytes) {
  size_t done = 0;
  while (!out_dead_ && done < bytes.size()) {
    ssize_t n = write(out_fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      sent_ += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{out_fd_, POLLOUT, 0};
      int r = poll(&p, 1, 1000);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) out_dead_ = true;  // nobody reads: give up
    } else {
      out_dead_ = true;
    }
  }
}

RealTerminal::Wait RealTerminal::Fill(int timeout_ms) {
  if (in_eof_) return Wait::kEnd;
  pollfd p{in_fd_, POLLIN, 0};
  int r = WaitFor(&p, 1, timeout_ms);
  if (r < 0) return errno == EINTR ? Wait::kInterrupted : (in_eof_ = true, Wait::kEnd);
  if (r == 0) return Wait::kTimeout;
  char buf[256];
  for (;;) {
    ssize_t n = read(in_fd_, buf, sizeof buf);
    if (n > 0) {
      decoder_.Feed(std::string_view(buf, static_cast<size_t>(n)));
      if (decoder_.pending()) pending_since_ = NowMs();  // wait for the rest from now
      return Wait::kData;
    }
    if (n < 0 && errno == EINTR) {
      if (g_stop_signal) return Wait::kInterrupted;
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Wait::kTimeout;
    in_eof_ = true;  // end of file, or the terminal went away
    return Wait::kEnd;
  }
}

bool RealTerminal::Pump(int timeout_ms) {
  // Waits up to timeout_ms (-1 = for ever) until a key byte is decoded, the
  // input ends or a signal arrives; true when a key byte is waiting.
  long deadline = timeout_ms < 0 ? -1 : NowMs() + timeout_ms;
  for (;;) {
    TakeViewKeys();
    if (decoder_.has_keys()) return true;
    if (g_stop_signal) return false;
    if (in_eof_) {
      decoder_.Timeout();  // what is left of a sequence counts as typed
      TakeViewKeys();
      return decoder_.has_keys();
    }
    long now = NowMs();
    int wait = deadline < 0 ? -1 : static_cast<int>(std::max(0L, deadline - now));
    if (decoder_.pending()) {
      long left = pending_since_ + kEscapeWaitMs - now;
      if (left <= 0) {
        decoder_.Timeout();
        continue;
      }
      if (wait < 0 || left < wait) wait = static_cast<int>(left);
    }
    if (draw_pending_ && wait != 0) Draw();  // the picture before any wait
    Wait w = Fill(wait);
    if (w == Wait::kInterrupted && shown_any_ && entered_) {
      // A resize: draw again for the new window.
      int c = term_cols_, r = term_rows_;
      CheckSize();
      if (c != term_cols_ || r != term_rows_) Draw();
    }
    if (deadline >= 0 && NowMs() >= deadline) return decoder_.has_keys();
  }
}

int RealTerminal::WaitFor(pollfd* fds, int n, int timeout_ms) {
  timespec ts{timeout_ms / 1000, (timeout_ms % 1000) * 1000000L};
  sigset_t prev, during;
  sigprocmask(SIG_BLOCK, &held_, &prev);
  if (g_stop_signal) {
    sigprocmask(SIG_SETMASK, &prev, nullptr);
    errno = EINTR;
    return -1;
  }
  during = prev;
  for (int sig : kStopSignals) sigdelset(&during, sig);
  sigdelset(&during, SIGWINCH);
  int r = ppoll(fds, static_cast<nfds_t>(n), timeout_ms < 0 ? nullptr : &ts, &during);
  int saved = errno;
  sigprocmask(SIG_SETMASK, &prev, nullptr);
  errno = saved;
  return r;
}

int RealTerminal::ReadByte() {
  if (!Pump(-1)) return -1;
  if (small_shown_ && in_tty_) {
    // The key typed at the too-small message takes it away and is no
    // answer to what the program asks (an extended key goes whole). Keys
    // from a file were not typed at it and all count.
    if (decoder_.Next() == 0) decoder_.Next();
    warn_small_ = false;
    small_shown_ = false;
    if (shown_any_) Send(renderer_.Frame(last_));
    if (!Pump(-1)) return -1;
  }
  if (warn_small_) {
    // The first key takes the too-small message away.
    warn_small_ = false;
    small_shown_ = false;
    if (shown_any_) Send(renderer_.Frame(last_));
  }
  return decoder_.Next();
}

bool RealTerminal::KeyWaiting() {
  if (g_stop_signal) return true;  // the next ReadByte reports the end
  return Pump(0);
}

void RealTerminal::Delay(int ms) {
  if (draw_pending_) Draw();
  long deadline = NowMs() + ms;
  for (long left = ms; left > 0 && !g_stop_signal; left = deadline - NowMs()) {
    WaitFor(nullptr, 0, static_cast<int>(left));
  }
}

}  // namespace zq

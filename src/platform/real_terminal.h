// The terminal the program runs on: raw keyboard input through termios and a
// screen drawn with ANSI/xterm sequences in UTF-8.
#pragma once

#include <poll.h>

#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include "platform/keydecode.h"
#include "platform/renderer.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace zq {

/// Terminal backend on file descriptors (standard input and output by
/// default). On a tty the input is put into raw mode (Ctrl-C still gives
/// SIGINT) and restored on every way out; SIGINT, SIGTERM and SIGHUP end the
/// input, so the run ends through its end sequence; SIGQUIT and fatal signals
/// restore the terminal and end the program. When the input is not a tty its
/// bytes are decoded the same way and its end is the end of input.
class RealTerminal : public Terminal {
 public:
  /// A terminal on standard input and output.
  RealTerminal() : RealTerminal(0, 1) {}
  /// A terminal reading from in_fd and drawing to out_fd.
  RealTerminal(int in_fd, int out_fd);
  /// Restores the terminal.
  ~RealTerminal() override;
  /// Not copyable: one object owns the terminal's modes and signal actions.
  RealTerminal(const RealTerminal&) = delete;
  /// Not assignable, for the same reason.
  RealTerminal& operator=(const RealTerminal&) = delete;

  /// Waits for the next decoded key byte; -1 at the end of input or after a
  /// stop signal. The first key typed at a too-small message takes it away
  /// and is not returned; from a file, the first key takes it away and counts.
  int ReadByte() override;
  /// True when a decoded key byte is waiting (also once a stop signal came,
  /// so that the next read reports the end).
  bool KeyWaiting() override;
  /// Takes the terminal up if needed and draws what changed since the last frame.
  void Show(const Screen& screen) override;
  /// Waits the given milliseconds; a stop signal cuts the wait short.
  void Delay(int ms) override;

  /// Gives the terminal back: its old modes, normal colours, the cursor on
  /// the line below the last text (also done by the destructor, at exit and
  /// on fatal signals); a later Show takes the terminal up again.
  void Restore();
  /// True when the input is an interactive terminal.
  bool interactive() const { return in_tty_; }
  /// Total bytes sent to the output so far.
  long bytes_sent() const { return sent_; }

  /// Wait for the rest of an escape sequence, in milliseconds.
  static constexpr int kEscapeWaitMs = 100;

 private:
  /// How a wait for input ended: bytes came, the time ran out, a signal came,
  /// or the input ended.
  enum class Wait { kData, kTimeout, kInterrupted, kEnd };
  /// Waits up to timeout_ms for input and feeds what came to the decoder.
  Wait Fill(int timeout_ms);
  /// Waits up to timeout_ms (-1 = without limit) until a key byte is decoded,
  /// the input ends or a stop signal comes, redrawing after a resize; true when
  /// a key byte is waiting.
  bool Pump(int timeout_ms);
  /// Writes all bytes to the output; once a write fails or stalls, nothing more is sent.
  void Send(const std::string& bytes);
  /// Takes the terminal up: raw mode, the program's screen, the restore record.
  void Enter();
  /// Reads the window size; a new size redraws in full and may warn again.
  void CheckSize();
  /// Sends the last screen, with the too-small message while the window is too small.
  void Draw();
  /// True when the window is wide enough and has at least 25 rows but fewer
  /// than the screen: it shows a part of the screen, F11 and F12 move it.
  bool PartShown() const;
  /// Takes F11 (the upper part) and F12 (the lower part) out of the keys
  /// while a part of the screen is shown, and draws the part asked for.
  void TakeViewKeys();
  /// Polls with the stop and resize signals let through only during the wait,
  /// so that one arriving just before it still ends it.
  int WaitFor(pollfd* fds, int n, int timeout_ms);

  int in_fd_, out_fd_;     ///< descriptors of the keyboard and of the screen
  bool in_tty_ = false;    ///< input is a terminal in raw mode
  bool out_tty_ = false;   ///< output is a terminal
  bool entered_ = false;   ///< raw mode and the program's screen are set up
  bool in_eof_ = false;    ///< input has ended
  bool out_dead_ = false;  ///< output failed; nothing more is sent
  KeyDecoder decoder_;     ///< turns input bytes into key bytes
  long pending_since_ = 0; ///< time (ms) the decoder began waiting for a sequence
  Renderer renderer_;      ///< what the terminal shows, and how to change it
  Screen last_;            ///< the screen shown last, for redraws after a resize
  bool shown_any_ = false; ///< last_ holds a shown screen
  bool draw_pending_ = false; ///< last_ is not drawn yet: keys were waiting
  int term_cols_ = 0, term_rows_ = 0;  ///< size of the terminal window (0 until first read)
  bool warn_small_ = false; ///< the too-small message is due on the window
  bool small_shown_ = false; ///< the too-small message was drawn and is still on the window
  bool lower_part_ = false; ///< F12 asked for the lower part of a screen taller than the window
  long sent_ = 0;          ///< bytes sent to the output so far
  std::vector<std::pair<int, struct sigaction>> saved_actions_;  ///< actions to put back
  sigset_t held_{};        ///< signals held back around the start of a wait
};

/// Scan codes of the keys that move the part of the screen a window shows:
/// F11 and F12, also with Shift, Ctrl or Alt, and Shift-F1 and Shift-F2,
/// whose bytes are those of F11 and F12 on xterm and tmux.
enum ViewScan : int {
  kScanF11 = 133, kScanF12 = 134, kScanShiftF11 = 135, kScanShiftF12 = 136,
  kScanCtrlF11 = 137, kScanCtrlF12 = 138, kScanAltF11 = 139, kScanAltF12 = 140,
  kScanShiftF1 = 84, kScanShiftF2 = 85,
};

/// The message for a window of cols x rows smaller than the screen of
/// screen_rows rows (code page 437).
std::string WindowTooSmallText(int cols, int rows, int screen_rows);

}  // namespace zq

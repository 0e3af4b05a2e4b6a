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
  RealTerminal(const RealTerminal&) = delete;
  RealTerminal& operator=(const RealTerminal&) = delete;

  int ReadByte() override;
  bool KeyWaiting() override;
  void Show(const Screen& screen) override;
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
  enum class Wait { kData, kTimeout, kInterrupted, kEnd };
  Wait Fill(int timeout_ms);
  bool Pump(int timeout_ms);
  void Send(const std::string& bytes);
  void Enter();
  void CheckSize();
  void Draw();
  int WaitFor(pollfd* fds, int n, int timeout_ms);

  int in_fd_, out_fd_;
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
  int term_cols_ = 80, term_rows_ = 25;  ///< size of the terminal window
  bool warn_small_ = false; ///< the too-small message is on the window
  long sent_ = 0;
  std::vector<std::pair<int, struct sigaction>> saved_actions_;  ///< actions to put back
  sigset_t held_{};        ///< signals held back around the start of a wait
};

/// The message for a window of cols x rows smaller than the screen of
/// screen_rows rows (code page 437).
std::string WindowTooSmallText(int cols, int rows, int screen_rows);

}  // namespace zq

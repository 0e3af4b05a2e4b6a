// The terminal the program runs on: raw keyboard input through termios and a
// screen drawn with ANSI/xterm sequences in UTF-8.
#pragma once

#include <string>

#include "console/keydecode.h"
#include "console/renderer.h"
#include "console/terminal.h"

namespace zq {

/// Terminal backend on file descriptors (standard input and output by
/// default). On a tty the input is put into raw mode and restored on every
/// way out; when input is not a tty its bytes are decoded the same way, and
/// its end is the end of input.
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

  /// Sends the restoring sequences and the saved terminal modes now (also
  /// done by the destructor and on fatal signals).
  void Restore();
  /// True when the input is an interactive terminal.
  bool interactive() const { return in_tty_; }
  /// Total bytes sent to the output so far.
  long bytes_sent() const { return sent_; }

 private:
  bool Fill(int timeout_ms);
  void Send(const std::string& bytes);
  void CheckSize();

  int in_fd_, out_fd_;
  bool in_tty_ = false;    ///< input is a terminal in raw mode
  bool out_tty_ = false;   ///< output is a terminal
  bool raw_ = false;       ///< raw mode is set and must be undone
  bool in_eof_ = false;    ///< input has ended
  KeyDecoder decoder_;     ///< turns input bytes into key bytes
  Renderer renderer_;      ///< what the terminal shows, and how to change it
  int term_cols_ = 80, term_rows_ = 25;  ///< size of the terminal window
  bool small_ = false;     ///< the window is smaller than the screen
  long sent_ = 0;
};

}  // namespace zq

// The console as the program sees it: the screen model plus the keyboard of
// one terminal backend.
#pragma once

#include <string_view>

#include "platform/screen.h"
#include "platform/terminal.h"

namespace zq {

/// Thrown once when the keys run out (or a termination signal arrived); the
/// main loop catches it and ends the run through its end sequence.
struct InputEnded {};

/// Screen model and keyboard.
class Console {
 public:
  /// A console on the given terminal, 25 rows.
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  /// The screen model.
  Screen& screen() { return screen_; }
  /// The screen model, read only.
  const Screen& screen() const { return screen_; }

  /// The key byte of Esc, which every read gives once the input has ended.
  static constexpr int kEscByte = 27;
  /// Shows the screen, then waits for the next key byte. At the end of input
  /// throws InputEnded the first time and returns Esc ever after.
  int ReadKeyByte();
  /// True when a key byte is waiting (false once the input has ended).
  bool KeyPressed();
  /// Shows the screen and waits the given milliseconds.
  void Delay(int ms);
  /// Shows the screen now.
  void Flush() { terminal_.Show(screen_); }
  /// True once the end of input was reached.
  bool ended() const { return ended_; }

  /// Writes bytes to the screen.
  void Write(std::string_view s) { screen_.Write(s); }
  /// Writes bytes and a line end to the screen.
  void WriteLn(std::string_view s = {}) { screen_.WriteLn(s); }

 private:
  /// The backend that shows the screen and gives the keys.
  Terminal& terminal_;
  /// What the program has drawn; shown before every wait for a key.
  Screen screen_;
  /// The input has ended: InputEnded was thrown, reads give Esc.
  bool ended_ = false;
};

}  // namespace zq

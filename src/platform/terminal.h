// The platform console behind the screen model: a real terminal or a
// scripted, headless one for tests.
#pragma once

#include "platform/screen.h"

namespace zq {

/// Keyboard and display of the platform.
class Terminal {
 public:
  /// Backends are used and destroyed through this interface.
  virtual ~Terminal() = default;
  /// Next key byte (0-255), waiting for it; an extended key arrives as 0 and
  /// then its scan code. Returns -1 at the end of input or after a
  /// termination signal.
  virtual int ReadByte() = 0;
  /// True when a key byte is waiting.
  virtual bool KeyWaiting() = 0;
  /// Shows the screen model (a real terminal sends only the changed cells).
  virtual void Show(const Screen& screen) = 0;
  /// Waits the given milliseconds.
  virtual void Delay(int ms) = 0;
};

}  // namespace zq

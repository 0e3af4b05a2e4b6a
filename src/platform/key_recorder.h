// A terminal that also writes every key the program reads to a file, as
// terminal input that gives the same keys when the file is read again.
#pragma once

#include "platform/files.h"
#include "platform/keyencode.h"
#include "platform/terminal.h"

namespace zq {

/// Passes everything to the terminal it wraps and appends each key byte read
/// to the recording file at once, so a session ended by a signal or a crash
/// keeps its keys. Keys the terminal keeps to itself (the window keys, the
/// key that takes a too-small message away) are not read, so not recorded.
class KeyRecorder : public Terminal {
 public:
  /// Wraps terminal and appends to file.
  KeyRecorder(Terminal& terminal, File& file) : terminal_(terminal), file_(file) {}

  /// The terminal's next key byte, recorded.
  int ReadByte() override;
  /// The terminal's answer.
  bool KeyWaiting() override { return terminal_.KeyWaiting(); }
  /// Shown by the terminal.
  void Show(const Screen& screen) override { terminal_.Show(screen); }
  /// Waited by the terminal.
  void Delay(int ms) override { terminal_.Delay(ms); }

  /// True once a key could not be written to the file.
  bool failed() const { return failed_; }

 private:
  Terminal& terminal_;  ///< where the keys come from and the screen goes
  File& file_;          ///< the recording
  KeyEncoder encoder_;  ///< key bytes to terminal bytes
  bool failed_ = false; ///< a write or flush of the recording failed
};

}  // namespace zq

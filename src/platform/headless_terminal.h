// A terminal without a screen for tests: keys come from a script, the screen
// model is read back directly.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace zq {

/// Turns a key script into key bytes. Plain characters stand for themselves
/// (UTF-8 is turned into code page 437); braces name keys: {Enter} {Esc} {Tab}
/// {BS} {F1}..{F10} {S-F1} {C-F1} {A-F1} {Up} {Down} {Left} {Right} {Home}
/// {End} {PgUp} {PgDn} {Ins} {Del} {C-PgUp} {C-PgDn} {{} (a brace), also
/// {Space} {C-Left} {C-Right} {C-Home} {C-End} and {#n}, the raw byte n.
/// An unknown name or a character outside code page 437 throws
/// std::invalid_argument.
std::string ParseKeyScript(std::string_view script);

/// Scripted keyboard; the end of the script is the end of input.
class HeadlessTerminal : public Terminal {
 public:
  /// A terminal that will deliver the keys of the script.
  explicit HeadlessTerminal(std::string_view script = {});
  /// Appends further keys to the script.
  void AddKeys(std::string_view script);
  /// The script's next key byte; -1 at its end.
  int ReadByte() override;
  /// True while the script has keys left.
  bool KeyWaiting() override;
  /// Shows nothing: tests read the screen model itself.
  void Show(const Screen& screen) override;
  /// Does not wait; only adds ms to the delays asked for.
  void Delay(int ms) override;
  /// Number of key bytes not read yet.
  size_t pending() const { return keys_.size() - pos_; }
  /// Sum of all delays asked for, in milliseconds.
  long delayed_ms() const { return delayed_; }

 private:
  /// The key bytes of the script.
  std::string keys_;
  /// The next key byte to deliver.
  size_t pos_ = 0;
  /// Sum of the delays asked for, in milliseconds.
  long delayed_ = 0;
};

}  // namespace zq

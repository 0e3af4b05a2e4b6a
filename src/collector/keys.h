// Single keys for the J/N questions: raw from a terminal, one byte per key
// from any other input, or from a script in tests.
#pragma once

#include <memory>
#include <string>

namespace fk {

/// Value of Next() once the input has ended.
inline constexpr int kEndOfInput = -1;

/// Where the keys come from.
class KeySource {
 public:
  /// Sources are used and destroyed through this interface.
  virtual ~KeySource() = default;
  /// The next key as a byte 0..255, or kEndOfInput; after the end it stays at the end.
  virtual int Next() = 0;
};

/// Keys from a fixed script, one byte per key.
class ScriptKeys : public KeySource {
 public:
  /// Keys in the order they are typed.
  explicit ScriptKeys(std::string keys) : keys_(std::move(keys)) {}
  /// The script's next byte; kEndOfInput at its end.
  int Next() override;

 private:
  /// The script.
  std::string keys_;
  /// Position of the next key in the script.
  size_t pos_ = 0;
};

/// Keys from a descriptor that is not a terminal: one byte per key.
class ByteKeys : public KeySource {
 public:
  /// Reads from the descriptor fd.
  explicit ByteKeys(int fd) : fd_(fd) {}
  /// The descriptor's next byte; kEndOfInput at its end or after a read error.
  int Next() override;

 private:
  /// Descriptor the keys are read from.
  int fd_;
  /// The input has ended; every later Next gives kEndOfInput.
  bool ended_ = false;
};

/// Keys from a terminal, read raw and without echo from the first key awaited
/// until the object goes, so that keys typed ahead are neither echoed nor
/// lost. The terminal's own settings come back when the object goes, and also
/// when a signal ends the program meanwhile. An escape sequence or a
/// multi-byte character counts as one key; Ctrl-C and Ctrl-D end the input.
class TerminalKeys : public KeySource {
 public:
  /// Reads from the terminal descriptor fd.
  explicit TerminalKeys(int fd) : fd_(fd) {}
  /// Puts the terminal's own settings back if it is still raw.
  ~TerminalKeys() override;
  /// Not copyable: one object owns the raw mode and its settings to restore.
  TerminalKeys(const TerminalKeys&) = delete;
  /// Not assignable, for the same reason.
  TerminalKeys& operator=(const TerminalKeys&) = delete;
  /// The first byte of the next key (the rest of its sequence is read and dropped);
  /// kEndOfInput for Ctrl-C, Ctrl-D and the end. No terminal: one byte per key.
  int Next() override;

 private:
  /// One byte, waiting at most `wait_ms` (-1 = without limit); -1 when none came.
  int Byte(int wait_ms);
  /// Puts the terminal into raw mode; false when fd is no terminal.
  bool EnterRaw();
  /// Puts the terminal's own settings back.
  void LeaveRaw();

  /// Terminal descriptor the keys are read from.
  int fd_;
  /// The input has ended (Ctrl-C, Ctrl-D or its end); Next stays at the end.
  bool ended_ = false;
  /// The terminal is in raw mode: its own settings are to be put back.
  bool raw_ = false;
  /// Raw mode was tried (at the first key awaited), whether or not it took.
  bool tried_ = false;
};

/// Passes the keys of another source on and appends each one, as the byte
/// it is, to a file descriptor at once, so that the session runs again with
/// the file as standard input.
class RecordingKeys : public KeySource {
 public:
  /// Records the keys of `keys` to the descriptor fd (not closed here).
  RecordingKeys(KeySource& keys, int fd) : keys_(keys), fd_(fd) {}
  /// The next key of the source, recorded.
  int Next() override;
  /// True once a key could not be written.
  bool failed() const { return failed_; }

 private:
  /// The source of the keys.
  KeySource& keys_;
  /// The recording.
  int fd_;
  /// A write failed; later keys are not written.
  bool failed_ = false;
};

/// The key source for standard input: TerminalKeys on a terminal, ByteKeys otherwise.
std::unique_ptr<KeySource> StdinKeys();

}  // namespace fk

// Turns the bytes a terminal sends into the key bytes of the console:
// characters in code page 437, extended keys as 0 followed by a scan code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

/// Incremental decoder of terminal input. It knows the escape sequences of
/// xterm, VTE-based terminals, rxvt, tmux/screen and the Linux console.
class KeyDecoder {
 public:
  /// Feeds one input byte.
  void Feed(uint8_t b);
  /// Feeds input bytes.
  void Feed(std::string_view bytes);
  /// No further byte came within the wait time: a lone Esc becomes the Esc
  /// key, Esc and one character become both keys, a cut-off sequence is dropped.
  void Timeout();
  /// True while the start of a sequence waits for more bytes.
  bool pending() const { return !pend_.empty(); }
  /// True when decoded key bytes are waiting.
  bool has_keys() const { return head_ < out_.size(); }
  /// Takes the next decoded key byte; -1 when none is waiting.
  int Next();
  /// Takes the extended key of the scan code when it is the next key; true
  /// when it was taken.
  bool TakeScan(int scan);
  /// Takes all decoded key bytes.
  std::string TakeAll();

 private:
  /// A byte outside any sequence: line ends become one Return, DEL Backspace.
  void Plain(uint8_t b);
  /// The next byte of an escape sequence; a complete one becomes its key.
  void Escape(uint8_t b);
  /// The next byte of a UTF-8 character; a complete one becomes its code page 437 byte.
  void Utf8(uint8_t b);
  /// The key of a complete CSI sequence (parameters in body), with its modifiers.
  void FinishCsi(std::string_view body, uint8_t final);
  /// The key of a complete SS3 sequence: function, arrow or keypad key.
  void FinishSs3(std::string_view body, uint8_t final);
  /// Adds one decoded key byte.
  void Emit(uint8_t b) { out_ += static_cast<char>(b); }
  /// Adds an extended key: 0 and the scan code (nothing for scan code 0).
  void EmitScan(int scan);

  std::string pend_;      ///< bytes of an incomplete sequence
  bool alt_ = false;      ///< the sequence in pend_ came after an extra Esc (Alt)
  bool skip_lf_ = false;  ///< the last byte was CR: a following LF belongs to it
  std::string out_;       ///< decoded key bytes
  size_t head_ = 0;       ///< first key byte not taken yet
};

/// Decodes a complete byte string; what is left at its end is resolved as
/// after a timeout.
std::string DecodeKeys(std::string_view bytes);

}  // namespace zq

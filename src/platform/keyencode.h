// Writes key bytes of the console back as the bytes a terminal sends, so
// that a recorded session is read again as the same keys.
#pragma once

#include <cstdint>
#include <string>

namespace zq {

/// Turns the key bytes a program reads (characters in code page 437,
/// extended keys as 0 and a scan code) into terminal input that the key
/// decoder reads back as exactly these key bytes, however the bytes of one
/// key and the next meet: characters as UTF-8, Esc as "CSI 27 u", extended
/// keys as xterm sequences.
class KeyEncoder {
 public:
  /// The terminal bytes for the next key byte; empty after the 0 of an
  /// extended key (its sequence comes with the scan code) and for a scan
  /// code no terminal sends.
  std::string Put(uint8_t key);

 private:
  /// The last byte was the 0 of an extended key.
  bool extended_ = false;
};

/// The terminal sequence of the extended key with the scan code; empty for
/// a scan code no terminal key gives.
std::string ScanSequence(int scan);

}  // namespace zq

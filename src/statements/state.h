// The statement code: compiled transformation statements, their master
// switch and the separator character.
#pragma once

#include <array>
#include <cstdint>

namespace zq {

/// Bytes of the statement code (the same in both editions).
inline constexpr int kCodeSize = 513;

/// State of the statements subsystem.
struct StatementState {
  /// Length of the statement code: |TrfLge| is the index of the last byte
  /// of the last record; > 0 the statements are applied to every case read,
  /// < 0 switched off, 0 none.
  int16_t TrfLge = 0;
  char separator = '\\';  ///< statement separator character
  /// The records, bytes 1..kCodeSize (byte 0 unused). Length, kind and
  /// count bytes are signed; column and width bytes unsigned.
  std::array<uint8_t, kCodeSize + 1> code{};
};

/// A code byte read as the signed value it holds (length, kind, count).
inline int SignedByte(uint8_t b) { return static_cast<int8_t>(b); }

}  // namespace zq

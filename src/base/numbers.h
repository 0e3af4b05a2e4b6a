// The number conversions of the program: one integer scanner and one
// real-number scanner behind the routines that read typed numbers and
// codes of the data, and the fixed-notation number text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

/// What the integer scanner accepts and how far a number may go.
struct IntRules {
  int64_t max_positive;    ///< largest magnitude without a minus sign
  int64_t max_negative;    ///< largest magnitude with a minus sign
  int64_t max_hex;         ///< largest magnitude after "$" (0: as the sign allows)
  bool sign_before_hex;    ///< a sign may stand before "$"
};

/// Result of the integer scanner.
struct IntScan {
  int bad = 0;         ///< 0 = converted, else 1-based position of the offending character
  int64_t value = 0;   ///< the number, sign applied
  bool hex = false;    ///< written with "$" and hex digits
};

/// Scans optional leading blanks, a sign, then decimal digits or "$" and hex
/// digits, up to the rules' limits. Empty text fails at position 1.
IntScan ScanInt(std::string_view s, const IntRules& rules);
/// Converts an integer the way the program reads numbers: optional leading
/// blanks, sign, decimal digits or "$" and hex digits, within 32 bits.
/// Returns 0 on success, else the 1-based position of the offending
/// character (1 for empty text).
int ValInt(std::string_view s, long* out);
/// Converts a decimal floating-point number (leading blanks, sign, digits
/// with a point, exponent); same result convention as ValInt.
int ValReal(std::string_view s, double* out);
/// x in fixed notation with the given decimals, right-aligned in width.
std::string RealStr(double x, int width, int decimals);

/// The part of pattern string s from 1-based position start over width
/// characters (cut at its end).
std::string_view FieldOf(const std::string& s, int start, int width);
/// Converts a decimal floating-point code (leading blanks skipped, nothing
/// after the number); false on failure, x untouched.
bool CodeToReal(std::string_view text, double* x);
/// Converts a 16-bit integer code: optional sign and decimal digits, or "$"
/// and up to 16 bits of hex digits ($FFFF is -1); false on failure.
bool CodeToInt(std::string_view text, int16_t* x);

}  // namespace zq

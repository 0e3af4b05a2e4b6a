// Shared string routines and the number conversions of the program.
#pragma once

#include <string>
#include <string_view>

namespace zq {

/// Letters a-z to A-Z, other characters unchanged.
std::string UpperCase(std::string_view s);
/// -1, 0 or 1.
int Sign(long n);
/// Removes leading and trailing blanks in place.
void Trim(std::string& s);
/// The text without leading and trailing blanks.
std::string TrimmedCopy(std::string_view s);
/// The text without leading blanks, at most 99 characters.
std::string TrimLeft(std::string_view s);
/// n right-aligned in a field of width (wider if needed).
std::string IntStr(long n, int width = 0);
/// Converts an integer the way the program reads numbers: optional leading
/// blanks, sign, decimal digits or "$" and hex digits. Returns 0 on success,
/// else the 1-based position of the offending character (1 for empty text).
int ValInt(std::string_view s, long* out);
/// Converts a decimal floating-point number; same result convention.
int ValReal(std::string_view s, double* out);
/// x in fixed notation with the given decimals, right-aligned in width.
std::string RealStr(double x, int width, int decimals);

}  // namespace zq

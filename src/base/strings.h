// Shared string routines of the program.
#pragma once

#include <string>
#include <string_view>

namespace zq {

/// Letters a-z to A-Z, other characters unchanged (see AsciiUpper).
std::string UpperCase(std::string_view s);
/// -1, 0 or 1.
int Sign(long n);
/// Removes leading and trailing blanks in place.
void Trim(std::string& s);
/// The text without leading and trailing blanks.
std::string TrimmedCopy(std::string_view s);
/// The text without leading blanks, at most 99 characters.
std::string TrimLeft(std::string_view s);
/// n blanks (none for n below 1).
std::string Blanks(int n);
/// The text right-aligned in a field of width (wider if needed).
std::string RightAligned(std::string_view s, int width);
/// n right-aligned in a field of width (wider if needed).
std::string IntStr(long n, int width = 0);

}  // namespace zq

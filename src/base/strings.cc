// Shared string routines of the program.
#include "base/strings.h"

#include "platform/ascii.h"

namespace zq {

std::string UpperCase(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = AsciiUpper(c);
  return u;
}

int Sign(long n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

// Strips blanks only, so tabs stay; a text of nothing but blanks becomes empty.
void Trim(std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) {
    s.clear();
    return;
  }
  size_t e = s.find_last_not_of(' ');
  s = s.substr(b, e - b + 1);
}

std::string TrimmedCopy(std::string_view s) {
  std::string t(s);
  Trim(t);
  return t;
}

// Keeps trailing blanks, but at most 99 characters counted from the first non-blank.
std::string TrimLeft(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, 99));
}

// A width too small for the number is ignored, so no digit is cut.
std::string IntStr(long n, int width) {
  std::string d = std::to_string(n);
  if (width > static_cast<int>(d.size())) d.insert(0, width - d.size(), ' ');
  return d;
}

// A negative n gives an empty string; RightAligned relies on this when s is longer than width.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

std::string RightAligned(std::string_view s, int width) {
  return Blanks(width - static_cast<int>(s.size())) + std::string(s);
}

}  // namespace zq

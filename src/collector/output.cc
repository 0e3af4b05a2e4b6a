// Console output of the collector.
#include "collector/output.h"

namespace fk {

Out& Out::Text(std::string_view text) {
  if (!text.empty()) {
    s_ << text;
    mid_line_ = true;
  }
  return *this;
}

Out& Out::Line() {
  s_ << '\n';
  mid_line_ = false;
  return *this;
}

Out& Out::Fresh() {
  if (mid_line_) Line();
  return *this;
}

std::string Printable(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the character's length; 0 marks a byte that cannot begin one, such as a
    // stray continuation byte.
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3
               : (c & 0xF8) == 0xF0 ? 4 : 0;
    // C0 and C1 could only begin overlong forms; the length test keeps the loop below from reading
    // past the end.
    bool valid = len > 0 && c != 0xC0 && c != 0xC1 && i + len <= text.size();
    for (size_t k = 1; valid && k < len; ++k)
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!valid) {
      shown += '?';
      // Only one byte is skipped, so the next is examined afresh: C3 before "A" shows as "?A".
      ++i;
    } else if (len == 1) {
      shown += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
      ++i;
    } else {
      shown.append(text.substr(i, len));
      i += len;
    }
  }
  return shown;
}

std::string RightAligned(int64_t value, int width) {
  std::string digits = std::to_string(value);
  // A longer number is never cut: 7 in width 3 gets two blanks, 12345 stays as it is.
  if (digits.size() < static_cast<size_t>(width))
    digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
  return digits;
}

}  // namespace fk

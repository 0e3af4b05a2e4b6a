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

std::string RightAligned(int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (digits.size() < static_cast<size_t>(width))
    digits.insert(0, static_cast<size_t>(width) - digits.size(), ' ');
  return digits;
}

}  // namespace fk

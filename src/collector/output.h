// The tool's console output: plain lines, with a note of whether the current
// line has been started so that closing texts begin on a line of their own.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace fk {

/// Line-oriented writer over a stream.
class Out {
 public:
  /// Writes to the stream s.
  explicit Out(std::ostream& s) : s_(s) {}
  /// Writes text to the current line.
  Out& Text(std::string_view text);
  /// Ends the current line.
  Out& Line();
  /// Ends the current line if text has been written to it.
  Out& Fresh();
  /// Hands everything written so far to the system (before waiting for a key).
  void Flush() { s_.flush(); }

 private:
  /// The stream written to.
  std::ostream& s_;
  /// Text has been written to the current line.
  bool mid_line_ = false;
};

/// Text from outside (file names) made safe to show: control bytes and bytes
/// that are no part of a valid UTF-8 character become "?".
std::string Printable(std::string_view text);

/// A number right-aligned in at least `width` columns.
std::string RightAligned(int64_t value, int width);

}  // namespace fk

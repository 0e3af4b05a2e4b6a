// Text lines of an open file.
#pragma once

#include <string>

#include "platform/files.h"

namespace zq {

/// Reads text lines from a file: a line ends at CR LF, CR or LF; a Ctrl-Z
/// ends the text.
class LineReader {
 public:
  /// Reads from an open file, from its current position.
  explicit LineReader(File& file) : file_(file) {}
  /// The next line without its end; false at the end of the text.
  bool ReadLine(std::string* line);
  /// True when no further line can be read.
  bool Eof();
  /// True when a read of the file failed (the text then ends there).
  bool failed() const { return failed_; }

 private:
  /// The next byte without taking it (refilling the buffer); -1 at the end.
  int Peek();
  /// Takes the next byte; -1 at the end.
  int Get();
  File& file_;              ///< the file read from
  char buf_[4096];          ///< bytes read ahead of the lines
  long len_ = 0, pos_ = 0;  ///< bytes in buf_, and the next one to take
  bool eof_ = false;        ///< the file has no more bytes
  bool failed_ = false;     ///< a read failed
};

}  // namespace zq

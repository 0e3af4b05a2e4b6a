// Text lines of an open file.
#include "platform/line_reader.h"

#include <cstdint>

namespace zq {

int LineReader::Peek() {
  if (pos_ < len_) return static_cast<uint8_t>(buf_[pos_]);
  if (eof_) return -1;
  long got = file_.Read(buf_, sizeof buf_);
  if (got <= 0) {
    if (got < 0) failed_ = true;
    eof_ = true;
    len_ = pos_ = 0;
    return -1;
  }
  len_ = got;
  pos_ = 0;
  return static_cast<uint8_t>(buf_[0]);
}

int LineReader::Get() {
  int c = Peek();
  if (c >= 0) ++pos_;
  return c;
}

bool LineReader::Eof() {
  int c = Peek();
  return c < 0 || c == 0x1A;
}

bool LineReader::ReadLine(std::string* line) {
  if (Eof()) return false;
  line->clear();
  for (;;) {
    // The bytes up to a line end or a Ctrl-Z in one piece.
    long k = pos_;
    while (k < len_ && buf_[k] != '\r' && buf_[k] != '\n' && buf_[k] != '\x1A') ++k;
    line->append(buf_ + pos_, static_cast<size_t>(k - pos_));
    pos_ = k;
    int c = Peek();
    if (c < 0 || c == 0x1A) break;
    Get();
    if (c == '\r') {
      if (Peek() == '\n') Get();
      break;
    }
    if (c == '\n') break;
    line->push_back(static_cast<char>(c));
  }
  return true;
}

}  // namespace zq

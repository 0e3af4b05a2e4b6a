/*
 * Decodes the length-prefixed records of the statement code. The walk yields length-byte indexes,
 * and a record is decoded from such an index through a bounds-checked cursor whose verdict ends up
 * in sound. The text views in a decoded record point into the state's code array, so they hold
 * only while that state lives unchanged.
 */
#include "statements/records.h"

#include <cstdlib>

namespace zq {

namespace {

// Reads the body bytes of a record, never past its final byte.
class Cursor {
 public:
  Cursor(const StatementState& st, int from, int last) : st_(st), pos_(from), last_(last) {}
  int Byte() {
    // The final byte at last_ is not body, so reading it fails too. A failure sticks in ok_, which
    // lets callers chain reads and ask Done() once.
    if (pos_ >= last_) {
      ok_ = false;
      return 0;
    }
    return st_.code[static_cast<size_t>(pos_++)];
  }
  int Signed() { return SignedByte(static_cast<uint8_t>(Byte())); }
  FieldRef Field() {
    FieldRef f;
    f.start = Byte();
    f.width = Byte();
    return f;
  }
  // A code string: its length byte and that many characters.
  std::string_view Text() {
    const int len = Byte();
    if (!ok_ || pos_ + len > last_) {
      ok_ = false;
      return {};
    }
    std::string_view t(reinterpret_cast<const char*>(st_.code.data()) + pos_,
                       static_cast<size_t>(len));
    pos_ += len;
    return t;
  }
  void Skip(int bytes) {
    if (bytes < 0 || pos_ + bytes > last_) ok_ = false;
    else pos_ += bytes;
  }
  int pos() const { return pos_; }
  // Every read stayed inside and the body ends at the final byte.
  bool Done() const { return ok_ && pos_ == last_; }

 private:
  const StatementState& st_;
  int pos_;
  int last_;
  bool ok_ = true;
};

bool ValidOperator(int code) { return code >= 1 && code <= 6; }

}  // namespace

int CodeEnd(const StatementState& st) {
  const int e = std::abs(static_cast<int>(st.TrfLge));
  // The array has kCodeSize + 1 bytes, so the returned index itself is still readable.
  return e < kCodeSize ? e : kCodeSize;
}

std::vector<int> RecordStarts(const StatementState& st) {
  std::vector<int> starts;
  const int end = CodeEnd(st);
  for (int p = 0; p < end;) {
    ++p;
    starts.push_back(p);
    // Switched-off records (negative length) are stepped over by their magnitude: length 5 or -5
    // at index 1 leads to the next start at 7. Length 0 still advances through the ++p.
    p += std::abs(SignedByte(st.code[static_cast<size_t>(p)]));
  }
  return starts;
}

Record ReadRecord(const StatementState& st, int at) {
  Record r;
  r.at = at;
  const int end = CodeEnd(st);
  if (at < 1 || at > end) return r;
  r.len = SignedByte(st.code[static_cast<size_t>(at)]);
  r.last = at + std::abs(r.len);
  if (r.last > end) return r;
  Cursor c(st, at + 1, r.last);
  r.kind = c.Signed();
  r.n = c.Signed();
  if (r.n < 0) return r;
  if (r.kind == 10) {
    r.target = c.Field();
    r.count_target = c.Field();
    r.mean_target = c.Field();
    r.w = c.Byte();
    r.fields = c.pos();
    // With n = 2 the body takes 2 + 6 + 1 + 4 = 13 bytes, so only a length of 14 or -14 is sound.
    c.Skip(2 * r.n);
    r.sound = c.Done();
  } else if (r.kind >= 11 && r.kind <= 16) {
    r.target = c.Field();
    r.fields = c.pos();
    c.Skip(2 * r.n);
    r.values = c.Text();
    r.sound = c.Done();
  } else if (r.kind <= 9) {
    r.fields = c.pos();
    c.Skip(2 * r.n);
    r.values = c.Text();
    r.target.start = c.Byte();
    r.code = c.Text();
    // The final byte stands where an alternative's start column would.
    if (c.pos() < r.last) {
      r.has_alt = true;
      r.alt_start = c.Byte();
      r.alt = c.Text();
    }
    // The sign only selects the element-wise form, so -3 passes as operator 3, while 0 and 7 to 9
    // are refused.
    r.sound = c.Done() && ValidOperator(std::abs(r.kind));
  }
  return r;
}

FieldRef FieldAt(const StatementState& st, const Record& r, int i) {
  // Nothing is checked here: r must be sound and i within 0..n-1.
  const size_t at = static_cast<size_t>(r.fields + 2 * i);
  return {st.code[at], st.code[at + 1]};
}

}  // namespace zq

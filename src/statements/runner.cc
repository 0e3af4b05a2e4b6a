#include "statements/runner.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "base/limits.h"
#include "pattern/compiler.h"
#include "statements/records.h"

namespace zq {

namespace {

// Columns 1..254 of a case line of at least 254 characters; writes outside
// 1..254 are dropped.
class CaseColumns {
 public:
  explicit CaseColumns(std::string& line) : line_(line) {}

  // Appends the columns start..start+width-1 that lie in 1..254.
  void Read(int start, int width, std::string& out) const {
    const int from = std::max(start, 1);
    const int to = std::min(start + width - 1, CaseLen);
    if (from <= to)
      out.append(line_, static_cast<size_t>(from - 1), static_cast<size_t>(to - from + 1));
  }
  // Writes the text from column start on, one character per column.
  void Write(int start, std::string_view text) {
    const int from = std::max(start, 1);
    const int to = std::min(start + static_cast<int>(text.size()) - 1, CaseLen);
    for (int col = from; col <= to; ++col)
      line_[static_cast<size_t>(col - 1)] = text[static_cast<size_t>(col - start)];
  }

 private:
  std::string& line_;
};

// Writes a number's text right-aligned into the target; a number wider than
// the target fills it with the not-fit mark.
void WriteNumber(CaseColumns& line, FieldRef target, const std::string& digits) {
  const size_t w = static_cast<size_t>(target.width);
  if (digits.size() > w) line.Write(target.start, std::string(w, '#'));
  else line.Write(target.start, std::string(w - digits.size(), ' ') + digits);
}

// The concatenated text of the record's n fields.
void ReadFields(const StatementState& st, const Record& r, const CaseColumns& line,
                std::string& out, int* width) {
  out.clear();
  *width = 0;
  for (int i = 0; i < r.n; ++i) {
    const FieldRef f = FieldAt(st, r, i);
    line.Read(f.start, f.width, out);
    *width += f.width;
  }
}

void WholeCondition(const StatementState& st, const Record& r, CaseColumns& line,
                    std::string& text) {
  int width = 0;
  ReadFields(st, r, line, text, &width);
  if (MatchValues(text, r.values, r.kind, width)) line.Write(r.target.start, r.code);
  else if (r.has_alt) line.Write(r.alt_start, r.alt);
}

// Each chunk of the length of the one code is tested on its own; the results
// are written one after the other from the target and the alternative's
// columns on, across all fields.
void ElementCondition(const StatementState& st, const Record& r, CaseColumns& line,
                      std::string& chunk) {
  const int q = static_cast<int>(r.values.size());
  if (q == 0) return;
  const int op = -r.kind;
  int t_col = r.target.start;
  int a_col = r.alt_start;
  for (int i = 0; i < r.n; ++i) {
    const FieldRef f = FieldAt(st, r, i);
    for (int at = 0; at + q <= f.width; at += q) {
      chunk.clear();
      line.Read(f.start + at, q, chunk);
      if (MatchValues(chunk, r.values, op, q)) line.Write(t_col, r.code);
      else if (r.has_alt) line.Write(a_col, r.alt);
      t_col += static_cast<int>(r.code.size());
      a_col += static_cast<int>(r.alt.size());
    }
  }
}

void Count(const StatementState& st, const Record& r, CaseColumns& line, std::string& text) {
  int width = 0;
  ReadFields(st, r, line, text, &width);
  const std::string_view all(text);
  const std::string_view v = r.values;
  int64_t count = 0;
  if (!v.empty())
    for (size_t at = 0; at < all.size(); at += v.size()) {
      const std::string_view c = all.substr(at, v.size());
      bool hit = false;
      switch (r.kind - 10) {
        case 1: hit = c == v; break;
        case 2: hit = c != v; break;
        case 3: hit = c < v; break;
        case 4: hit = c > v; break;
        case 5: hit = c <= v; break;
        case 6: hit = c >= v; break;
        default: break;
      }
      count += hit;
    }
  WriteNumber(line, r.target, std::to_string(count));
}

// A chunk counts when it is a whole integer: leading blanks, an optional
// sign, then digits only, and the value within 64 bits.
bool ChunkValue(std::string_view c, int64_t* value) {
  size_t i = 0;
  while (i < c.size() && c[i] == ' ') ++i;
  bool minus = false;
  if (i < c.size() && (c[i] == '+' || c[i] == '-')) minus = c[i++] == '-';
  if (i == c.size()) return false;
  uint64_t mag = 0;
  const uint64_t limit = minus ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (; i < c.size(); ++i) {
    if (c[i] < '0' || c[i] > '9') return false;
    const uint64_t d = static_cast<uint64_t>(c[i] - '0');
    if (mag > (limit - d) / 10) return false;
    mag = mag * 10 + d;
  }
  *value = minus ? static_cast<int64_t>(0 - mag) : static_cast<int64_t>(mag);
  return true;
}

bool AddChecked(int64_t* sum, int64_t v) {
  if ((v > 0 && *sum > std::numeric_limits<int64_t>::max() - v) ||
      (v < 0 && *sum < std::numeric_limits<int64_t>::min() - v))
    return false;
  *sum += v;
  return true;
}

// sum / count with decimals implied places, rounded to the nearest integer
// (halves away from zero), as decimal digits: exact, whatever the width.
std::string MeanDigits(int64_t sum, int64_t count, int decimals) {
  const bool minus = sum < 0;
  const uint64_t mag = minus ? 0 - static_cast<uint64_t>(sum) : static_cast<uint64_t>(sum);
  const uint64_t n = static_cast<uint64_t>(count);
  std::string digits = std::to_string(mag / n);
  uint64_t rest = mag % n;
  for (int k = 0; k < decimals; ++k) {
    rest *= 10;
    digits += static_cast<char>('0' + rest / n);
    rest %= n;
  }
  if (2 * rest >= n) {
    size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) digits.insert(digits.begin(), '1');
    else ++digits[k - 1];
  }
  const size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  digits.erase(0, first);
  if (minus && digits != "0") digits.insert(digits.begin(), '-');
  return digits;
}

void Sum(const StatementState& st, const Record& r, CaseColumns& line, std::string& text) {
  int width = 0;
  ReadFields(st, r, line, text, &width);
  const std::string_view all(text);
  int64_t sum = 0, count = 0;
  bool overflow = false;
  if (r.w > 0)
    for (size_t at = 0; at < all.size(); at += static_cast<size_t>(r.w)) {
      int64_t v = 0;
      if (!ChunkValue(all.substr(at, static_cast<size_t>(r.w)), &v)) continue;
      overflow = overflow || !AddChecked(&sum, v);
      ++count;
    }
  // A sum beyond 64 bits fits no target.
  const std::string too_wide(CaseLen + 1, '#');
  WriteNumber(line, r.target, overflow ? too_wide : std::to_string(sum));
  if (r.count_target.start != kAbsentTarget)
    WriteNumber(line, r.count_target, std::to_string(count));
  const FieldRef m = r.mean_target;
  if (m.start != kAbsentTarget && m.width > 0) {
    if (count == 0) line.Write(m.start, std::string(static_cast<size_t>(m.width), ' '));
    else WriteNumber(line, m, overflow ? too_wide : MeanDigits(sum, count, m.width - 1));
  }
}

}  // namespace

void RunStatements(const StatementState& st, std::string& line) {
  if (line.size() < static_cast<size_t>(CaseLen)) {
    std::string padded = line;
    padded.resize(CaseLen, ' ');
    RunStatements(st, padded);
    line.assign(padded, 0, line.size());
    return;
  }
  CaseColumns columns(line);
  std::string scratch;
  const int end = CodeEnd(st);
  for (int p = 0; p < end;) {
    ++p;
    const int len = SignedByte(st.code[static_cast<size_t>(p)]);
    if (len >= 0) {
      const Record r = ReadRecord(st, p);
      if (r.sound) {
        if (r.kind == 10) Sum(st, r, columns, scratch);
        else if (r.kind >= 11) Count(st, r, columns, scratch);
        else if (r.kind >= 1) WholeCondition(st, r, columns, scratch);
        else ElementCondition(st, r, columns, scratch);
      }
    }
    p += std::abs(len);
  }
}

void RunStatementsOnCopyLine(const StatementState& st, std::string& line) {
  const size_t original = line.size();
  std::string padded = line.substr(0, CaseLen);
  padded.resize(CaseLen, ' ');
  RunStatements(st, padded);
  size_t keep = padded.find_last_not_of(' ');
  keep = keep == std::string::npos ? 0 : keep + 1;
  keep = std::max(keep, std::min<size_t>(original, CaseLen));
  line.replace(0, std::min<size_t>(original, CaseLen), padded, 0, keep);
}

}  // namespace zq

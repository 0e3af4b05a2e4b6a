// Statement records written by hand, byte for byte: the helpers give the
// bytes between the length byte and the final 0, Code appends and closes.
#pragma once

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "statements/state.h"

namespace zq::test {

/// Record bytes after the length byte, without the final 0.
using Bytes = std::vector<int>;
/// Field references: start column and width.
using Fields = std::vector<std::pair<int, int>>;

inline void AddText(Bytes& b, const std::string& s) {
  b.push_back(static_cast<int>(s.size()));
  for (char c : s) b.push_back(static_cast<unsigned char>(c));
}

inline void AddFields(Bytes& b, const Fields& f) {
  for (auto [start, width] : f) {
    b.push_back(start);
    b.push_back(width);
  }
}

/// A condition: kind (operator, negative element-wise), compared fields,
/// value list, target start and new code, and the alternative if alt_start > 0.
inline Bytes Cond(int kind, const Fields& f, const std::string& values, int target,
                  const std::string& code, int alt_start = 0, const std::string& alt = "") {
  Bytes b{kind, static_cast<int>(f.size())};
  AddFields(b, f);
  AddText(b, values);
  b.push_back(target);
  AddText(b, code);
  if (alt_start > 0) {
    b.push_back(alt_start);
    AddText(b, alt);
  }
  return b;
}

/// A count: operator, target, counted fields, comparison code.
inline Bytes Count(int op, std::pair<int, int> target, const Fields& f, const std::string& code) {
  Bytes b{10 + op, static_cast<int>(f.size()), target.first, target.second};
  AddFields(b, f);
  AddText(b, code);
  return b;
}

/// No count or mean target.
inline constexpr std::pair<int, int> kNone{255, 255};

/// A sum: sum, count and mean targets, value width, summed fields.
inline Bytes Sum(std::pair<int, int> sum, std::pair<int, int> count, std::pair<int, int> mean,
                 int w, const Fields& f) {
  Bytes b{10, static_cast<int>(f.size()), sum.first, sum.second, count.first, count.second,
          mean.first, mean.second, w};
  AddFields(b, f);
  return b;
}

/// A statement code built record by record; TrfLge positive (switched on).
struct Code {
  StatementState st;
  int end = 0;
  /// Appends a record (switched off when off) and closes it.
  Code& Add(const Bytes& body, bool off = false) {
    const int at = end + 1;
    int p = at;
    for (int v : body) st.code[static_cast<size_t>(++p)] = static_cast<uint8_t>(v);
    st.code[static_cast<size_t>(++p)] = 0;
    const int len = p - at;
    st.code[static_cast<size_t>(at)] = static_cast<uint8_t>(off ? -len : len);
    end = p;
    st.TrfLge = static_cast<int16_t>(end);
    return *this;
  }
};

/// A blank case line of 254 columns with text from column col on.
inline std::string Line(int col = 1, const std::string& text = "") {
  std::string s(254, ' ');
  s.replace(static_cast<size_t>(col - 1), text.size(), text);
  return s;
}

}  // namespace zq::test

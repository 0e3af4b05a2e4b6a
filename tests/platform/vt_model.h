// A small model of an ANSI terminal for the renderer tests: it interprets
// the sequences the renderer sends and keeps the resulting cells.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

namespace zq::test {

/// Terminal cells after a byte stream of cursor moves, SGR and UTF-8 text
/// (automatic wrapping off). Anything else it does not know throws.
class VtModel {
 public:
  /// One cell: its character and SGR state.
  struct Cell {
    char32_t ch = ' ';
    int fg = 39, bg = 49;  ///< SGR colour parameters, 39/49 = default
    bool blink = false;
  };
  /// A terminal of cols x rows, blank.
  VtModel(int cols, int rows) : cols_(cols), rows_(rows), cells_(cols * rows) {}

  /// Interprets bytes.
  void Feed(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
      auto b = static_cast<uint8_t>(s[i]);
      if (b == 0x1B) {
        i = Escape(s, i);
      } else if (b == '\r') {
        col_ = 1, ++i;
      } else if (b == '\n') {
        if (row_ < rows_) ++row_;
        ++i;
      } else if (b == '\b') {
        if (col_ > 1) --col_;
        ++i;
      } else if (b == '\a') {
        ++bells, ++i;
      } else if (b < 0x20) {
        throw std::runtime_error("unexpected control byte");
      } else {
        int n = Utf8SequenceLength(b);
        if (n == 0 || i + n > s.size()) throw std::runtime_error("bad UTF-8");
        long u = DecodeUtf8(s.substr(i, n));
        if (u < 0) throw std::runtime_error("bad UTF-8");
        if (row_ > rows_ || col_ > cols_) throw std::runtime_error("write outside the window");
        At(row_, col_) = Cell{static_cast<char32_t>(u), fg_, bg_, blink_};
        if (col_ < cols_) ++col_;
        i += n;
      }
    }
  }
  /// The cell at row and column (1-based).
  Cell& At(int row, int col) { return cells_[(row - 1) * cols_ + (col - 1)]; }
  int row() const { return row_; }
  int col() const { return col_; }
  bool cursor_visible() const { return cursor_; }
  int bells = 0;

 private:
  size_t Escape(std::string_view s, size_t i) {
    if (i + 1 >= s.size() || s[i + 1] != '[') throw std::runtime_error("unknown escape");
    size_t j = i + 2;
    bool priv = j < s.size() && s[j] == '?';
    if (priv) ++j;
    std::vector<int> p{0};
    bool any = false;
    for (; j < s.size(); ++j) {
      char c = s[j];
      if (c >= '0' && c <= '9') {
        p.back() = p.back() * 10 + (c - '0');
        any = true;
      } else if (c == ';') {
        p.push_back(0);
      } else {
        break;
      }
    }
    if (j >= s.size()) throw std::runtime_error("cut-off sequence");
    char f = s[j];
    int n = any ? p[0] : 1;
    if (n == 0) n = 1;
    if (priv) {
      if (p[0] != 25 || (f != 'h' && f != 'l')) throw std::runtime_error("unknown mode");
      cursor_ = f == 'h';
    } else if (f == 'H') {
      row_ = any ? std::max(1, p[0]) : 1;
      col_ = p.size() > 1 ? std::max(1, p[1]) : 1;
    } else if (f == 'C') {
      col_ = std::min(cols_, col_ + n);
    } else if (f == 'D') {
      col_ = std::max(1, col_ - n);
    } else if (f == 'J' && p[0] == 2) {
      for (Cell& c : cells_) c = Cell{' ', fg_, bg_, blink_};
    } else if (f == 'm') {
      for (int v : p) {
        if (v == 0) fg_ = 39, bg_ = 49, blink_ = false;
        else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) fg_ = v;
        else if (v >= 40 && v <= 47) bg_ = v;
        else if (v == 5) blink_ = true;
        else if (v == 25) blink_ = false;
        else throw std::runtime_error("unknown SGR");
      }
    } else {
      throw std::runtime_error(std::string("unknown CSI final ") + f);
    }
    return j + 1;
  }

  int cols_, rows_;
  std::vector<Cell> cells_;
  int row_ = 1, col_ = 1;
  int fg_ = 39, bg_ = 49;
  bool blink_ = false, cursor_ = true;
};

}  // namespace zq::test

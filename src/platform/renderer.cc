// Screen model to terminal bytes.
#include "platform/renderer.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/cp437.h"

namespace zq {

namespace {

/// ANSI colour number of each console colour 0-7 (the console counts blue
/// as 1, ANSI counts red as 1).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

/// Bytes of the UTF-8 form of a cell's character.
int Utf8Length(uint8_t ch) {
  char32_t u = Cp437ToUnicode(ch);
  return u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
}

/// The foreground SGR parameter of an attribute.
int FgCode(Attr a) {
  int f = a & 0x0F;
  return f < 8 ? 30 + kAnsi[f] : 90 + kAnsi[f - 8];
}

/// The background SGR parameter of an attribute.
int BgCode(Attr a) { return 40 + kAnsi[(a >> 4) & 0x07]; }

/// "\x1b[" n final, with n left out when it is 1.
std::string Csi(int n, char final) {
  std::string s = "\x1b[";
  if (n != 1) s += std::to_string(n);
  s += final;
  return s;
}

}  // namespace

void Renderer::SetSize(int cols, int rows) {
  if (cols != term_cols_ || rows != term_rows_) valid_ = false;
  term_cols_ = cols;
  term_rows_ = rows;
}

void Renderer::SetTop(int top) {
  if (top != top_) valid_ = false;
  top_ = top;
}

void Renderer::MoveTo(std::string& out, int row, int col) {
  if (row == cur_row_ && col == cur_col_) return;
  // The shortest of the moves that are safe from where the cursor is.
  std::string best("\x1b[");
  best += std::to_string(row);
  if (col != 1) {
    best += ';';
    best += std::to_string(col);
  }
  best += 'H';
  auto consider = [&best](std::string s) {
    if (s.size() < best.size()) best = std::move(s);
  };
  if (row == cur_row_) {
    if (cur_col_ > 0 && col > cur_col_) consider(Csi(col - cur_col_, 'C'));
    if (cur_col_ > 0 && col == cur_col_ - 1) consider("\b");
    if (cur_col_ > 0 && col < cur_col_ - 1) consider(Csi(cur_col_ - col, 'D'));
    std::string back(1, '\r');
    if (col != 1) back += Csi(col - 1, 'C');
    consider(std::move(back));
  } else if (cur_row_ > 0 && row == cur_row_ + 1) {
    // CR first: a terminal that turns LF into CR LF goes to the same place.
    consider(col == 1 ? std::string("\r\n") : "\r\n" + Csi(col - 1, 'C'));
  }
  out += best;
  cur_row_ = row;
  cur_col_ = col;
}

void Renderer::SetAttr(std::string& out, Attr a) {
  if (attr_ == a) return;
  std::string p;
  auto add = [&p](int code) {
    if (!p.empty()) p += ';';
    p += std::to_string(code);
  };
  if (attr_ < 0) {
    add(0);
    add(FgCode(a));
    add(BgCode(a));
    if (a & 0x80) add(5);
  } else {
    Attr old = static_cast<Attr>(attr_);
    if ((old & 0x0F) != (a & 0x0F)) add(FgCode(a));
    if ((old & 0x70) != (a & 0x70)) add(BgCode(a));
    if ((old & 0x80) != (a & 0x80)) add(a & 0x80 ? 5 : 25);
  }
  out += "\x1b[" + p + "m";
  attr_ = a;
}

void Renderer::Put(std::string& out, const Cell& c, int col) {
  SetAttr(out, c.attr);
  // Printable ASCII is itself in both code pages.
  if (c.ch >= 0x20 && c.ch < 0x7F) {
    out += static_cast<char>(c.ch);
  } else {
    AppendUtf8(out, Cp437ToUnicode(c.ch));
  }
  // Without automatic wrapping the cursor stays on the last column; whether
  // the terminal honoured that is not known, so the column is then unknown.
  cur_col_ = col >= term_cols_ ? 0 : col + 1;
}

std::string Renderer::Frame(const Screen& screen) {
  std::string out;
  const int cols = std::min(Screen::kCols, term_cols_);
  const int top = std::clamp(top_, 0, screen.rows() - 1);
  const int rows = std::min(screen.rows() - top, term_rows_);
  if (screen.rows() != shown_rows_) valid_ = false;
  if (!valid_) {
    out.reserve(static_cast<size_t>(rows) * cols + 256);  // a whole screen, mostly one byte a cell
    out += "\x1b[0m\x1b[H\x1b[2J";
    attr_ = -1;
    cur_row_ = cur_col_ = 1;
    cursor_on_ = -1;
    shown_rows_ = screen.rows();
    shown_.assign(static_cast<size_t>(shown_rows_) * Screen::kCols, Cell{});
  }
  auto shown = [this](int r, int c) -> Cell& { return shown_[(r - 1) * Screen::kCols + (c - 1)]; };
  static_assert(std::has_unique_object_representations_v<Cell>);
  for (int r = 1; r <= rows; ++r) {
    // Most rows are as shown: one comparison of their bytes skips them.
    const int sr = r + top;  // the screen row on terminal row r
    const Cell* const row = screen.RowCells(sr);  // row[c - 1]: the cell of column c
    if (valid_ && std::memcmp(row, &shown(r, 1), sizeof(Cell) * cols) == 0) continue;
    int c = 1;
    while (c <= cols) {
      if (valid_ && row[c - 1] == shown(r, c)) {
        ++c;
        continue;
      }
      MoveTo(out, r, c);
      // Write the changed run; bridge a short gap of unchanged cells when
      // rewriting them costs fewer bytes than moving the cursor over them.
      while (c <= cols) {
        const Cell& cell = row[c - 1];
        Put(out, cell, c);
        shown(r, c) = cell;
        ++c;
        if (!valid_) continue;
        int gap = 0, bytes = 0;
        bool same_attr = true;
        while (c + gap <= cols && row[c + gap - 1] == shown(r, c + gap)) {
          bytes += Utf8Length(row[c + gap - 1].ch);
          same_attr = same_attr && row[c + gap - 1].attr == attr_;
          ++gap;
        }
        if (c + gap > cols) break;  // nothing more changes in this row
        if (gap == 0) continue;
        int move = 3 + (gap > 1) + (gap > 9);
        if (!same_attr || bytes >= move || cur_col_ == 0) break;
        for (int i = 0; i < gap; ++i, ++c) Put(out, row[c - 1], c);
      }
    }
  }
  valid_ = true;
  if (screen.bells_rung() != bells_) {
    if (screen.bells_rung() > bells_) out += '\a';
    bells_ = screen.bells_rung();
  }
  // The cursor stands where the screen model has it, or is hidden when that
  // place lies outside the window.
  int cr = screen.cursor_row() - top, cc = screen.cursor_col();
  bool visible = cr >= 1 && cr <= rows && cc <= cols;
  if (visible) MoveTo(out, cr, cc);
  if (cursor_on_ != (visible ? 1 : 0)) {
    out += visible ? "\x1b[?25h" : "\x1b[?25l";
    cursor_on_ = visible ? 1 : 0;
  }
  return out;
}

}  // namespace zq

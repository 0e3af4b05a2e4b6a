// The text screen model with DOS console semantics.
#include "platform/screen.h"

#include <algorithm>
#include <array>

namespace zq {

namespace {
/// Returned for coordinates outside the screen.
const Cell kOutside{};
}  // namespace

// rows_ is declared before cells_ and wy2_, so both take the row count already settled here:
// anything but 50 becomes 25.
Screen::Screen(int rows) : rows_(rows == 50 ? 50 : 25), cells_(rows_ * kCols), wy2_(rows_) {}

void Screen::SetMode(int rows) {
  rows_ = rows == 50 ? 50 : 25;
  cells_.assign(rows_ * kCols, Cell{});
  attr_ = kNormalAttr;
  ResetWindow();
  // Only the TakeBells count restarts; rung_ keeps growing, because the renderer compares it with
  // the total it has already sent.
  bells_ = 0;
}

void Screen::SetWindow(int x1, int y1, int x2, int y2) {
  // An impossible window is ignored, as the console does.
  if (x1 < 1 || y1 < 1 || x2 > kCols || y2 > rows_ || x1 > x2 || y1 > y2) return;
  wx1_ = x1;
  wy1_ = y1;
  wx2_ = x2;
  wy2_ = y2;
  cx_ = wx1_;
  cy_ = wy1_;
}

void Screen::ResetWindow() {
  wx1_ = 1;
  wy1_ = 1;
  wx2_ = kCols;
  wy2_ = rows_;
  cx_ = 1;
  cy_ = 1;
}

void Screen::GotoXY(int x, int y) {
  int ax = wx1_ + x - 1, ay = wy1_ + y - 1;
  // Checked before either coordinate is stored, so a bad move changes nothing: in a window of
  // columns 10 to 20, x = 11 reaches column 20 and x = 12 is ignored.
  if (x < 1 || y < 1 || ax > wx2_ || ay > wy2_) return;
  cx_ = ax;
  cy_ = ay;
}

int Screen::WhereX() const { return cx_ - wx1_ + 1; }

int Screen::WhereY() const { return cy_ - wy1_ + 1; }

void Screen::ClrScr() {
  // One blank row copied into each row: a clear comes with every page.
  if (wx1_ <= wx2_) {
    std::array<Cell, kCols> blank;
    blank.fill(Cell{' ', attr_});
    const int width = wx2_ - wx1_ + 1;
    for (int y = wy1_; y <= wy2_; ++y) std::copy_n(blank.begin(), width, &CellAt(y, wx1_));
  }
  cx_ = wx1_;
  cy_ = wy1_;
}

void Screen::ClrEol() {
  // The end is the last cell's address plus one, so column 80 of the last row needs no index
  // beyond cells_.
  if (cx_ <= wx2_) std::fill(&CellAt(cy_, cx_), &CellAt(cy_, wx2_) + 1, Cell{' ', attr_});
}

void Screen::TextColor(int fg, Blink blink) {
  // Bits 4-6 survive, but blink is set anew on each call: from 0x17, colour 14 with blink gives
  // 0x9E, and without it 0x1E.
  attr_ = static_cast<Attr>((attr_ & 0x70) | (fg & 0x0F) | (blink == Blink::kOn ? 0x80 : 0));
}

void Screen::TextBackground(int bg) {
  attr_ = static_cast<Attr>((attr_ & 0x8F) | ((bg & 0x07) << 4));
}

void Screen::Write(std::string_view bytes) {
  for (char c : bytes) {
    auto b = static_cast<uint8_t>(c);
    switch (b) {
      case '\r':
        cx_ = wx1_;
        break;
      case '\n':
        NewLine();
        break;
      case '\b':
        if (cx_ > wx1_) --cx_;
        break;
      case '\a':
        ++bells_;
        ++rung_;
        break;
      default:
        CellAt(cy_, cx_) = Cell{b, attr_};
        // The wrap comes as soon as the last column is filled, not with the next character, so a
        // byte in the window's bottom right cell scrolls at once.
        if (++cx_ > wx2_) {
          cx_ = wx1_;
          NewLine();
        }
        break;
    }
  }
}

void Screen::WriteLn(std::string_view bytes) {
  Write(bytes);
  Write("\r\n");
}

void Screen::Put(int x, int y, std::string_view bytes) {
  const int row = wy1_ + y - 1;
  if (y < 1 || row > wy2_) return;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const int col = wx1_ + x - 1 + static_cast<int>(i);
    if (col > wx2_) break;
    // Bytes left of the window are skipped but still use up a column: "ABC" at x = -1 draws only
    // the C, in the window's first column.
    if (col >= wx1_) CellAt(row, col) = Cell{static_cast<uint8_t>(bytes[i]), attr_};
  }
}

const Cell& Screen::At(int row, int col) const {
  if (row < 1 || row > rows_ || col < 1 || col > kCols) return kOutside;
  return cells_[(row - 1) * kCols + (col - 1)];
}

std::string Screen::RowText(int row) const {
  std::string s(kCols, ' ');
  for (int x = 1; x <= kCols; ++x) s[x - 1] = static_cast<char>(At(row, x).ch);
  return s;
}

std::string Screen::RowTrimmed(int row) const {
  std::string s = RowText(row);
  // On a blank row the search gives npos; adding 1 wraps to 0, so the whole string is erased.
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

int Screen::TakeBells() {
  int n = bells_;
  bells_ = 0;
  return n;
}

Cell& Screen::CellAt(int row, int col) { return cells_[(row - 1) * kCols + (col - 1)]; }

void Screen::NewLine() {
  if (cy_ < wy2_)
    ++cy_;
  else
    ScrollUp();
}

void Screen::ScrollUp() {
  // Runs from the top down, so each row is copied before it is overwritten; a one-row window skips
  // the loop and is only blanked.
  for (int y = wy1_; y < wy2_; ++y)
    std::copy_n(&CellAt(y + 1, wx1_), wx2_ - wx1_ + 1, &CellAt(y, wx1_));
  for (int x = wx1_; x <= wx2_; ++x) CellAt(wy2_, x) = Cell{' ', attr_};
}

}  // namespace zq

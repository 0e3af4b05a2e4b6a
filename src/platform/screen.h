// The text screen model: 80 columns by 25 or 50 rows of cells, each a code
// page 437 byte with a colour attribute, plus cursor and window. Everything the
// program shows is drawn here first; a terminal backend shows the cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// Cell attribute: bits 0-3 foreground (0-15), bits 4-6 background (0-7), bit 7 blink.
using Attr = uint8_t;

/// Colour numbers of the console.
enum Colour : int {
  kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6,
  kLightGray = 7, kDarkGray = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11,
  kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15
};

/// Light grey on black, the normal attribute.
inline constexpr Attr kNormalAttr = 0x07;

/// One screen cell.
struct Cell {
  uint8_t ch = ' ';        ///< code page 437 byte
  Attr attr = kNormalAttr; ///< colour attribute
  /// Same byte and same attribute.
  bool operator==(const Cell&) const = default;
};

/// Screen model with DOS console semantics.
class Screen {
 public:
  /// Number of columns.
  static constexpr int kCols = 80;

  /// A cleared screen of 25 (or 50) rows, window = whole screen.
  explicit Screen(int rows = 25);

  /// Number of rows (25 or 50).
  int rows() const { return rows_; }
  /// Switches to text mode with 25 or 50 rows: clears, resets window and colours.
  void SetMode(int rows);

  /// Sets the window to columns x1..x2, rows y1..y2 (1-based, absolute); cursor to its top left.
  void SetWindow(int x1, int y1, int x2, int y2);
  /// Window = whole screen.
  void ResetWindow();
  /// Window bounds, absolute and 1-based.
  int win_x1() const { return wx1_; }
  /// Top row of the window.
  int win_y1() const { return wy1_; }
  /// Right column of the window.
  int win_x2() const { return wx2_; }
  /// Bottom row of the window.
  int win_y2() const { return wy2_; }

  /// Moves the cursor to column x, row y relative to the window (1-based); out-of-window is ignored.
  void GotoXY(int x, int y);
  /// Cursor column relative to the window (1-based).
  int WhereX() const;
  /// Cursor row relative to the window (1-based).
  int WhereY() const;

  /// Clears the window with the current attribute; cursor to its top left.
  void ClrScr();
  /// Clears from the cursor to the window's right edge; the cursor stays.
  void ClrEol();

  /// Whether text blinks.
  enum class Blink { kOff, kOn };
  /// Sets the foreground colour (0-15) and the blink bit.
  void TextColor(int fg, Blink blink = Blink::kOff);
  /// Sets the background colour (0-7).
  void TextBackground(int bg);
  /// The current attribute.
  Attr attr() const { return attr_; }
  /// Sets the current attribute.
  void SetAttr(Attr a) { attr_ = a; }

  /// Writes bytes like a DOS console: CR, LF, BS and BEL act, others are drawn;
  /// wraps at the window's right edge, scrolls the window at its bottom.
  void Write(std::string_view bytes);
  /// Write, then CR LF.
  void WriteLn(std::string_view bytes = {});
  /// Draws the bytes from column x of row y (relative to the window) as
  /// cells with the current attribute, control bytes included, cut at the
  /// window's right edge: no wrap, no scroll, the cursor stays.
  void Put(int x, int y, std::string_view bytes);

  /// The cell at absolute row and column (both 1-based).
  const Cell& At(int row, int col) const;
  /// The kCols cells of row (1..rows()).
  const Cell* RowCells(int row) const { return &cells_[static_cast<size_t>(row - 1) * kCols]; }
  /// The bytes of absolute row (1-based), 80 characters.
  std::string RowText(int row) const;
  /// The row's text with trailing blanks removed.
  std::string RowTrimmed(int row) const;
  /// Absolute cursor column and row (1-based).
  int cursor_col() const { return cx_; }
  /// Absolute cursor row (1-based).
  int cursor_row() const { return cy_; }

  /// Number of BEL characters written since the last call; resets the count.
  int TakeBells();
  /// Number of BEL characters written since the screen was made (never reset).
  long bells_rung() const { return rung_; }

 private:
  /// The cell at absolute row and column, unchecked.
  Cell& CellAt(int row, int col);
  /// Cursor to the next row of the window, scrolling at its bottom.
  void NewLine();
  /// Moves the window's rows up by one and blanks its bottom row.
  void ScrollUp();

  int rows_;                 ///< 25 or 50
  std::vector<Cell> cells_;  ///< rows_ x kCols cells, row by row
  int wx1_ = 1, wy1_ = 1, wx2_ = kCols, wy2_;  ///< window bounds, absolute and 1-based
  int cx_ = 1, cy_ = 1;      ///< absolute cursor column and row
  Attr attr_ = kNormalAttr;  ///< attribute of what is written next
  int bells_ = 0;            ///< BEL characters since the last TakeBells
  long rung_ = 0;            ///< BEL characters since the screen was made
};

}  // namespace zq

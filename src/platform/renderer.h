// Turns the screen model into the bytes that show it on an ANSI/xterm
// terminal, sending only what changed since the last frame.
#pragma once

#include <string>
#include <vector>

#include "platform/screen.h"

namespace zq {

/// Keeps what the terminal shows and produces the bytes to bring it to a new
/// screen: cursor moves, SGR colour sequences (16 colours and blink) and the
/// characters in UTF-8. It assumes automatic wrapping is off.
class Renderer {
 public:
  /// Sets the size of the terminal window; drawing is clipped to it. A
  /// change of size forces a full redraw.
  void SetSize(int cols, int rows);
  /// Shows the screen from the row below `top` (a window with fewer rows
  /// than the screen shows a part of it). A change forces a full redraw.
  void SetTop(int top);
  /// The screen rows above the part shown.
  int top() const { return top_; }
  /// Forgets what the terminal shows: the next frame clears and draws everything.
  void Invalidate() { valid_ = false; }
  /// The bytes that turn the last frame into this screen; the screen becomes
  /// the last frame.
  std::string Frame(const Screen& screen);

 private:
  /// Appends the shortest safe cursor move to row and col (nothing when there).
  void MoveTo(std::string& out, int row, int col);
  /// Appends the SGR sequence that changes the terminal attribute to a.
  void SetAttr(std::string& out, Attr a);
  /// Appends one cell at column col of the cursor row, its attribute first.
  void Put(std::string& out, const Cell& c, int col);

  std::vector<Cell> shown_;  ///< cells on the terminal, 80 per row
  int shown_rows_ = 0;       ///< rows of the shown frame
  bool valid_ = false;       ///< shown_ matches the terminal
  int term_cols_ = Screen::kCols, term_rows_ = 50;  ///< terminal window
  int top_ = 0;              ///< screen rows above the terminal's first row
  int cur_row_ = 0;          ///< terminal cursor row (1-based), 0 = unknown
  int cur_col_ = 0;          ///< terminal cursor column, 0 = unknown
  int attr_ = -1;            ///< terminal attribute, -1 = unknown
  int cursor_on_ = -1;       ///< cursor visible (1), hidden (0), unknown (-1)
  long bells_ = 0;           ///< bells of the screen already sent
};

}  // namespace zq

// Turns the screen model into the bytes that show it on an ANSI/xterm
// terminal, sending only what changed since the last frame.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace zq {

/// Keeps what the terminal shows and produces the bytes to bring it to a new
/// screen: cursor moves, SGR colour sequences (16 colours and blink) and the
/// characters in UTF-8.
class Renderer {
 public:
  /// Limits drawing to a terminal window of cols x rows (clipped to the
  /// screen); a change of size forces a full redraw.
  void SetSize(int cols, int rows);
  /// Forgets what the terminal shows: the next frame draws everything.
  void Invalidate() { valid_ = false; }
  /// The bytes that turn the last frame into this screen; the screen becomes
  /// the last frame.
  std::string Frame(const Screen& screen);

 private:
  std::vector<Cell> shown_;  ///< cells on the terminal
  int shown_rows_ = 0;       ///< rows of the shown frame
  bool valid_ = false;       ///< shown_ matches the terminal
  int cols_ = Screen::kCols, rows_ = 50;  ///< visible area
  int cur_row_ = 0, cur_col_ = 0;         ///< terminal cursor (1-based), 0 = unknown
  int attr_ = -1;                         ///< terminal attribute, -1 = unknown
};

}  // namespace zq

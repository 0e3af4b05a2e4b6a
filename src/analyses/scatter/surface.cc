/*
 * Labels are shifted, and cut if need be, to fit the surface's width, whereas the canvas silently
 * drops cells outside its grid.
 */
#include "analyses/scatter/surface.h"

#include <algorithm>

namespace zq {

void PutLabel(Surface& s, int row, int col, std::string_view text) {
  const int w = s.cols();
  if (static_cast<int>(text.size()) > w) text = text.substr(0, w);
  const int n = static_cast<int>(text.size());
  // The cut above keeps the upper bound at 1 or more, as clamp needs; with 10 columns, 4
  // characters asked for at 9 start at 7.
  col = std::clamp(col, 1, w - n + 1);
  s.Put(row, col, text);
}

void PutLabelEnding(Surface& s, int row, int col, std::string_view text) {
  PutLabel(s, row, col - static_cast<int>(text.size()) + 1, text);
}

void Canvas::Put(int row, int col, std::string_view text) {
  if (row < 1 || row > rows()) return;
  std::string& r = cells_[row - 1];
  for (size_t i = 0; i < text.size(); ++i) {
    const int c = col + static_cast<int>(i);
    if (c >= 1 && c <= cols_) r[c - 1] = text[i];
  }
}

}  // namespace zq

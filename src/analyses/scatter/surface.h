// Where a scatter diagram is drawn: the screen, with its pauses, or a
// canvas of blank rows in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zq {

/// A grid of character cells the diagram is drawn on.
class Surface {
 public:
  /// Surfaces are used through this interface.
  virtual ~Surface() = default;
  /// Number of rows.
  virtual int rows() const = 0;
  /// Number of columns.
  virtual int cols() const = 0;
  /// Writes text from column col of row (1-based); cells outside are left out.
  virtual void Put(int row, int col, std::string_view text) = 0;
  /// Pauses the given number of pause units (1 ms each); nothing by default.
  virtual void Pause(int units) { (void)units; }
  /// The trace wait between the labelling stages; nothing by default.
  virtual void TraceWait() {}
};

/// Writes a label from column col of row, moved so that it stays inside the
/// surface (and cut when it is wider than the surface).
void PutLabel(Surface& s, int row, int col, std::string_view text);
/// Writes a label so that it ends on column col, kept inside like PutLabel.
void PutLabelEnding(Surface& s, int row, int col, std::string_view text);

/// A surface in memory: rows of blanks.
class Canvas : public Surface {
 public:
  /// A blank canvas of the given size.
  Canvas(int rows, int cols) : cells_(rows, std::string(cols, ' ')), cols_(cols) {}
  /// Number of rows.
  int rows() const override { return static_cast<int>(cells_.size()); }
  /// Number of columns.
  int cols() const override { return cols_; }
  /// Writes text into the row, clipped to the canvas.
  void Put(int row, int col, std::string_view text) override;
  /// Row n (1-based), all its columns.
  const std::string& Row(int n) const { return cells_[n - 1]; }

 private:
  std::vector<std::string> cells_;  ///< the rows
  int cols_;                        ///< columns of every row
};

}  // namespace zq

// Screen model to terminal bytes.
#include "console/renderer.h"

namespace zq {

void Renderer::SetSize(int cols, int rows) {
  if (cols != cols_ || rows != rows_) valid_ = false;
  cols_ = cols;
  rows_ = rows;
}

std::string Renderer::Frame(const Screen&) { return {}; }

}  // namespace zq

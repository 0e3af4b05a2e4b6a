#include "numeric/realout.h"

#include "base/numbers.h"
#include "console/output.h"

namespace zq {

std::string BoundedReal(double x, int w, int d) {
  std::string t = RealStr(x, w, d);
  if (w <= 0) {
    if (t.size() >= 13) t = t.substr(0, 11) + "#";
    return t;
  }
  // Decimals are cut off one by one, not rounded again.
  while (static_cast<int>(t.size()) > w && d > 0) {
    t.pop_back();
    --d;
  }
  if (static_cast<int>(t.size()) > w) {
    t = std::string(w - 1, '9') + "#";
    if (x < 0) t[0] = '-';
  }
  return t;
}

void WriteBoundedReal(Io& io, double x, int w, int d) { Out(io, BoundedReal(x, w, d)); }

}  // namespace zq

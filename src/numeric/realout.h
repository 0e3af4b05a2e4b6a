// Bounded real output: a number in a fixed width that cuts decimals and
// shows nines and "#" when it does not fit.
#pragma once

#include <string>

namespace zq {

struct Io;

/// x right-aligned in w characters with d decimals, cut to fit (w = 0: shortest form).
std::string BoundedReal(double x, int w, int d);
/// Writes BoundedReal(x, w, d) to the output channel.
void WriteBoundedReal(Io& io, double x, int w, int d);

}  // namespace zq

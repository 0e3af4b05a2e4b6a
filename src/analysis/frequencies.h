// Analysis H: frequencies, bar charts and univariate measures.
#pragma once

namespace zq {

struct Run;

/// Runs the frequencies on the current store range.
void Frequencies(Run& r);

}  // namespace zq

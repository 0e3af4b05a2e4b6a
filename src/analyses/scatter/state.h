// State of the scatter diagram that lasts the run.
#pragma once

#include <cstdint>

namespace zq {

/// Display modes of the scatter diagram.
enum ScatterMode : int8_t {
  kScatterTable = 0,        ///< only the pair table
  kScatterAbsolute = 1,     ///< graphic, axes from the minimum to the maximum
  kScatterFromZero = 2,     ///< graphic, axes from 0 to the maximum
  kScatterCounts = 3,       ///< graphic, each point drawn as its case count
  kMatrixAbsolute = -1,     ///< matrix of absolute frequencies
  kMatrixRelative = -2,     ///< matrix of relative frequencies (percent)
  kMatrixMarks = -3,        ///< matrix of identifications
};

/// Settings of the scatter diagram, kept across calls.
struct ScatterState {
  int8_t mode = kScatterAbsolute;  ///< display mode; graphic k and matrix -k are partners
};

}  // namespace zq

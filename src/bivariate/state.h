// Result blocks of the shared numeric routines.
#pragma once

#include <cstdint>

namespace zq {

/// State of the bivariate subsystem (numeric result blocks).
struct BivariateState {
};

}  // namespace zq

// The dispatch of the chosen analysis and the analysis defaults of a run.
#pragma once

#include "console/route.h"

namespace zq {

struct Run;

/// Runs the current analysis with the routing key in the key state; the
/// output returns to the screen and the analysis' end key is left in the
/// key state (last, last code, preset and preset code alike).
void Dispatch(Run& r);
/// Runs the case listing A of the pattern line's comparison; Return is left
/// in the key state, as after the listing from the analysis prompt.
void ListCases(Run& r, Target target);
/// Sets the start-up defaults of the analyses and installs the stepping
/// keys of the analysis prompt.
void SetAnalysisDefaults(Run& r);

}  // namespace zq

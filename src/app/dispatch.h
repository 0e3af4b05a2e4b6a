// The dispatch of the chosen analysis and the analysis defaults of a run.
#pragma once

namespace zq {

struct Run;

/// Runs the current analysis with the routing key in the key state; the
/// output returns to the screen and the analysis' end key is left in the
/// key state (last, last code, preset and preset code alike).
void Dispatch(Run& r);
/// Sets the start-up defaults of the analyses and installs the stepping
/// keys of the analysis prompt.
void SetAnalysisDefaults(Run& r);

}  // namespace zq

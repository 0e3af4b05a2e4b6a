// The main loop: pattern prompt, collection, analysis prompt, run, action
// prompt, and the end of the run.
#pragma once

#include <string>
#include <vector>

namespace zq {

struct Run;

/// Runs the program from the opening to the end line; returns the exit
/// status of the run's outcome (ExitStatusOf).
int MainProgram(Run& r, const std::vector<std::string>& params);

}  // namespace zq

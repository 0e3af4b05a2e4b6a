// The third-variable stepping of the analysis prompt and the main loop.
#pragma once

#include <string_view>

namespace zq {

struct Run;

/// Third-variable stepping of an extended key (scan code): returns the key
/// it leaves, kEndRunAgain or kEndCollectAgain (both remember the current
/// analysis), else the scan code unchanged; also while the stepping keys
/// are not installed. A run's test hook, when set, steps instead.
/// A step by a key, or the collection's own first step, after which a page
/// key of the pattern list does not collect again.
enum class StepBy { kKey, kCollection };
/// A step as above; by a key unless said otherwise.
int StepThirdVariable(Run& r, int scan, StepBy by = StepBy::kKey);
/// The analysis prompt with the stepping: an end key of a step is left in
/// the key state (and echoed when printable), as any end key of the prompt.
void AnalysisPromptStepping(Run& r, std::string_view offered);

}  // namespace zq

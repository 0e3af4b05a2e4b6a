// The analysis-type prompt and the dispatch of the chosen analysis.
#pragma once

#include <string>
#include <string_view>

namespace zq {

struct Run;

/// Shows the prompt with the offered letters and reads keys until one ends
/// it; may set the current analysis. The end key is left in r.cs.key.
void AnalysisPrompt(Run& r, std::string_view offered);
/// Runs the current analysis with the routing key in r.cs.key.preset; the
/// output returns to the screen and the analysis' end key is left in r.cs.key
/// (last, last_code, preset and preset_code alike).
void Dispatch(Run& r);
/// Sets the start-up defaults of the analyses (called by the run initialisation).
void SetAnalysisDefaults(Run& r);
/// The key hint "(Esc) (Ret) (<" + display character 16 twice + ") ".
std::string KeyHint(const Run& r);
/// Shows a help topic; does nothing until the help viewer takes it over.
void ShowHelpTopic(Run& r, std::string_view topic);
/// Leaves the key k (character, extended key as negative code) as end key in r.cs.key.
void LeaveKey(Run& r, int k);

}  // namespace zq

#include "app/step.h"

#include <string>

#include "analysis/prompt.h"
#include "analysis/state.h"
#include "app/run.h"
#include "console/keys.h"
#include "pattern/stepping.h"

namespace zq {

namespace {

/// True when a stepping key (scan code) after the pattern list must collect
/// again: a page key with a third-variable group while the copy for
/// stepping is gone.
bool ListStepCollects(const PatternState& ps, int scan) {
  return ps.cp.DriVarCount > 0 && ps.MusTop >= MusMax && (scan == kScanPgDn || scan == kScanPgUp);
}

}  // namespace

int StepThirdVariable(Run& r, int scan, StepBy by) {
  if (r.step_hook) return r.step_hook(scan);
  if (!r.ana.stepping) return scan;
  // After the pattern list the copy for stepping is gone: a page key
  // collects again (not the collection's own first step).
  if (r.ana.current == 'M' && by == StepBy::kKey && ListStepCollects(r.pat, scan)) {
    RememberAnalysis(r.ana);
    return int{kEndCollectAgain};
  }
  switch (StepPatternKey(r.penv, scan)) {
    case StepEnd::kRunAgain: RememberAnalysis(r.ana); return int{kEndRunAgain};
    case StepEnd::kCollectAgain: RememberAnalysis(r.ana); return int{kEndCollectAgain};
    case StepEnd::kNone: break;
  }
  return scan;
}

void AnalysisPromptStepping(Run& r, std::string_view offered) {
  const int key = AnalysisPrompt(r.io, r.ana, offered, [&r](int scan) { return StepThirdVariable(r, scan); });
  if (key == kPromptEndInKeyState) return;
  LeaveKey(r.io, key);
  // 255 counts as printable and is echoed like any other end key.
  if (key >= kKeyBlank) r.con.Write(std::string(1, static_cast<char>(key)));
}

}  // namespace zq

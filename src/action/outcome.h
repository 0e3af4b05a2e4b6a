// What an action leaves the action prompt to do after it: clear the
// pattern, log the command, show the case map, and how to go on.
#pragma once

#include "action/screen_code.h"

namespace zq {

/// The steps the action prompt takes after an action, in this order: the
/// pattern is cleared, the command logged, the case map shown, then the
/// screen redrawn or only its header refreshed.
struct ActionOutcome {
  ScreenCode screen = ScreenCode::kRedraw;  ///< how the prompt goes on
  bool clear_pattern = false;  ///< the current pattern is no longer in force
  bool log = false;            ///< log the command as a statement line
  bool log_pattern = false;    ///< log the command as a pattern line
  bool case_map = false;       ///< show the case map (it recounts the selected cases)
  bool faulty = false;         ///< the action failed: its input stays in the editor
};

}  // namespace zq

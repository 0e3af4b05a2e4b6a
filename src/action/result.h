// What the action prompt hands the main loop: the number of the last action
// run, of which the main loop acts on these.
#pragma once

#include <cstdint>

namespace zq {

/// Results of the action prompt the main loop acts on.
enum ActionResult : uint8_t {
  kActionEnd = 0,       ///< end the run
  kActionCollect = 20,  ///< collect again
  kActionNone = 255,    ///< none yet
};

}  // namespace zq

// What an action of the action prompt leaves the prompt to do next.
#pragma once

namespace zq {

/// The screen code an action returns to the action prompt.
enum class ScreenCode {
  kRedraw,  ///< redraw the action screen, then the prompt
  kBack,    ///< back to the prompt; only the header line is refreshed
  kAgain,   ///< run the same action again at once
  kLeave,   ///< leave the action prompt (the main loop collects anew)
};

}  // namespace zq

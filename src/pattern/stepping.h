// Third-variable stepping and the pattern stepping keys: page keys step
// through the values of the third variable, arrow and control-page keys put
// the neighbouring variable or field into an item of the pattern, and the
// function keys with Shift, Ctrl or Alt choose which item that is.
#pragma once

namespace zq {

struct PatternEnv;

/// What a stepping key asks the main loop for.
enum class StepEnd {
  kNone,          ///< not a step: the key stays what it is
  kRunAgain,      ///< run the current analysis again on the new range
  kCollectAgain,  ///< collect again (the pattern changed, or the values must be told apart anew)
};

/// One step through the third-variable values: +1 page down, -1 page up.
/// Sets the store range, DriVar and AnzVgge.
StepEnd StepThirdValue(PatternEnv& env, int direction);
/// Interprets a stepping key (scan code): page keys step the third
/// variable, arrows and control-page keys change an item, Shift/Ctrl/Alt-F
/// keys choose the item (kNone).
StepEnd StepPatternKey(PatternEnv& env, int scan);

}  // namespace zq

// Third-variable stepping and the pattern stepping keys: page keys step
// through the values of the third variable, arrow and control-page keys put
// the neighbouring variable or field into an item of the pattern, and the
// function keys with Shift, Ctrl or Alt choose which item that is.
#pragma once

namespace zq {

struct Run;

/// One step through the third-variable values: +1 page down, -1 page up.
/// Sets the store range, DriVar and AnzVgge; returns the end key 255 (run
/// the current analysis again) or 0 (collect again).
int StepThirdValue(Run& r, int direction);
/// Interprets a stepping key (scan code); returns 255 (run again), 0
/// (collect again with the changed pattern) or the scan code unchanged.
int StepPatternKey(Run& r, int scan);

}  // namespace zq

// The action prompt: the second working mode beside the pattern prompt.
// The user types an action word of the action table, optionally followed by
// a blank and an action argument; the action selects cases, defines
// statements, switches the output, manages background lists, writes
// comments, shows case lines or help.
#pragma once

#include <string>
#include <string_view>

#include "action/env.h"
#include "action/result.h"

namespace zq {

/// The start of the action line, before the line editor.
inline constexpr std::string_view kActionLine =
    "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ] ";

/// Runs the action prompt until it is left: Return on an empty line, Esc on
/// an empty line while a case is selected or the selection is off, or an
/// action that leaves. Returns the number of the last action run:
/// kActionEnd ends the run, kActionCollect collects the patterns again (also
/// after 19, which collected a new pattern); kActionNone when none ran. The
/// current pattern is left in force or cleared (VarAkt 0); a pattern left in
/// force has the count of its collection again.
int ActionPrompt(ActionEnv& env);

}  // namespace zq

// The output switch: where upper-case analyses send their results, the
// code representation of files and printer, and the trace level.
#pragma once

#include <string>
#include <string_view>

#include "action/screen_code.h"

namespace zq {

struct Io;

/// The words of the output switch, shown on line 25 after "umschalten: ".
inline constexpr std::string_view kOutputWords = "DATEI | DRUCKER | NEUBESCHREIBEN DATEI | WIN | DOS";

/// The output switch of the action prompt. Without an argument the current
/// mode is shown (and the trace level at column 71 of line 1) and the
/// action argument is asked for on the line below the action line
/// (io.cs.input_row); the answer is appended to command. A whole number
/// -128..127 sets the trace level; otherwise the upper-cased text is looked
/// for in "DRUCKER", "DATEI", "NEUBESCHREIBEN DATEI", "WIN" and "DOS": a
/// beginning of "DRUCKER" switches to the printer, of "DATEI" to the
/// protocol file, of "NEUBESCHREIBEN DATEI" writes the protocol anew (or
/// sends the printer sequence "p"), of "WIN" or "DOS" switches to the file
/// with that representation. Anything else gives " ??? " and a key.
/// Returns kBack when no action argument is given, else kRedraw.
ScreenCode OutputSwitchAction(Io& io, std::string& command, std::string argument);

}  // namespace zq

// The missing-value action: switches the missing-value code on or off or
// defines its character.
#pragma once

#include <string>
#include <string_view>

#include "action/screen_code.h"

namespace zq {

struct Io;
struct MissingCode;

/// The syntax help of the missing-value action, shown on line 24.
inline constexpr std::string_view kMissingHelp = "EIN | AUS | LEER | DEFINIEREN | ";

/// The current code as line 25 shows it: "derzeitig: ", the character, and
/// "<leertaste>" or "(Ascii= n)", then "unwirksam" or "wirksam".
std::string MissingCodeText(const MissingCode& m);

/// The missing-value action. argument is the text after the action word;
/// when it is empty it is asked for on the line below the action line
/// (io.cs.input_row) and the answer is appended to command. Its first word,
/// upper-cased, is taken as a beginning of "EIN", "AUS", "LEER" or
/// "DEFINIER", in this order; "DEFINIER" takes the first character after
/// the word, or asks " neu: " for a key. A character the code cannot take
/// is reported and " neu: " asked again; Esc there goes back. Returns
/// kLeave when the code changed, kBack without an action argument or after
/// Esc, kRedraw for any other word.
ScreenCode MissingValueAction(Io& io, MissingCode& m, std::string& command, std::string argument);

}  // namespace zq

// The syntax help of an action on the two bottom rows of the action screen.
#pragma once

#include <string_view>

namespace zq {

struct Io;

/// Writes line24 on row 24 and line25 on row 25, each row cleared behind
/// its text; the cursor stays where it was.
void SyntaxHelp(Io& io, std::string_view line24, std::string_view line25);

}  // namespace zq

// The options line of the scatter diagram: display mode by letter.
#pragma once

#include <string>

namespace zq {

struct Io;
struct ScatterState;

/// The letters the options line offers in the mode, upper case.
std::string OfferedScatterLetters(int mode);
/// The mode an offered letter (either case) chooses from mode; mode itself
/// when the letter is not offered.
int ChosenScatterMode(int mode, char letter);
/// The options line: shows the choices, reads keys until one is taken.
/// Returns 0 when the analysis is to run in the (possibly new) mode, or the
/// end key (27 for Esc, 13 for Return) with the mode unchanged.
int ScatterOptions(Io& io, ScatterState& ss);

}  // namespace zq

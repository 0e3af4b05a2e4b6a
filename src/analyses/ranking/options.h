// The options prompt of the ranking by criterion and its criterion prompt.
#pragma once

#include <cstdint>
#include <string>

#include "analyses/ranking/state.h"

namespace zq {

struct Io;

/// The options prompt: (T)abelle or (G)rafik, (V)ergleichskriterium;
/// Backspace switches the display kind. Returns the key that left it: Esc
/// (27) when nothing is to follow, else 0.
int RankingOptions(Io& io, RankingState& rs, bool page_keys);
/// The criterion prompt "Vergleichsart alt: ", asked until the answer starts
/// with "#" or "="; sets the sign (-1 or 1) and, from the rest of the
/// answer, the criterion. Esc on an empty line leaves both as they were.
void CriterionPrompt(Io& io, int8_t& sign, std::string& criterion, bool page_keys);

}  // namespace zq

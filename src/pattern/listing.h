// The case listing of the pattern line's comparison and the protocol header
// line of a pattern.
#pragma once

#include "console/route.h"

namespace zq {

struct Io;
struct PatternEnv;

/// Analysis A: lists and counts the cases matching the pattern's comparison;
/// Target::kFile (an upper-case routing key) writes them to the output file.
void CaseListing(PatternEnv& env, Target target);
/// Writes " ===> Protokollieren: <" + pattern line + "> " to the channel.
void WritePatternHeader(Io& io);

}  // namespace zq

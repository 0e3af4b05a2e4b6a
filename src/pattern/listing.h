// The case listing of the pattern line's comparison and the protocol header
// line of a pattern.
#pragma once

namespace zq {

struct Io;
struct PatternEnv;

/// Analysis A: lists and counts the cases matching the pattern's comparison;
/// to_file (an upper-case routing key) writes them to the output file.
void CaseListing(PatternEnv& env, bool to_file);
/// Writes " ===> Protokollieren: <" + pattern line + "> " to the channel.
void WritePatternHeader(Io& io);

}  // namespace zq

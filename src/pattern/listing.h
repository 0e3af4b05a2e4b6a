// The case listing of the pattern line's comparison and the protocol header
// line of a pattern.
#pragma once

namespace zq {

struct Run;

/// Analysis A: lists and counts the cases matching the pattern's comparison;
/// an upper-case routing key (r.cs.key.preset) writes them to the output file.
void CaseListing(Run& r);
/// Writes " ===> Protokollieren: <" + pattern line + "> " to the channel.
void WritePatternHeader(Run& r);

}  // namespace zq

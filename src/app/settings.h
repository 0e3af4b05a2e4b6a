// The passes over the two settings files that are not the action table: the
// default call of ZELORA-Q.ZSX and the code representation block of
// ZELORA-Q.ZSY.
#pragma once

#include <string>
#include <string_view>

namespace zq {

struct Run;

/// Reads line 1 of the call and help file into r.core.call_line; a "&&WIN"
/// or "&&DOS" behind the call sets KodArt. False when the file cannot be read.
bool ReadCallLine(Run& r, std::string_view zsx_name);
/// Splits a call line's "&&" part off and returns KodArt for it (-1 or 1),
/// or 0 when it names neither.
int KodArtOf(std::string_view tail);
/// Whether a faulty settings block is reported on the screen.
enum class ReadErrors { kShown, kQuiet };
/// Reads the code representation block: the three representation strings
/// and the pattern syntax characters. On an error writes "+++ Fehler Datei "
/// with line number and the line (nothing when quiet), returns false and
/// changes nothing.
bool ReadRepresentations(Run& r, std::string_view zsy_name, ReadErrors report = ReadErrors::kShown);

}  // namespace zq

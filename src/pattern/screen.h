// The pattern screen: selection header, pattern display, variable overview
// and the page pause of long output.
#pragma once

#include <string_view>

namespace zq {

struct Run;

/// Writes the selection header line on the screen.
void ShowSelection(Run& r);
/// Writes the pattern display to the output channel (no line end).
void ShowCurrentPattern(Run& r);
/// Draws the variable overview; interactive: pages and re-sorts until
/// another key, which is left as preset key for the line editor.
void ShowVariables(Run& r, bool interactive);
/// Called before each row of screen output; 13 when no pause was needed,
/// else the key that ended the pause (negative code for extended keys).
int PagePause(Run& r, std::string_view heading);
/// Re-sorts the described variables by the overview's sort order (1 name,
/// -1 start column, 0 variable number).
void SortVariables(Run& r);

}  // namespace zq

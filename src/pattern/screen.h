// The pattern screen: selection header, pattern display, variable overview
// and the page pause of long output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

struct Io;
struct DataState;
struct PatternEnv;
struct PatternState;
struct CompiledPattern;

/// The statement status the selection header shows.
struct StatementStatus {
  int16_t TrfLge = 0;      ///< length of the statement code; sign = on/off
  char separator = '\\';   ///< statement separator character
};

/// Writes the selection header line on the screen.
void ShowSelection(PatternEnv& env, const StatementStatus& st);
/// The pattern display: the groups' items, the third variable's value.
std::string PatternDisplay(const PatternEnv& env);
/// Writes the pattern display to the output channel (no line end).
void ShowCurrentPattern(PatternEnv& env);
/// Rows of the variable overview: a third of the variables, at most 10.
int OverviewRows(const PatternEnv& env);
/// Draws the variable overview; interactive: pages and re-sorts until
/// another key, which is left as preset key for the line editor. While a
/// pattern error is shown the overview only draws and clears the input row.
void ShowVariables(PatternEnv& env, bool interactive, bool error_shown);
/// The prompt of a page pause, "(ESC) (Ret) " and the mark at the cursor,
/// until Esc, Return, Up or Down, Left or Right with a second group, or a
/// stepping key with a third-variable group; returns its key code
/// (negative for extended keys). The prompt is not cleared.
int PageKey(Io& io, const CompiledPattern& cp);
/// Called before each row of screen output; 13 when no pause was needed,
/// else the key that ended the pause (negative code for extended keys).
int PagePause(Io& io, PatternState& ps, std::string_view heading);
/// The same on a page line counter of its own, cp deciding the pause's keys.
int PagePause(Io& io, uint8_t& page_lines, const CompiledPattern& cp, std::string_view heading);
/// Re-sorts the described variables by the overview's sort order (1 name,
/// -1 start column, 0 variable number); the pattern's items follow them.
void SortVariables(DataState& d, PatternState& ps);

}  // namespace zq

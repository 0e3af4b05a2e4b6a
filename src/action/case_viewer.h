// The case-line viewer: a column range of the selected case lines, with a
// column ruler, paged by the cursor keys.
#pragma once

#include <string_view>

#include "action/screen_code.h"

namespace zq {

struct PatternEnv;

/// The key prompt of the viewer, below each case.
inline constexpr std::string_view kViewerPrompt = "ESC | Cursor senkrecht | Bild | Pos1 | Ende ";

/// The column range of the viewer: the numbers as given and the columns
/// shown, first below last, both within the case line.
struct CaseLineRange {
  long given_first = 1;  ///< first number given (1 when only one is)
  long given_last = 254; ///< last number given
  int first = 1;         ///< first column shown
  int last = 254;        ///< last column shown
};

/// Reads the range: two numbers separated by "-" or blanks, or one number
/// as the last column; empty: 1 to 254. A number that does not convert
/// counts as 0. A first column not below the last becomes 1, a last column
/// not above the first 254, and both stay within the case line.
CaseLineRange ReadCaseLineRange(std::string_view argument);

/// Shows the range of the selected case lines (every available one while
/// the selection is off), one case at a time below the action line, with
/// the switched-on statements applied. Home/End (G/O) go to the first line
/// and the last case, PgUp/PgDn (I/Q) ten cases, Up/Down (H/P) one; a case
/// that is not selected is passed over in the same direction; past either
/// end the walk turns round there, one case at a time. Esc ends. Returns
/// kRedraw.
ScreenCode ShowCaseLines(PatternEnv& env, std::string_view argument);

}  // namespace zq

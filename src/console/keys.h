// Key reading, the fixed prompts, the line editor and the input history.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

struct Run;

/// Scan codes of the extended keys the program uses.
enum ScanCode : int {
  kScanF1 = 59, kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75,
  kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPgDn = 81, kScanIns = 82,
  kScanDel = 83, kScanCtrlPgDn = 118, kScanCtrlPgUp = 132,
};

/// Waits for a key; sets last key and code (minus the scan code for an
/// extended key), echoes extended keys at trace level -1, copies to preset.
void GetKey(Run& r);
/// Writes the prompt mark, waits for a key and discards it.
void WaitKeyWithMark(Run& r);
/// While paging: "weiter " and the mark at column 71 of row 25, then GetKey;
/// the answered prompt is taken off the screen again.
void PagePrompt(Run& r);
/// While paging: " ??? " and WaitKeyWithMark.
void QueryPrompt(Run& r);
/// Ends the line, "STOPP " and WaitKeyWithMark.
void StopPrompt(Run& r);
/// Clears rows first..last from column 1; cursor to column 1 of row first.
void ClearRows(Run& r, int first, int last);
/// Shows the lines of a text file that contain the shared search text.
void ListMatchingLines(Run& r, std::string_view file_name, int start_col, int width);
/// Asks for a missing action argument on the row below input_row (the row of
/// the action line) and appends a non-empty answer, after a blank, to the line.
void AskSpecification(Run& r, int input_row, std::string& action_line, std::string& argument);
/// The single-line editor. key in: 0 = start from the history, else edit
/// text as given; key out: 13, 27, '?' (F1), 0 (PgUp) or 255 (PgDn).
void LineEdit(Run& r, uint8_t& key, std::string& text);
/// Stores the kept pattern text as the newest history entry.
void AddToHistory(Run& r, bool is_statement);
/// Steps the history cursor by -1, 0 or +1 and loads the entry's text into
/// the shared work line.
void HistoryStep(Run& r, int step);

}  // namespace zq

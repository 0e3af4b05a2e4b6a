// Key reading, the fixed prompts, the line editor and the input history.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

struct Io;

/// Scan codes of the extended keys the program uses.
enum ScanCode : int {
  kScanF1 = 59, kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75,
  kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPgDn = 81, kScanIns = 82,
  kScanDel = 83, kScanCtrlPgDn = 118, kScanCtrlPgUp = 132,
};

/// Key codes of the ordinary keys the program acts on.
enum KeyCode : int {
  kKeyBell = 7, kKeyBackspace = 8, kKeyReturn = 13, kKeyEsc = 27, kKeyBlank = 32,
};

/// End keys with a meaning of their own, left in the key state by analyses
/// and prompts for the main loop.
enum EndKey : int {
  kEndCollectAgain = 0,  ///< collect the pattern again
  kEndRerun = 254,       ///< run the analysis again after its options (Backspace)
  kEndRunAgain = 255,    ///< run the current analysis again
};

/// Longest text the line editor takes: the program's line length.
inline constexpr int kEditMax = 254;

/// How the line editor starts (its key in).
enum EditStart : uint8_t {
  kEditFromHistory = 0,  ///< with the entry under the history cursor
  kEditText = 255,       ///< with the text as given
};

/// How the line editor ended (its key out).
enum EditEnd : uint8_t {
  kEditPageUp = 0,       ///< PgUp while the variable overview pages
  kEditAccept = 13,      ///< Return
  kEditEscape = 27,      ///< Esc on an empty line
  kEditHelp = '?',       ///< F1
  kEditPageDown = 255,   ///< PgDn while the variable overview pages
};

/// Waits for a key; sets last key and code (minus the scan code for an
/// extended key), echoes extended keys at trace level -1, copies to preset.
void GetKey(Io& io);
/// Leaves the key k (character, extended key as negative code) as end key:
/// last, last code, preset and preset code alike.
void LeaveKey(Io& io, int k);
/// The key state as one key: the preset character, or minus the scan code.
int PresetKey(const Io& io);
/// Clears the preset key and its code (no key pre-loads the next prompt).
void ClearPresetKey(Io& io);
/// Writes the prompt mark, waits for a key and discards it.
void WaitKeyWithMark(Io& io);
/// While paging: "weiter " and the mark at column 71 of row 25, then GetKey;
/// the answered prompt is taken off the screen again.
void PagePrompt(Io& io);
/// While paging: " ??? " and WaitKeyWithMark.
void QueryPrompt(Io& io);
/// Ends the line, "STOPP " and WaitKeyWithMark.
void StopPrompt(Io& io);
/// The trace pause (only while tracing): Return goes on, "@" turns full
/// tracing on, any other key but Esc turns tracing off. True for Esc: the
/// start-up is to end.
bool TracePause(Io& io);
/// Shows a help topic through the help hook (nothing while it is unset).
void ShowHelpTopic(Io& io, std::string_view topic);
/// The key hint "(Esc) (Ret) (<" + display character 16 twice + ") ".
std::string KeyHint(const Io& io);
/// Clears rows first..last from column 1; cursor to column 1 of row first.
void ClearRows(Io& io, int first, int last);
/// Shows the lines of a text file that contain the shared search text.
void ListMatchingLines(Io& io, std::string_view file_name, int start_col, int width);
/// What PgUp and PgDn do in the line editor: nothing, or end the edit
/// (while the variable overview has pages).
enum class EditPaging { kOff, kEndsEdit };
/// The paging of a caller that passes it as a flag.
inline EditPaging PagingOf(bool page_keys) {
  return page_keys ? EditPaging::kEndsEdit : EditPaging::kOff;
}
/// Asks for a missing action argument on the row below input_row (the row of
/// the action line) and appends a non-empty answer, after a blank, to the line.
void AskSpecification(Io& io, int input_row, std::string& action_line, std::string& argument,
                      EditPaging paging);
/// The single-line editor. key in: kEditFromHistory, else the text is
/// edited as given (kEditText); key out: an EditEnd. The paging says whether
/// PgUp and PgDn end the edit. The text takes up to kEditMax characters;
/// one longer than the row scrolls sideways.
void LineEdit(Io& io, uint8_t& key, std::string& text, EditPaging paging);
/// The kind of a history entry: an action line or a statement line.
enum class HistoryKind { kAction, kStatement };
/// Stores the kept text as the newest history entry; a statement line is
/// also logged on the output file, behind the statement separator. The
/// text is kept whole as the typed line and then cut to KeptLen.
void AddToHistory(Io& io, HistoryKind kind, char separator);
/// Steps the history cursor by -1, 0 or +1 and loads the entry's text into
/// the shared work line.
void HistoryStep(Io& io, int step);

}  // namespace zq

// Key reading with extended keys and the fixed prompts of the program.
#include "console/keys.h"

#include "console/output.h"
#include "base/strings.h"
#include "console/io.h"
#include "platform/line_reader.h"

namespace zq {

// An extended key arrives as two bytes, 0 and then its scan code. Up gives 0, 72, so last becomes
// 72 and last_code -72, while a typed "H" gives 72 in both; only the sign of the code tells them
// apart.
void GetKey(Io& io) {
  KeyState& k = io.cs.key;
  int b = io.con.ReadKeyByte();
  if (b == 0) {
    int scan = io.con.ReadKeyByte();
    k.last = static_cast<uint8_t>(scan);
    k.last_code = static_cast<int16_t>(-scan);
    if (io.cs.trace == -1) {
      Screen& s = io.con.screen();
      if (s.WhereX() > 1) io.con.WriteLn();
      io.con.Write("FT= " + std::to_string(scan) + " <" + std::string(1, static_cast<char>(scan)) +
                  "> ");
      io.con.WriteLn();
    }
  } else {
    k.last = static_cast<uint8_t>(b);
    k.last_code = static_cast<int16_t>(b);
  }
  k.preset = k.last;
  k.preset_code = k.last_code;
}

void LeaveKey(Io& io, int k) {
  KeyState& key = io.cs.key;
  key.last = static_cast<uint8_t>(k < 0 ? -k : k);
  key.last_code = static_cast<int16_t>(k);
  key.preset = key.last;
  key.preset_code = key.last_code;
}

void ClearPresetKey(Io& io) {
  io.cs.key.preset = 0;
  io.cs.key.preset_code = 0;
}

int PresetKey(const Io& io) {
  // The preset character alone cannot show an extended key, so a negative code takes precedence:
  // after Up the result is -72, after "H" it is 72.
  return io.cs.key.preset_code < 0 ? io.cs.key.preset_code : io.cs.key.preset;
}

void WaitKeyWithMark(Io& io) {
  io.con.Write(std::string(1, Disp(io, DisplayChar::kPromptMark)));
  // The second read takes the scan code of an extended key, which would otherwise be read as the
  // next key. The key state stays untouched, unlike after GetKey.
  if (io.con.ReadKeyByte() == 0) io.con.ReadKeyByte();
}

void PagePrompt(Io& io) {
  if (!io.cs.paging) return;
  Screen& s = io.con.screen();
  const int x = s.WhereX(), y = s.WhereY();
  s.GotoXY(71, 25);
  io.con.Write("weiter " + std::string(1, Disp(io, DisplayChar::kPromptMark)));
  const int px = s.WhereX(), py = s.WhereY();
  GetKey(io);
  // Once answered the prompt goes, so that it does not stand beside the
  // next prompt; the cursor returns to where the text before it ended.
  if (s.WhereX() == px && s.WhereY() == py) {
    // Reached only if the cursor has not moved since the prompt was written. The echo of an
    // extended key at trace level -1 moves it, and the prompt then stays.
    s.GotoXY(71, 25);
    s.ClrEol();
    s.GotoXY(x, y);
  }
}

void QueryPrompt(Io& io) {
  if (!io.cs.paging) return;
  io.con.Write(" ??? ");
  WaitKeyWithMark(io);
}

void StopPrompt(Io& io) {
  io.con.WriteLn();
  io.con.Write("STOPP ");
  WaitKeyWithMark(io);
}

bool TracePause(Io& io) {
  if (io.cs.trace == 0) return false;
  io.con.Write("ESC= abbrechen, @= protokollieren, sonst weiter \xAE ");
  GetKey(io);
  uint8_t k = io.cs.key.last;
  Screen& s = io.con.screen();
  // Return removes the prompt line and leaves the trace level as it was.
  if (k == kKeyReturn) {
    s.GotoXY(1, s.WhereY());
    s.ClrEol();
    return false;
  }
  io.con.Write(std::string(1, static_cast<char>(k)));
  io.con.WriteLn();
  if (k == kKeyEsc) return true;
  io.cs.trace = k == '@' ? 1 : 0;
  return false;
}

void ShowHelpTopic(Io& io, std::string_view topic) {
  if (io.cs.help) io.cs.help(topic);
}

std::string KeyHint(const Io& io) {
  if (!io.cs.key_hint.empty()) return io.cs.key_hint;
  const char h = Disp(io, DisplayChar::kHorizontal);
  return std::string("(Esc) (Ret) (<") + h + h + ") ";
}

void ClearRows(Io& io, int first, int last) {
  Screen& s = io.con.screen();
  for (int y = first; y <= last; ++y) {
    s.GotoXY(1, y);
    s.ClrEol();
  }
  s.GotoXY(1, first);
}

void ListMatchingLines(Io& io, std::string_view file_name, int start_col, int width) {
  int io_code = 0;
  std::unique_ptr<File> f = io.fs.Open(file_name, OpenMode::kRead, &io_code);
  if (!f) return;
  // The sign of start_col selects numbering: 5 shows each line from column 5 with its number, -5
  // the same without numbers, 0 the whole line without numbers.
  bool numbers = start_col > 0;
  int from = start_col < 0 ? -start_col : start_col;
  LineReader in(*f);
  std::string line;
  for (long n = 1; in.ReadLine(&line); ++n) {
    // The search covers the whole line, before any columns are cut off, and n also counts the
    // lines skipped here, so the numbers shown are positions in the file.
    if (line.find(io.cs.search) == std::string::npos) continue;
    std::string shown = line;
    // A line that ends before the start column is shown empty; substr would throw for a start
    // beyond its end.
    if (from > 0) shown = from - 1 < static_cast<int>(line.size()) ? line.substr(from - 1) : "";
    if (width > 0 && static_cast<int>(shown.size()) > width) shown.resize(width);
    if (numbers) shown = IntStr(n, 4) + ": " + shown;
    io.con.WriteLn(shown);
  }
}

void AskSpecification(Io& io, int input_row, std::string& action_line, std::string& argument,
                      EditPaging paging) {
  if (!argument.empty()) return;
  Screen& s = io.con.screen();
  s.GotoXY(1, input_row + 1);
  io.con.Write("bitte spezifizieren: ");
  // Clears what is left of the row behind the prompt; LineEdit takes the cursor position here as
  // its start column.
  s.ClrEol();
  uint8_t key = kEditText;
  LineEdit(io, key, argument, paging);
  Trim(argument);
  if (!argument.empty()) action_line += " " + argument;
}

}  // namespace zq

// Key reading with extended keys and the fixed prompts of the program.
#include "console/keys.h"

#include "console/output.h"
#include "base/strings.h"
#include "app/run.h"

namespace zq {

void GetKey(Run& r) {
  KeyState& k = r.cs.key;
  int b = r.con.ReadKeyByte();
  if (b == 0) {
    int scan = r.con.ReadKeyByte();
    k.last = static_cast<uint8_t>(scan);
    k.last_code = static_cast<int16_t>(-scan);
    if (r.core.trace == -1) {
      Screen& s = r.con.screen();
      if (s.WhereX() > 1) r.con.WriteLn();
      r.con.Write("FT= " + std::to_string(scan) + " <" + std::string(1, static_cast<char>(scan)) +
                  "> ");
      r.con.WriteLn();
    }
  } else {
    k.last = static_cast<uint8_t>(b);
    k.last_code = static_cast<int16_t>(b);
  }
  k.preset = k.last;
  k.preset_code = k.last_code;
}

void WaitKeyWithMark(Run& r) {
  r.con.Write(std::string(1, Disp(r, 21)));
  if (r.con.ReadKeyByte() == 0) r.con.ReadKeyByte();
}

void PagePrompt(Run& r) {
  if (!r.cs.paging) return;
  Screen& s = r.con.screen();
  const int x = s.WhereX(), y = s.WhereY();
  s.GotoXY(71, 25);
  r.con.Write("weiter " + std::string(1, Disp(r, 21)));
  const int px = s.WhereX(), py = s.WhereY();
  GetKey(r);
  // Once answered the prompt goes, so that it does not stand beside the
  // next prompt; the cursor returns to where the text before it ended.
  if (s.WhereX() == px && s.WhereY() == py) {
    s.GotoXY(71, 25);
    s.ClrEol();
    s.GotoXY(x, y);
  }
}

void QueryPrompt(Run& r) {
  if (!r.cs.paging) return;
  r.con.Write(" ??? ");
  WaitKeyWithMark(r);
}

void StopPrompt(Run& r) {
  r.con.WriteLn();
  r.con.Write("STOPP ");
  WaitKeyWithMark(r);
}

void ClearRows(Run& r, int first, int last) {
  Screen& s = r.con.screen();
  for (int y = first; y <= last; ++y) {
    s.GotoXY(1, y);
    s.ClrEol();
  }
  s.GotoXY(1, first);
}

void ListMatchingLines(Run& r, std::string_view file_name, int start_col, int width) {
  int io = 0;
  std::unique_ptr<File> f = r.fs.Open(file_name, OpenMode::kRead, &io);
  if (!f) return;
  bool numbers = start_col > 0;
  int from = start_col < 0 ? -start_col : start_col;
  LineReader in(*f);
  std::string line;
  for (long n = 1; in.ReadLine(&line); ++n) {
    if (line.find(r.cs.search) == std::string::npos) continue;
    std::string shown = line;
    if (from > 0) shown = from - 1 < static_cast<int>(line.size()) ? line.substr(from - 1) : "";
    if (width > 0 && static_cast<int>(shown.size()) > width) shown.resize(width);
    if (numbers) shown = IntStr(n, 4) + ": " + shown;
    r.con.WriteLn(shown);
  }
}

void AskSpecification(Run& r, int input_row, std::string& action_line, std::string& argument) {
  if (!argument.empty()) return;
  Screen& s = r.con.screen();
  s.GotoXY(1, input_row + 1);
  r.con.Write("bitte spezifizieren: ");
  s.ClrEol();
  uint8_t key = 255;
  LineEdit(r, key, argument);
  Trim(argument);
  if (!argument.empty()) action_line += " " + argument;
}

}  // namespace zq

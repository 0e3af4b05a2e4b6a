/*
 * Works on the statement code in place: a negative length byte switches one record off, while the
 * sign of TrfLge stands for the code as a whole. TransformationMenu is the entry; it sends a
 * separator argument to the compiler and matches other words against its commands, leading to the
 * overview, the dump, the global switch or the clearing of the code. The overview and the numeric
 * edits find records through RecordStarts, so indexes taken before a deletion must not be used
 * after it. Lists are built as lines first and then written through PageLines, which does the
 * waiting.
 */
#include "statements/menu.h"
#include "statements/compiler.h"
#include "statements/env.h"

#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "base/numbers.h"
#include "base/strings.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "statements/lister.h"
#include "statements/records.h"

namespace zq {

namespace {

constexpr std::string_view kOverviewPrompt =
    "Schalten Transformation <NR> sonst alle | AUS | EIN | INVERTIEREN ";
// True when word is a beginning of the menu word (an empty word is none).
bool Abbreviates(std::string_view word, std::string_view menu_word) {
  // "UEB" matches "UEBERSICHT", "UEBX" and anything longer than the menu word do not.
  return !word.empty() && word.size() <= menu_word.size() &&
         menu_word.substr(0, word.size()) == word;
}

// Logs the command as a statement line: protocol and history.
void Log(Io& io, const StatementState& st, const std::string& command) {
  // AddToHistory is passed no text, so the command has to be in kept before the call.
  io.cs.hist.kept = command;
  AddToHistory(io, HistoryKind::kStatement, st.separator);
}

// how is 0 to flip each record, positive to switch all on, negative to switch all off. Only signs
// change; the magnitudes must stay, as the walk from record to record steps by them.
void SetLengthBytes(StatementState& st, int how) {
  for (int at : RecordStarts(st)) {
    const int len = SignedByte(st.code[static_cast<size_t>(at)]);
    const int set = how == 0 ? -len : how > 0 ? std::abs(len) : -std::abs(len);
    st.code[static_cast<size_t>(at)] = static_cast<uint8_t>(set);
  }
}

// Indexes outside 1..kCodeSize read as 0, so the dump can show a record that is cut off at the end
// of the code.
int CodeByte(const StatementState& st, int i) {
  return i >= 1 && i <= kCodeSize ? st.code[static_cast<size_t>(i)] : 0;
}

// Lowest screen row a listed line may take: the row below stays for the
// prompt that follows the list.
constexpr int kLastListRow = 24;

// Writes the lines from the cursor down, page by page: a line that would
// reach below kLastListRow first waits at "(ESC) (Ret) " and the mark for
// Return, then the screen is cleared and the page goes on at row top. Esc
// there leaves the remaining lines out.
void PageLines(Io& io, const std::vector<std::string>& lines, int top) {
  Screen& scr = io.con.screen();
  // A line at row top is written without a wait, even if it is too tall for the page; otherwise
  // clearing the screen would gain nothing.
  bool on_page = scr.WhereY() > top;
  for (const std::string& line : lines) {
    // The rows the line takes: a full row wraps before its line end.
    const int rows = static_cast<int>(line.size()) / 80 + 1;
    // At row 24 a line of 79 characters takes one row and still fits; one of 80 counts as two rows
    // and waits.
    if (on_page && scr.WhereY() + rows - 1 > kLastListRow) {
      scr.GotoXY(1, scr.WhereY());
      do {
        io.con.Write(std::string("(ESC) (Ret) ") + Disp(io, DisplayChar::kPromptMark));
        GetKey(io);
        // The carriage return lets a repeated prompt overwrite itself and leaves the cursor where
        // ClrEol wipes it.
        io.con.Write("\r");
      } while (io.cs.key.last != kKeyEsc && io.cs.key.last != kKeyReturn);
      scr.ClrEol();
      if (io.cs.key.last == kKeyEsc) return;
      scr.ClrScr();
      scr.GotoXY(1, top);
    }
    io.con.WriteLn(line);
    on_page = true;
  }
}

// The numbered list lines of the statements, as ListStatements writes them.
std::vector<std::string> StatementLines(const StatementState& st) {
  std::vector<std::string> lines;
  for (int at : RecordStarts(st))
    lines.push_back(IntStr(static_cast<int>(lines.size()) + 1, 2) + ": " + StatementText(st, at));
  return lines;
}

}  // namespace

bool InvertStatement(StatementState& st, int k) {
  const std::vector<int> starts = RecordStarts(st);
  if (k < 1 || k > static_cast<int>(starts.size())) return false;
  uint8_t& len = st.code[static_cast<size_t>(starts[static_cast<size_t>(k - 1)])];
  // 5 becomes 251, which SignedByte reads as -5.
  len = static_cast<uint8_t>(-SignedByte(len));
  return true;
}

bool DeleteStatement(StatementState& st, int k) {
  const std::vector<int> starts = RecordStarts(st);
  if (k < 1 || k > static_cast<int>(starts.size())) return false;
  const int end = CodeEnd(st);
  const int at = starts[static_cast<size_t>(k - 1)];
  int size = std::abs(SignedByte(st.code[static_cast<size_t>(at)])) + 1;
  // A last record that claims more bytes than the code holds is cut to what is there, which keeps
  // the moves and the new length in range.
  if (at + size - 1 > end) size = end - at + 1;
  // With end 20 and a length byte of 4 at index 6, size is 5: bytes 11..20 move to 6..15, 16..20
  // are zeroed and |TrfLge| becomes 15.
  for (int i = at; i + size <= end; ++i)
    st.code[static_cast<size_t>(i)] = st.code[static_cast<size_t>(i + size)];
  for (int i = end - size + 1; i <= end; ++i) st.code[static_cast<size_t>(i)] = 0;
  const int left = end - size;
  st.TrfLge = static_cast<int16_t>(st.TrfLge < 0 ? -left : left);
  return true;
}

void DumpStatements(Io& io, const StatementState& st) {
  io.con.screen().ClrScr();
  std::vector<std::string> lines{"TraFoAnw intern, TrfLge= " + std::to_string(st.TrfLge)};
  int number = 0;
  for (int at : RecordStarts(st)) {
    const int len = SignedByte(st.code[static_cast<size_t>(at)]);
    std::string s = IntStr(++number, 2) + ":[" + IntStr(len, 3) +
                    IntStr(SignedByte(static_cast<uint8_t>(CodeByte(st, at + 1))), 3) +
                    IntStr(SignedByte(static_cast<uint8_t>(CodeByte(st, at + 2))), 3) + "]";
    const int last = at + std::abs(len);
    for (int i = at + 3; i <= last && i <= kCodeSize; ++i) s += IntStr(CodeByte(st, i), 4);
    // The mark flags a record whose final byte is not 0 or lies beyond the code.
    if (last > kCodeSize || CodeByte(st, last) != 0) s += " ?#?";
    lines.push_back(std::move(s));
  }
  PageLines(io, lines, 1);
  io.con.Write("<\r");
  GetKey(io);
}

void StatementOverview(Io& io, StatementState& st) {
  Screen& scr = io.con.screen();
  for (;;) {
    scr.ClrScr();
    scr.GotoXY(1, 3);
    // Rebuilt on every pass, because a deletion renumbers the statements behind it.
    const std::vector<std::string> lines = StatementLines(st);
    const int count = static_cast<int>(lines.size());
    PageLines(io, lines, 3);
    scr.GotoXY(1, 1);
    io.con.Write(kOverviewPrompt);
    std::string text;
    uint8_t key = kEditText;
    LineEdit(io, key, text, EditPaging::kOff);
    const std::string answer = TrimmedCopy(text);
    if (answer.empty()) return;
    long k = 0;
    bool done = false;
    if (ValInt(answer, &k) == 0) {
      // "3" inverts statement 3 and "-3" deletes it; 0 or a number beyond the list leaves done
      // false and ends in the query prompt.
      if (k >= 1 && k <= count) done = InvertStatement(st, static_cast<int>(k));
      else if (k <= -1 && -k <= count) done = DeleteStatement(st, static_cast<int>(-k));
    } else {
      const std::string word = UpperCase(answer);
      // Unlike in Abbreviates, the whole menu word must be typed and may be followed by more: "AU"
      // fails, "AUS" passes.
      auto begins = [&](std::string_view w) { return word.compare(0, w.size(), w) == 0; };
      done = true;
      if (begins("INVERTIEREN")) SetLengthBytes(st, 0);
      else if (begins("AUS")) SetLengthBytes(st, -1);
      else if (begins("EIN")) SetLengthBytes(st, 1);
      else done = false;
    }
    if (!done) QueryPrompt(io);
  }
}

bool TransformationMenu(StatementEnv& env, std::string& command, std::string argument) {
  Io& io = env.pe.io;
  StatementState& st = env.st;
  Screen& scr = io.con.screen();
  // The cursor is put back after the help is written, so the help row does not shift what follows.
  const int x = scr.WhereX(), y = scr.WhereY();
  scr.GotoXY(1, 24);
  io.con.Write(kMenuHelp);
  scr.ClrEol();
  scr.GotoXY(x, y);
  AskSpecification(io, io.cs.input_row, command, argument, EditPaging::kOff);
  if (argument.empty()) return false;
  // Tested before the word commands, since such an argument is statement text for the compiler.
  if (argument[0] == st.separator) {
    CompileStatement(env, StatementKind::kSeparator, argument);
    return true;
  }
  const std::string word = UpperCase(std::string_view(argument).substr(0, argument.find(' ')));
  // The five commands begin with different letters, so a single letter is enough to choose one.
  if (Abbreviates(word, "EIN")) {
    // CodeEnd gives the magnitude, so repeating "EIN" or "AUS" changes nothing further, and the
    // records keep their own switches.
    st.TrfLge = static_cast<int16_t>(CodeEnd(st));
    Log(io, st, command);
    return true;
  }
  if (Abbreviates(word, "AUS")) {
    st.TrfLge = static_cast<int16_t>(-CodeEnd(st));
    Log(io, st, command);
    return false;
  }
  if (Abbreviates(word, "UEBERSICHT")) {
    StatementOverview(io, st);
    return true;
  }
  if (Abbreviates(word, "INTERN")) {
    DumpStatements(io, st);
    // The dump leaves the cursor at the start of its "<" row, so the list goes on from there and
    // overwrites the mark.
    PageLines(io, StatementLines(st), 1);
    io.con.Write("<\r");
    GetKey(io);
    return true;
  }
  if (Abbreviates(word, "LOESCHEN")) {
    io.con.WriteLn();
    io.con.Write("wirklich ? ");
    GetKey(io);
    // Any key other than "J" or "j" keeps the statements.
    if (io.cs.key.last_code == 'J' || io.cs.key.last_code == 'j') {
      st.TrfLge = 0;
      st.code.fill(0);
    }
    return false;
  }
  QueryPrompt(io);
  return true;
}

}  // namespace zq

#include "action/missing.h"

#include "action/syntax_help.h"
#include "base/strings.h"
#include "console/io.h"
#include "console/keys.h"
#include "pattern/state.h"

namespace zq {

namespace {

/// True when word is a beginning of the menu word (an empty word is none).
bool Abbreviates(std::string_view word, std::string_view menu_word) {
  return !word.empty() && word.size() <= menu_word.size() &&
         menu_word.substr(0, word.size()) == word;
}

/// True for the character codes a missing value may have.
bool Acceptable(int code) { return (code >= 32 && code <= 126) || (code >= 128 && code <= 254); }

/// Writes " neu: " at column x of row y and reads a key: its code, or minus
/// the scan code of an extended key.
int AskCode(Io& io, int x, int y) {
  Screen& s = io.con.screen();
  s.GotoXY(x, y);
  s.ClrEol();
  io.con.Write(" neu: ");
  GetKey(io);
  return io.cs.key.last_code;
}

}  // namespace

std::string MissingCodeText(const MissingCode& m) {
  const int code = static_cast<unsigned char>(m.code);
  std::string s = "derzeitig: ";
  s += m.code;
  s += code == ' ' ? " <leertaste> " : " (Ascii= " + IntStr(code) + ") ";
  return s + (m.on ? "" : "un") + "wirksam";
}

ScreenCode MissingValueAction(Io& io, MissingCode& m, std::string& command, std::string argument) {
  SyntaxHelp(io, kMissingHelp, MissingCodeText(m));
  AskSpecification(io, io.cs.input_row, command, argument, EditPaging::kOff);
  Trim(argument);
  if (argument.empty()) return ScreenCode::kBack;
  const size_t blank = argument.find(' ');
  const std::string word = UpperCase(std::string_view(argument).substr(0, blank));
  if (Abbreviates(word, "EIN")) {
    m.on = true;
    return ScreenCode::kLeave;
  }
  if (Abbreviates(word, "AUS")) {
    m.on = false;
    return ScreenCode::kLeave;
  }
  if (Abbreviates(word, "LEER")) {
    m = MissingCode{.code = ' ', .on = true};
    return ScreenCode::kLeave;
  }
  if (!Abbreviates(word, "DEFINIER")) return ScreenCode::kRedraw;

  Screen& s = io.con.screen();
  const int x = s.WhereX(), y = s.WhereY();  // where " neu: " is asked
  const std::string rest = blank == std::string::npos ? "" : TrimLeft(argument.substr(blank + 1));
  int code = static_cast<unsigned char>(rest.empty() ? '\0' : rest[0]);
  if (rest.empty() && (code = AskCode(io, x, y)) == kKeyEsc) return ScreenCode::kBack;
  // A refused character asks again, so the action never repeats without a
  // key; Esc there gives up.
  while (!Acceptable(code)) {
    s.GotoXY(1, io.cs.input_row + 2);
    // Control characters and extended keys would move the cursor or show a
    // scan code as a character: a blank stands for them.
    const char shown = code >= 32 ? static_cast<char>(code) : ' ';
    io.con.Write("+++ als Fehlwert nicht zulaessig: " + std::string(1, shown) + " " + IntStr(code));
    s.ClrEol();
    if ((code = AskCode(io, x, y)) == kKeyEsc) return ScreenCode::kBack;
  }
  m = MissingCode{.code = static_cast<char>(code), .on = true};
  return ScreenCode::kLeave;
}

}  // namespace zq

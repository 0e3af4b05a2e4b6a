#include "action/output_switch.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"

namespace zq {

namespace {

/// The 1-based position of part in word, 0 when it is not there.
int Position(std::string_view word, std::string_view part) {
  const size_t at = word.find(part);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

/// " ??? " and a key.
void Refuse(Io& io) {
  io.con.Write(" ??? ");
  WaitKeyWithMark(io);
}

/// Sends the printer its sequence "p" (the protocol anew on paper).
void RenewPrinter(Io& io) {
  io.cs.out.current = "PRN";
  if (OpenChannel(io, 1) == kOpenFailed) return;
  SendPrinterSequence(io, 'p');
  LogToConsole(io);
}

}  // namespace

ScreenCode OutputSwitchAction(Io& io, std::string& command, std::string argument) {
  OutputState& o = io.cs.out;
  Screen& s = io.con.screen();
  int x = s.WhereX(), y = s.WhereY();
  s.GotoXY(1, 25);
  io.con.Write("umschalten: " + std::string(kOutputWords));
  s.ClrEol();
  s.GotoXY(x, y);
  Trim(argument);
  if (argument.empty()) {
    std::string now = o.mode < 2 ? "DRUCKER" : o.KodArt < 0 ? "DATEI WIN" : "DATEI DOS";
    io.con.Write(" (" + now + ")");
    x = s.WhereX();
    // The level stands alone at column 71, beside the action number at 77.
    std::string level = IntStr(io.cs.trace);
    level.resize(4, ' ');
    s.GotoXY(71, 1);
    io.con.Write(level);
    s.GotoXY(x, y);
    AskSpecification(io, io.cs.input_row, command, argument, EditPaging::kOff);
    if (argument.empty()) return ScreenCode::kBack;
  }
  long number = 0;
  if (ValInt(argument, &number) == 0) {
    // The trace level is a signed byte: a number outside it is no level.
    if (number < -128 || number > 127) Refuse(io);
    else io.cs.trace = static_cast<int8_t>(number);
    return ScreenCode::kRedraw;
  }
  const std::string word = UpperCase(argument);
  const int pD = Position("DRUCKER", word), pN = Position("NEUBESCHREIBEN DATEI", word);
  const int pW = Position("WIN", word), pO = Position("DOS", word);
  int pF = Position("DATEI", word);
  if (word.size() == 1 || pD + pF + pN + pW + pO == 0) {
    Refuse(io);
    return ScreenCode::kRedraw;
  }
  if (pW != 0 || pO != 0) pF = 1;
  if (pN == 1) {
    if (o.mode >= 2) {
      // A negative mode has the routing write the protocol anew.
      o.mode = static_cast<int8_t>(-o.mode);
      RouteToFile(io);
    } else {
      RenewPrinter(io);
    }
  } else if (pD != pF) {
    if (pD == 1) {
      o.mode = static_cast<int8_t>(o.mode - 2);
      if (o.mode < 0) o.mode = static_cast<int8_t>(o.mode + 2);
    } else if (pF == 1) {
      o.mode = static_cast<int8_t>(o.mode + 2);
      if (o.mode > 3) o.mode = static_cast<int8_t>(o.mode - 2);
    }
  }
  if (pW == 1) o.KodArt = -1;
  if (pO == 1) o.KodArt = 1;
  return ScreenCode::kRedraw;
}

}  // namespace zq

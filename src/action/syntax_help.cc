/*
 * Paints two fixed rows with the screen's one cursor, so its position is saved first and restored
 * last.
 */
#include "action/syntax_help.h"

#include "console/io.h"

namespace zq {

void SyntaxHelp(Io& io, std::string_view line24, std::string_view line25) {
  Screen& s = io.con.screen();
  const int x = s.WhereX(), y = s.WhereY();
  s.GotoXY(1, 24);
  io.con.Write(line24);
  s.ClrEol();
  s.GotoXY(1, 25);
  io.con.Write(line25);
  s.ClrEol();
  s.GotoXY(x, y);
}

}  // namespace zq

/*
 * Fills a fresh screen from the history kept in io.cs.hist, taking the entries in index order, and
 * returns once a key is pressed.
 */
#include "action/history_view.h"

#include "action/env.h"
#include "base/strings.h"
#include "console/io.h"
#include "console/keys.h"
#include "pattern/screen.h"

namespace zq {

void ShowHistory(ActionEnv& env) {
  Io& io = env.se.pe.io;
  Screen& s = io.con.screen();
  s.ClrScr();
  ShowSelection(env.se.pe, {env.se.st.TrfLge, env.se.st.separator});
  io.con.WriteLn();
  io.con.Write("bisherige Anweisungen (schalten mit Bild): ");
  int shown = 0;
  const HistoryState& h = io.cs.hist;
  for (int k = 1; k <= HisMax && shown < 60; ++k) {
    const std::string& e = h.entry[static_cast<size_t>(k)];
    // A skipped entry takes no cell, so the numbers shown can jump.
    if (e.empty() || e[0] == ' ') continue;
    const unsigned char kind = static_cast<unsigned char>(e[0]);
    const char mark = kind == 255 ? ':' : kind == 0 ? ' ' : '?';
    // The columns fill downwards: the entry with shown = 45 goes to column 53, row 9.
    s.GotoXY(1 + 26 * (shown / 20), 4 + shown % 20);
    io.con.Write(IntStr(k, 3) + ":" + mark + e.substr(1, 21));
    ++shown;
  }
  if (shown > 0) PagePrompt(io);
}

}  // namespace zq

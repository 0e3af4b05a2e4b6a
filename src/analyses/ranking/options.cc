/*
 * Lets the user change how the ranking is shown and what it counts. One signed number carries both
 * settings: its magnitude picks chart (1) or table (2), its sign equality or difference. The
 * options prompt splits the two, edits them apart and joins them again on leaving.
 */
#include "analyses/ranking/options.h"

#include <cstdlib>

#include "base/strings.h"
#include "console/io.h"
#include "console/keys.h"
#include "platform/ascii.h"

namespace zq {

void CriterionPrompt(Io& io, int8_t& sign, std::string& criterion, bool page_keys) {
  for (;;) {
    io.con.Write("\r");
    io.con.screen().ClrEol();
    io.con.Write(std::string("Vergleichsart alt: ") + (sign < 0 ? '#' : '=') + criterion +
                 "    Neu: ");
    std::string text;
    uint8_t key = kEditText;
    LineEdit(io, key, text, PagingOf(page_keys));
    if (key == kEditEscape) return;
    if (key != kEditAccept || text.empty()) continue;
    if (text[0] != '#' && text[0] != '=') continue;
    sign = text[0] == '#' ? -1 : 1;
    // A lone "#" or "=" changes only the sign and keeps the old criterion; "#12" gives -1 and
    // "12".
    if (text.size() > 1) criterion = text.substr(1, kCriterionMax);
    return;
  }
}

int RankingOptions(Io& io, RankingState& rs, bool page_keys) {
  int8_t sign = rs.ModMuM < 0 ? -1 : 1;
  int8_t& kind = rs.ModMuM;
  // The reference strips the sign in the stored state itself, so every exit must reach the join
  // below the loop.
  kind = static_cast<int8_t>(std::abs(kind));
  int end = 0;
  for (;;) {
    io.con.Write("\r");
    io.con.Write(KeyHint(io));
    if (kind == 1) {
      io.con.Write("(T)abelle ");
    } else if (kind == 2) {
      io.con.Write("(G)rafik ");
    } else {
      io.con.Write("### ModMuM= " + IntStr(kind));
      io.con.WriteLn();
      break;
    }
    io.con.Write("(V)ergleichskriterium ");
    io.con.screen().ClrEol();
    GetKey(io);
    const KeyState& k = io.cs.key;
    if (k.last_code < 0) continue;
    if (k.last == kKeyEsc) {
      end = kKeyEsc;
      break;
    }
    if (k.last == kKeyReturn) break;
    if (k.last == kKeyBackspace) {
      kind = kind == 1 ? 2 : 1;
      break;
    }
    const char c = static_cast<char>(k.last);
    io.con.Write(std::string(1, c));
    const char up = AsciiUpper(c);
    // A letter counts only while its display is on offer; otherwise the prompt is redrawn.
    if (up == 'G' && kind == 2) {
      kind = 1;
      break;
    }
    if (up == 'T' && kind == 1) {
      kind = 2;
      break;
    }
    if (up == 'V') {
      CriterionPrompt(io, sign, rs.criterion, page_keys);
      // Esc in the criterion prompt also ends here with 0, so the ranking still follows.
      break;
    }
  }
  // From -2, G leaves kind 1 and sign -1, stored as -1.
  kind = static_cast<int8_t>(sign * kind);
  return end;
}

}  // namespace zq

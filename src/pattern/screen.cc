// The pattern screen: selection header, pattern display, the variable
// overview with paging and re-sorting, and the page pause of long output.
#include "pattern/screen.h"

#include <algorithm>

#include "console/keys.h"
#include "console/output.h"
#include "base/strings.h"
#include "console/io.h"
#include "pattern/env.h"
#include "pattern/compiler.h"

namespace zq {

namespace {

// Repetition prefix and items of the group with items from..to.
std::string GroupText(const PatternEnv& env, int group, int from, int to) {
  const CompiledPattern& cp = env.pat.cp;
  const SyntaxChars& syn = env.pat.syn;
  std::string s;
  // A count of 3 with step 2 shows as "(3,2) " in the default syntax characters. A step of 0 is
  // shown as 0, although the collection then shifts by the field length.
  if (cp.RepeatCount[group] > 0)
    s += syn.RepeatOpen + IntStr(cp.RepeatCount[group]) + "," + IntStr(cp.RepeatStep[group]) +
         syn.RepeatClose + " ";
  for (int k = from; k <= to; ++k) {
    if (k > from) s += std::string(1, syn.ListSeparator) + " ";
    const Variable& v = env.data.var[ItemSlot(env.data, env.pat.cp, k)];
    // Positive items are variable slots and show the name. The others are column positions, whose
    // start and length sit in the slot that ItemSlot finds.
    if (cp.Items[k] > 0) {
      s += v.name;
    } else {
      s += IntStr(v.start);
      // The end column is inclusive: start 5 and length 3 give "5-7", length 1 just "5".
      if (v.len > 1) s += syn.RangeMark + IntStr(v.start + v.len - 1);
    }
  }
  return s;
}


// Leaves the cursor right behind "RET / ESC, ", where ShowVariables goes on writing, so this has
// to be called before that text.
void PromptLines(PatternEnv& env, int rows) {
  Screen& sc = env.io.con.screen();
  sc.GotoXY(1, rows + 4);
  env.io.con.Write(env.io.cs.help_hint);
  env.io.con.WriteLn();
  if (env.io.cs.hist.newest != 0) {
    sc.GotoXY(61, rows + 5);
    env.io.con.Write("edieren mit PFEIL");
  }
  sc.GotoXY(1, rows + 5);
  env.io.con.Write("RET / ESC, ");
}

void Columns(PatternEnv& env, int rows) {
  Screen& sc = env.io.con.screen();
  for (int k = 0; k < 3; ++k) {
    for (int line = 0; line < rows; ++line) {
      // Slots run down each screen column before the next one starts: with scroll 0 and 10 rows,
      // the third line of the second column is slot 13.
      int slot = env.pat.scroll + k * rows + line + 1;
      sc.GotoXY(1 + 25 * k, 3 + line);
      if (slot > env.data.AnzVar) {
        // As wide as a normal cell, so it wipes what an earlier page left here. Cells start only
        // 25 apart; the last blank of one is overwritten by the next, which is drawn later.
        env.io.con.Write(std::string(26, ' '));
        continue;
      }
      const Variable& v = env.data.var[slot];
      std::string name = v.name.substr(0, 8);
      name.resize(8, ' ');
      std::string cell(1, '[');
      cell += IntStr(v.start, 3) + IntStr(v.len, 2) + "]" + IntStr(v.number, 4) + "= " + name;
      cell += "     ";
      env.io.con.Write(cell);
    }
  }
}

// Order of two slots for the sort order: 1 name, -1 start column, 0 number.
bool Before(const Variable& a, const Variable& b, int order) {
  // Compares the whole name without regard to case, although the overview shows only its first 8
  // characters.
  if (order == 1) return UpperCase(a.name) < UpperCase(b.name);
  if (order == -1) return a.start < b.start;
  return a.number < b.number;
}

}  // namespace

int OverviewRows(const PatternEnv& env) {
  int n = env.data.AnzVar;
  // Rounds up so that three columns hold all variables: 7 give 3 rows, 30 give 10. Beyond 30 the
  // rows stay at 10 and the overview pages.
  return n == 0 ? 0 : std::min(10, (n + 2) / 3);
}

// Re-sorts the described variables by the overview's sort order. The items
// of the compiled pattern follow their variables to the new slots, so the
// kept pattern still names what its store was collected from.
void SortVariables(DataState& d, PatternState& ps) {
  auto& var = d.var;
  CompiledPattern& cp = ps.cp;
  int n = d.AnzVar;
  for (int i = 1; i < n; ++i) {
    int m = i;
    for (int j = i + 1; j <= n; ++j)
      if (Before(var[j], var[m], ps.sort_order)) m = j;
    if (m == i) continue;
    std::swap(var[i], var[m]);
    // Each swap is followed at once by the items: after swapping slots 2 and 5, item 2 becomes 5
    // and item 5 becomes 2. The else keeps an item just changed from being changed back. Column
    // items are not positive and never match.
    for (int k = 1; k <= cp.VarAkt; ++k) {
      if (cp.Items[k] == i) cp.Items[k] = static_cast<int16_t>(m);
      else if (cp.Items[k] == m) cp.Items[k] = static_cast<int16_t>(i);
    }
  }
}

void ShowSelection(PatternEnv& env, const StatementStatus& st) {
  const PatternState& ps = env.pat;
  std::string s = "\r" + env.data.name;
  if (env.call.filter_col != 0)
    s += " (" + IntStr(env.call.filter_col) + "=" + env.call.filter_value + ")";
  s += IntStr(env.data.EliMax, 5) + " Vgge: ";
  // While a selection is being counted (EliSta 1) neither word is written.
  if (ps.EliSta == 0) s += "alle";
  else if (ps.EliSta < 0) s += "ausgewaehlte " + IntStr(ps.AnzVgge);
  s += ". ";
  s += st.separator;
  s += "TFM: ";
  s += st.TrfLge == 0 ? "keine" : st.TrfLge > 0 ? "ein" : "aus";
  s += ". FMW: (";
  s += ps.missing.code;
  s += ") ";
  s += ps.missing.on ? "ein" : "aus";
  env.io.con.Write(s);
}

std::string PatternDisplay(const PatternEnv& env) {
  const CompiledPattern& cp = env.pat.cp;
  if (cp.VarAkt == 0) {
    return "KEIN Muster definiert ! ";
  }
  // Items lie group after group: with counts 1, 2 and 1 the groups are items 1, 2..3 and 4.
  int d = cp.DriVarCount, f = cp.FirstCount, sc = cp.SecondCount;
  std::string s;
  if (d > 0) {
    s += GroupText(env, 0, 1, d);
    if (f + sc > 0) {
      std::string value;
      int von = env.pat.MusVon;
      // The value is read from entry MusVon as it stands now, during a collection still unsorted;
      // CollectPlain fills that entry before reporting for this reason. With all values together
      // (DriVar -1) the parentheses stay empty.
      if (env.pat.DriVar >= 0 && von >= 0 && von < static_cast<int>(env.pat.store.size()))
        value = env.pat.store[von].s.substr(0, cp.DriVarWidth);
      s += "(" + value + ") => ";
    }
  }
  if (f > 0) {
    s += GroupText(env, 1, d + 1, d + f);
    if (sc > 0) s += " -> ";
  }
  if (sc > 0) s += GroupText(env, 2, d + f + 1, d + f + sc);
  return s;
}

void ShowCurrentPattern(PatternEnv& env) { Out(env.io, PatternDisplay(env)); }

void ShowVariables(PatternEnv& env, bool interactive, bool error_shown) {
  Screen& sc = env.io.con.screen();
  int n = env.data.AnzVar;
  int rows = OverviewRows(env);
  // The scroll position outlives the call and may no longer fit the variables: with 40 of them and
  // 10 rows, 30 is kept and 31 goes back to 0.
  if (env.pat.scroll + rows > n) env.pat.scroll = 0;
  PromptLines(env, rows);
  if (n > 0) {
    env.io.con.Write("Variable: ");
    Columns(env, rows);
  } else {
    env.io.con.Write("Spalten: ");
    sc.GotoXY(26, rows + 5);
  }
  if (interactive && !error_shown) {
    for (;;) {
      sc.GotoXY(1, rows + 3);
      env.io.con.Write("Fuer " + IntStr(n, 3) + " Variable:");
      sc.GotoXY(33, rows + 3);
      env.io.con.Write("Abfolge: Ctrl-BILD");
      if (n > 30) {
        sc.GotoXY(63, rows + 3);
        env.io.con.Write("Blaettern: BILD");
      }
      // Columns leaves the cursor in the table, so it returns to the input position before each
      // wait.
      sc.GotoXY(26, rows + 5);
      GetKey(env.io);
      int code = env.io.cs.key.last_code;
      int step = 0;
      if (code == -kScanPgUp) {
        // A page key moves by one screen column, not by the whole page, so two of the three
        // columns stay in view.
        step = -rows;
      } else if (code == -kScanPgDn) {
        step = rows;
      } else if (code == -kScanCtrlPgUp || code == -kScanCtrlPgDn) {
        int8_t& o = env.pat.sort_order;
        // Cycles from number to name to start column and back to number.
        o = o == 0 ? 1 : o == 1 ? -1 : 0;
        SortVariables(env.data, env.pat);
        // A step of n overshoots on purpose; the limits below turn it into the first or the last
        // page of the new order.
        step = code == -kScanCtrlPgUp ? -n : n;
      } else {
        break;
      }
      if (n > 30) {
        int pos = std::max(0, env.pat.scroll + step);
        // Keeps the last page full. With 47 variables and scroll 10, page down gives 20, which
        // leaves only 27, so the position becomes 17 and slots 18..47 show.
        if (n - pos < 30) pos = n - 3 * rows;
        env.pat.scroll = static_cast<int16_t>(pos);
      }
      Columns(env, rows);
    }
  }
  PromptLines(env, rows);
  sc.GotoXY(53, rows + 3);
  sc.ClrEol();
  sc.GotoXY(26, rows + 5);
  if (error_shown) sc.ClrEol();
}

int PageKey(Io& io, const CompiledPattern& cp) {
  auto allowed = [&](int k) {
    if (k == kKeyEsc || k == kKeyReturn || k == kScanUp || k == kScanDown) return true;
    if (cp.SecondCount > 0 && (k == kScanRight || k == kScanLeft)) return true;
    return cp.DriVarCount > 0 &&
           (k == kScanPgUp || k == kScanPgDn || k == kScanCtrlPgUp || k == kScanCtrlPgDn);
  };
  do {
    io.con.Write(std::string("(ESC) (Ret) ") + Disp(io, DisplayChar::kPromptMark));
    GetKey(io);
    // Back to the line start, so a repeated prompt or the next output writes over this one.
    io.con.Write("\r");
  } while (!allowed(io.cs.key.last));
  return io.cs.key.last_code;
}

int PagePause(Io& io, PatternState& ps, std::string_view heading) {
  return PagePause(io, ps.page_lines, ps.cp, heading);
}

int PagePause(Io& io, uint8_t& page_lines, const CompiledPattern& cp, std::string_view heading) {
  // Preset so that a caller looking at the key state after a call without a pause finds Return,
  // not an older key.
  io.cs.key.last = kKeyReturn;
  io.cs.key.last_code = kKeyReturn;
  // Output bound to a file or the printer does not stop.
  if (!OutputOnScreen(io)) return kKeyReturn;
  // Counts before comparing: from 0, twenty calls pass and the 21st pauses. The counter then
  // restarts at 1 because the row about to be written is the first of the new page.
  if (++page_lines <= 20) return kKeyReturn;
  page_lines = 1;
  PageKey(io, cp);
  // Only Return continues the listing, so only then is the prompt cleared and the heading
  // repeated; other keys go back to the caller with the prompt still standing.
  if (io.cs.key.last_code == kKeyReturn) {
    io.con.screen().ClrEol();
    if (!heading.empty()) OutLn(io, heading);
  }
  return io.cs.key.last_code;
}

}  // namespace zq

// The pattern screen: selection header, pattern display, the variable
// overview with paging and re-sorting, and the page pause of long output.
#include "pattern/screen.h"

#include <algorithm>

#include "console/keys.h"
#include "console/output.h"
#include "base/strings.h"
#include "app/run.h"
#include "pattern/compiler.h"

namespace zq {

namespace {

// Repetition prefix and items of the group with items from..to.
std::string GroupText(const Run& r, int group, int from, int to) {
  const CompiledPattern& cp = r.pat.cp;
  const SyntaxChars& syn = r.pat.syn;
  std::string s;
  if (cp.RepeatCount[group] > 0)
    s += syn.RepeatOpen + IntStr(cp.RepeatCount[group]) + "," + IntStr(cp.RepeatStep[group]) +
         syn.RepeatClose + " ";
  for (int k = from; k <= to; ++k) {
    if (k > from) s += std::string(1, syn.ListSeparator) + " ";
    const Variable& v = r.data.var[ItemSlot(r, k)];
    if (cp.Items[k] > 0) {
      s += v.name;
    } else {
      s += IntStr(v.start);
      if (v.len > 1) s += syn.RangeMark + IntStr(v.start + v.len - 1);
    }
  }
  return s;
}

int OverviewRows(const Run& r) {
  int n = r.data.AnzVar;
  return n == 0 ? 0 : std::min(10, (n + 2) / 3);
}

bool PatternErrorPending(const Run& r) { return r.core.err != 0 && r.core.err != -1; }

void PromptLines(Run& r, int rows) {
  Screen& sc = r.con.screen();
  sc.GotoXY(1, rows + 4);
  r.con.Write(r.ana.help_hint);
  r.con.WriteLn();
  if (r.cs.hist.newest != 0) {
    sc.GotoXY(61, rows + 5);
    r.con.Write("edieren mit PFEIL");
  }
  sc.GotoXY(1, rows + 5);
  r.con.Write("RET / ESC, ");
}

void Columns(Run& r, int rows) {
  Screen& sc = r.con.screen();
  for (int k = 0; k < 3; ++k) {
    for (int line = 0; line < rows; ++line) {
      int slot = r.pat.scroll + k * rows + line + 1;
      sc.GotoXY(1 + 25 * k, 3 + line);
      if (slot > r.data.AnzVar) {
        r.con.Write(std::string(26, ' '));
        continue;
      }
      const Variable& v = r.data.var[slot];
      std::string name = v.name.substr(0, 8);
      name.resize(8, ' ');
      r.con.Write("[" + IntStr(v.start, 3) + IntStr(v.len, 2) + "]" + IntStr(v.number, 4) + "= " +
                  name + "     ");
    }
  }
}

// Order of two slots for the sort order: 1 name, -1 start column, 0 number.
bool Before(const Variable& a, const Variable& b, int order) {
  if (order == 1) return UpperCase(a.name) < UpperCase(b.name);
  if (order == -1) return a.start < b.start;
  return a.number < b.number;
}

}  // namespace

// Re-sorts the described variables by the overview's sort order. The items
// of the compiled pattern follow their variables to the new slots, so the
// kept pattern still names what its store was collected from.
void SortVariables(Run& r) {
  auto& var = r.data.var;
  CompiledPattern& cp = r.pat.cp;
  int n = r.data.AnzVar;
  for (int i = 1; i < n; ++i) {
    int m = i;
    for (int j = i + 1; j <= n; ++j)
      if (Before(var[j], var[m], r.pat.sort_order)) m = j;
    if (m == i) continue;
    std::swap(var[i], var[m]);
    for (int k = 1; k <= cp.VarAkt; ++k) {
      if (cp.Items[k] == i) cp.Items[k] = static_cast<int16_t>(m);
      else if (cp.Items[k] == m) cp.Items[k] = static_cast<int16_t>(i);
    }
  }
}

void ShowSelection(Run& r) {
  const PatternState& ps = r.pat;
  std::string s = "\r" + r.core.input_name;
  if (r.core.filter_col != 0)
    s += " (" + IntStr(r.core.filter_col) + "=" + r.core.filter_value + ")";
  s += IntStr(r.data.EliMax, 5) + " Vgge: ";
  if (ps.EliSta == 0) s += "alle";
  else if (ps.EliSta < 0) s += "ausgewaehlte " + IntStr(ps.AnzVgge);
  s += ". ";
  s += r.st.separator;
  s += "TFM: ";
  s += r.st.TrfLge == 0 ? "keine" : r.st.TrfLge > 0 ? "ein" : "aus";
  s += ". FMW: (";
  s += r.st.missing;
  s += ") ";
  s += r.st.missing_on ? "ein" : "aus";
  r.con.Write(s);
}

void ShowCurrentPattern(Run& r) {
  const CompiledPattern& cp = r.pat.cp;
  if (cp.VarAkt == 0) {
    Out(r, "KEIN Muster definiert ! ");
    return;
  }
  int d = cp.DriVarCount, f = cp.FirstCount, sc = cp.SecondCount;
  std::string s;
  if (d > 0) {
    s += GroupText(r, 0, 1, d);
    if (f + sc > 0) {
      std::string value;
      int von = r.pat.MusVon;
      if (r.pat.DriVar >= 0 && von >= 0 && von < static_cast<int>(r.pat.store.size()))
        value = r.pat.store[von].s.substr(0, cp.DriVarWidth);
      s += "(" + value + ") => ";
    }
  }
  if (f > 0) {
    s += GroupText(r, 1, d + 1, d + f);
    if (sc > 0) s += " -> ";
  }
  if (sc > 0) s += GroupText(r, 2, d + f + 1, d + f + sc);
  Out(r, s);
}

void ShowVariables(Run& r, bool interactive) {
  Screen& sc = r.con.screen();
  int n = r.data.AnzVar;
  int rows = OverviewRows(r);
  if (r.pat.scroll + rows > n) r.pat.scroll = 0;
  PromptLines(r, rows);
  if (n > 0) {
    r.con.Write("Variable: ");
    Columns(r, rows);
  } else {
    r.con.Write("Spalten: ");
    sc.GotoXY(26, rows + 5);
  }
  if (interactive && !PatternErrorPending(r)) {
    for (;;) {
      sc.GotoXY(1, rows + 3);
      r.con.Write("Fuer " + IntStr(n, 3) + " Variable:");
      sc.GotoXY(33, rows + 3);
      r.con.Write("Abfolge: Ctrl-BILD");
      if (n > 30) {
        sc.GotoXY(63, rows + 3);
        r.con.Write("Blaettern: BILD");
      }
      sc.GotoXY(26, rows + 5);
      GetKey(r);
      int code = r.cs.key.last_code;
      int step = 0;
      if (code == -kScanPgUp) {
        step = -rows;
      } else if (code == -kScanPgDn) {
        step = rows;
      } else if (code == -kScanCtrlPgUp || code == -kScanCtrlPgDn) {
        int8_t& o = r.pat.sort_order;
        o = o == 0 ? 1 : o == 1 ? -1 : 0;
        SortVariables(r);
        step = code == -kScanCtrlPgUp ? -n : n;
      } else {
        break;
      }
      if (n > 30) {
        int pos = std::max(0, r.pat.scroll + step);
        if (n - pos < 30) pos = n - 3 * rows;
        r.pat.scroll = static_cast<int16_t>(pos);
      }
      Columns(r, rows);
    }
  }
  PromptLines(r, rows);
  sc.GotoXY(53, rows + 3);
  sc.ClrEol();
  sc.GotoXY(26, rows + 5);
  if (PatternErrorPending(r)) sc.ClrEol();
}

int PagePause(Run& r, std::string_view heading) {
  r.cs.key.last = 13;
  r.cs.key.last_code = 13;
  // Output bound to a file or the printer does not stop.
  if (r.cs.out.current != "CON") return 13;
  if (++r.pat.page_lines <= 20) return 13;
  r.pat.page_lines = 1;
  const CompiledPattern& cp = r.pat.cp;
  auto allowed = [&](int k) {
    if (k == 27 || k == 13 || k == 72 || k == 80) return true;
    if (cp.SecondCount > 0 && (k == 77 || k == 75)) return true;
    return cp.DriVarCount > 0 && (k == 73 || k == 81 || k == 132 || k == 118);
  };
  do {
    r.con.Write(std::string("(ESC) (Ret) ") + Disp(r, 21));
    GetKey(r);
    r.con.Write("\r");
  } while (!allowed(r.cs.key.last));
  if (r.cs.key.last_code == 13) {
    r.con.screen().ClrEol();
    if (!heading.empty()) OutLn(r, heading);
  }
  return r.cs.key.last_code;
}

}  // namespace zq

#include "analyses/patternlist/patternlist.h"

#include <algorithm>
#include <cstdlib>

#include "base/limits.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/env.h"
#include "pattern/screen.h"
#include "pattern/store.h"
#include "platform/ascii.h"

namespace zq {

namespace {

constexpr int kScreenCols = 80;
constexpr int kPauseLine = 23;

bool EndsList(int key) { return key == kKeyEsc || key < 0; }

// The pattern display and the list heading, each after a line end on the
// channel (the screen page starts with the display on its first line).
void WriteHead(PatternEnv& env, int sort, bool screen) {
  if (!screen) OutLn(env.io);
  ShowCurrentPattern(env);
  OutLn(env.io);
  Out(env.io, ListHeading(sort));
}

// The list on the screen in columns, page by page. Ends by the key that
// ended it at a pause (Esc or an extended key), else done.
AnalysisEnd ShowColumns(PatternEnv& env, const std::vector<ListRow>& rows, int sort) {
  Io& io = env.io;
  Screen& sc = io.con.screen();
  ListLayout lay{ListColumnWidth(env.pat.cp)};
  bool listed = false;
  for (const ListRow& row : rows) {
    if (lay.Next()) {
      if (listed) {
        sc.GotoXY(1, kPauseLine);
        const int key = PageKey(io, env.pat.cp);
        if (EndsList(key)) return EndByKey(key);
      }
      sc.ClrScr();
      WriteHead(env, sort, true);
    }
    sc.GotoXY(lay.x, lay.Line());
    std::string text = IntStr(row.case_no, 4) + ". " + row.text;
    // A column wider than the screen is cut at its right edge.
    const size_t room = static_cast<size_t>(kScreenCols - lay.x + 1);
    if (text.size() > room) text.resize(room);
    Out(io, text);
    listed = true;
  }
  sc.GotoXY(1, kPauseLine);
  return {};
}

// The list to a file or the printer: one line per case, numbered 1, 2, 3...
void WriteLines(PatternEnv& env, const std::vector<ListRow>& rows, int sort) {
  WriteHead(env, sort, false);
  OutLn(env.io);
  // The lines go to the channel in one piece: one write, not one per case.
  std::string lines;
  if (!rows.empty()) lines.reserve(rows.size() * (rows.front().text.size() + 8));
  int n = 0;
  for (const ListRow& row : rows) {
    lines += IntStr(++n, 4);
    lines += ". ";
    lines += row.text;
    lines += "\r\n";
  }
  Out(env.io, lines);
}

// Reads the position after (P)os. Returns 1 when the setting was taken, 0
// to show the prompt again, Esc when the editor was left with it.
int ReadPosition(Io& io, PatternListState& pl, int width, bool page_keys) {
  io.con.Write(" ab Spalte: ");
  std::string text;
  uint8_t key = kEditText;
  LineEdit(io, key, text, page_keys);
  if (text.empty()) return 0;
  if (key == kEditEscape) return kKeyEsc;
  long n = 0;
  if (key != kEditAccept || ValInt(text, &n) != 0 || n < 1) {
    io.con.Write("\a");
    return 0;
  }
  n = std::min<long>(n, width);
  pl.sort = static_cast<int8_t>(pl.sort < 0 ? -n : n);
  return 1;
}

}  // namespace

std::vector<ListRow> ListRows(const std::vector<StoreEntry>& st, int from, int to,
                              const DataState& d, const CompiledPattern& cp, char bar) {
  std::vector<ListRow> rows;
  from = std::max(from, 0);
  to = std::min(to, static_cast<int>(st.size()) - 1);
  if (to >= from) rows.reserve(static_cast<size_t>(to - from + 1));
  for (int j = from; j <= to; ++j) {
    const std::string& s = st[static_cast<size_t>(j)].s;
    ListRow row;
    row.case_no = -st[static_cast<size_t>(j)].count;
    row.text.reserve(static_cast<size_t>(cp.TotalWidth + cp.VarAkt + 1));
    row.text += bar;
    size_t at = 0;
    for (int k = 1; k <= cp.VarAkt; ++k) {
      const size_t len = d.var[static_cast<size_t>(ItemSlot(d, cp, k))].len;
      if (at < s.size()) row.text.append(s, at, std::min(len, s.size() - at));
      row.text += bar;
      at += len;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

int ListColumnWidth(const CompiledPattern& cp) { return cp.VarAkt + cp.TotalWidth + 7; }

bool ListLayout::Next() {
  if (++row <= 20) return false;
  x += width;
  row = 1;
  if (kScreenCols - width >= x) return false;
  x = 1;
  return true;
}

std::string ListHeading(int sort) {
  std::string h = "Muster ";
  if (sort == 0) return h + "wie Eingabe ";
  return h + (sort < 0 ? "fall" : "steig") + "end ab Pos " + IntStr(std::abs(sort));
}

int ExpectedEntries(const PatternEnv& env) {
  const CompiledPattern& cp = env.pat.cp;
  int per_case = 1;
  if (cp.RepeatCount[0] + cp.RepeatCount[1] + cp.RepeatCount[2] >= 1) {
    const int counts[3] = {cp.DriVarCount, cp.FirstCount, cp.SecondCount};
    per_case = 0;
    for (int g = 0; g < 3; ++g)
      if (counts[g] > 0 && cp.RepeatCount[static_cast<size_t>(g)] > 0)
        per_case += cp.RepeatCount[static_cast<size_t>(g)];
  }
  const int first = std::max(0, env.call.start_line - 1);
  const int last = std::min<int>(env.data.EliMax, static_cast<int>(env.data.index.size())) - 1;
  int cases = 0;
  for (int i = first; i <= last; ++i) {
    const int32_t slot = env.data.index[static_cast<size_t>(i)];
    if (slot == 0 || (slot < 0 && env.pat.EliSta != 0)) continue;
    ++cases;
  }
  return cases * per_case;
}

int SortPrompt(Io& io, PatternListState& pl, int width, bool page_keys) {
  for (;;) {
    int8_t& s = pl.sort;
    io.con.Write("\r");
    io.con.Write("(ESC)  ( <-- )  Sort: ");
    if (s != 0) io.con.Write("(u)nsort ");
    if (s <= 0) io.con.Write("(s)teigend ");
    if (s >= 0) io.con.Write("(f)allend ");
    io.con.Write("ab (P)os ");
    io.con.screen().ClrEol();
    GetKey(io);
    const KeyState& k = io.cs.key;
    if (k.last_code < 0) continue;
    if (k.last == kKeyEsc || k.last == kKeyReturn) return k.last;
    if (k.last == kKeyBackspace) {
      s = static_cast<int8_t>(s == 0 ? 1 : -s);
      return 0;
    }
    switch (AsciiUpper(static_cast<char>(k.last))) {
      case 'U':
        if (s == 0) break;
        s = 0;
        return 0;
      case 'S':
        if (s > 0) break;
        s = static_cast<int8_t>(s == 0 ? 1 : -s);
        return 0;
      case 'F':
        if (s < 0) break;
        s = static_cast<int8_t>(s == 0 ? -1 : -s);
        return 0;
      case 'P': {
        const int res = ReadPosition(io, pl, width, page_keys);
        if (res == 1) return 0;
        if (res == kKeyEsc) return kKeyEsc;
        break;
      }
      default:
        break;
    }
  }
}

AnalysisEnd PatternList(PatternEnv& env, PatternListState& pl, const AnalysisCall& call) {
  Io& io = env.io;
  PatternState& ps = env.pat;
  const CompiledPattern& cp = ps.cp;
  if (call.options_first) {
    // A position lies within the stored pattern string.
    const int width = std::min(cp.DriVarWidth + cp.FirstWidth + cp.SecondWidth, MusMux);
    const int end = SortPrompt(io, pl, std::max(width, 1), env.data.AnzVar > 30);
    if (end != 0) return EndByKey(end);
  } else {
    pl.sort = static_cast<int8_t>(pl.sort > 0 ? 1 : pl.sort < 0 ? -1 : 0);
  }
  const int zae = ps.MusZae;
  if (zae < 1 || cp.VarAkt == 0) return {};
  const bool screen = io.cs.out.current == "CON";

  // The cases are listed in working space of their own, sized by the cases:
  // the merged store and its end mark stay as they are. The copy for
  // stepping is given up all the same, so that a page key collects again.
  ps.MusTop = MusMax;
  ps.EliSit = 0;
  std::vector<StoreEntry> list(static_cast<size_t>(std::max(ExpectedEntries(env), 0) + 2));
  const int last = IdentifyCases(env, list);
  if (pl.sort != 0) SortStore(list, 1, last, pl.sort);
  const std::vector<ListRow> rows = ListRows(list, 1, last, env.data, cp, Disp(io, DisplayChar::kSeparator));

  if (screen) return ShowColumns(env, rows, pl.sort);
  WriteLines(env, rows, pl.sort);
  return {};
}

bool ListStepCollects(const PatternState& ps, int scan) {
  return ps.cp.DriVarCount > 0 && ps.MusTop >= MusMax && (scan == kScanPgDn || scan == kScanPgUp);
}

}  // namespace zq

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
#include "pattern/compiler.h"
#include "pattern/range.h"
#include "pattern/screen.h"
#include "platform/screen.h"
#include "report/input.h"
#include "report/report.h"
#include "platform/ascii.h"

namespace zq {

namespace {

constexpr int kScreenCols = 80;
constexpr int kPauseLine = 23;

bool EndsList(int key) { return key == kKeyEsc || key < 0; }

// Where the list's head goes: the screen page starts with it, a file gets
// a line end before it.
enum class Page { kScreen, kFile };

// The pattern display and the list heading, each after a line end on the
// channel (the screen page starts with the display on its first line).
void WriteHead(const AnalysisInput& in, Report& out, int sort, Page page) {
  if (page == Page::kFile) out.Line();
  out.Text(in.pattern);
  out.Line();
  out.Text(ListHeading(sort));
}

// The list on the screen in columns, page by page. Ends by the key that
// ended it at a pause (Esc or an extended key), else done.
AnalysisEnd ShowColumns(const AnalysisInput& in, Report& out, const std::vector<ListRow>& rows,
                        int sort) {
  Io& io = out.console();
  Screen& sc = io.con.screen();
  ListLayout lay{ListColumnWidth(in.range.cp)};
  bool listed = false;
  for (const ListRow& row : rows) {
    if (lay.Next()) {
      if (listed) {
        sc.GotoXY(1, kPauseLine);
        const int key = PageKey(io, in.range.cp);
        if (EndsList(key)) return EndByKey(key);
      }
      sc.ClrScr();
      WriteHead(in, out, sort, Page::kScreen);
    }
    sc.GotoXY(lay.x, lay.Line());
    std::string text = IntStr(row.case_no, 4) + ". " + row.text;
    // A column wider than the screen is cut at its right edge.
    const size_t room = static_cast<size_t>(kScreenCols - lay.x + 1);
    if (text.size() > room) text.resize(room);
    out.Text(text);
    listed = true;
  }
  sc.GotoXY(1, kPauseLine);
  return {};
}

// The list to a file or the printer: one line per case, numbered 1, 2, 3...
void WriteLines(const AnalysisInput& in, Report& out, const std::vector<ListRow>& rows, int sort) {
  WriteHead(in, out, sort, Page::kFile);
  out.Line();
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
  out.Text(lines);
}

// Reads the position after (P)os. Returns 1 when the setting was taken, 0
// to show the prompt again, Esc when the editor was left with it.
int ReadPosition(Io& io, PatternListState& pl, int width, bool page_keys) {
  io.con.Write(" ab Spalte: ");
  std::string text;
  uint8_t key = kEditText;
  LineEdit(io, key, text, PagingOf(page_keys));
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

std::vector<ListRow> ListRows(std::span<const StoreEntry> entries, const DataState& d,
                              const CompiledPattern& cp, char bar) {
  std::vector<ListRow> rows;
  rows.reserve(entries.size());
  for (const StoreEntry& e : entries) {
    const std::string& s = e.s;
    ListRow row;
    row.case_no = CaseNumberOf(e);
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

AnalysisEnd PatternList(const AnalysisInput& in, Report& out, PatternListState& pl,
                        const AnalysisCall& call, const IdentifyFn& identify) {
  const CompiledPattern& cp = in.range.cp;
  if (call.options_first) {
    // A position lies within the stored pattern string.
    const int width = std::min(cp.DriVarWidth + cp.FirstWidth + cp.SecondWidth, MusMux);
    const int end = SortPrompt(out.console(), pl, std::max(width, 1), in.page_keys);
    if (end != 0) return EndByKey(end);
  } else {
    pl.sort = static_cast<int8_t>(pl.sort > 0 ? 1 : pl.sort < 0 ? -1 : 0);
  }
  const std::optional<IdentifiedCases> ids = identify(pl.sort);
  if (!ids) return {};
  const std::vector<ListRow> rows =
      ListRows(ids->entries(), in.data, cp, out.Glyph(DisplayChar::kSeparator));
  if (out.OnScreen()) return ShowColumns(in, out, rows, pl.sort);
  WriteLines(in, out, rows, pl.sort);
  return {};
}

}  // namespace zq

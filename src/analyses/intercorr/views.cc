/*
 * Formats the pair records as a lower-triangle matrix or as a table and writes them to the
 * report's channel. MatrixRow and TableLine build single lines, while ShowMatrix and ShowTable add
 * titles, prompts and paging. On the screen the matrix pauses between rows and a long table is
 * browsed by key; on other channels both run through without stopping, the matrix after one
 * question about the format. The matrix needs the records in the order CorrelatePairs made them,
 * whereas the tables go through an index list.
 */
#include "analyses/intercorr/views.h"

#include <algorithm>

#include "base/strings.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "platform/ascii.h"
#include "report/report.h"

namespace zq {

namespace {

// The prompt mark of the screen, also while the channel uses the file
// characters.
char ScreenMark(const Report& out) {
  const std::string& repr = out.console().cs.out.repr[1];
  // Index 20 exists only from 21 characters on; a shorter string falls back to the report's own
  // glyph.
  return repr.size() > 20 ? repr[20] : out.Glyph(DisplayChar::kPromptMark);
}

// One page of a table on the screen, from line first + 1 on.
void TablePage(Report& out, const std::vector<PairRecord>& recs, const std::vector<int>& order,
               int first, int page, int N) {
  const int P = static_cast<int>(order.size());
  if (P > 15)
    out.console().con.screen().ClrScr();
  else
    out.Line();  // below the title line
  out.Line(kTableHeading);
  out.Line();
  for (int k = first; k < std::min(first + page, P); ++k) out.Line(TableLine(k + 1, recs[order[k]], N));
  out.Line();
}

}  // namespace

// The letter depends on how many variables must fit: with 17 of them L gives 'w' and Q gives 'M',
// with 30 they give 'L' and 'W'.
char MatrixPrinterLetter(int key, int m) {
  const char up = AsciiUpper(static_cast<char>(key));
  if (up == 'L') {
    if (m <= 12) return 's';
    if (m <= 15) return 'm';
    if (m < 20) return 'w';
    return 'L';
  }
  if (up == 'Q') return m < 30 ? 'M' : m < 40 ? 'W' : 'X';
  return static_cast<char>(key);
}

std::string MatrixRow(const std::vector<CorrItem>& items, const std::vector<PairRecord>& recs,
                      int i, int shown, char sep) {
  const int m = static_cast<int>(items.size());
  std::string s;
  if (i == 0) {
    s = std::string(5, ' ') + sep;
    // The last item gets no column, because a pair needs j < i and no row lies below it.
    for (int j = 0; j < m - 1 && j < shown; ++j) s += items[j].label + sep;
    return s;
  }
  s = items[i].label + sep;
  // Row i holds the pairs (j, i) in their generation order.
  const int base = i * (i - 1) / 2;
  for (int j = 0; j < i && j < shown; ++j) s += DisplayR(recs[base + j].r_text) + sep;
  return s;
}

std::string TableLine(int k, const PairRecord& rec, int N) {
  // The standard errors stand last, so their empty texts at n 1 shift no other column.
  return IntStr(k, 4) + ". [" + rec.x_label + " " + rec.y_label + "]   " + DisplayR(rec.r_text) +
         " " + CountText(rec.n, N) + " " + rec.mean_x + " " + rec.mean_y + " " + rec.se_x + " " +
         rec.se_y;
}

int ShowMatrix(Report& out, const std::vector<CorrItem>& items,
               const std::vector<PairRecord>& recs, char sep) {
  Io& io = out.console();
  const int m = static_cast<int>(items.size());
  out.Text("Interkorrelations-Matrix: ");
  int shown = kScreenColumns;
  const bool screen = out.OnScreen();
  if (!screen) {
    io.con.Write("\r(L)aengs   (Q)uer ");
    io.con.Write(std::string(1, ScreenMark(out)));
    io.con.screen().ClrEol();
    GetKey(io);
    const int key = io.cs.key.last_code < 0 ? io.cs.key.last_code : io.cs.key.last;
    if (key >= 0 && key != kKeyEsc) io.con.Write(std::string(1, static_cast<char>(key)));
    if (m > kScreenColumns) {
      SendPrinterSequence(io, key >= 0 ? MatrixPrinterLetter(key, m) : '\0');
      shown = m;
    }
  }
  out.Line();
  const std::string head = MatrixRow(items, recs, 0, shown, sep);
  out.Line(head);
  out.RestartPage(1);
  int end = 0;
  for (int i = 1; i < m; ++i) {
    if (screen) {
      const PauseEnd pause = out.Pause(head);
      // Esc leaves end at 0, so the caller sees the same result as after a complete matrix; an
      // extended key is handed back as its code and also suppresses the closing hint.
      if (pause.kind == PauseEnd::kEsc) break;
      if (pause.kind == PauseEnd::kExtendedKey) {
        end = pause.Key();
        break;
      }
    }
    out.Line(MatrixRow(items, recs, i, shown, sep));
  }
  if (!screen) SendPrinterSequence(io, 's');
  if (shown < m && end == 0)
    io.con.WriteLn("---> zur vollstaendigen Ausgabe benutzen Sie bitte Datei oder Drucker !");
  return end;
}

void ShowTable(Report& out, const std::vector<PairRecord>& recs, TableOrder order_by, int N) {
  Io& io = out.console();
  const bool by_r = order_by == TableOrder::kByR;
  const std::vector<int> order = by_r ? OrderByR(recs) : OrderByLabels(recs);
  const int P = static_cast<int>(order.size());
  out.Text(std::string(by_r ? "sortierte Masszahlen fuer " : "Masszahlen fuer ") + IntStr(N) +
              " Variablenpaare: ");
  if (!out.OnScreen()) {
    out.Line();
    out.Line(kTableHeading);
    for (int k = 0; k < P; ++k) out.Line(TableLine(k + 1, recs[order[k]], N));
    return;
  }
  const int page = P > 21 ? 20 : 21;
  int first = 0;
  for (;;) {
    first = std::max(std::min(first, P - page), 0);
    TablePage(out, recs, order, first, page, N);
    if (P <= 21) return;
    // Other keys only repeat the prompt on its line; the four paging keys leave this loop so that
    // the page is drawn anew.
    for (;;) {
      io.con.Write("\r(ESC) Bild rauf/runter ");
      io.con.Write(std::string(1, out.Glyph(DisplayChar::kPromptMark)));
      GetKey(io);
      const int code = io.cs.key.last_code;
      if (code == kKeyEsc) return;
      if (code == -kScanHome) first = 0;
      else if (code == -kScanPgUp) first -= 20;
      else if (code == -kScanPgDn) first += 20;
      else if (code == -kScanEnd) first = P;
      else continue;
      break;
    }
  }
}

}  // namespace zq

/*
 * Turns a crosstab into the printed table of one view. ViewNumbersOf computes the cells, the
 * values right of the rows and the footer; CompareShares adds the row-by-row comparison that only
 * the two-column view prints. WriteViewTable gathers all numbers first, then writes heading, rows
 * and footer. Heading, separator, rows and footer are put together from pieces of matching width,
 * so a width changed in one has to change in the others too.
 */
#include "analyses/crosstab/views.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "base/strings.h"
#include "console/output.h"
#include "pattern/state.h"
#include "report/report.h"

namespace zq {

namespace {

// Display characters of the table frame.
constexpr DisplayChar kCrossing = DisplayChar::kCrossing, kHorizontal = DisplayChar::kHorizontal,
                      kCellBar = DisplayChar::kSeparator, kBlockBar = DisplayChar::kBlock;

std::string Ch(const Report& out, DisplayChar c) { return std::string(1, out.Glyph(c)); }

/// The character right-aligned in w.
std::string ChIn(const Report& out, DisplayChar c, int w) { return RightAligned(Ch(out, c), w); }

/// Label, suffix and footer label of a view.
struct Layout {
  const char* label;
  const char* suffix;
  const char* foot_label;
};

// Labels are 7 characters wide, like the row key with its blank, and suffixes 5, like a bar with a
// row value; other lengths would shift the heading or footer against the cells.
Layout LayoutOf(int view) {
  switch (view) {
    case kViewTwoColumns: return {"       ", "", "    Ss "};
    case kViewAbsolute: return {"abs H: ", "   Zs", "    Ss "};
    case kViewColumns: return {"rel S: ", "  rHZ", "    Ss "};
    case kViewRows: return {"rel Z: ", "   Zs", "    rHS"};
    case kViewTotal: return {"rel N: ", "  rHZ", "    rHS"};
    case kViewExpected: return {"Erw A: ", "  aHZ", "    aHS"};
    default: return {"Erw R: ", "  rHZ", "    rHS"};
  }
}

double PerMille(double part, double whole) { return part / whole * 1000.0; }

// An empty column has no shares, so a whole of 0 gives 0 instead of a division by zero.
double Percent(double part, double whole) { return whole != 0 ? part / whole * 100.0 : 0.0; }

/// The line between rows, and before the footer (tables below 10 rows).
std::string SeparatorLine(const Report& out, int shown, bool two_columns) {
  const std::string h4(4, out.Glyph(kHorizontal));
  std::string s = std::string(7, ' ') + Ch(out, kCrossing);
  // Each column takes 5 characters, four lines and a crossing, which puts the crossings under the
  // cell bars of the rows.
  for (int j = 0; j < shown; ++j) s += h4 + Ch(out, kCrossing);
  s += std::string(3, out.Glyph(kHorizontal)) + " ";
  // These widths repeat the comparison part of a row: a share of 6 and its bar make 7, a running
  // sum of 5 and its bar make 6.
  if (two_columns)
    s += ChIn(out, kBlockBar, 2) + ChIn(out, kCellBar, 7) + ChIn(out, kCellBar, 7) +
         ChIn(out, kBlockBar, 8) + ChIn(out, kCellBar, 6) + "     " + ChIn(out, kBlockBar, 1) +
         ChIn(out, kCellBar, 7) + ChIn(out, kCellBar, 7);
  return s;
}

std::string Pct(double x, int w) { return RealStr(x, w, 1); }

}  // namespace

ViewNumbers ViewNumbersOf(const CrosstabTable& t, int view) {
  ViewNumbers v;
  if (t.cells.empty() || t.N <= 0) return v;
  const double N = t.N;
  for (int j = 0; j < t.cols; ++j) {
    const double s = t.col_totals[j];
    for (int i = 0; i < t.rows; ++i) {
      const double c = t.Cell(i, j), z = t.row_totals[i];
      double x = c;
      // For a cell of 18 with column total 40, row total 60 and N 200, the views give 450 (s), 300
      // (z), 90 (g), 12 (e) and 60 (r); views a and d keep the 18.
      switch (view) {
        case kViewColumns: x = c / s * 1000.0; break;
        case kViewRows: x = c * (1000.0 / z); break;
        case kViewTotal: x = c / N * 1000.0; break;
        case kViewExpected: x = s * (z / N); break;
        case kViewExpShares: x = (s / N) * (z / N) * 1000.0; break;
        default: break;
      }
      v.cells.push_back(x);
    }
  }
  // Where cells are shares of a column or of N, the row total becomes a share of N too: 60 of 200
  // gives 300, the figure to hold a column's cells against.
  const bool shares_right = view == kViewColumns || view == kViewTotal || view == kViewExpShares;
  for (int i = 0; i < t.rows; ++i)
    v.row_values.push_back(shares_right ? PerMille(t.row_totals[i], N) : t.row_totals[i]);
  const bool shares_below = view == kViewRows || view == kViewTotal || view == kViewExpShares;
  for (int j = 0; j < t.cols; ++j)
    v.foot.push_back(shares_below ? PerMille(t.col_totals[j], N) : t.col_totals[j]);
  // Views s and z get no final value: one margin holds counts and the other per mille, so the two
  // have no common sum for the corner.
  switch (view) {
    case kViewTwoColumns:
    case kViewAbsolute:
    case kViewExpected: v.has_final = true; v.final_value = N; break;
    case kViewTotal:
    case kViewExpShares: v.has_final = true; v.final_value = 1000; break;
    default: break;
  }
  return v;
}

// Shares are taken from the integer running sums, not added up from row shares, so rounding does
// not build up. With totals 20 and 40, rows (5, 12) and (10, 8) give 25 and 30 percent, then
// running 75 and 50 percent.
ShareComparison CompareShares(const CrosstabTable& t) {
  ShareComparison c;
  if (t.cells.empty() || t.cols < 2) return c;
  const double T1 = t.col_totals[0], T2 = t.col_totals[1];
  int A = 0, B = 0;
  for (int i = 0; i < t.rows; ++i) {
    ShareRow r;
    const int a = t.Cell(i, 0), b = t.Cell(i, 1);
    r.a = Percent(a, T1);
    r.b = Percent(b, T2);
    r.diff = std::fabs(r.a - r.b);
    A += a;
    B += b;
    r.A = A;
    r.B = B;
    r.cum_a = Percent(A, T1);
    r.cum_b = Percent(B, T2);
    r.cum_diff = std::fabs(r.cum_a - r.cum_b);
    c.rows.push_back(r);
  }
  c.a = Percent(T1, t.N);
  c.b = Percent(T2, t.N);
  c.diff = std::fabs(c.a - c.b);
  return c;
}

void WriteViewTable(Report& out, const CompiledPattern& cp, const CrosstabTable& t, int view,
                    int shown) {
  const Layout lay = LayoutOf(view);
  const bool two = view == kViewTwoColumns;
  const ViewNumbers v = ViewNumbersOf(t, view);
  // Without cells nothing is written, not even the heading, and the indexing below relies on that.
  if (v.cells.empty()) return;
  const ShareComparison cmp = two ? CompareShares(t) : ShareComparison{};
  const std::string cell_bar = Ch(out, kCellBar), block_bar = Ch(out, kBlockBar);
  // At most 4 key characters go into a field of 5, which keeps a blank between neighbouring keys.
  const int key_width = std::min<int>(cp.FirstWidth, 4);

  std::string heading = lay.label;
  // `shown` must not exceed t.cols, since it indexes the keys here and the cells and footer values
  // below.
  for (int j = 0; j < shown; ++j) heading += RightAligned(t.col_keys[j].substr(0, key_width), 5);
  if (two)
    heading += "   Zs " + block_bar + "Zh gegen Rest   Diff " + block_bar + "  kumul Zh " +
               block_bar + "  gegen Rest    Diff ";
  else
    heading += lay.suffix;
  out.Line();
  out.Line(heading);

  // Tables of 10 rows and more have no separator lines.
  const bool separators = t.rows < 10;
  const std::string separator = SeparatorLine(out, shown, two);
  auto write_separator = [&] {
    if (!separators) return;
    out.Line(separator);
    out.CountLine();
  };

  out.RestartPage();
  for (int i = 0; i < t.rows; ++i) {
    // A stop ends only the rows; the footer still follows, with totals of the whole table.
    if (out.Pause(heading).Stops()) break;
    write_separator();
    std::string line = RightAligned(t.row_keys[i].substr(0, 6), 6) + " ";
    for (int j = 0; j < shown; ++j) {
      const double x = v.cells[static_cast<size_t>(j) * t.rows + i];
      line += cell_bar;
      // Only the absolute counts leave a zero cell blank; in the other views a 0 is printed, as it
      // may be a rounded share.
      line += view == kViewAbsolute && x == 0 ? std::string(4, ' ') : RealStr(x, 4, 0);
    }
    line += cell_bar + RealStr(v.row_values[i], 4, 0);
    if (two) {
      // View d needs a table of at least two columns, because CompareShares returns no rows for
      // fewer.
      const ShareRow& r = cmp.rows[i];
      line += ChIn(out, kBlockBar, 2) + Pct(r.a, 6) + cell_bar + Pct(r.b, 6) + cell_bar +
              Pct(r.diff, 6) + ChIn(out, kBlockBar, 2) + IntStr(r.A, 5) + cell_bar +
              IntStr(r.B, 5) + block_bar + Pct(r.cum_a, 6) + cell_bar + Pct(r.cum_b, 6) +
              cell_bar + Pct(r.cum_diff, 6);
    }
    out.Line(line);
  }

  write_separator();
  std::string foot = lay.foot_label;
  for (int j = 0; j < shown; ++j) foot += RealStr(v.foot[j], 5, 0);
  if (v.has_final) foot += RealStr(v.final_value, 5, 0);
  // Both share columns add up to 100, so their difference stays blank; the two column totals in
  // percent of N stand under the running sums.
  if (two)
    foot += ChIn(out, kBlockBar, 2) + " 100.0" + cell_bar + " 100.0" + cell_bar + "      " +
            ChIn(out, kBlockBar, 2) + Pct(cmp.a, 5) + cell_bar + Pct(cmp.b, 5) + block_bar +
            ChIn(out, kCellBar, 7) + ChIn(out, kCellBar, 7) + Pct(cmp.diff, 6);
  // The chi-square lines of view e begin with their own line end.
  if (view == kViewExpected)
    out.Text(foot);
  else
    out.Line(foot);
}

}  // namespace zq

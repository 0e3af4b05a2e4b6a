#include "analyses/crosstab/report.h"

#include <string>

#include "analyses/crosstab/stats.h"
#include "base/limits.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "numeric/realout.h"
#include "report/report.h"

namespace zq {

namespace {

/// X cell list in a file: the running cell number.
constexpr int kCellNumberWidth = kWideFields ? 4 : 3;
/// X cell list in a file: the column sum (after a row key of 8).
constexpr int kCellColumnSumWidth = kWideFields ? 5 : 4;
/// X cell list in a file: observed minus expected (down to -2499.75).
constexpr int kCellDiffWidth = kWideFields ? 9 : 7;
/// X cell list in a file: the square of the difference (up to 6248750.0625).
constexpr int kCellSquareWidth = kWideFields ? 13 : 10;
/// X cell list in a file: the chi-square term of a cell (up to 9998).
constexpr int kCellTermWidth = kWideFields ? 10 : 9;
/// X rank comparison of two columns: K - D (down to -24995000).
constexpr int kConcordDiffWidth = kWideFields ? 10 : 8;
/// X rank comparison of two columns: K + D (up to 24995000).
constexpr int kConcordSumWidth = kWideFields ? 9 : 8;
/// X rank comparison of two columns: N * (N - 1) / 2 (up to 49985001).
constexpr int kConcordPairsWidth = kWideFields ? 9 : 10;

/// Widths of the cell list's columns that the large edition widens.
struct ListWidths {
  int number = 3;   ///< the running cell number
  int sum = 4;      ///< the column sum
  int diff = 7;     ///< observed minus expected
  int square = 10;  ///< its square; 0 leaves it off the list
  int term = 9;     ///< the cell's chi-square term
};

/// The large edition's wider columns. A screen row has no free column for
/// them: there the large edition leaves off the square of the difference
/// (the file keeps it), the other editions keep their widths.
ListWidths ListWidthsFor(bool screen) {
  if (screen && !kWideFields) return {};
  return {kCellNumberWidth, kCellColumnSumWidth, kCellDiffWidth, screen ? 0 : kCellSquareWidth,
          kCellTermWidth};
}

/// The heading of the cell list over columns of the widths w.
std::string ListHeading(const ListWidths& w) {
  std::string h = Blanks(w.number + 3) + "Muster" + RightAligned("Ss", w.sum) +
                  " <-rel beob   rel-> Zs relGes  erwart" + RightAligned("Diff", w.diff);
  if (w.square > 0) h += RightAligned("quadr", w.square);
  return h + RightAligned(".../erw", w.term);
}

// The heading of the rank comparison over its figures, which are wider in
// the large edition.
constexpr const char* kRankHeading =
    kWideFields ? "Rangvergleich: konkord  diskord      Diff    Summe     Gamma N*(N-1)/2   Tau-a "
                : "Rangvergleich: konkord  diskord    Diff   Summe     Gamma   N*(N-1)/2   Tau-a ";

}  // namespace

void WriteChiSquare(Report& out, const CrosstabTable& t, WithList with_list) {
  const CellList list = CellTerms(t);
  bool listing = with_list == WithList::kYes;
  const bool screen = out.OnScreen();
  const ListWidths w = ListWidthsFor(screen);
  const std::string heading = ListHeading(w);
  if (listing) out.Line(heading);
  out.RestartPage();
  int k = 0;
  size_t at = 0;
  for (int j = 0; j < t.cols; ++j) {
    if (listing) {
      out.Line("Spa-Sg: " + t.col_keys[j]);
      out.CountLine();
      // A column that does not fit on the page begins a new one.
      if (j > 0) out.KeepTogether(t.rows);
    }
    for (int i = 0; i < t.rows; ++i, ++at) {
      if (listing && screen && out.Pause(heading).Stops()) listing = false;
      if (!listing) continue;
      const CellTerm& c = list.cells[at];
      const int s = t.col_totals[j], z = t.row_totals[i], o = c.observed;
      const double share = o;
      out.Line(IntStr(++k, w.number) + "." + RightAligned(t.row_keys[i].substr(0, 8), 8) +
               IntStr(s, w.sum) + RealStr(share / s * 100.0, 6, 1) + IntStr(o, 5) +
               RealStr(share / z * 100.0, 6, 1) + IntStr(z, 5) +
               RealStr(share / t.N * 100.0, 7, 1) + RealStr(c.expected, 8, 2) +
               RealStr(c.diff, w.diff, 2) +
               (w.square > 0 ? RealStr(c.square, w.square, 4) : std::string()) +
               RealStr(c.term, w.term, 4));
    }
  }
  if (listing) {
    std::string sums = RightAligned("Summen:", w.number + 10) + Blanks(w.sum + 4) +
                       IntStr(t.N, 6) + RightAligned("100.0", 18) + RealStr(t.N, 8, 2);
    sums += RightAligned("0.00", w.diff);
    // Without the squares the chi-square stands in the column of its terms
    // and gives up decimals rather than its blank.
    if (w.square > 0)
      sums += Blanks(w.square + w.term - 12) + RealStr(list.chi, 12, 4);
    else
      sums += RightAligned(BoundedReal(list.chi, w.term - 1, 4), w.term);
    out.Line(sums);
  }

  const ChiSquareNorm n = NormChiSquare(t, list.chi);
  if (!n.defined) return;
  if (!listing) out.Line();
  std::string line = "ChiQu= " + BoundedReal(n.chi, 0, 2) + " (max ChiQu bei " + IntStr(t.cols) +
                     "x" + IntStr(t.rows) + "-KTB mit " + IntStr(n.FG) + " FG ist " +
                     IntStr(n.m) + "*" + IntStr(t.N);
  if (n.m > 1) line += ": " + IntStr(n.M);
  out.Line(line + ") ");
  out.Text(std::string("Relativierung darauf ergibt: ") + (n.phi ? "Phi" : "Cramers V") +
              " (-Quadrat)= " + RealStr(n.V, 6, 4) + " (" + RealStr(n.V2, 6, 4) + ") ");
}

void WriteColumnErrors(Report& out, const CrosstabTable& t, int shown) {
  const ColumnErrors e = ColumnErrorsOf(t);
  std::string line = "    BF ";
  for (int j = 0; j < shown && j < static_cast<int>(e.E.size()); ++j) line += IntStr(e.E[j], 5);
  line += IntStr(e.E0, 5);
  if (t.cols < 3)
    out.Text(line + " ");
  else
    out.Line(line);
  line = "Summe BeobachtungsFehler Spalten: " + IntStr(e.E1);
  if (e.has_lambda) line += ", Lambda= " + RealStr(e.lambda, 6, 4);
  out.Text(line);
}

void WriteRankComparison(Report& out, const CrosstabTable& t) {
  const RankComparison r = CompareColumns(t);
  out.Line();
  out.Line(kRankHeading);
  std::string line = std::string(13, ' ') + IntStr(r.K, 9) + IntStr(r.D, 9) +
                     IntStr(r.K - r.D, kConcordDiffWidth) + IntStr(r.K + r.D, kConcordSumWidth);
  line += r.has_gamma ? RealStr(r.gamma, 10, 4) : RightAligned("  ---  ", 10);
  if (r.has_tau) line += IntStr(r.P, kConcordPairsWidth) + RealStr(r.tau, 10, 4);
  out.Text(line);
}

}  // namespace zq

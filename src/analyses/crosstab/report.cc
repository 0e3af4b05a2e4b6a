#include "analyses/crosstab/report.h"

#include <string>

#include "analyses/crosstab/stats.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "numeric/realout.h"
#include "report/report.h"

namespace zq {

namespace {

constexpr const char* kListHeading =
    "      Muster  Ss <-rel beob   rel-> Zs relGes  erwart   Diff     quadr  .../erw";

}  // namespace

void WriteChiSquare(Report& out, const CrosstabTable& t, WithList with_list) {
  const CellList list = CellTerms(t);
  bool listing = with_list == WithList::kYes;
  if (listing) out.Line(kListHeading);
  out.RestartPage();
  const bool screen = out.OnScreen();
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
      if (listing && screen && out.Pause(kListHeading).Stops()) listing = false;
      if (!listing) continue;
      const CellTerm& c = list.cells[at];
      const int s = t.col_totals[j], z = t.row_totals[i], o = c.observed;
      const double share = o;
      out.Line(IntStr(++k, 3) + "." + RightAligned(t.row_keys[i].substr(0, 8), 8) + IntStr(s, 4) +
               RealStr(share / s * 100.0, 6, 1) + IntStr(o, 5) + RealStr(share / z * 100.0, 6, 1) +
               IntStr(z, 5) + RealStr(share / t.N * 100.0, 7, 1) + RealStr(c.expected, 8, 2) +
               RealStr(c.diff, 7, 2) + RealStr(c.square, 10, 4) + RealStr(c.term, 9, 4));
    }
  }
  if (listing)
    out.Line(RightAligned("Summen:", 13) + std::string(8, ' ') + IntStr(t.N, 6) +
                  RightAligned("100.0", 18) + RealStr(t.N, 8, 2) + RightAligned("0.00", 7) +
                  std::string(7, ' ') + RealStr(list.chi, 12, 4));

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
  out.Line("Rangvergleich: konkord  diskord    Diff   Summe     Gamma   N*(N-1)/2   Tau-a ");
  std::string line = std::string(13, ' ') + IntStr(r.K, 9) + IntStr(r.D, 9) + IntStr(r.K - r.D, 8) +
                     IntStr(r.K + r.D, 8);
  line += r.has_gamma ? RealStr(r.gamma, 10, 4) : RightAligned("  ---  ", 10);
  if (r.has_tau) line += IntStr(r.P, 10) + RealStr(r.tau, 10, 4);
  out.Text(line);
}

}  // namespace zq

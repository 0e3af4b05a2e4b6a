#include "analyses/ranking/ranking.h"

#include <cstdlib>
#include <string>

#include "analyses/ranking/count.h"
#include "analyses/ranking/options.h"
#include "base/limits.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "numeric/rounding.h"
#include "report/input.h"
#include "report/report.h"

namespace zq {

namespace {

/// Z: the label of an element (at most five characters).
constexpr int kRankingLabelWidth = kWideFields ? 5 : 6;
/// Z: the count of an element (up to 9999 cases).
constexpr int kRankingCountWidth = kWideFields ? 4 : 3;

/// The heading block over each half of the table.
constexpr const char* kBlock = "Rg  Var   Anz  rel";
/// Width of a bar, and of the blanks in its place in the table.
constexpr int kBarWidth = 20;

/// The two displays of a ranking.
enum class RankingView {
  kChart,  ///< a bar after each count
  kTable,  ///< blanks in the bar's place
};

/// part in percent of total; 0 without a total.
double Percent(double part, int total) { return total != 0 ? part / total * 100.0 : 0.0; }

/// A number 8 wide with 2 decimals, without its blanks.
std::string Average(double x) { return TrimmedCopy(RealStr(x, 8, 2)); }

/// One half of a row: number, label, count, percentage and the bar (or the
/// blanks of the table).
std::string Half(const Report& out, int number, const Element& e, int N, RankingView view) {
  const double pct = Percent(static_cast<double>(e.count), N);
  std::string s = IntStr(number, 2) + "." + RightAligned(e.label, kRankingLabelWidth) + ":" +
                  IntStr(e.count, kRankingCountWidth) + RealStr(pct, 5, 1);
  if (view == RankingView::kTable) return s + Blanks(1 + kBarWidth);
  s += out.Glyph(DisplayChar::kSeparator);
  const int symbols = BarLength(pct) / 4;
  std::string bar;
  if (symbols > kBarWidth)
    bar = std::string(kBarWidth - 2, out.Glyph(DisplayChar::kBar)) + "->";
  else
    bar = std::string(symbols > 0 ? symbols : 0, out.Glyph(DisplayChar::kBar));
  return s + bar + Blanks(kBarWidth - static_cast<int>(bar.size()));
}

}  // namespace

AnalysisEnd Ranking(const AnalysisInput& in, Report& out, RankingState& rs,
                    const AnalysisCall& call) {
  Io& io = out.console();
  if (call.options_first && RankingOptions(io, rs, in.page_keys) == kKeyEsc)
    return {AnalysisEnd::kEsc};
  const int kind = std::abs(rs.ModMuM);
  if (kind != 1 && kind != 2) {
    io.con.WriteLn();
    io.con.Write("### MdMuZa= " + IntStr(rs.ModMuM));
    io.con.WriteLn();
    io.con.WriteLn();
    return {};
  }
  const RankingView view = kind == 1 ? RankingView::kChart : RankingView::kTable;
  const char cmp = ComparisonChar(rs.ModMuM);

  out.Line();
  out.Text(in.pattern);
  out.Line();

  const Comparison counted = rs.ModMuM < 0 ? Comparison::kDiffers : Comparison::kEquals;
  const RankingTable t = RankElements(in.range, in.data, counted, rs.criterion);
  const int len = static_cast<int>(rs.criterion.size());
  const std::string krit = view == RankingView::kChart
                               ? std::string(1, out.Glyph(DisplayChar::kSeparator)) + "Krit "
                               : std::string(" Krit ");
  out.Line(std::string(kBlock) + krit + cmp + rs.criterion + Blanks(14 - len) + kBlock);

  const bool screen = out.OnScreen();
  out.RestartPage();
  const auto& el = t.elements;
  for (size_t q = 0; q < el.size(); ++q) {
    if (screen) {
      const PauseEnd pause = out.Pause("");
      if (pause.Stops()) return pause.End();
    }
    out.Line(Half(out, el[q].rank, el[q], t.N, view) +
             Half(out, static_cast<int>(q + 1), el[t.by_rank[q]], t.N, view));
  }

  // Without elements, or without cases, there is nothing to average.
  std::string sum = "   Su: " + RealStr(static_cast<double>(t.total), 6, 0);
  if (!el.empty() && t.N != 0) {
    const double T = static_cast<double>(t.total);
    const double n = static_cast<double>(el.size());
    sum += Blanks(6) + "AriMi: " + "Variab= " + Average(T / n) + " (" +
           Average(T / (n * t.N) * 100.0) + "%)" + "  Vgge= " + Average(T / t.N);
  }
  out.Line(sum);
  std::string pairs = Blanks(19) + "Konk= " + IntStr(t.Konk) + "  Disk= " + IntStr(t.Disk) +
                      "  Bind= " + IntStr(t.Bind);
  if (t.Konk + t.Disk > 0)
    pairs += "  Gamma= " + RealStr(Gamma(t), 5, 2) + "  Tau-a= " + RealStr(TauA(t), 5, 2);
  out.Line(pairs);
  return {};
}

}  // namespace zq

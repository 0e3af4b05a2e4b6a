#include "analyses/rankcompare/rankcompare.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "base/field_widths.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "pattern/range.h"
#include "report/input.h"
#include "report/labels.h"
#include "report/report.h"

namespace zq {

namespace {

constexpr const char* kNoGroups = "+++ keine unabh ; abh Var ";
constexpr const char* kTooFew = "+++ zum Vergleich braucht man 2 - Anz Vgge nur ";

// Ranks of the fields: equal texts get equal ranks, a larger text a larger
// rank, so that the pairs compare integers instead of texts.
std::vector<int> Ranks(const std::vector<std::string_view>& field) {
  std::vector<int> order(field.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&field](int a, int b) { return field[a] < field[b]; });
  std::vector<int> rank(field.size());
  int r = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    if (k > 0 && field[order[k]] != field[order[k - 1]]) ++r;
    rank[order[k]] = r;
  }
  return rank;
}

int Compare(int a, int b) { return (a > b) - (a < b); }

}  // namespace

RankComparison CompareRanks(std::span<const StoreEntry> entries, const CompiledPattern& cp) {
  RankComparison rc;
  std::vector<std::string_view> xs, ys;
  std::vector<int64_t> count;
  for (const StoreEntry& e : entries) {
    const int c = CountOf(e);
    if (c == 0) continue;
    xs.push_back(FieldOf(e.s, cp.FirstStart, cp.FirstWidth));
    ys.push_back(FieldOf(e.s, cp.SecondStart, cp.SecondWidth));
    count.push_back(c);
    rc.N += c;
  }
  const std::vector<int> xr = Ranks(xs), yr = Ranks(ys);
  // Pair sums by the signs of the X and the Y comparison: index
  // 3 * (sign X + 1) + sign Y + 1.
  int64_t sums[9] = {};
  const size_t n = count.size();
  for (size_t i = 0; i < n; ++i) {
    const int64_t ci = count[i];
    rc.TB += ci * (ci - 1) / 2;
    const int xi = xr[i], yi = yr[i];
    for (size_t j = i + 1; j < n; ++j)
      sums[3 * (Compare(xr[j], xi) + 1) + Compare(yr[j], yi) + 1] += ci * count[j];
  }
  rc.K = sums[8] + sums[0];
  rc.D = sums[6] + sums[2];
  rc.TX = sums[3] + sums[5];
  rc.TY = sums[7] + sums[1];
  rc.TB += sums[4];  // two entries of the same codes: an unmerged store
  rc.P = rc.N * (rc.N - 1) / 2;
  const int64_t decided = rc.K + rc.D, diff = rc.K - rc.D;
  if (decided > 0) rc.gamma = static_cast<double>(diff) / static_cast<double>(decided);
  if (rc.P > 0) {
    rc.tau_a = static_cast<double>(diff) / static_cast<double>(rc.P);
    rc.share = static_cast<double>(decided) / static_cast<double>(rc.P) * 100.0;
    // 100 only when every pair can be decided.
    if (rc.share > 99 && rc.share < 100) rc.share = 99;
  }
  return rc;
}

std::vector<std::string> RankLines(const RankComparison& rc, const std::string& x_name,
                                   const std::string& y_name) {
  const std::string gap(5, ' ');
  const int64_t decided = rc.K + rc.D;
  const auto pairs = [](int64_t n) { return IntStr(n, kRankPairWidth); };
  return {
      pairs(rc.P) + " Rangvergleiche bezueglich " + x_name + "(X) und " + y_name + "(Y): ",
      "davon konkordant: " + pairs(rc.K) + gap + "gebunden bezueglich Var X:" + IntStr(rc.TX, 9),
      "      diskordant: " + pairs(rc.D) + gap + "         bezueglich Var Y:" + IntStr(rc.TY, 9),
      "Unterschied:      " + pairs(rc.K - rc.D) + gap + "         bezueglich beide:" +
          IntStr(rc.TB, 9),
      RealStr(rc.share, 3, 0) + "% entscheidbar:" + pairs(decided) + gap + "Gamma= " +
          (decided > 0 ? RealStr(rc.gamma, 7, 4) : std::string(" -.----")) + gap + "Tau-a= " +
          RealStr(rc.tau_a, 10, 4),
  };
}

AnalysisEnd RankCompare(const AnalysisInput& in, Report& out, const AnalysisCall&) {
  Io& io = out.console();
  const CompiledPattern& cp = in.range.cp;
  // The result begins on a line of its own below the prompt.
  if (out.OnScreen()) io.con.WriteLn();
  out.Text(in.pattern);
  out.Line();
  if (cp.FirstWidth == 0 || cp.SecondWidth == 0) {
    io.con.Write("\a");
    io.con.WriteLn(kNoGroups);
  } else {
    const RankComparison rc = CompareRanks(in.range.entries, cp);
    if (rc.N < 2) {
      io.con.WriteLn(kTooFew + IntStr(static_cast<long>(rc.N)));
    } else {
      const int d = cp.DriVarCount;
      const std::string x = GroupLabel(in.data, cp, in.range_mark, d + 1, cp.FirstCount);
      const std::string y =
          GroupLabel(in.data, cp, in.range_mark, d + cp.FirstCount + 1, cp.SecondCount);
      for (const std::string& line : RankLines(rc, x, y)) out.Line(line);
    }
  }
  return {};
}

}  // namespace zq

#include "analyses/rankcompare/rankcompare.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "base/limits.h"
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

/// R: the pair counts P, K, D, K - D and K + D (up to 49985001 pairs, the
/// difference down to -49985001).
constexpr int kRankPairWidth = kWideFields ? 9 : 6;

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

/// Pairs of cases from two different entries of a group, the group holding
/// `sum` cases in all and `squares` the sum of its entries' squared counts.
int64_t PairsAcross(int64_t sum, int64_t squares) { return (sum * sum - squares) / 2; }

/// Cases counted by rank, summed over the ranks below a given one (a
/// Fenwick tree: slot i holds the cases of a run of ranks ending at i - 1).
class CasesByRank {
 public:
  /// Room for the ranks 0..ranks-1.
  explicit CasesByRank(size_t ranks) : slot_(ranks + 1, 0) {}
  /// Adds c cases of rank r.
  void Add(int r, int64_t c) {
    for (size_t i = static_cast<size_t>(r) + 1; i < slot_.size(); i += i & (0 - i)) slot_[i] += c;
  }
  /// The cases of the ranks below r.
  int64_t Below(int r) const {
    int64_t sum = 0;
    for (size_t i = static_cast<size_t>(r); i > 0; i -= i & (0 - i)) sum += slot_[i];
    return sum;
  }

 private:
  std::vector<int64_t> slot_;  ///< the tree's slots; slot 0 unused
};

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
  const size_t n = count.size();
  // The entries in the order of X, then Y: runs of equal X and of equal
  // codes give the tied pairs; in one pass over the runs of X, every pair
  // with a smaller X before is concordant when its Y is smaller, discordant
  // when it is larger (in time n log n instead of a loop over all pairs).
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return xr[a] != xr[b] ? xr[a] < xr[b] : yr[a] < yr[b];
  });
  int ranks_y = 0;
  for (int r : yr) ranks_y = std::max(ranks_y, r + 1);
  std::vector<int64_t> y_sum(static_cast<size_t>(ranks_y)), y_squares(y_sum.size());
  CasesByRank before(y_sum.size());
  int64_t tied_x = 0, tied_y = 0, tied_both = 0, seen = 0;
  for (size_t run = 0; run < n;) {
    size_t end = run;
    int64_t x_sum = 0, x_squares = 0;
    while (end < n && xr[order[end]] == xr[order[run]]) ++end;
    for (size_t k = run; k < end;) {
      // Entries of the same codes (an unmerged store).
      size_t same = k;
      int64_t sum = 0, squares = 0;
      for (; same < end && yr[order[same]] == yr[order[k]]; ++same) {
        const int64_t c = count[order[same]];
        sum += c;
        squares += c * c;
      }
      tied_both += PairsAcross(sum, squares);
      x_sum += sum;
      x_squares += squares;
      const int y = yr[order[k]];
      y_sum[y] += sum;
      y_squares[y] += squares;
      const int64_t below = before.Below(y), above = seen - before.Below(y + 1);
      rc.K += sum * below;
      rc.D += sum * above;
      k = same;
    }
    tied_x += PairsAcross(x_sum, x_squares);
    for (size_t k = run; k < end; ++k) before.Add(yr[order[k]], count[order[k]]);
    seen += x_sum;
    run = end;
  }
  for (size_t y = 0; y < y_sum.size(); ++y) tied_y += PairsAcross(y_sum[y], y_squares[y]);
  for (const int64_t c : count) rc.TB += c * (c - 1) / 2;  // within an entry
  rc.TX = tied_x - tied_both;
  rc.TY = tied_y - tied_both;
  rc.TB += tied_both;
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

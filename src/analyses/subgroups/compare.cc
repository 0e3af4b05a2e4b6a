#include "analyses/subgroups/compare.h"

#include <cmath>

#include "base/numbers.h"
#include "base/strings.h"
#include "numeric/numeric.h"
#include "pattern/compiler.h"
#include "pattern/range.h"

namespace zq {

namespace {

/// The first-group text of an entry.
std::string_view FirstText(const StoreEntry& e, const CompiledPattern& cp) {
  return FieldOf(e.s, cp.FirstStart, cp.FirstWidth);
}

/// Label of a first-group item: the variable's name, or the start column
/// and (above one column) the length of a column position; at most 5.
std::string ItemLabel(const Variable& v, bool variable) {
  std::string s = variable ? v.name.substr(0, 5) : IntStr(v.start);
  if (!variable && v.len > 1) s += "," + IntStr(v.len);
  s = TrimLeft(s);
  if (s.size() > 5) s.resize(5);
  return s;
}

/// Running count, exact sum and variation of the values added so far.
struct Accumulator {
  long n = 0;                               ///< cases added
  double sum = 0, mean = 0, ss = 0;         ///< sum, running mean, variation
  /// Adds c cases of the value x (the variation updated about the new mean).
  void Add(int c, double x) {
    if (c == 0) return;
    n += c;
    sum += c * x;
    const double delta = x - mean;
    mean += delta * c / static_cast<double>(n);
    ss += delta * (x - mean) * c;
  }
  /// The part's statistics so far.
  PartStats Stats() const {
    PartStats p;
    p.n = static_cast<int>(n);
    if (n > 0) {
      p.mean = sum / static_cast<double>(n);
      p.ss = ss > 0 ? ss : 0.0;
      p.variance = p.ss / static_cast<double>(n);
    }
    return p;
  }
};

/// A valid value of an entry and its count (0 when the field is no number).
struct Value {
  int count = 0;  ///< cases
  double x = 0;   ///< the value
};

}  // namespace

FieldList FirstGroupFields(const DataState& d, const CompiledPattern& cp) {
  FieldList list;
  const int first = cp.DriVarCount + 1, last = cp.DriVarCount + cp.FirstCount;
  if (cp.FirstCount == 1 && cp.SecondCount == 0 && cp.Items[first] <= 0) {
    const Variable& v = d.var[ItemSlot(d, cp, first)];
    list.columns = true;
    for (int c = 0; c < v.len; ++c)
      list.fields.push_back({v.start + c, "", cp.FirstStart + c, 1});
    return list;
  }
  int pos = cp.FirstStart;
  for (int k = first; k <= last; ++k) {
    const Variable& v = d.var[ItemSlot(d, cp, k)];
    list.fields.push_back({0, ItemLabel(v, cp.Items[k] > 0), pos, v.len});
    pos += v.len;
  }
  return list;
}

std::vector<std::pair<int, int>> FirstGroupRuns(const StoreRange& range) {
  const auto& e = range.entries;
  const int to = static_cast<int>(e.size());
  std::vector<std::pair<int, int>> runs;
  // The runs end at the range's end, never at the entries of the next
  // third-variable value behind it.
  for (int i = 1; i <= to;) {
    int j = i;
    while (j < to && FirstText(e[j], range.cp) == FirstText(e[i - 1], range.cp)) ++j;
    if (!(i == 1 && j == to)) runs.emplace_back(i, j);
    i = j + 1;
  }
  return runs;
}

GroupComparison CompareSubgroups(const StoreRange& range) {
  const CompiledPattern& cp = range.cp;
  GroupComparison g;
  g.width = WidthOf(cp.SecondWidth);
  g.total = UnivariateMoments(range.entries, cp.SecondStart, cp.SecondWidth);
  if (g.total.n == 0) return g;
  for (const auto& [a, b] : FirstGroupRuns(range)) {
    Subgroup s;
    s.text = std::string(FirstText(range.entries[a - 1], cp));
    s.from = a;
    s.to = b;
    s.u = UnivariateMoments(range.entries.subspan(a - 1, b - a + 1), cp.SecondStart,
                            cp.SecondWidth);
    g.sum_variation += s.u.ss;
    g.groups.push_back(std::move(s));
  }
  const int count = static_cast<int>(g.groups.size());
  if (count == 0) return g;
  const double total = g.total.ss;
  if (total > 0) {
    g.has_eta = true;
    g.diff = total - g.sum_variation;
    g.eta = g.diff / total;
    if (count == 2) {
      // Over the valid cases of the range, so that the value stays within -1..1.
      const double n = g.total.n;
      const double s = std::sqrt(total / n);
      const double q = g.groups[1].u.n / n;
      g.has_rpbis = true;
      g.rpbis = (g.groups[1].u.mean - g.groups[0].u.mean) / s * std::sqrt(q * (1 - q));
    }
  }
  g.compared = count <= kComparedGroups;
  if (!g.compared) return g;
  static constexpr char kMarks[] = {'-', '=', '+', '*'};
  for (int i = 0; i < count; ++i) {
    const UnivariateBlock& a = g.groups[i].u;
    if (a.se <= 0) continue;
    for (int j = i + 1; j < count; ++j) {
      const UnivariateBlock& b = g.groups[j].u;
      if (b.se <= 0) continue;
      for (int k = 4; k >= 1; --k) {
        const bool apart = a.mean - k * a.se > b.mean + k * b.se ||
                           b.mean - k * b.se > a.mean + k * a.se;
        if (apart) {
          g.differences.push_back({i + 1, j + 1, kMarks[k - 1]});
          break;
        }
      }
    }
  }
  return g;
}

CutTable CutSubgroups(const StoreRange& range) {
  const CompiledPattern& cp = range.cp;
  CutTable t;
  t.width = WidthOf(cp.SecondWidth);
  t.total = UnivariateMoments(range.entries, cp.SecondStart, cp.SecondWidth);
  const auto runs = FirstGroupRuns(range);
  if (runs.empty()) return t;
  // Every value is read once; the parts on both sides of each cut are
  // summed up from the two ends, so a cut costs no pass over the range.
  // Positions count from 1, as the runs do.
  const int from = 1, to = static_cast<int>(range.entries.size());
  std::vector<Value> values(range.entries.size());
  for (int i = from; i <= to; ++i) {
    const StoreEntry& e = range.entries[i - 1];
    double x;
    if (!CodeToReal(FieldOf(e.s, cp.SecondStart, cp.SecondWidth), &x)) continue;
    values[i - from] = {CountOf(e), x};
  }
  std::vector<PartStats> upper(runs.size());
  Accumulator acc;
  size_t r = runs.size();
  for (int i = to; i >= from && r > 0; --i) {
    while (r > 0 && runs[r - 1].second >= i) upper[--r] = acc.Stats();
    acc.Add(values[i - from].count, values[i - from].x);
  }
  while (r > 0) upper[--r] = acc.Stats();
  acc = Accumulator{};
  int next = from;
  const double total = t.total.ss;
  for (size_t k = 0; k < runs.size(); ++k) {
    for (; next <= runs[k].second; ++next) acc.Add(values[next - from].count, values[next - from].x);
    Cut c;
    c.text = std::string(FirstText(range.entries[runs[k].first - 1], cp));
    c.last = runs[k].second;
    c.lower = acc.Stats();
    c.upper = upper[k];
    if (c.upper.n > 0 && total > 0) {
      c.has_eta = true;
      c.eta = (total - c.lower.ss - c.upper.ss) / total;
    }
    t.cuts.push_back(std::move(c));
  }
  return t;
}

}  // namespace zq

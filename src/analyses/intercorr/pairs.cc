/*
 * Turns the first group of a compiled pattern into labelled fields and computes one correlation
 * record for each pair of them. PrepareItems yields the fields, splitting a lone column item into
 * its single columns; CorrelatePairs reads those fields from the store entries and builds the
 * records, with r as a number and as text. RText writes that text so that plain string comparison
 * orders it by value; OrderByR relies on this and DisplayR undoes it for output. The two order
 * functions return index lists and leave the records in place, since a record's place tells its
 * pair.
 */
#include "analyses/intercorr/pairs.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/numbers.h"
#include "base/strings.h"
#include "numeric/numeric.h"
#include "numeric/realout.h"
#include "pattern/compiler.h"
#include "pattern/range.h"

namespace zq {

namespace {

constexpr std::string_view kNotComputed = "  -.--";

// Label text of at most 5 characters: leading blanks go first, then the end.
std::string Fit5(std::string s) {
  while (s.size() > 5 && s[0] == ' ') s.erase(0, 1);
  if (s.size() > 5) s.resize(5);
  while (s.size() < 5) s += ' ';
  return s;
}

bool HasR(std::string_view t) { return t != kRTooFew && t != kRNone; }

}  // namespace

std::string_view ItemsFaultText(ItemsFault f) {
  switch (f) {
    case ItemsFault::kNone: break;
    case ItemsFault::kSecondGroup: return "+++ IntKor: keine abh Var zulaessig ";
    case ItemsFault::kOneVariable: return "+++ IntKor: zuwenig Var ";
    case ItemsFault::kTooManyColumns: return "+++ IntKor: zu viele SpaPos ";
    case ItemsFault::kTooFew: return "+++ mehr Var braucht IntKor ! +++ ";
  }
  return {};
}

std::string ItemLabel(const Variable& v, ItemKind kind) {
  if (kind == ItemKind::kVariable) return Fit5(v.name.substr(0, 5));
  const std::string col = IntStr(v.start, 4);
  if (v.len <= 1) return Fit5(col + " ");
  // Start 12 with width 2 gives " 12,2"; width 10 makes six characters, and Fit5 then drops the
  // leading blank to give "12,10".
  return Fit5(col.substr(col.size() - 3) + "," + IntStr(v.len));
}

void SplitColumnItem(DataState& d, CompiledPattern& cp) {
  if (cp.SecondCount > 0 || cp.FirstCount != 1) return;
  const int dv = cp.DriVarCount;
  const int k = dv + 1;
  if (cp.Items[k] > 0) return;
  // A copy, since the loop below writes into the same table and may reuse this slot while start is
  // still needed.
  const Variable col = d.var[ItemSlot(d, cp, k)];
  const int L = col.len;
  // The single columns take slots of the variable table behind the
  // described variables, and places in the item list.
  if (dv + d.AnzVar + L > VarMax || dv + L > VarMux) return;
  // With DriVarCount 1, AnzVar 4 and three columns from 20 on, items 2 to 4 become -2, -3, -4 and
  // slots 6 to 8 get columns 20, 21, 22. The last slot, 1 + 4 + 3 = 8, and the last item, 1 + 3 =
  // 4, are the sums tested above.
  for (int t = 0; t < L; ++t) {
    cp.Items[k + t] = static_cast<int16_t>(-(k + t));
    d.var[d.AnzVar + k + t] = Variable{"", static_cast<int16_t>(col.start + t), 1, 0};
  }
  cp.FirstCount = static_cast<uint8_t>(L);
  cp.VarAkt = static_cast<uint8_t>(dv + L);
}

ItemsFault ItemsOf(const DataState& d, const CompiledPattern& cp, std::vector<CorrItem>* items) {
  items->clear();
  if (cp.SecondCount > 0) return ItemsFault::kSecondGroup;
  const int dv = cp.DriVarCount;
  if (cp.FirstCount == 1) {
    const int k = dv + 1;
    if (cp.Items[k] > 0) return ItemsFault::kOneVariable;
    // A column item counts as its single columns, as SplitColumnItem makes them.
    const Variable& col = d.var[ItemSlot(d, cp, k)];
    const int L = col.len;
    // The same room test as in SplitColumnItem, which leaves a too long item unsplit without a
    // word; the refusal is raised here.
    if (dv + d.AnzVar + L > VarMax || dv + L > VarMux) return ItemsFault::kTooManyColumns;
    if (L < 2) return ItemsFault::kTooFew;
    for (int t = 0; t < L; ++t)
      items->push_back(CorrItem{ItemLabel(Variable{"", static_cast<int16_t>(col.start + t), 1, 0},
                                          ItemKind::kColumn),
                                cp.FirstStart + t, 1});
    return ItemsFault::kNone;
  }
  if (cp.FirstCount < 2) return ItemsFault::kTooFew;
  // The fields follow one another without gaps: widths 2, 1, 3 from position 4 give starts 4, 6,
  // 7.
  int pos = cp.FirstStart;
  for (int k = dv + 1; k <= dv + cp.FirstCount; ++k) {
    const Variable& v = d.var[ItemSlot(d, cp, k)];
    items->push_back(
        CorrItem{ItemLabel(v, cp.Items[k] > 0 ? ItemKind::kVariable : ItemKind::kColumn), pos, v.len});
    pos += v.len;
  }
  return ItemsFault::kNone;
}

// The split comes first so that cp and the list agree: ItemsOf alone would list the single columns
// while FirstCount, Items and the variable table still described one item.
ItemsFault PrepareItems(DataState& d, CompiledPattern& cp, std::vector<CorrItem>* items) {
  SplitColumnItem(d, cp);
  return ItemsOf(d, cp, items);
}

std::string RText(double r) {
  // A rounding just beyond -1 or 1 must not wrap into the other end.
  r = std::clamp(r, -1.0, 1.0);
  // A positive r gets '+'; the others are raised by 1 and begin with a blank, which sorts before
  // '+'. So -0.9 is " 0.100", -0.452 is " 0.548", 0 is " 1.000" and 0.452 is "+0.452", ascending
  // as text.
  if (r > 0) {
    std::string t = RealStr(r, 6, 3);
    t[0] = '+';
    return t;
  }
  return RealStr(r + 1, 6, 3);
}

std::string DisplayR(std::string_view t) {
  if (!HasR(t)) return "?.???";
  double v = 0;
  if (!t.empty() && t[0] == '+') {
    if (!CodeToReal(t.substr(1), &v)) return "?.???";
  } else {
    if (!CodeToReal(t, &v)) return "?.???";
    v -= 1;
  }
  const char sign = v > 0 ? '+' : v < 0 ? '-' : ' ';
  if (std::fabs(v) >= 1) return std::string(1, sign) + "1.00";
  const std::string s = RealStr(v, 0, 3);
  // Cutting at the point drops the sign and zero of RealStr: " 0.548" gives -0.452, then ".452",
  // then "-.452".
  const size_t dot = s.find('.');
  return std::string(1, sign) + s.substr(dot == std::string::npos ? 0 : dot, 4);
}

std::string CountText(int n, int N) {
  if (n <= 0) return "   -";
  if (n == N) return "    ";
  return IntStr(n, 4);
}

namespace {

// The integer codes of one item over the entries of a range, converted
// once for all its pairs.
struct Codes {
  std::vector<int16_t> value;
  std::vector<uint8_t> valid;
};

// Index e means the same entry here and in the count list of CorrelatePairs; value[e] counts only
// where valid[e] is set.
Codes CodesOf(std::span<const StoreEntry> entries, const CorrItem& item) {
  Codes c;
  const size_t n = entries.size();
  c.value.assign(n, 0);
  c.valid.assign(n, 0);
  for (size_t e = 0; e < n; ++e)
    c.valid[e] = CodeToInt(FieldOf(entries[e].s, item.start, item.width), &c.value[e]);
  return c;
}

// The pair sums, variances, covariance and regression of the pair
// routines, over converted codes: same fields, same formulas, same order.
PairBlock PairOf(const std::vector<int16_t>& count, const Codes& cx, const Codes& cy, bool* has_r) {
  PairBlock p;
  int32_t n = 0, sx = 0, sy = 0;
  bool found = false;
  const size_t size = count.size();
  for (size_t e = 0; e < size; ++e) {
    // An entry lacking one code is left out of this pair only and still counts in pairs of other
    // items, so n can differ between pairs.
    if (!cx.valid[e] || !cy.valid[e]) continue;
    const int16_t c = count[e], x = cx.value[e], y = cy.value[e];
    sx += static_cast<int32_t>(c) * x;
    sy += static_cast<int32_t>(c) * y;
    if (c > p.modal) p.modal = c;
    if (!found) {
      p.min_x = p.max_x = x;
      p.min_y = p.max_y = y;
      found = true;
    }
    p.min_x = std::min<int32_t>(p.min_x, x);
    p.max_x = std::max<int32_t>(p.max_x, x);
    p.min_y = std::min<int32_t>(p.min_y, y);
    p.max_y = std::max<int32_t>(p.max_y, y);
    n += c;
  }
  p.n = static_cast<int16_t>(n);
  p.sum_x = sx;
  p.sum_y = sy;
  *has_r = false;
  if (p.n == 0) return p;
  p.mean_x = static_cast<double>(sx) / p.n;
  p.mean_y = static_cast<double>(sy) / p.n;
  p.range_x = p.max_x - p.min_x;
  p.range_y = p.max_y - p.min_y;
  if (p.n < 2) return p;
  for (size_t e = 0; e < size; ++e) {
    if (!cx.valid[e] || !cy.valid[e] || count[e] <= 0) continue;
    const double dx = cx.value[e] - p.mean_x, dy = cy.value[e] - p.mean_y;
    p.sxx += count[e] * dx * dx;
    p.syy += count[e] * dy * dy;
  }
  p.var_x = p.sxx / p.n;
  p.var_y = p.syy / p.n;
  p.sd_x = p.var_x > 0 ? std::sqrt(p.var_x) : 0.0;
  p.sd_y = p.var_y > 0 ? std::sqrt(p.var_y) : 0.0;
  p.r = 0;
  // A constant x or y would make r 0 / 0; has_r stays false and the record gets kRNone.
  if (p.var_x * p.var_y == 0) return p;
  *has_r = true;
  for (size_t e = 0; e < size; ++e) {
    const int m = count[e];
    if (!cx.valid[e] || !cy.valid[e] || m <= 0) continue;
    const double dx = cx.value[e] - p.mean_x, dy = cy.value[e] - p.mean_y;
    const double zx = p.sd_x != 0 ? dx / p.sd_x : 0, zy = p.sd_y != 0 ? dy / p.sd_y : 0;
    p.sxy += m * dx * dy;
    // The sum of products of standard scores, which divided by n is r. Codes (1,2) and (3,4) with
    // one case each have scores (-1,-1) and (1,1), so zsum is 2 and r is 1.
    p.zsum += m * zx * zy;
  }
  CompleteRegression(p);
  return p;
}

}  // namespace

std::vector<PairRecord> CorrelatePairs(std::span<const StoreEntry> entries,
                                       const std::vector<CorrItem>& items) {
  std::vector<int16_t> count;
  count.reserve(entries.size());
  for (const StoreEntry& e : entries) count.push_back(static_cast<int16_t>(CountOf(e)));
  std::vector<Codes> codes;
  for (const CorrItem& item : items) codes.push_back(CodesOf(entries, item));

  std::vector<PairRecord> recs;
  const int m = static_cast<int>(items.size());
  recs.reserve(m > 1 ? static_cast<size_t>(m) * (m - 1) / 2 : 0);
  // This loop order puts pair (j, i) at place i * (i - 1) / 2 + j, the formula by which MatrixRow
  // finds it; changing the order breaks the matrix.
  for (int i = 1; i < m; ++i) {
    for (int j = 0; j < i; ++j) {
      PairRecord rec;
      rec.x = j;
      rec.y = i;
      rec.x_label = items[j].label;
      rec.y_label = items[i].label;
      rec.number = static_cast<int>(recs.size()) + 1;
      // Markers hold until n allows a value: n 0 keeps them all, n 1 fills the means and empties
      // the standard errors, and n 2 or more also replaces the r text.
      rec.mean_x = rec.mean_y = rec.se_x = rec.se_y = std::string(kNotComputed);
      rec.r_text = std::string(kRTooFew);
      const PairBlock& b = rec.block = PairOf(count, codes[j], codes[i], &rec.has_r);
      rec.n = b.n;
      if (b.n > 0) {
        rec.mean_x = BoundedReal(b.mean_x, 6, 2);
        rec.mean_y = BoundedReal(b.mean_y, 6, 2);
      }
      if (b.n == 1) rec.se_x = rec.se_y = "";
      if (b.n > 1) {
        rec.se_x = BoundedReal(std::sqrt(b.var_x / b.n), 6, 2);
        rec.se_y = BoundedReal(std::sqrt(b.var_y / b.n), 6, 2);
        rec.r_text = rec.has_r ? RText(b.r) : std::string(kRNone);
      }
      recs.push_back(std::move(rec));
    }
  }
  return recs;
}

std::vector<int> OrderByLabels(const std::vector<PairRecord>& recs) {
  std::vector<int> at(recs.size());
  for (size_t k = 0; k < at.size(); ++k) at[k] = static_cast<int>(k);
  // The pair number is unique, so no two records tie and std::sort, which does not keep the order
  // of equals, still gives one fixed result.
  std::sort(at.begin(), at.end(), [&](int a, int b) {
    const PairRecord &p = recs[a], &q = recs[b];
    return std::tie(p.x_label, p.y_label, p.n, p.number) <
           std::tie(q.x_label, q.y_label, q.n, q.number);
  });
  return at;
}

std::vector<int> OrderByR(const std::vector<PairRecord>& recs) {
  std::vector<int> at(recs.size());
  for (size_t k = 0; k < at.size(); ++k) at[k] = static_cast<int>(k);
  // Both kinds of missing r follow every r.
  std::sort(at.begin(), at.end(), [&](int a, int b) {
    const PairRecord &p = recs[a], &q = recs[b];
    // Must be the first key, as the markers do not sort last by themselves: kRTooFew starts with
    // two blanks and would come before " 0.548".
    const bool pm = !HasR(p.r_text), qm = !HasR(q.r_text);
    return std::tie(pm, p.r_text, p.x_label, p.y_label, p.n, p.number) <
           std::tie(qm, q.r_text, q.x_label, q.y_label, q.n, q.number);
  });
  return at;
}

}  // namespace zq

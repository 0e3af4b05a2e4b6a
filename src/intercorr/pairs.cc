/*
 * Builds the list of variables to intercorrelate, computes means, standard errors and r for every
 * pair, and sorts the results. PrepareItems comes first and gives each item its position in the
 * stored pattern string; CorrelatePairs then points a copy of the compiled pattern at two items at
 * a time and leaves the arithmetic to the shared pair routines. r travels as text from RText,
 * coded so that string order equals numeric order: OrderByR depends on that, and DisplayR decodes
 * it.
 */
#include "intercorr/pairs.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "base/numbers.h"
#include "base/strings.h"
#include "numeric/numeric.h"
#include "numeric/realout.h"
#include "pattern/compiler.h"

namespace zq {

namespace {

// Six characters, the width of the numbers it stands in for.
constexpr std::string_view kNotComputed = "  -.--";

// Label text of at most 5 characters: leading blanks go first, then the end.
std::string Fit5(std::string s) {
  while (s.size() > 5 && s[0] == ' ') s.erase(0, 1);
  // Blanks are given up before text: "  12,4" becomes " 12,4" and loses nothing.
  if (s.size() > 5) s.resize(5);
  while (s.size() < 5) s += ' ';
  return s;
}

// Tells a coded r from the two texts that mark a missing one.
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

// Plain columns are labelled by start and length: start 12 with length 2 gives " 12,2", a single
// column 7 gives "   7 ".
std::string ItemLabel(const Variable& v, bool is_variable) {
  if (is_variable) return Fit5(v.name.substr(0, 5));
  const std::string col = IntStr(v.start, 4);
  if (v.len <= 1) return Fit5(col + " ");
  return Fit5(col.substr(col.size() - 3) + "," + IntStr(v.len));
}

// Works on the caller's pattern and variable table: a lone column field is split into single
// columns, a lone variable is refused. The list is empty after any fault.
ItemsFault PrepareItems(DataState& d, CompiledPattern& cp, std::vector<CorrItem>* items) {
  items->clear();
  if (cp.SecondCount > 0) return ItemsFault::kSecondGroup;
  const int dv = cp.DriVarCount;
  if (cp.FirstCount == 1) {
    const int k = dv + 1;
    if (cp.Items[k] > 0) return ItemsFault::kOneVariable;
    // Held by value, since the loop below writes to the same table and could overwrite the slot it
    // came from.
    const Variable col = d.var[ItemSlot(d, cp, k)];
    const int L = col.len;
    // The single columns take slots of the variable table behind the
    // described variables, and places in the item list.
    if (dv + d.AnzVar + L > VarMax || dv + L > VarMux) return ItemsFault::kTooManyColumns;
    // With dv = 0 and a field of 4 columns from column 10, items 1 to 4 become -1 to -4, and the
    // slots behind AnzVar get the starts 10 to 13.
    for (int t = 0; t < L; ++t) {
      cp.Items[k + t] = static_cast<int16_t>(-(k + t));
      d.var[d.AnzVar + k + t] = Variable{"", static_cast<int16_t>(col.start + t), 1, 0};
    }
    cp.FirstCount = static_cast<uint8_t>(L);
    cp.VarAkt = static_cast<uint8_t>(dv + L);
  }
  if (cp.FirstCount < 2) return ItemsFault::kTooFew;
  // Counts places in the pattern string, not columns of the data file: widths 2, 1, 3 from 5 on
  // give 5, 7, 8.
  int pos = cp.FirstStart;
  for (int k = dv + 1; k <= dv + cp.FirstCount; ++k) {
    const Variable& v = d.var[ItemSlot(d, cp, k)];
    items->push_back(CorrItem{ItemLabel(v, cp.Items[k] > 0), pos, v.len});
    pos += v.len;
  }
  return ItemsFault::kNone;
}

// Positive values get a plus, the others are shifted up by 1 behind a blank: 0.5 gives "+0.500",
// -0.25 gives " 0.750". A blank sorts before a plus, so the texts ascend from -1 to 1.
std::string RText(double r) {
  // A rounding just beyond -1 or 1 must not wrap into the other end.
  r = std::clamp(r, -1.0, 1.0);
  if (r > 0) {
    std::string t = RealStr(r, 6, 3);
    t[0] = '+';
    return t;
  }
  return RealStr(r + 1, 6, 3);
}

// Undoes the coding of RText and drops the leading zero: " 0.750" is 0.75 - 1 and shows as
// "-.250". A full 1 gives up a decimal to stay at five characters.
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
  const size_t dot = s.find('.');
  return std::string(1, sign) + s.substr(dot == std::string::npos ? 0 : dot, 4);
}

// A blank field means that no case is missing for the pair, a dash that none is left.
std::string CountText(int n, int N) {
  if (n <= 0) return "   -";
  if (n == N) return "    ";
  return IntStr(n, 4);
}

// Takes each pair once, the earlier item as x: 4 items give 6 records.
std::vector<PairRecord> CorrelatePairs(std::vector<StoreEntry>& st, int from, int to,
                                       const CompiledPattern& cp,
                                       const std::vector<CorrItem>& items) {
  std::vector<PairRecord> recs;
  const int m = static_cast<int>(items.size());
  recs.reserve(m > 1 ? static_cast<size_t>(m) * (m - 1) / 2 : 0);
  CompiledPattern pair = cp;
  for (int i = 1; i < m; ++i) {
    for (int j = 0; j < i; ++j) {
      pair.FirstStart = static_cast<uint8_t>(items[j].start);
      pair.FirstWidth = static_cast<uint8_t>(items[j].width);
      pair.SecondStart = static_cast<uint8_t>(items[i].start);
      pair.SecondWidth = static_cast<uint8_t>(items[i].width);
      PairRecord rec;
      rec.x = j;
      rec.y = i;
      rec.x_label = items[j].label;
      rec.y_label = items[i].label;
      rec.number = static_cast<int>(recs.size()) + 1;
      // These texts stand when no case is valid. One case replaces the means and empties the
      // errors; r needs at least two.
      rec.mean_x = rec.mean_y = rec.se_x = rec.se_y = std::string(kNotComputed);
      rec.r_text = std::string(kRTooFew);
      PairBlock& b = rec.block;
      b = PairSums(st, from, to, pair);
      rec.n = b.n;
      if (b.n > 0) {
        rec.mean_x = BoundedReal(b.mean_x, 6, 2);
        rec.mean_y = BoundedReal(b.mean_y, 6, 2);
      }
      if (b.n == 1) rec.se_x = rec.se_y = "";
      if (b.n > 1) {
        // The order is binding: the variances use the means in b, the covariance also the standard
        // deviations.
        PairVariances(st, from, to, pair, b);
        rec.se_x = BoundedReal(std::sqrt(b.var_x / b.n), 6, 2);
        rec.se_y = BoundedReal(std::sqrt(b.var_y / b.n), 6, 2);
        b.r = 0;
        // If either variable is constant r is undefined, and the record gets kRNone.
        if (b.var_x * b.var_y != 0) {
          PairCovariance(st, from, to, pair, b);
          rec.has_r = true;
          rec.r_text = RText(b.r);
        } else {
          rec.r_text = std::string(kRNone);
        }
      }
      recs.push_back(std::move(rec));
    }
  }
  // Negative counts in the range are turned positive once the last pair is done. The limits are
  // clamped first, so an empty store runs no round.
  from = std::max(from, 0);
  to = std::min(to, static_cast<int>(st.size()) - 1);
  for (int e = from; e <= to; ++e)
    if (st[e].count < 0) st[e].count = static_cast<int16_t>(-st[e].count);
  return recs;
}

// Returns indices and leaves the records in place. The running number as last key settles ties, as
// std::sort is not stable.
std::vector<int> OrderByLabels(const std::vector<PairRecord>& recs) {
  std::vector<int> at(recs.size());
  for (size_t k = 0; k < at.size(); ++k) at[k] = static_cast<int>(k);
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
    // false sorts before true, so the missing flag outranks the text; comparing the texts then
    // orders r from -1 upward.
    const PairRecord &p = recs[a], &q = recs[b];
    const bool pm = !HasR(p.r_text), qm = !HasR(q.r_text);
    return std::tie(pm, p.r_text, p.x_label, p.y_label, p.n, p.number) <
           std::tie(qm, q.r_text, q.x_label, q.y_label, q.n, q.number);
  });
  return at;
}

}  // namespace zq

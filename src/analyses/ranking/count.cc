#include "analyses/ranking/count.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/strings.h"
#include "pattern/compiler.h"
#include "pattern/range.h"

namespace zq {

namespace {

/// Most elements a ranking holds.
constexpr int kElementMax = 255;

/// The variable-table slot of item k, null when it lies outside the table.
const Variable* SlotOf(const DataState& d, const CompiledPattern& cp, int k) {
  const int slot = ItemSlot(d, cp, k);
  if (slot < 1 || slot > VarMax) return nullptr;
  return &d.var[slot];
}

/// The label of an item: the first five characters of a variable's name, or
/// "start,length" of a column position (the length only above 1).
std::string ItemLabel(const Variable& v, bool column_position) {
  if (!column_position) return v.name.substr(0, 5);
  std::string s = IntStr(v.start);
  if (v.len > 1) s += "," + IntStr(v.len);
  return s.substr(0, 5);
}

}  // namespace

std::vector<Element> RankingElements(const DataState& d, const CompiledPattern& cp,
                                     ElementMode* mode) {
  std::vector<Element> el;
  *mode = ElementMode::kNone;
  if (cp.SecondCount > 0) return el;
  const int first = cp.DriVarCount + 1;
  const int last = cp.DriVarCount + cp.FirstCount;
  if (cp.FirstCount == 1 && cp.Items[first] < 0) {
    *mode = ElementMode::kColumns;
    const Variable* v = SlotOf(d, cp, first);
    const int n = v ? std::min<int>(v->len, kElementMax) : 0;
    for (int j = 0; j < n; ++j) {
      Element e;
      e.pos = cp.FirstStart + j;
      e.len = 1;
      e.label = IntStr(v->start + j);
      el.push_back(std::move(e));
    }
    return el;
  }
  *mode = ElementMode::kItems;
  int pos = cp.FirstStart;
  for (int k = first; k <= last && static_cast<int>(el.size()) < kElementMax; ++k) {
    const Variable* v = SlotOf(d, cp, k);
    Element e;
    e.pos = pos;
    e.len = v ? v->len : 0;
    if (v) e.label = ItemLabel(*v, cp.Items[k] < 0);
    pos += e.len;
    el.push_back(std::move(e));
  }
  return el;
}

RankingTable RankElements(const StoreRange& range, const DataState& d, Comparison comparison,
                          std::string_view criterion) {
  RankingTable t;
  t.N = range.cases;
  t.elements = RankingElements(d, range.cp, &t.mode);
  auto& el = t.elements;
  const bool differ = comparison == Comparison::kDiffers;
  for (const StoreEntry& entry : range.entries) {
    const long n = CountOf(entry);
    // Only the stored characters count: an element past the end of a cut
    // pattern string is short or empty.
    for (Element& e : el)
      if ((FieldOf(entry.s, e.pos, e.len) == criterion) != differ) e.count += n;
  }
  // Largest count first; equal counts keep their pattern order.
  t.by_rank.resize(el.size());
  for (size_t k = 0; k < el.size(); ++k) t.by_rank[k] = static_cast<int>(k);
  std::stable_sort(t.by_rank.begin(), t.by_rank.end(),
                   [&](int a, int b) { return el[a].count > el[b].count; });
  for (size_t q = 0; q < el.size(); ++q) el[t.by_rank[q]].rank = static_cast<int>(q + 1);
  for (size_t a = 0; a < el.size(); ++a) {
    t.total += el[a].count;
    for (size_t b = a + 1; b < el.size(); ++b) {
      if (el[a].count > el[b].count)
        ++t.Konk;
      else if (el[a].count < el[b].count)
        ++t.Disk;
      else
        ++t.Bind;
    }
  }
  return t;
}

double Gamma(const RankingTable& t) {
  const long n = t.Konk + t.Disk;
  return n > 0 ? static_cast<double>(t.Konk - t.Disk) / n : 0.0;
}

double TauA(const RankingTable& t) {
  const long n = t.Konk + t.Disk + t.Bind;
  return n > 0 ? static_cast<double>(t.Konk - t.Disk) / n : 0.0;
}

}  // namespace zq

// The store's sort against the selection sort it replaces, on seeded random
// stores up to a full store of the edition it is built for.
#include "pattern/store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "pattern/fixture.h"
#include "support/robust.h"

namespace zq {
namespace {

using test::Entries;

// The selection sort as written out on the strings: each key rotated to
// begin at the key position, the smallest among places i..n-1 (the first
// found among equal ones) swapped to place i; descending reverses the
// result. std::string compares the characters as unsigned codes.
Entries SelectionSorted(Entries e, int key) {
  const size_t p = std::min<size_t>(std::abs(key), e[0].first.size());
  std::vector<std::string> k;
  for (const auto& [s, count] : e) {
    const size_t q = std::min(p > 0 ? p - 1 : 0, s.size());
    k.push_back(s.substr(q) + s.substr(0, q));
  }
  for (size_t i = 0; i + 1 < e.size(); ++i) {
    size_t m = i;
    for (size_t j = i + 1; j < e.size(); ++j)
      if (k[j] < k[m]) m = j;
    std::swap(e[i], e[m]);
    std::swap(k[i], k[m]);
  }
  if (key < 0) std::reverse(e.begin(), e.end());
  return e;
}

TEST(StoreSort, LeavesTheSelectionSortsOrder) {
  struct Shape {
    const char* what;
    std::string chars;  // characters the strings are made of
    int shortest;       // string lengths shortest..MusMux
    bool prefixes;      // every string a beginning of one string
  };
  const Shape shapes[] = {
      {"all equal", "x", MusMux, false},
      {"few distinct", "ab", 1, false},
      {"high bytes and code 0", std::string("\0\x01\x7F\x80\xFE\xFF", 6), 1, false},
      {"same beginnings", std::string("\0a\xFF", 3), 1, true},
      {"mostly distinct", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", MusMux, false},
  };
  test::Rng g(20260522);
  for (const Shape& shape : shapes) {
    const int n_chars = static_cast<int>(shape.chars.size());
    std::string base(MusMux, ' ');
    for (char& c : base) c = shape.chars[g.Below(n_chars)];
    // A full store ascending and descending, then many small ones. Counts
    // name the entries, or (as after a collection) are all 1, when the
    // order of equal strings cannot be told and a plain sort serves.
    for (int round = 0; round < 40; ++round) {
      const int n = round < 2 ? MusMax : g.Range(2, 40);
      const bool alike = round % 4 >= 2;
      int key = g.Range(1, MusMux + 2);
      if (round == 0) key = 1;
      if (round % 2 == 1) key = -key;
      Entries rows;
      for (int i = 1; i <= n; ++i) {
        std::string s = base.substr(0, g.Range(shape.shortest, MusMux));
        if (!shape.prefixes)
          for (char& c : s) c = shape.chars[g.Below(n_chars)];
        rows.emplace_back(s, alike ? 1 : i);
      }
      SCOPED_TRACE(std::string(shape.what) + ", " + std::to_string(n) + " entries, key " +
                   std::to_string(key) + (alike ? ", counts alike" : ""));
      test::Harness h;
      test::PutStore(h.run, rows);
      SortStore(h.run.pat.store, 1, n, key);
      // Counts name the entries; a full store is too long to print whole.
      const Entries got = test::Store(h.run), want = SelectionSorted(rows, key);
      ASSERT_EQ(got.size(), want.size());
      const auto [at, expected] = std::mismatch(got.begin(), got.end(), want.begin());
      ASSERT_TRUE(at == got.end()) << "entry " << at - got.begin() + 1 << " holds entry "
                                   << at->second << " instead of " << expected->second;
    }
  }
}

}  // namespace
}  // namespace zq

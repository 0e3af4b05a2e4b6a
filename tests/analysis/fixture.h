// Small pattern stores for the analysis tests: a compiled pattern of one or
// two variables and store entries filled by hand.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/run.h"

namespace zq::test {

/// Store rows: pattern string and count.
using Rows = std::vector<std::pair<std::string, int>>;

/// Store entries 1..n from rows behind the start mark, the end mark behind
/// them; the whole store in range, AnzVgge the sum of the counts.
inline void FillStore(Run& r, const Rows& rows) {
  int i = 0, sum = 0;
  r.pat.store[0].s = std::string(1, '\0');
  for (const auto& [s, c] : rows) {
    ++i;
    r.pat.store[i].s = s;
    r.pat.store[i].count = static_cast<int16_t>(c);
    sum += c;
  }
  r.pat.store[i + 1].s = "\xFF";
  r.pat.MusZae = static_cast<int16_t>(i);
  r.pat.MusVon = 1;
  r.pat.MusBis = static_cast<int16_t>(i);
  r.pat.AnzVgge = static_cast<int16_t>(sum);
  r.pat.DriVar = 1;
}

/// A pattern with the first group V (width w1) and, when w2 > 0, the second
/// group W (width w2); store entries 1..n from rows, AnzVgge their sum.
inline void SetStore(Run& r, int w1, int w2, const Rows& rows) {
  r.data.var[1] = {"V", 10, static_cast<uint8_t>(w1), 1};
  r.data.var[2] = {"W", 20, static_cast<uint8_t>(w2), 2};
  r.data.AnzVar = 2;
  auto& cp = r.pat.cp;
  cp = CompiledPattern{};
  cp.VarAkt = w2 > 0 ? 2 : 1;
  cp.Items[1] = 1;
  cp.Items[2] = 2;
  cp.FirstCount = 1;
  cp.SecondCount = w2 > 0 ? 1 : 0;
  cp.FirstStart = 1;
  cp.FirstWidth = static_cast<uint8_t>(w1);
  cp.SecondStart = static_cast<uint8_t>(w1 + 1);
  cp.SecondWidth = static_cast<uint8_t>(w2);
  cp.TotalWidth = static_cast<uint8_t>(w1 + w2);
  FillStore(r, rows);
}

}  // namespace zq::test

// Small stores for the intercorrelation tests: a first group of named
// variables of one column each, and the run of analysis I as the main loop
// starts it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/dispatch.h"
#include "analysis/fixture.h"
#include "app/run.h"
#include "support/harness.h"

namespace zq::test {

/// Store rows: pattern string and count.
using CorrRows = Rows;

/// A first group of one-column variables with the given names (columns
/// 11, 12, ...); store entries 1..n from rows, AnzVgge their sum, the end
/// mark behind them.
inline void SetGroup(Run& r, const std::vector<std::string>& names, const CorrRows& rows) {
  const int m = static_cast<int>(names.size());
  for (int k = 1; k <= m; ++k)
    r.data.var[k] = {names[k - 1], static_cast<int16_t>(10 + k), 1, static_cast<uint8_t>(k)};
  r.data.AnzVar = static_cast<int16_t>(m);
  auto& cp = r.pat.cp;
  cp = CompiledPattern{};
  cp.VarAkt = static_cast<uint8_t>(m);
  for (int k = 1; k <= m; ++k) cp.Items[k] = static_cast<int16_t>(k);
  cp.FirstCount = static_cast<uint8_t>(m);
  cp.FirstStart = 1;
  cp.FirstWidth = static_cast<uint8_t>(m);
  cp.SecondStart = static_cast<uint8_t>(m + 1);
  cp.TotalWidth = static_cast<uint8_t>(m);
  FillStore(r, rows);
}

/// Runs analysis I with the routing key as the main loop does.
inline void RunI(Run& r, uint8_t key) {
  r.cs.out.protocol_name = "DATA.ZDP";
  r.ana.current = 'I';
  r.cs.key.preset = key;
  r.cs.key.preset_code = 0;
  Dispatch(r);
}

}  // namespace zq::test

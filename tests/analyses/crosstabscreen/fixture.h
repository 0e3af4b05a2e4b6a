// Crosstab screen fixtures: a runner of analysis Y as the main loop calls it
// and a store with a third variable and its copy on top.
#pragma once

#include <string>

#include "analyses/crosstab/fixture.h"
#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "pattern/range.h"
#include "platform/console.h"
#include "support/harness.h"

namespace zq::test {

/// Runs analysis Y through the dispatcher with the key y (or Y). Returns
/// false when the keys ran out inside it, so the screen shows its last state.
inline bool RunY(Harness& h, char key = 'y') {
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'Y';
  h.run.cs.key.preset = static_cast<uint8_t>(key);
  h.run.cs.key.preset_code = 0;
  try {
    Dispatch(h.run);
  } catch (const InputEnded&) {
    return false;
  }
  return true;
}

/// The whole store the crosstab screen reads: entries 1..MusZae.
inline std::span<const StoreEntry> WholeEntries(const Run& r) {
  return EntriesOf(r.pat.store, 1, r.pat.MusZae);
}

/// The copy above MusTop that keeps the third-variable values.
inline std::span<const StoreEntry> CopyEntries(const Run& r) {
  return EntriesOf(r.pat.store, r.pat.MusTop + 1, static_cast<int>(r.pat.store.size()) - 2);
}

/// A store of a third variable (width 1) before a first and a second group
/// of one character each, merged over all values, and the copy of the
/// patterns with their values kept above MusTop as the collection leaves it.
inline void SetThirdStore(Run& r, const Rows& with_values) {
  SetStore(r, 1, 1, with_values);
  auto& cp = r.pat.cp;
  cp.VarAkt = 3;
  cp.Items[1] = 3;
  cp.Items[2] = 1;
  cp.Items[3] = 2;
  r.data.var[3] = {"D", 30, 1, 3};
  r.data.AnzVar = 3;
  cp.DriVarCount = 1;
  cp.DriVarWidth = 1;
  cp.FirstStart = 2;
  cp.SecondStart = 3;
  cp.TotalWidth = 3;
  const int z = r.pat.MusZae;
  const int top = MusMax - z;
  for (int j = 1; j <= z; ++j) r.pat.store[top + j] = r.pat.store[j];
  r.pat.store[top].s = "\xFF";
  r.pat.store[top].count = 0;
  r.pat.MusTop = static_cast<int16_t>(top);
}

}  // namespace zq::test

// Small stores for the ranking tests: a first group of one column-position
// item, and the run of Z or "@" as the dispatcher starts it.
#pragma once

#include <string>

#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "support/harness.h"

namespace zq::test {

/// A pattern of one column-position item, columns first..first+len-1 (no
/// described variables); store entries 1..n from rows, AnzVgge their sum.
inline void SetColumnStore(Run& r, int first, int len, const Rows& rows) {
  SetStore(r, len, 0, rows);
  r.data.AnzVar = 0;
  r.data.var[1] = {"", static_cast<int16_t>(first), static_cast<uint8_t>(len), 0};
  r.pat.cp.Items[1] = -1;
}

/// Ten cases over the columns 5 to 7 whose ones count 8, 5 and 9.
inline const Rows kEightFiveNine = {{"111", 4}, {"101", 3}, {"011", 1}, {"100", 1}, {"001", 1}};

/// Runs the analysis letter (upper case) with the routing key as the main
/// loop does; the protocol file is DATA.ZDP.
inline void RunLetter(Harness& h, char letter, uint8_t key) {
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = letter;
  h.run.cs.key.preset = key;
  h.run.cs.key.last = key;
  h.run.cs.key.preset_code = 0;
  h.run.cs.key.last_code = 0;
  Dispatch(h.run);
}

}  // namespace zq::test

// Crosstab fixtures: small stores of a first and second group and a runner
// of analysis X as the main loop calls it.
#pragma once

#include <string>

#include "analyses/crosstab/table.h"
#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "pattern/range.h"
#include "support/harness.h"

namespace zq::test {

/// Runs analysis X through the dispatcher with lower-case x as the key.
inline void RunX(Harness& h) {
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'X';
  h.run.cs.key.preset = 'x';
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

/// The crosstab of the run's store range in its working space.
inline CrosstabTable Build(const Run& r) {
  const PatternState& p = r.pat;
  return BuildCrosstab(CurrentRange(p).entries, p.cp, p.MusTop - p.MusZae);
}

/// Store rows of a table of one-character keys: column c, row r, count
/// cells[c][r] (zero cells left out).
inline Rows TableRows(const std::vector<std::vector<int>>& cells) {
  Rows rows;
  for (size_t c = 0; c < cells.size(); ++c)
    for (size_t r = 0; r < cells[c].size(); ++r)
      if (cells[c][r] != 0)
        rows.push_back({std::string(1, static_cast<char>('1' + c)) + static_cast<char>('a' + r),
                        cells[c][r]});
  return rows;
}

}  // namespace zq::test

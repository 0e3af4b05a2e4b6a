#include "app/dispatch.h"

#include "analysis/state.h"
#include "app/run.h"
#include "console/keys.h"
#include "console/output.h"
#include "frequencies/frequencies.h"
#include "pairs/pairs.h"
#include "pattern/listing.h"
#include "pattern/stepping.h"
#include "rankcompare/rankcompare.h"

namespace zq {

namespace {

/// One analysis of the dispatch table.
struct Entry {
  char letter;              ///< upper-case analysis letter
  bool routed;              ///< SetOutput with the routing key before the run
  void (*run)(Run&);        ///< the analysis; nullptr while it is not part of the program
};

void RunCaseListing(Run& r) { CaseListing(r.penv, IsFileRouting(r.cs.key.preset)); }
void RunFrequencies(Run& r) { Frequencies(r.penv, r.freq); }
void RunRankCompare(Run& r) { RankCompare(r.penv); }
void RunPairs(Run& r) { CorrelatePairs(r.penv, r.pairs); }

// The test module and the crosstab route their output themselves.
constexpr Entry kTable[] = {
    {'@', false, nullptr},         // test module
    {'A', true, RunCaseListing},   // case listing and count
    {'M', true, nullptr},          // pattern list with sorting
    {'H', true, RunFrequencies},   // frequencies and univariate measures
    {'V', true, nullptr},          // subgroup comparison
    {'Z', true, nullptr},          // ranking by criterion
    {'I', true, nullptr},          // intercorrelation matrix
    {'X', false, nullptr},         // crosstab
    {'R', true, RunRankCompare},   // rank comparison
    {'K', true, RunPairs},         // correlation and regression of pairs
    {'S', true, nullptr},          // scatter diagram
    {'Y', true, nullptr},          // second crosstab module
};

const Entry* Find(char letter) {
  for (const Entry& e : kTable)
    if (e.letter == letter) return &e;
  return nullptr;
}

}  // namespace

void SetAnalysisDefaults(Run& r) {
  r.ana.current = 0;
  r.ana.preselected = 0;
  r.freq.chart_mode = -2;
  r.pairs.mode = 1;
  if (r.cs.key_hint.empty()) r.cs.key_hint = KeyHint(r.io);
  // The stepping keys; a stepping installed beforehand stays. A step that
  // runs the analysis again or collects again remembers the analysis.
  if (!r.ana.step) {
    r.ana.step = [&r](int scan) {
      switch (StepPatternKey(r.penv, scan)) {
        case StepEnd::kRunAgain: RememberAnalysis(r.ana); return int{kEndRunAgain};
        case StepEnd::kCollectAgain: RememberAnalysis(r.ana); return int{kEndCollectAgain};
        case StepEnd::kNone: break;
      }
      return scan;
    };
  }
}

void Dispatch(Run& r) {
  const Entry* e = Find(r.ana.current);
  int end = PresetKey(r.io);
  if (e && e->run) {
    if (e->routed) SetOutput(r.io);
    e->run(r);
    end = PresetKey(r.io);
  }
  // Back to the screen; "<$>" closes a result sent to the protocol file.
  RouteToConsole(r.io);
  LeaveKey(r.io, end);
}

}  // namespace zq

#include "app/dispatch.h"

#include "analysis/state.h"
#include "app/run.h"
#include "console/keys.h"
#include "console/output.h"
#include "analyses/crosstab/crosstab.h"
#include "analyses/crosstabscreen/crosstabscreen.h"
#include "analyses/frequencies/frequencies.h"
#include "analyses/intercorr/intercorr.h"
#include "pattern/listing.h"
#include "pattern/stepping.h"
#include "analyses/ranking/ranking.h"
#include "analyses/testmodule/testmodule.h"
#include "analyses/scatter/scatter.h"
#include "analyses/subgroups/subgroups.h"
#include "analyses/patternlist/patternlist.h"
#include "analyses/pairs/pairs.h"
#include "analyses/rankcompare/rankcompare.h"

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
void RunRanking(Run& r) { Ranking(r.penv, r.rank); }
void RunTestModule(Run& r) { TestModule(r.penv, r.rank); }
void RunScatter(Run& r) { Scatter(r.penv, r.scatter); }
void RunIntercorrelation(Run& r) { Intercorrelation(r.penv, r.icor); }
void RunSubgroups(Run& r) { Subgroups(r.penv, r.sub); }
void RunPatternList(Run& r) { PatternList(r.penv, r.plist); }
void RunCrosstab(Run& r) { Crosstab(r.penv, r.xtab); }
void RunCrosstabScreen(Run& r) { CrosstabScreen(r.penv, r.xtab); }
void RunRankCompare(Run& r) { RankCompare(r.penv); }
void RunPairs(Run& r) { CorrelatePairs(r.penv, r.pairs); }

// The test module and the crosstab route their output themselves.
constexpr Entry kTable[] = {
    {'@', false, RunTestModule},   // test module
    {'A', true, RunCaseListing},   // case listing and count
    {'M', true, RunPatternList},   // pattern list with sorting
    {'H', true, RunFrequencies},   // frequencies and univariate measures
    {'V', true, RunSubgroups},     // subgroup comparison
    {'Z', true, RunRanking},       // ranking by criterion
    {'I', true, RunIntercorrelation},  // intercorrelation matrix
    {'X', false, RunCrosstab},     // crosstab
    {'R', true, RunRankCompare},   // rank comparison
    {'K', true, RunPairs},         // correlation and regression of pairs
    {'S', true, RunScatter},       // scatter diagram
    {'Y', true, RunCrosstabScreen},  // crosstab screen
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
  r.rank = RankingState{};
  r.scatter.mode = kScatterAbsolute;
  r.icor.view = 1;
  r.sub = SubgroupState{};
  r.plist.sort = 0;
  r.xtab.view = 2;
  r.pairs.mode = 1;
  if (r.cs.key_hint.empty()) r.cs.key_hint = KeyHint(r.io);
  // The stepping keys; a stepping installed beforehand stays. A step that
  // runs the analysis again or collects again remembers the analysis.
  if (!r.ana.step) {
    r.ana.step = [&r](int scan) {
      // After the pattern list the copy for stepping is gone: a page key
      // collects again (not the collection's own first step, preset "Q").
      const bool own_step = r.cs.key.preset == 'Q' && r.cs.key.preset_code == 'Q';
      if (r.ana.current == 'M' && !own_step && ListStepCollects(r.pat, scan)) {
        RememberAnalysis(r.ana);
        return int{kEndCollectAgain};
      }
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

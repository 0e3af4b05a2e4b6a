#include "app/dispatch.h"

#include <cstdint>

#include "analysis/state.h"
#include "app/run.h"
#include "console/keys.h"
#include "console/analysis_call.h"
#include "console/output.h"
#include "console/route.h"
#include "analyses/crosstab/crosstab.h"
#include "analyses/crosstabscreen/crosstabscreen.h"
#include "analyses/frequencies/frequencies.h"
#include "analyses/intercorr/intercorr.h"
#include "pattern/listing.h"
#include "pattern/range.h"
#include "pattern/screen.h"
#include "pattern/store.h"
#include "report/input.h"
#include "report/report.h"
#include "analyses/ranking/ranking.h"
#include "analyses/testmodule/testmodule.h"
#include "analyses/scatter/scatter.h"
#include "analyses/subgroups/subgroups.h"
#include "analyses/patternlist/patternlist.h"
#include "analyses/pairs/pairs.h"
#include "analyses/rankcompare/rankcompare.h"

namespace zq {

namespace {

/// Who binds an analysis' output channel.
enum class Routing {
  kByCall,      ///< the dispatcher, by the call's target before the run
  kByAnalysis,  ///< the analysis itself
};

/// One analysis of the dispatch table.
struct Entry {
  char letter;      ///< upper-case analysis letter
  Routing routing;  ///< who routes its output
  AnalysisEnd (*run)(Run&, const AnalysisCall&);  ///< the analysis; nullptr while it is not part of the program
};

/// What an analysis reads, taken from the run before the call.
AnalysisInput InputOf(Run& r) {
  PatternState& ps = r.pat;
  return {CurrentRange(ps), r.data, PatternDisplay(r.penv), ps.syn.RangeMark,
          static_cast<int>(Scratch(ps).size()), r.data.AnzVar > 30};
}

/// Where an analysis writes: the channel bound before the call.
Report ReportOf(Run& r) { return Report(r.io, r.pat.page_lines, r.pat.cp); }

AnalysisEnd RunCaseListing(Run& r, const AnalysisCall& call) {
  CaseListing(r.penv, call.target);
  return {AnalysisEnd::kReturn};
}
AnalysisEnd RunFrequencies(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  return Frequencies(InputOf(r), out, r.freq, c);
}
AnalysisEnd RunRanking(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  return Ranking(InputOf(r), out, r.rank, c);
}
AnalysisEnd RunTestModule(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  return TestModule(InputOf(r), out, r.rank, c);
}
AnalysisEnd RunScatter(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  return Scatter(InputOf(r), out, r.scatter, c);
}
AnalysisEnd RunIntercorrelation(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  const AnalysisInput in = InputOf(r);
  // A column item stays split into its single columns for the run.
  SplitColumnItem(r.data, r.pat.cp);
  return Intercorrelation(in, out, r.icor, c);
}
AnalysisEnd RunSubgroups(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  return Subgroups(InputOf(r), out, r.sub, c);
}
AnalysisEnd RunPatternList(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  // The cases are identified only once the sort prompt lets the list follow.
  auto identify = [&r](int sort) { return IdentifyCases(r.penv, sort); };
  return PatternList(InputOf(r), out, r.plist, c, identify);
}
AnalysisEnd RunCrosstab(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  return Crosstab(InputOf(r), out, r.xtab, c);
}
AnalysisEnd RunCrosstabScreen(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  // The screen shows the whole store, and the partial tables of the copy above MusTop.
  const std::vector<StoreEntry>& st = r.pat.store;
  const ScreenStore store{EntriesOf(st, 1, r.pat.MusZae),
                          EntriesOf(st, r.pat.MusTop + 1, static_cast<int>(st.size()) - 2)};
  return CrosstabScreen(InputOf(r), store, out, r.xtab, c);
}
AnalysisEnd RunRankCompare(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  return RankCompare(InputOf(r), out, c);
}
AnalysisEnd RunPairs(Run& r, const AnalysisCall& c) {
  Report out = ReportOf(r);
  return CorrelatePairs(InputOf(r), out, r.pairs, c);
}

// The test module and the crosstab route their output themselves.
constexpr Entry kTable[] = {
    {'@', Routing::kByAnalysis, RunTestModule},    // test module
    {'A', Routing::kByCall, RunCaseListing},       // case listing and count
    {'M', Routing::kByCall, RunPatternList},       // pattern list with sorting
    {'H', Routing::kByCall, RunFrequencies},       // frequencies and univariate measures
    {'V', Routing::kByCall, RunSubgroups},         // subgroup comparison
    {'Z', Routing::kByCall, RunRanking},           // ranking by criterion
    {'I', Routing::kByCall, RunIntercorrelation},  // intercorrelation matrix
    {'X', Routing::kByAnalysis, RunCrosstab},      // crosstab
    {'R', Routing::kByCall, RunRankCompare},       // rank comparison
    {'K', Routing::kByCall, RunPairs},             // correlation and regression of pairs
    {'S', Routing::kByCall, RunScatter},           // scatter diagram
    {'Y', Routing::kByCall, RunCrosstabScreen},    // crosstab screen
};

/// The call of an analysis from the routing key: 254 asks for the options
/// first, "@".."Z" sends the result to the output file.
AnalysisCall CallOf(uint8_t key) {
  return {IsFileRouting(key) ? Target::kFile : Target::kScreen, key == kEndRerun};
}

/// The end key the main loop reads for an analysis' end; routing is the key
/// the analysis was called with.
int KeyOfEnd(const Io& io, const AnalysisEnd& end, int routing) {
  switch (end.kind) {
    case AnalysisEnd::kDone: return routing;
    case AnalysisEnd::kEsc: return kKeyEsc;
    case AnalysisEnd::kReturn: return kKeyReturn;
    case AnalysisEnd::kStep: return -end.scan;
    case AnalysisEnd::kKey: return end.key;
    case AnalysisEnd::kLastKey: return PresetKey(io);
  }
  return routing;
}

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
  // The stepping keys (app/step); a step remembers the analysis.
  r.ana.stepping = true;
}

void ListCases(Run& r, Target target) {
  CaseListing(r.penv, target);
  LeaveKey(r.io, kKeyReturn);
}

void Dispatch(Run& r) {
  const Entry* e = Find(r.ana.current);
  int end = PresetKey(r.io);
  if (e && e->run) {
    AnalysisCall call = CallOf(r.cs.key.preset);
    // A file that would not open leaves no routing key: the result stays on
    // the screen and the analysis ends as if called without one.
    if (e->routing == Routing::kByCall && RouteTo(r.io, call.target) == RouteEnd::kFailed) {
      call.target = Target::kScreen;
      ClearPresetKey(r.io);
    }
    const int routing = PresetKey(r.io);
    end = KeyOfEnd(r.io, e->run(r, call), routing);
  }
  // Back to the screen; "<$>" closes a result sent to the protocol file.
  RouteToConsole(r.io);
  LeaveKey(r.io, end);
}

}  // namespace zq

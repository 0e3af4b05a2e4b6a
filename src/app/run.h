// One run of the program: the platform it runs on and the state of every
// subsystem. Tests create a fresh Run on a headless terminal and memory files.
#pragma once

#include <functional>

#include "analysis/state.h"
#include "app/state.h"
#include "console/io.h"
#include "console/state.h"
#include "analyses/crosstab/state.h"
#include "data/state.h"
#include "analyses/frequencies/state.h"
#include "analyses/intercorr/state.h"
#include "analyses/pairs/state.h"
#include "pattern/env.h"
#include "pattern/state.h"
#include "analyses/patternlist/state.h"
#include "platform/console.h"
#include "platform/files.h"
#include "analyses/ranking/state.h"
#include "analyses/scatter/state.h"
#include "statements/state.h"
#include "analyses/subgroups/state.h"

namespace zq {

/// The whole state of one run.
struct Run {
  /// A run on the given terminal and file system.
  Run(Terminal& terminal, FileSystem& files) : con(terminal), fs(files) {}
  /// Not copyable: a run owns its console and the state of every subsystem.
  Run(const Run&) = delete;
  /// Not assignable, for the same reason.
  Run& operator=(const Run&) = delete;

  Console con;          ///< screen and keyboard
  FileSystem& fs;       ///< files
  CoreState core;       ///< start-up, settings, main loop
  ConsoleState cs;      ///< keys, history, output channel
  DataState data;       ///< variable table, line index, current case
  PatternState pat;     ///< compiled pattern, store, selection
  StatementState st;    ///< statement code
  AnalysisState ana;    ///< analysis prompt
  FrequencyState freq;  ///< frequencies
  RankingState rank;    ///< ranking by criterion and test module
  ScatterState scatter; ///< scatter diagram
  IntercorrState icor;  ///< intercorrelation matrix
  SubgroupState sub;    ///< subgroup comparison
  PatternListState plist;  ///< pattern list
  CrosstabState xtab;   ///< crosstab: the remembered view
  PairsState pairs;     ///< correlation and regression of pairs
  /// A test's stand-in for the third-variable stepping (scan code in, end
  /// key out); unset in the program.
  std::function<int(int scan)> step_hook;
  /// The console routines' view of the run.
  Io io{con, fs, cs};
  /// The pattern routines' view of the run.
  PatternEnv penv{io, data, pat, core.call};
};

}  // namespace zq

// One run of the program: the platform it runs on and the state of every
// subsystem. Tests create a fresh Run on a headless terminal and memory files.
#pragma once

#include "analysis/state.h"
#include "numeric/state.h"
#include "platform/console.h"
#include "console/state.h"
#include "platform/files.h"
#include "app/state.h"
#include "data/state.h"
#include "pattern/state.h"
#include "statements/state.h"

namespace zq {

/// The whole state of one run.
struct Run {
  /// A run on the given terminal and file system.
  Run(Terminal& terminal, FileSystem& files) : con(terminal), fs(files) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Console con;          ///< screen and keyboard
  FileSystem& fs;       ///< files
  CoreState core;       ///< start-up, settings, main loop
  ConsoleState cs;      ///< keys, history, output channel
  DataState data;       ///< variable table, line index, current case
  PatternState pat;     ///< compiled pattern, store, selection
  StatementState st;    ///< statements, missing-value code
  AnalysisState ana;    ///< analysis prompt and dispatch
  BivariateState biv;   ///< numeric result blocks
};

}  // namespace zq

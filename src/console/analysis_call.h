// How an analysis is called and how it ends, as types rather than keys.
#pragma once

#include "console/route.h"

namespace zq {

/// How an analysis is called.
struct AnalysisCall {
  Target target = Target::kScreen;  ///< where the result goes (bound before the call)
  bool options_first = false;       ///< ask the analysis' options before it runs
};

/// How an analysis ended.
struct AnalysisEnd {
  enum Kind {
    kDone,     ///< done: the end is the key the analysis was called with
    kEsc,      ///< ended by Esc
    kReturn,   ///< ended by Return
    kStep,     ///< ended by an extended key (scan), for the third-variable stepping
    kKey,      ///< ended by another key typed at a prompt (key)
    kLastKey,  ///< done: the end is the key last read
  };
  Kind kind = kDone;  ///< how it ended
  int scan = 0;       ///< the scan code of kStep
  int key = 0;        ///< the key of kKey
};

/// The end by a key read at a prompt: Esc, Return, an extended key (minus
/// its scan code) or another key.
inline AnalysisEnd EndByKey(int key) {
  if (key == 27) return {AnalysisEnd::kEsc};
  if (key == 13) return {AnalysisEnd::kReturn};
  if (key < 0) return {AnalysisEnd::kStep, -key};
  return {AnalysisEnd::kKey, 0, key};
}

}  // namespace zq

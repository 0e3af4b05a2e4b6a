// Analysis K: correlation and linear regression of the pairs (x, y) formed
// by the codes of the first and the second group.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "analyses/pairs/state.h"
#include "numeric/blocks.h"
#include "pattern/range.h"
#include "pattern/state.h"

namespace zq {

struct Io;
struct AnalysisCall;
struct AnalysisEnd;
struct AnalysisInput;
class Report;

/// How far the pairs of a store range carry.
enum class PairStatus {
  kOk,        ///< pairs with variation in x and y: all measures computed
  kNoPairs,   ///< no pattern with two integer keys
  kConstant,  ///< x or y does not vary among the valid pairs
};

/// The measures of the pairs of a store range.
struct PairMeasures {
  PairStatus status = PairStatus::kNoPairs;  ///< what was computed
  PairBlock p;          ///< sums, moments, regression lines and r (as far as computed)
  long yhat_min = 0;    ///< fitted y at the smallest x, rounded half to even
  long yhat_max = 0;    ///< fitted y at the largest x, rounded half to even
};

/// Computes the pair measures of the entries for the compiled pattern.
PairMeasures MeasurePairs(std::span<const StoreEntry> entries, const CompiledPattern& cp);
/// Writes the measures block (continuing the pattern display's line) for
/// the variable names x_name and y_name.
void WriteMeasures(Report& out, const PairMeasures& m, const std::string& x_name,
                   const std::string& y_name);
/// The mode prompt: (M)asszahlen or (T)abelle, Backspace switches. Returns
/// 0 when the analysis is to run, else the key that skipped it (Esc, Return).
int PairModePrompt(Io& io, PairsState& ks);
/// Runs analysis K on the range of the input, the mode prompt first when
/// the call asks for it.
AnalysisEnd CorrelatePairs(const AnalysisInput& in, Report& out, PairsState& ks,
                           const AnalysisCall& call);

}  // namespace zq

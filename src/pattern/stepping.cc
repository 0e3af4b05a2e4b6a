#include "pattern/stepping.h"

#include <algorithm>
#include <string_view>

#include "console/keys.h"
#include "base/limits.h"
#include "pattern/env.h"
#include "pattern/compiler.h"
#include "pattern/store.h"

namespace zq {

namespace {

/// First scan codes of Shift-F1, Ctrl-F1 and Alt-F1; ten keys each.
constexpr int kShiftF1 = 84;
constexpr int kAltF10 = 113;

/// True while the copy of the store with the third-variable distinction is
/// kept on top.
bool HasCopy(const PatternEnv& env) { return env.pat.MusTop < MusMax; }

/// The third-variable part of entry j.
std::string_view ValueOf(const PatternEnv& env, int j) {
  std::string_view s(env.pat.store[static_cast<size_t>(j)].s);
  return s.substr(0, std::min<size_t>(s.size(), env.pat.cp.DriVarWidth));
}

/// The all-values view: the store merged over the third variable, restored
/// first from the copy when there is one; the range is the whole store.
void AllValues(PatternEnv& env) {
  PatternState& p = env.pat;
  if (HasCopy(env)) RestoreFromTop(p);
  const int pos = p.cp.DriVarWidth + 1;
  SortStore(p.store, 1, p.MusZae, pos);
  MergeStore(p, pos);
  long sum = 0;
  for (int j = 1; j <= p.MusZae; ++j) sum += p.store[static_cast<size_t>(j)].count;
  p.AnzVgge = static_cast<int16_t>(sum);
  p.MusVon = 1;
  p.MusBis = p.MusZae;
}

/// The one-value view: from entry `from` the range grows in the direction
/// while the next entry has the same third-variable part, never past entry
/// 1 or MusZae; AnzVgge becomes the sum of its counts.
void OneValue(PatternEnv& env, int from, int direction) {
  PatternState& p = env.pat;
  int j = from;
  long sum = p.store[static_cast<size_t>(j)].count;
  for (int next = j + direction; next >= 1 && next <= p.MusZae && ValueOf(env, next) == ValueOf(env, j);
       next += direction) {
    j = next;
    sum += p.store[static_cast<size_t>(j)].count;
  }
  if (direction > 0) {
    p.MusVon = static_cast<int16_t>(from);
    p.MusBis = static_cast<int16_t>(j);
  } else {
    p.MusVon = static_cast<int16_t>(j);
    p.MusBis = static_cast<int16_t>(from);
  }
  p.AnzVgge = static_cast<int16_t>(sum);
}

/// Puts the neighbouring variable or field into the target item of group g
/// (0 third variable, 1 first, 2 second group); false when the group has no
/// item.
bool ChangeItem(PatternEnv& env, int g, int direction) {
  CompiledPattern& cp = env.pat.cp;
  const int counts[3] = {cp.DriVarCount, cp.FirstCount, cp.SecondCount};
  if (counts[g] == 0) return false;
  int first = 1;
  for (int k = 0; k < g; ++k) first += counts[k];
  const int last = first + counts[g] - 1;
  const int at = std::max(first, last - cp.target[static_cast<size_t>(g)]);
  int16_t& item = cp.Items[static_cast<size_t>(at)];
  if (item > 0) {
    // A variable: the previous or next one of the variable table, round.
    const int n = env.data.AnzVar;
    if (n < 1) return false;
    int v = item + direction;
    if (v < 1) v = n;
    if (v > n) v = 1;
    item = static_cast<int16_t>(v);
  } else {
    // A column position: the next field of the same length; to the right
    // round the columns of a case line (a field that would run past its
    // end starts again at column 1), to the left no further than column 1
    // (a bell when the field starts there already).
    Variable& v = env.data.var[static_cast<size_t>(ItemSlot(env.data, env.pat.cp, at))];
    int start = v.start + direction * v.len;
    if (start < 1) {
      if (v.start <= 1) {
        env.io.con.Write("\a");
        return false;
      }
      start = 1;
    }
    if (start + v.len - 1 > CaseLen) start = 1;
    v.start = static_cast<int16_t>(start);
  }
  ComputeGroupWidths(env);
  return true;
}

}  // namespace

StepEnd StepThirdValue(PatternEnv& env, int direction) {
  PatternState& p = env.pat;
  const bool copy = HasCopy(env);
  // Without the copy (it did not fit, or an analysis gave it up) nothing is
  // restored from it: once the values are merged only a new collection can
  // tell them apart again.
  if (!copy && p.DriVar < 0 && direction > 0) return StepEnd::kCollectAgain;
  if (p.MusZae < 1) return StepEnd::kRunAgain;
  int at = 0;
  if (direction > 0) {
    at = p.MusBis + 1;
    if (at < 1 || at > p.MusZae) {
      at = 1;
      if (p.DriVar > 0) {
        p.DriVar = -1;
      } else {
        p.DriVar = 1;
        RestoreFromTop(p);
      }
    }
    p.MusVon = static_cast<int16_t>(at);
  } else {
    at = p.MusVon - 1;
    if (at < 1 || at > p.MusZae) {
      at = p.MusZae;
      if (p.DriVar < 0) {
        env.io.con.Write("\a>>>> Drittvariable nur vorwaertsschalten >>> ");
        StopPrompt(env.io);
      } else {
        p.DriVar = -1;
      }
    }
    p.MusBis = static_cast<int16_t>(at);
  }
  p.AnzVgge = 0;
  if (p.DriVar < 0) {
    AllValues(env);
  } else {
    OneValue(env, at, direction);
  }
  return StepEnd::kRunAgain;
}

StepEnd StepPatternKey(PatternEnv& env, int scan) {
  CompiledPattern& cp = env.pat.cp;
  if (scan >= kShiftF1 && scan <= kAltF10) {
    const int g = (scan - kShiftF1) / 10;
    const int n = (scan - kShiftF1) % 10 + 1;
    const int counts[3] = {cp.DriVarCount, cp.FirstCount, cp.SecondCount};
    cp.target[static_cast<size_t>(g)] = static_cast<uint8_t>(std::max(0, counts[g] - n));
    return StepEnd::kNone;
  }
  const bool third = cp.DriVarCount > 0;
  const bool second = cp.SecondCount > 0;
  bool changed = false;
  switch (scan) {
    case kScanPgDn: return third ? StepThirdValue(env, 1) : StepEnd::kNone;
    case kScanPgUp: return third ? StepThirdValue(env, -1) : StepEnd::kNone;
    case kScanCtrlPgDn: changed = third && ChangeItem(env, 0, 1); break;
    case kScanCtrlPgUp: changed = third && ChangeItem(env, 0, -1); break;
    case kScanDown: changed = ChangeItem(env, 1, 1); break;
    case kScanUp: changed = ChangeItem(env, 1, -1); break;
    case kScanRight: changed = second && ChangeItem(env, 2, 1); break;
    case kScanLeft: changed = second && ChangeItem(env, 2, -1); break;
    default: break;
  }
  return changed ? StepEnd::kCollectAgain : StepEnd::kNone;
}

}  // namespace zq

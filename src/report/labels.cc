#include "report/labels.h"

#include "base/strings.h"
#include "pattern/compiler.h"
#include "pattern/env.h"

namespace zq {

std::string GroupLabel(const PatternEnv& env, int first, int count) {
  const CompiledPattern& cp = env.pat.cp;
  if (count <= 0 || first < 1 || first > cp.VarAkt) return {};
  const Variable& v = env.data.var[ItemSlot(env.data, cp, first)];
  if (cp.Items[first] > 0) return v.name;
  std::string s = IntStr(v.start);
  if (v.len > 1) s += env.pat.syn.RangeMark + IntStr(v.start + v.len - 1);
  return s;
}

}  // namespace zq

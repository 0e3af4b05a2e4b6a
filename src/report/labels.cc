/*
 * Builds a group's label from its first item alone; count only tells whether the group is empty.
 */
#include "report/labels.h"

#include "base/strings.h"
#include "pattern/compiler.h"
#include "data/state.h"
#include "pattern/state.h"

namespace zq {

std::string GroupLabel(const DataState& data, const CompiledPattern& cp, char range_mark, int first,
                       int count) {
  if (count <= 0 || first < 1 || first > cp.VarAkt) return {};
  const Variable& v = data.var[ItemSlot(data, cp, first)];
  if (cp.Items[first] > 0) return v.name;
  std::string s = IntStr(v.start);
  // With start 5, length 3 and mark '-', this gives "5-7".
  if (v.len > 1) s += range_mark + IntStr(v.start + v.len - 1);
  return s;
}

}  // namespace zq

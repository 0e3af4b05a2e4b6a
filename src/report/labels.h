// Labels the analyses write for the groups of the pattern.
#pragma once

#include <string>

namespace zq {

struct DataState;
struct CompiledPattern;

/// The label of the first item of a group (items first..): the variable's
/// name, or for a column-position item its columns as the pattern display
/// writes them, range_mark between them; empty when the group has no item.
std::string GroupLabel(const DataState& data, const CompiledPattern& cp, char range_mark, int first,
                       int count);

}  // namespace zq

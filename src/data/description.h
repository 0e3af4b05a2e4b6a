// The data description file and the variable table.
#pragma once

#include <string>
#include <string_view>

namespace zq {

struct Run;

/// Result of resolving a pattern word.
struct Reference {
  int ref = 0;  ///< > 0 variable slot; <= 0 minus a column number
  int err = 0;  ///< 0 = resolved
};

/// Reads the data description file into the variable table, with all
/// messages; a failed read is reported and throws DataReadError.
void ReadDescription(Run& r, const std::string& name);
/// Turns one pattern word into a variable slot or a column number.
Reference ResolveReference(Run& r, std::string_view text);
/// Adds n errors to the error indicator, held at 127 so that it never wraps.
void AddError(Run& r, int n);

}  // namespace zq

// The data description file and the variable table.
#pragma once

#include <string>
#include <string_view>

namespace zq {

struct Io;
struct DataState;

/// Result of resolving a pattern word.
struct Reference {
  int ref = 0;  ///< > 0 variable slot; <= 0 minus a column number
  int err = 0;  ///< 0 = resolved
};

/// How reading the description ended.
struct DescriptionResult {
  int errors = 0;    ///< faulty lines' errors, held at 127 so that the count never wraps
  bool end = false;  ///< Esc after a fault, at the trace pause or at the missing description: the start-up ends
};

/// Reads the data description file into the variable table, with all
/// messages; a failed read throws DataReadError. name is the name shown,
/// file the one opened (name when empty).
DescriptionResult ReadDescription(Io& io, DataState& d, const std::string& name,
                                  const std::string& file = {});
/// Turns one pattern word into a variable slot or a column number; mark is
/// the character before a variable number. Ambiguous names are listed.
Reference ResolveReference(Io& io, const DataState& d, char mark, std::string_view text);

}  // namespace zq

// Recoding the collected patterns under a condition: entries whose part
// passes get the new code, the others the alternative, or are dropped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "statements/env.h"
#include "statements/records.h"

namespace zq {

/// A statement comparison as the statement parser yields it.
struct ParsedComparison {
  int fault = 0;                 ///< pattern error number (its message shown), 0 parsed
  bool cancelled = false;        ///< Esc at one of the parser's prompts
  std::vector<FieldRef> fields;  ///< the compared fields in order: start column, width
  int width = 0;                 ///< their total width
  int op = 0;                    ///< operator code, negative for the element-wise form
  std::string values;            ///< the value list
};

/// Parses the comparison text of a statement, asking for its parts when
/// the text is empty. It may compile into the compiled pattern and the
/// variable table's column slots; the recode restores both.
using ComparisonParser =
    std::function<ParsedComparison(StatementEnv& env, const std::string& text)>;

/// The pieces of the recode text.
struct RecodeText {
  std::string condition;  ///< the comparison
  std::string code;       ///< the new code, empty: none
  std::string alt;        ///< the alternative code, empty: none
};

/// Splits the text at the separator into the condition and the rest, the
/// rest at the separator into the new code and the alternative; each piece
/// is cut to 63 characters.
RecodeText SplitRecodeText(std::string_view text, char separator);

/// Recodes the collected patterns (entries 1..MusZae) under the condition
/// of the text, parsed by parse. The condition must name exactly the first
/// or the second item of the current pattern, whose part of the pattern
/// strings is tested; a pattern with a third-variable group, a part beyond
/// the stored strings or a code longer than the part make it faulty
/// ("+++ war fehlerhaft +++ ", nothing changes). Without new code and
/// alternative the failing entries are dropped; otherwise the codes are
/// written into the part and the store is sorted and merged again. The
/// pattern and its column slots are kept. True when the store was recoded.
bool RecodePatterns(StatementEnv env, std::string_view text, const ComparisonParser& parse);

}  // namespace zq

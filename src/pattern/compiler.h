// The pattern language: compiling a pattern line, comparisons and matching,
// and the pattern error message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/state.h"
#include "pattern/state.h"

namespace zq {

struct Io;
struct PatternEnv;

/// A comparison operator found in a text.
struct Operator {
  int code = 0;  ///< comparison kind, 0 = none
  int pos = 0;   ///< 1-based position of the leftmost operator
  int len = 0;   ///< length of the operator text
};

/// Compiles env.pat.line into env.pat.cp and returns its fault (also kept in
/// env.pat.error). Leaves the text after the item list in env.pat.rest and
/// its terminator in env.pat.terminator.
PatternFault CompilePattern(PatternEnv& env);
/// The text in which the pattern line's comparison is searched: terminator
/// and rest of the line, empty when no text follows the terminator.
std::string ComparisonText(const PatternState& ps);
/// Recomputes the group widths and positions from the item lengths.
void ComputeGroupWidths(PatternEnv& env);
/// The variable-table slot of item k (1-based) of the compiled pattern.
int ItemSlot(const DataState& d, const CompiledPattern& cp, int k);
/// Finds the leftmost comparison operator in the text.
Operator FindOperator(std::string_view text);
/// Characters of a comparison's value list that count.
inline constexpr size_t kMaxComparisonValues = 64;

/// One compared field: its width, and whether it is a variable (element-wise
/// values need column positions).
struct ComparedField {
  int width = 0;          ///< columns
  bool variable = false;  ///< a named variable, not a column position
};

/// Checks comparison values of kind code against the compared fields (their
/// true total width); sets EliStr and TrfVgl (negative kind: element-wise),
/// or returns the fault kPatValues, kPatLengths, kPatNotRepeatable or
/// kPatMixed, kept in ps.error with the values as the offending text.
PatternFault CheckValuesAgainst(PatternState& ps, int code, std::string_view values,
                                const std::vector<ComparedField>& fields);
/// Checks the comparison values for the kind code against the items of the
/// compiled pattern; as CheckValuesAgainst.
PatternFault CheckComparisonValues(PatternEnv& env, int code, std::string_view values);
/// The comparison of the pattern line: finds the operator in the text behind
/// the item list and checks its values. Sets TrfVgl (0 = no comparison), or
/// returns kPatOperator (operator not right behind the list) or a values fault.
PatternFault ReadComparison(PatternEnv& env);
/// True when the text p fulfils the comparison of kind code against the
/// values v, with width the length of one alternative (element width for a
/// negative kind: the element-wise form, any element equal for -1, none for -2).
bool MatchValues(std::string_view p, std::string_view v, int code, int width);
/// True when the pattern string p fulfils the comparison of kind code.
bool Match(const CompiledPattern& cp, std::string_view p, int code);
/// Shows the pattern error message of the code (the offending text is
/// ps.bad_token) and pauses.
void ShowPatternError(Io& io, const PatternState& ps, int code);

}  // namespace zq

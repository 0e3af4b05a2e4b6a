// The pattern language: compiling a pattern line, comparisons and matching,
// and the pattern error message.
#pragma once

#include <string>
#include <string_view>

namespace zq {

struct Run;

/// A comparison operator found in a text.
struct Operator {
  int code = 0;  ///< comparison kind, 0 = none
  int pos = 0;   ///< 1-based position of the leftmost operator
  int len = 0;   ///< length of the operator text
};

/// Compiles r.pat.line into r.pat.cp; the error code goes to r.core.err.
/// Leaves the text after the item list in r.pat.rest and its terminator in
/// r.pat.terminator.
void CompilePattern(Run& r);
/// The text in which the pattern line's comparison is searched: terminator
/// and rest of the line, empty when no text follows the terminator.
std::string ComparisonText(const Run& r);
/// Recomputes the group widths and positions from the item lengths.
void ComputeGroupWidths(Run& r);
/// The variable-table slot of item k (1-based) of the compiled pattern.
int ItemSlot(const Run& r, int k);
/// Finds the leftmost comparison operator in the text.
Operator FindOperator(std::string_view text);
/// Checks the comparison values for the kind code; sets EliStr and TrfVgl or
/// an error code 3, 4, 6 or 11 in r.core.err.
void CheckComparisonValues(Run& r, int code, std::string_view values);
/// The comparison of the pattern line: finds the operator in the text behind
/// the item list and checks its values. Sets TrfVgl (0 = no comparison) or
/// the error code 2 (operator not right behind the list), 3, 4, 6 or 11.
void ReadComparison(Run& r);
/// True when the text p fulfils the comparison of kind code against the
/// values v, with width the length of one alternative (element width for a
/// negative kind: the element-wise form, any element equal for -1, none for -2).
bool MatchValues(std::string_view p, std::string_view v, int code, int width);
/// True when the pattern string p fulfils the comparison of kind code.
bool Match(const Run& r, std::string_view p, int code);
/// Shows the pattern error message of the code and pauses.
void ShowPatternError(Run& r, int code);

}  // namespace zq

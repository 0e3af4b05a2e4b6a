// Compiling statements into the statement code: the statement line, the
// comparison of a statement, the condition, count, sum and separator
// statements, and appending a record by the closing rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "statements/recode.h"
#include "statements/state.h"

namespace zq {

struct StatementEnv;

/// The statement kinds a keyword selects.
enum class StatementKind {
  kCondition,  ///< "BEDINGUNG": recode fields under a comparison
  kCount,      ///< "ZAEHLEN": count codes over a range of columns
  kSum,        ///< "SUMMMIEREN": sum, count and mean of numeric chunks
  kSeparator,  ///< "TRANSFORMIEREN": change the separator character
};

/// What compiling one statement came to.
enum class StatementResult {
  kAccepted,       ///< a record was appended, or the separator was changed
  kSkipped,        ///< nothing to compile: an empty or comment line
  kCancelled,      ///< Esc at a prompt: nothing appended, no error
  kFaulty,         ///< an error was reported, nothing appended
  kBadComparison,  ///< the comparison failed (its pattern error shown), nothing appended
};

/// True for the results a statement file counts as faulty lines.
inline bool IsFaulty(StatementResult r) {
  return r == StatementResult::kFaulty || r == StatementResult::kBadComparison;
}

/// Parses a statement's comparison "<variable> <vergleich> <wert>": the
/// leftmost operator, the variable reference left of it (compiled by the
/// pattern compiler into the compiled pattern, which then holds the
/// comparison in TrfVgl and EliStr; its column positions take the slots
/// after AnzVar) and the value list right of it, taken literally, at most
/// 64 characters. An empty text is asked for with three prompts while
/// env.pe.io.cs.paging is on (Esc: cancelled). A fault's pattern error
/// message is shown. Fits the recode's ComparisonParser.
ParsedComparison ParseComparison(StatementEnv& env, std::string_view text);

/// Compiles one statement line: cuts the comment (two separators), selects
/// the kind by its keyword and compiles the rest, appending at most one
/// record. Errors are reported on the screen. Leaves the compiled pattern
/// of the last reference compiled: the caller clears it.
StatementResult CompileStatementLine(StatementEnv& env, std::string_view line);

/// Compiles the rest of a statement (the text behind the keyword, as the
/// action prompt has it) as a statement of the kind. Like the line, it
/// appends at most one record and leaves the compiled pattern to the caller.
StatementResult CompileStatement(StatementEnv& env, StatementKind kind, std::string_view rest);

/// Why a record was not appended.
enum class AppendFault {
  kNone,     ///< appended
  kTooLong,  ///< its length byte would pass 127
  kNoRoom,   ///< it would reach past byte kCodeSize
};

/// Longest record length byte: the distance from it to the final 0.
inline constexpr int kMaxRecordLen = 127;

/// Appends a record (the bytes from the kind byte on, without the final 0)
/// behind the last record and closes it: the final 0, the length byte, and
/// |TrfLge| on the final 0 with its sign kept (negative for the first
/// record). Appends nothing on a fault.
AppendFault AppendRecord(StatementState& st, const std::vector<uint8_t>& body);

/// A syntax help text with each "\" shown as the separator character.
std::string WithSeparator(std::string_view help, char separator);

}  // namespace zq

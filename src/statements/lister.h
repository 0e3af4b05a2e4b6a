// The readable list of the compiled statements.
#pragma once

#include <string>

#include "statements/state.h"

namespace zq {

struct Io;

/// The operator text of a comparison kind (its sign dropped): "=", "#",
/// "<", ">", "<=" or ">=".
std::string OperatorText(int kind);

/// The list line of the record whose length byte is at index at, without
/// its number and line end: the switch mark ("\xAF" on, blank off), the
/// kind word ("Bed ", "Sum ", "Zae ") and the statement as written.
std::string StatementText(const StatementState& st, int at);

/// Writes every record of the statement code as a numbered list line from
/// the cursor on, and returns the number of records.
int ListStatements(Io& io, const StatementState& st);

}  // namespace zq

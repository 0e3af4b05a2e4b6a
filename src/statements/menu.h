// The transformation menu: switching, listing, dumping and deleting the
// compiled statements.
#pragma once

#include <string>
#include <string_view>

#include "statements/state.h"

namespace zq {

struct Io;
struct StatementEnv;

/// The syntax help of the menu, shown on line 24.
inline constexpr std::string_view kMenuHelp = "EIN | AUS | UEBERSICHT | LOESCHEN | INTERN      | ";

/// The transformation menu of the action prompt. argument is the text after
/// the action word; when it is empty it is asked for on the line below the
/// action line (io.cs.input_row) and the answer is appended to command, the
/// command text that "EIN" and "AUS" log as a statement line. An argument
/// beginning with the separator is a separator statement (compiled as one);
/// otherwise its first word, upper-cased, is taken as a beginning of "EIN",
/// "AUS", "UEBERSICHT", "INTERN" or "LOESCHEN", in this order. Returns true
/// when the action screen is to be redrawn.
bool TransformationMenu(StatementEnv& env, std::string& command, std::string argument);

/// The statement overview: lists the statements from line 3 and reads a
/// line at "Schalten Transformation <NR> sonst alle | AUS | EIN |
/// INVERTIEREN " on line 1 until an empty line is entered. k inverts
/// statement k, -k deletes it; the full words switch all statements.
void StatementOverview(Io& io, StatementState& st);

/// The internal dump: TrfLge and the bytes of every record, then "<", a
/// carriage return and a wait for a key.
void DumpStatements(Io& io, const StatementState& st);

/// Deletes record k (1-based): the records behind it move down and |TrfLge|
/// shrinks by its size, keeping its sign. False when there is no record k.
bool DeleteStatement(StatementState& st, int k);

/// Changes the sign of the length byte of record k (1-based). False when
/// there is no record k.
bool InvertStatement(StatementState& st, int k);

}  // namespace zq

// Reading the statement file NAME.ZDA: every statement line compiled into
// the statement code.
#pragma once

#include <string_view>

namespace zq {

class File;
struct StatementEnv;

/// How the statement file is taken: every statement, or each one confirmed.
enum class StatementFileMode {
  kAll,      ///< "J": all statements
  kConfirm,  ///< "B": each statement only after "J" or "j"
};

/// Reads the statement file from its start: shows the header line and each
/// numbered line, compiles the statement lines (appending their records to
/// the statement code) and returns the number of faulty lines. A line
/// beginning with "#" ends the file.
int ReadStatementFile(StatementEnv& env, File& file, StatementFileMode mode,
                      std::string_view name = {});

}  // namespace zq

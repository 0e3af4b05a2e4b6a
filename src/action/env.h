// What the action prompt and its actions work on.
#pragma once

#include <string>

#include "action/table.h"
#include "data/lists.h"
#include "statements/env.h"

namespace zq {

/// The console, data, pattern state and statement code, the background
/// lists, the action table and the help file.
struct ActionEnv {
  StatementEnv se;           ///< console, data, pattern state and statement code
  ListState& lists;          ///< the list file and its background lists
  const ActionTable& table;  ///< the action words and their slots
  const std::string& help_file;  ///< the call and help file
};

}  // namespace zq

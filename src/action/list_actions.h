// The background-list actions of the action prompt: the overview, saving
// the selection as a list, loading and combining lists, going back.
#pragma once

#include <string>

#include "action/env.h"
#include "action/outcome.h"

namespace zq {

/// The overview of the background lists: a fresh screen with the selection
/// header, the number of lists, the first record's offset and the record
/// size, then bytes 1-64 of each list, with a key after every 20th list
/// and after the last.
void ShowListOverview(ActionEnv& env);

/// Action 26: the overview; the argument "LOESCHEN" says that deleting
/// lists is not offered.
ActionOutcome ListOverviewAction(ActionEnv& env, const std::string& argument);

/// Actions 24, 25 and 27 to 30: without an argument the overview is shown
/// and the argument asked for (the answer is appended to command). The
/// action's name and the argument head the output. 25 saves the selection
/// as a new list with a description read at "Listenbeschreibung «"; 24
/// loads a list, 27 to 30 combine it with the selection (and, or, and not,
/// list and not current).
ActionOutcome ListAction(ActionEnv& env, int action, std::string& command, std::string argument);

/// Action 6: goes back in the lists by n + 1 for a whole number n, by one
/// without an argument; other text does nothing.
ActionOutcome GoBackAction(ActionEnv& env, const std::string& argument);

}  // namespace zq

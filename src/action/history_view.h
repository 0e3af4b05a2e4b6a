// The history screen of the action prompt: the entered commands and
// patterns in three columns.
#pragma once

namespace zq {

struct ActionEnv;

/// Clears the screen and shows the selection header, "bisherige
/// Anweisungen (schalten mit Bild): " and each used history entry from line
/// 4 in three columns of 20 (columns 1, 27 and 53): its number in 3, ":", a
/// mark (":" a command, a blank a pattern, "?" other) and its text, up to 21
/// characters. Waits at "weiter " when an entry was shown.
void ShowHistory(ActionEnv& env);

}  // namespace zq

// Comments of the action prompt: written into the protocol file between
// "*** " marks, and the earlier ones found there again.
#pragma once

#include <string>

namespace zq {

struct ActionEnv;

/// The search text that marks a comment in the protocol file.
inline constexpr const char* kCommentMark = "*** ";

/// Action 33: without an argument the earlier comments are listed from the
/// protocol file ("Bisherige Kommentare: ", with line numbers) and the
/// comment is asked for (the answer is appended to command); a comment
/// given is written to the protocol as "*** ", the comment, a blank and
/// "*** ".
void CommentAction(ActionEnv& env, std::string& command, std::string argument);

}  // namespace zq

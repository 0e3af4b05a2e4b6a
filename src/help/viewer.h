// The help viewer: one section of the call and help file on the screen, with
// its display directives, and the two topic indexes.
#pragma once

#include <string_view>

namespace zq {

struct Io;

/// How a help display ended.
enum class HelpEnd {
  kDone,    ///< the section, the index or the file ended
  kPaused,  ///< it ended at a pause, which had its key
  kEscape,  ///< Esc at a pause
};

/// Shows the section of the help file named by the topic: "Hilfestellung:",
/// the section's lines with their directives, the index of the topics
/// " IRGENDWAS" and " ANWEISUNGEN", and the topic (without its first
/// character) on line 25. A topic without a section shows the heading only.
HelpEnd Help(Io& io, std::string_view file_name, std::string_view topic);

/// The help as the prompts show it (while paging). Help that fits below the
/// cursor stays in view, the cursor below its text, so that a prompt
/// written there follows it; help that scrolled the rows above the cursor
/// away waits on its last page ("weiter ", unless it ended at a pause or
/// with Esc), and then the screen is put back as it was: the prompt returns
/// to the screen the user was on.
HelpEnd HelpOverScreen(Io& io, std::string_view file_name, std::string_view topic);

}  // namespace zq

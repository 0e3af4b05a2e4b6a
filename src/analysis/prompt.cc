/*
 * Redraws the prompt line and reads a key on each turn until one ends it. Extended keys go through
 * the caller's step function; of the others, an offered letter becomes the current analysis and
 * the rest redraw or end the prompt.
 */
#include "analysis/prompt.h"

#include "analysis/state.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "platform/ascii.h"

namespace zq {

int AnalysisPrompt(Io& io, AnalysisState& as, std::string_view offered,
                   const std::function<int(int scan)>& step) {
  for (;;) {
    io.con.Write("\r");
    io.con.screen().ClrEol();
    io.con.Write(io.cs.help_hint);
    const std::string hint = KeyHint(io);
    // The first 12 characters are "(Esc) (Ret) "; the part after them appears only with a current
    // analysis.
    io.con.Write(as.current ? std::string_view(hint) : std::string_view(hint).substr(0, 12));
    io.con.Write(" Analyseart(");
    io.con.Write(offered);
    io.con.Write("): ");
    if (as.current) io.con.Write(std::string("(") + as.current + ") ");
    GetKey(io);
    const KeyState& k = io.cs.key;
    if (k.last_code < 0) {
      if (k.last_code == -kScanF1) {
        ShowHelpTopic(io, "#ZEIFPRZA.001");
        continue;
      }
      int key = k.last;
      if (as.current && step) key = step(key);
      if (key == kEndCollectAgain || key == kEndRunAgain) return key;
      continue;
    }
    if (k.last == kKeyEsc || k.last == kKeyReturn || k.last == kKeyBackspace) return kPromptEndInKeyState;
    const char up = AsciiUpper(static_cast<char>(k.last));
    // '@' is accepted even when `offered` lacks it.
    if (up == '@' || (up != 0 && offered.find(up) != std::string_view::npos)) {
      as.current = up;
      if (k.last >= kKeyBlank) io.con.Write(std::string(1, static_cast<char>(k.last)));
      return kPromptEndInKeyState;
    }
  }
}

}  // namespace zq

/*
 * Loops over one prompt line, redrawn from its start before each key is read. Extended keys go to
 * help or through as.step, and plain keys end the loop or pick a letter for as.current. The caller
 * learns the outcome from io.cs.key and as.current.
 */
#include "analysis/prompt.h"

#include "analysis/state.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "platform/ascii.h"

namespace zq {

void AnalysisPrompt(Io& io, AnalysisState& as, std::string_view offered) {
  for (;;) {
    io.con.Write("\r");
    io.con.screen().ClrEol();
    io.con.Write(io.cs.help_hint);
    const std::string hint = KeyHint(io);
    // With no current analysis there is nothing to step, so a hint "(Esc) (Ret) (<" is cut after
    // "(Ret) ".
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
      if (as.current && as.step) key = as.step(key);
      if (key == kEndCollectAgain || key == kEndRunAgain) {
        LeaveKey(io, key);
        // 255 counts as printable and is echoed like any other end key.
        if (key >= kKeyBlank) io.con.Write(std::string(1, static_cast<char>(key)));
        return;
      }
      continue;
    }
    if (k.last == kKeyEsc || k.last == kKeyReturn || k.last == kKeyBackspace) return;
    const char up = AsciiUpper(static_cast<char>(k.last));
    // '@' is taken even if offered lacks it; 'h' becomes 'H' and must occur in offered, otherwise
    // the prompt is redrawn.
    if (up == '@' || (up != 0 && offered.find(up) != std::string_view::npos)) {
      as.current = up;
      if (k.last >= kKeyBlank) io.con.Write(std::string(1, static_cast<char>(k.last)));
      return;
    }
  }
}

}  // namespace zq

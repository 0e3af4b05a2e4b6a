/*
 * Changes the ranking's comparison and criterion in place, or shows the pattern with a banner. The
 * two functions are linked by the console's key state: the key left there decides whether the
 * display still runs.
 */
#include "analyses/testmodule/testmodule.h"

#include <string>

#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "report/input.h"
#include "report/report.h"

namespace zq {

void ComparisonKindPrompt(Io& io, RankingState& rs, bool page_keys) {
  for (;;) {
    const char current = ComparisonChar(rs.ModMuM);
    io.con.Write(std::string("\r(ESC)  Vergleichsart: ") + current + "    Neu: ");
    io.con.screen().ClrEol();
    GetKey(io);
    const KeyState& k = io.cs.key;
    if (k.last_code < 0 || k.last == kKeyEsc) return;
    char answer = 0;
    if (k.last == kKeyReturn) {
      answer = current;
    } else if (k.last == '#' || k.last == '=') {
      // Either answer also brings the chart display back.
      answer = static_cast<char>(k.last);
      // Stored before the criterion is edited, so leaving that edit keeps the new comparison
      // together with the old criterion.
      rs.ModMuM = answer == '#' ? -1 : 1;
    } else {
      // Other keys change nothing; the carriage return at the top redraws the prompt on the same
      // row.
      continue;
    }
    io.con.Write(std::string(1, answer) + "   Zaehl-Kriterium: " + rs.criterion + "    Neu: ");
    io.con.screen().ClrEol();
    std::string text;
    uint8_t key = kEditText;
    LineEdit(io, key, text, PagingOf(page_keys));
    if (key != kEditAccept) return;
    if (!text.empty()) rs.criterion = text.substr(0, kCriterionMax);
    return;
  }
}

AnalysisEnd TestModule(const AnalysisInput& in, Report& out, RankingState& rs,
                       const AnalysisCall& call) {
  Io& io = out.console();
  if (call.options_first) ComparisonKindPrompt(io, rs, in.page_keys);
  const KeyState& k = io.cs.key;
  // Without the prompt this tests a key read before the call, so an earlier Esc, Return or
  // extended key ends the run before the screen is cleared.
  if (k.last == kKeyEsc || k.last == kKeyReturn || k.last_code < 0) return {AnalysisEnd::kLastKey};
  io.con.screen().ClrScr();
  out.Text(in.pattern);
  out.Line();
  out.Line();
  io.con.WriteLn(" --------- dies ist procedure ZeA0testModul; --------- ");
  out.Line();
  PagePrompt(io);
  return {AnalysisEnd::kLastKey};
}

}  // namespace zq

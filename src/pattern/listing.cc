// The case listing (analysis A): the cases whose pattern string fulfils the
// comparison of the pattern line, to the output file or paged on the screen.
#include "pattern/listing.h"

#include <algorithm>

#include "console/keys.h"
#include "console/output.h"
#include "console/route.h"
#include "base/limits.h"
#include "base/strings.h"
#include "pattern/env.h"
#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/store.h"

namespace zq {

namespace {

/// A: the case number before the window of the case line on the screen.
constexpr int kListingCaseWidth = kWideFields ? 4 : 3;

// The case line without its padding blanks.
std::string CaseText(const PatternEnv& env) {
  size_t e = env.data.line.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : env.data.line.substr(0, e + 1);
}

// Width of the window of a case line on the screen: the row keeps within 79
// columns behind the case number.
constexpr int kWindowWidth = 79 - kListingCaseWidth - 1;

// The ruler of the screen listing: "|" at every item's start column, and the
// first column of its window.
std::string Ruler(const PatternEnv& env, int* window) {
  std::string ruler(255, '-');
  int lo = 255, hi = 1;
  for (int k = 1; k <= env.pat.cp.VarAkt; ++k) {
    const Variable& v = env.data.var[ItemSlot(env.data, env.pat.cp, k)];
    if (v.start >= 1 && v.start <= 255) ruler[v.start - 1] = '|';
    lo = std::min<int>(lo, v.start);
    hi = std::max<int>(hi, v.start + v.len - 1);
  }
  *window = std::max(1, (lo + hi) / 2 - 38);
  return ruler;
}

// The listing's own screen rows begin at column 1, also when the cursor
// stands behind a typed line or a prompt: the ruler must line up with the
// case rows below it.
void FreshLine(PatternEnv& env) {
  if (env.io.con.screen().WhereX() > 1) env.io.con.WriteLn();
}

std::string Window(const std::string& s, int window) {
  if (window > static_cast<int>(s.size())) return {};
  return s.substr(window - 1, kWindowWidth);
}

}  // namespace

void WritePatternHeader(Io& io) {
  Out(io, " ===> Protokollieren: <" + io.cs.hist.typed + "> ");
  OutLn(io);
}

void CaseListing(PatternEnv& env, Target target) {
  const int kind = env.pat.cp.TrfVgl;
  bool file_mode = target == Target::kFile;
  // The dispatcher has normally bound the channel already; when the file
  // could not be opened the listing stays on the screen.
  if (file_mode && OutputOnScreen(env.io)) {
    RouteTo(env.io, Target::kFile);
    file_mode = !OutputOnScreen(env.io);
  }
  // Screen mode: 0 = each case shown, 'E' = only counted, 'U'/'N' = rest to the file.
  char mode = 0;
  bool d_header = false;
  int count = 0;
  int window = 1;
  std::string ruler;
  if (file_mode) {
    WritePatternHeader(env.io);
  } else {
    ruler = Ruler(env, &window);
  }
  int first = std::max(0, env.call.start_line - 1);
  int last = LastLine(env.data);
  for (int i = first; i <= last; ++i) {
    if (!env.data.index.IsSelected(i)) continue;
    ReadCase(env.data, i);
    std::string text = CaseText(env);
    if (text.empty()) continue;
    if (kind != 0 && !Match(env.pat.cp, PatternString(env.data, env.pat.cp), kind)) continue;
    ++count;
    if (file_mode) {
      OutLn(env.io, IntStr(i + 1, 4) + "= " + text);
      continue;
    }
    if (mode == 'E') continue;
    if (mode == 'U' || mode == 'N') {
      OutLn(env.io, (mode == 'N' ? IntStr(i + 1, 4) + "=" : std::string()) + text);
      continue;
    }
    if (count == 1) {
      FreshLine(env);
      OutLn(env.io, Blanks(kListingCaseWidth + 1) + Window(ruler, window));
    }
    OutLn(env.io, IntStr(i + 1, kListingCaseWidth) + "=" + Window(env.data.line, window));
    int key = 0;
    for (;;) {
      env.io.con.Write(std::string("  Esc / Ret / in Datei: (D)iese Zeile nur, ") +
                  "sonst Rest (U)n - (N)umeriert " + Disp(env.io, DisplayChar::kPromptMark));
      GetKey(env.io);
      key = env.io.cs.key.last_code;
      if (key >= 'a' && key <= 'z') key -= 32;
      if (key == kKeyEsc || key == kKeyReturn || key == 'D' || key == 'U' || key == 'N') break;
      env.io.con.Write("\r");
    }
    env.io.con.Write("\r");
    env.io.con.screen().ClrEol();
    if (key == kKeyEsc) {
      mode = 'E';
    } else if (key == 'D') {
      RouteTo(env.io, Target::kFile);
      if (OutputOnScreen(env.io)) continue;  // the file could not be opened
      if (!d_header) WritePatternHeader(env.io);
      d_header = true;
      OutLn(env.io, IntStr(i + 1, 4) + "=" + text);
      RouteToConsole(env.io);
      // The routing note goes; the next case starts on a clean line.
      env.io.con.Write("\r");
      env.io.con.screen().ClrEol();
    } else if (key == 'U' || key == 'N') {
      RouteTo(env.io, Target::kFile);
      // Without the file the remaining cases are only counted.
      mode = OutputOnScreen(env.io) ? 'E' : static_cast<char>(key);
      if (mode == 'E') continue;
      WritePatternHeader(env.io);
      OutLn(env.io, (mode == 'N' ? IntStr(i + 1, 4) + "=" : std::string()) + text);
    }
  }
  if (file_mode || mode == 'U' || mode == 'N') {
    OutLn(env.io, IntStr(count, 5) + " Vorgaenge insges ");
    WritePatternHeader(env.io);
    RouteToConsole(env.io);
  }
  FreshLine(env);
  env.io.con.Write(IntStr(count) + " Vorgaenge nachgewiesen ");
  env.io.con.WriteLn();
}

}  // namespace zq

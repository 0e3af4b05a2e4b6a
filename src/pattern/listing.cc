// The case listing (analysis A): the cases whose pattern string fulfils the
// comparison of the pattern line, to the output file or paged on the screen.
#include "pattern/listing.h"

#include <algorithm>

#include "console/keys.h"
#include "console/output.h"
#include "base/strings.h"
#include "app/run.h"
#include "data/cases.h"
#include "pattern/compiler.h"
#include "pattern/store.h"

namespace zq {

namespace {

// The case line without its padding blanks.
std::string CaseText(const Run& r) {
  size_t e = r.data.line.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : r.data.line.substr(0, e + 1);
}

void ToFile(Run& r) {
  r.cs.key.preset = '@';
  SetOutput(r);
}

void ToScreen(Run& r) {
  r.cs.key.preset = ' ';
  SetOutput(r);
}

// The ruler of the screen listing: "|" at every item's start column, and the
// first column of its 75-column window.
std::string Ruler(const Run& r, int* window) {
  std::string ruler(255, '-');
  int lo = 255, hi = 1;
  for (int k = 1; k <= r.pat.cp.VarAkt; ++k) {
    const Variable& v = r.data.var[ItemSlot(r, k)];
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
void FreshLine(Run& r) {
  if (r.con.screen().WhereX() > 1) r.con.WriteLn();
}

std::string Window(const std::string& s, int window) {
  if (window > static_cast<int>(s.size())) return {};
  return s.substr(window - 1, 75);
}

}  // namespace

void WritePatternHeader(Run& r) {
  Out(r, " ===> Protokollieren: <" + r.cs.hist.kept + "> ");
  OutLn(r);
}

void CaseListing(Run& r) {
  const int kind = r.pat.cp.TrfVgl;
  bool file_mode = r.cs.key.preset >= 64 && r.cs.key.preset <= 90;
  // The dispatcher has normally bound the channel already; when the file
  // could not be opened the listing stays on the screen.
  if (file_mode && r.cs.out.current == "CON") {
    SetOutput(r);
    file_mode = r.cs.out.current != "CON";
  }
  // Screen mode: 0 = each case shown, 'E' = only counted, 'U'/'N' = rest to the file.
  char mode = 0;
  bool d_header = false;
  int count = 0;
  int window = 1;
  std::string ruler;
  if (file_mode) {
    WritePatternHeader(r);
  } else {
    ruler = Ruler(r, &window);
  }
  int first = std::max(0, r.core.start_line - 1);
  int last = std::min<int>(r.data.EliMax, static_cast<int>(r.data.index.size())) - 1;
  for (int i = first; i <= last; ++i) {
    if (r.data.index[i] <= 0) continue;
    ReadCase(r, i);
    std::string text = CaseText(r);
    if (text.empty()) continue;
    if (kind != 0 && !Match(r, PatternString(r), kind)) continue;
    ++count;
    if (file_mode) {
      OutLn(r, IntStr(i + 1, 4) + "= " + text);
      continue;
    }
    if (mode == 'E') continue;
    if (mode == 'U' || mode == 'N') {
      OutLn(r, (mode == 'N' ? IntStr(i + 1, 4) + "=" : std::string()) + text);
      continue;
    }
    if (count == 1) {
      FreshLine(r);
      OutLn(r, "    " + Window(ruler, window));
    }
    OutLn(r, IntStr(i + 1, 3) + "=" + Window(r.data.line, window));
    int key = 0;
    for (;;) {
      r.con.Write(std::string("  Esc / Ret / in Datei: (D)iese Zeile nur, ") +
                  "sonst Rest (U)n - (N)umeriert " + Disp(r, 21));
      GetKey(r);
      key = r.cs.key.last_code;
      if (key >= 'a' && key <= 'z') key -= 32;
      if (key == 27 || key == 13 || key == 'D' || key == 'U' || key == 'N') break;
      r.con.Write("\r");
    }
    r.con.Write("\r");
    r.con.screen().ClrEol();
    if (key == 27) {
      mode = 'E';
    } else if (key == 'D') {
      ToFile(r);
      if (r.cs.out.current == "CON") continue;  // the file could not be opened
      if (!d_header) WritePatternHeader(r);
      d_header = true;
      OutLn(r, IntStr(i + 1, 4) + "=" + text);
      ToScreen(r);
      // The routing note goes; the next case starts on a clean line.
      r.con.Write("\r");
      r.con.screen().ClrEol();
    } else if (key == 'U' || key == 'N') {
      ToFile(r);
      // Without the file the remaining cases are only counted.
      mode = r.cs.out.current == "CON" ? 'E' : static_cast<char>(key);
      if (mode == 'E') continue;
      WritePatternHeader(r);
      OutLn(r, (mode == 'N' ? IntStr(i + 1, 4) + "=" : std::string()) + text);
    }
  }
  if (file_mode || mode == 'U' || mode == 'N') {
    OutLn(r, IntStr(count, 5) + " Vorgaenge insges ");
    WritePatternHeader(r);
    ToScreen(r);
  }
  FreshLine(r);
  r.con.Write(IntStr(count) + " Vorgaenge nachgewiesen ");
  r.con.WriteLn();
  KeyState& k = r.cs.key;
  k.last = k.preset = 13;
  k.last_code = k.preset_code = 13;
}

}  // namespace zq

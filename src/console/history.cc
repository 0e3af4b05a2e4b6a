// The input history shared by the pattern prompt and the action prompt.
#include <string>

#include "console/keys.h"
#include "console/output.h"
#include "app/run.h"

namespace zq {

namespace {

/// Wraps a history number into 1..HisMax.
int Wrap(int n) {
  if (n <= 0) return HisMax;
  if (n > HisMax) return 1;
  return n;
}

/// True when the entry holds a line of the given kind.
bool OfKind(const std::string& entry, uint8_t kind) {
  return !entry.empty() && entry[0] != ' ' && static_cast<uint8_t>(entry[0]) == kind;
}

}  // namespace

void AddToHistory(Run& r, bool is_statement) {
  HistoryState& h = r.cs.hist;
  if (r.core.err != 0 || h.kept.empty()) return;
  if (h.kept.size() > static_cast<size_t>(KeptLen)) h.kept.resize(KeptLen);
  if (is_statement) {
    // Every statement entered is logged on the output file.
    KeyState saved = r.cs.key;
    r.cs.key.preset = '@';
    LogOutput(r);
    OutLn(r, std::string(1, r.st.separator) + h.kept);
    r.cs.key.preset = ' ';
    LogOutput(r);
    r.cs.key = saved;
    r.con.Write("\r");
    r.con.screen().ClrEol();
  }
  std::string line(1, static_cast<char>(is_statement ? 255 : 0));
  line += h.kept;
  line.resize(std::min<size_t>(line.size(), HisLen));
  if (h.newest > 0 && h.entry[h.newest] == line) return;
  int n = h.newest + 1;
  if (n > HisMax) n = 1;
  h.newest = static_cast<uint8_t>(n);
  h.entry[n] = line;
  h.cursor = static_cast<uint8_t>(n + 1);
}

void HistoryStep(Run& r, int step) {
  HistoryState& h = r.cs.hist;
  int dir = step < 0 ? -1 : 1;
  int c = Wrap(h.cursor + step);
  bool found = false;
  for (int i = 0; i < HisMax; ++i) {
    if (OfKind(h.entry[c], h.kind)) {
      found = true;
      break;
    }
    c = Wrap(c + dir);
  }
  h.cursor = static_cast<uint8_t>(c);
  h.work = found ? h.entry[c].substr(1) : std::string();
}

}  // namespace zq

// The input history shared by the pattern prompt and the action prompt.
#include <string>

#include "console/keys.h"
#include "console/output.h"
#include "console/io.h"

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

void AddToHistory(Io& io, HistoryKind kind, char separator) {
  const bool is_statement = kind == HistoryKind::kStatement;
  HistoryState& h = io.cs.hist;
  if (h.kept.empty()) return;
  // The protocol gets the line whole, the history its kept part.
  h.typed = h.kept;
  if (h.kept.size() > static_cast<size_t>(KeptLen)) h.kept.resize(KeptLen);
  if (is_statement && !io.cs.out.protocol_unwritable) {
    // Every statement entered is logged on the output file (unless the
    // start found the protocol unwritable and said so); a failed opening
    // leaves the key state as it was.
    KeyState saved = io.cs.key;
    LogToFile(io);
    OutLn(io, std::string(1, separator) + h.typed);
    LogToConsole(io);
    io.cs.key = saved;
    io.con.Write("\r");
    io.con.screen().ClrEol();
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

void HistoryStep(Io& io, int step) {
  HistoryState& h = io.cs.hist;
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

#include "statements/recode.h"

#include <algorithm>
#include <vector>

#include "base/numbers.h"
#include "console/io.h"
#include "console/output.h"
#include "pattern/compiler.h"
#include "pattern/screen.h"
#include "pattern/store.h"

namespace zq {

namespace {

constexpr size_t kPieceMax = 63;

// The end mark of a freed store entry and the start mark of entry 0.
const std::string kEndMark = "\xFFzyxwvuts";
const std::string kStartMark = std::string(1, '\0') + "     ";

// Where the condition's field stands in the pattern strings.
struct Part {
  int item = 0;    // the item's number: variable slot, or -k for column item k
  int start = 0;   // position in the pattern string
  int width = 0;   // characters
  bool ok = false; // found, and the part lies inside the stored strings
};

// The condition's one field must be the pattern's first or second item. Its
// part starts behind the items before it; with a third-variable group the
// store holds one of its values at a time, so no part is taken.
Part FindPart(const DataState& d, const CompiledPattern& cp, const ParsedComparison& c) {
  Part p;
  if (c.fields.size() != 1) return p;
  int pos = 1;
  for (int k = 1; k <= std::min<int>(2, cp.VarAkt); ++k) {
    const Variable& v = d.var[static_cast<size_t>(ItemSlot(d, cp, k))];
    if (v.start == c.fields[0].start && v.len == c.fields[0].width) {
      p.item = cp.Items[static_cast<size_t>(k)];
      p.start = pos;
      p.width = v.len;
      p.ok = cp.DriVarCount == 0 && pos + v.len - 1 <= MusMux;
      return p;
    }
    pos += v.len;
  }
  return p;
}

// Writes the code into the part from its first position, never beyond the
// string's end.
void WriteCode(std::string& s, int start, const std::string& code) {
  for (size_t i = 0; i < code.size(); ++i) {
    const size_t at = static_cast<size_t>(start - 1) + i;
    if (at < s.size()) s[at] = code[i];
  }
}

// Marks the entries behind the new end as free and entry 0 as the start.
void MarkEnds(PatternState& ps, int old_count) {
  for (int j = ps.MusZae + 1; j <= old_count; ++j) {
    ps.store[static_cast<size_t>(j)].s = kEndMark;
    ps.store[static_cast<size_t>(j)].count = 0;
  }
  ps.store[0].s = kStartMark;
  ps.store[0].count = 0;
}

}  // namespace

RecodeText SplitRecodeText(std::string_view text, char separator) {
  auto cut = [&](std::string_view& rest) {
    const size_t at = rest.find(separator);
    std::string piece(rest.substr(0, std::min(at, kPieceMax)));
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
    return piece;
  };
  RecodeText t;
  std::string_view rest = text;
  t.condition = cut(rest);
  t.code = cut(rest);
  t.alt = std::string(rest.substr(0, kPieceMax));
  return t;
}

bool RecodePatterns(StatementEnv env, std::string_view text, const ComparisonParser& parse) {
  Io& io = env.pe.io;
  PatternState& ps = env.pe.pat;
  DataState& d = env.pe.data;
  const RecodeText t = SplitRecodeText(text, env.st.separator);
  io.con.WriteLn("pruefen:    <" + t.condition + ">");
  io.con.WriteLn("zuweisen:   <" + t.code + ">");
  io.con.WriteLn("alternativ: <" + t.alt + ">");

  // The parser compiles into the one compiled pattern and into the slots
  // behind the described variables that hold column items: both are put
  // back, so the pattern keeps its columns.
  const CompiledPattern saved = ps.cp;
  const size_t first_slot = static_cast<size_t>(std::clamp<int>(d.AnzVar + 1, 1, VarMax + 1));
  const std::vector<Variable> slots(d.var.begin() + static_cast<long>(first_slot), d.var.end());
  const ParsedComparison c = parse(env, t.condition);
  ps.cp = saved;
  std::copy(slots.begin(), slots.end(), d.var.begin() + static_cast<long>(first_slot));
  if (c.cancelled) return false;

  const Part part = FindPart(d, ps.cp, c);
  io.con.WriteLn("betroffene Variable: " + std::to_string(part.item));
  ShowCurrentPattern(env.pe);
  OutLn(io);
  const bool fits = t.code.size() <= static_cast<size_t>(part.width) &&
                    t.alt.size() <= static_cast<size_t>(part.width);
  if (c.fault != 0 || !part.ok || !fits) {
    io.con.WriteLn("+++ war fehlerhaft +++ ");
    return false;
  }
  io.con.WriteLn("Vergleichart (TrfVgl): " + std::to_string(c.op));
  io.con.WriteLn("Vergleichsstring EliStr: <" + c.values + "> ");

  const int count = std::max<int>(ps.MusZae, 0);
  std::vector<bool> pass(static_cast<size_t>(count) + 1);
  for (int j = 1; j <= count; ++j)
    pass[static_cast<size_t>(j)] = MatchValues(
        FieldOf(ps.store[static_cast<size_t>(j)].s, part.start, part.width), c.values, c.op,
        c.width);

  if (t.code.empty() && t.alt.empty()) {
    io.con.WriteLn("KEIN zuweisen: <>");
    int kept = 0;
    long sum = 0;
    for (int j = 1; j <= count; ++j) {
      if (!pass[static_cast<size_t>(j)]) continue;
      ++kept;
      if (kept != j) ps.store[static_cast<size_t>(kept)] = ps.store[static_cast<size_t>(j)];
      sum += ps.store[static_cast<size_t>(kept)].count;
    }
    ps.MusZae = static_cast<int16_t>(kept);
    ps.AnzVgge = static_cast<int16_t>(sum);
  } else {
    io.con.WriteLn("zuweisen: <" + t.code + ">");
    for (int j = 1; j <= count; ++j) {
      std::string& s = ps.store[static_cast<size_t>(j)].s;
      if (!pass[static_cast<size_t>(j)]) WriteCode(s, part.start, t.alt);
      else WriteCode(s, part.start, t.code);
    }
    if (count > 0) {
      SortStore(ps.store, 1, count, 1);
      MergeStore(ps, 1);
    }
  }
  MarkEnds(ps, count);
  ps.MusVon = 1;
  ps.MusBis = ps.MusZae;
  return true;
}

}  // namespace zq

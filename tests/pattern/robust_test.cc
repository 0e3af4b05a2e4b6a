// Random pattern lines from the real token alphabet through the compiler,
// the comparison, the collection, the selection and the store operations:
// no crash, no sanitizer report, no hang, and the compiled pattern and the
// store always within their limits.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "analyses/frequencies/frequencies.h"
#include "console/analysis_call.h"
#include "console/output.h"
#include "pattern/fixture.h"
#include "pattern/listing.h"
#include "pattern/range.h"
#include "pattern/screen.h"
#include "report/input.h"
#include "report/report.h"
#include "support/robust.h"

namespace zq {
namespace {

using test::Harness;
using test::Rng;

// Names with shared beginnings (ALTER, ALTERSGR) so that prefixes can be
// ambiguous or exact.
const std::vector<test::Var> kRobustVars = {
    {"GESCHL", 1, 1}, {"ALTER", 2, 2},  {"ALTERSGR", 4, 1}, {"BERUF", 5, 2}, {"ORT", 7, 3},
    {"F1", 10, 1},    {"F2", 11, 1},    {"F10", 12, 2},     {"WEIT", 200, 55}, {"X", 254, 1},
};

const char* const kNames[] = {"GESCHL", "geschl", "G", "ALTER", "alter", "ALTERS", "AL", "A",
                              "ALTERSGR", "BERUF", "B", "ORT", "o", "F1", "F", "F10", "f2",
                              "WEIT", "X", "Y", "ZZZ", "GESCHLECHTER"};
const char* const kNumbers[] = {"0", "1", "2", "9", "10", "12", "15", "99", "127", "128", "200",
                                "253", "254", "255", "256", "300", "999", "32767", "32768",
                                "65536", "2147483648", "-1", "007", "1e3"};
const char* const kOps[] = {"=", "#", "<>", "<", ">", "<=", ">=", "=>", "=<", "><"};

// One piece of a pattern line with the syntax characters in use.
std::string Piece(Rng& g, const SyntaxChars& syn) {
  const char syntax[] = {syn.DriVarSeparator, syn.GroupSeparator, syn.ListSeparator,
                         syn.RangeMark,       syn.RepeatOpen,     syn.RepeatClose,
                         syn.NumberMark};
  switch (g.Below(16)) {
    case 0: case 1: case 2: return g.Pick(kNames);
    case 3: case 4: return g.Pick(kNumbers);
    case 5: return std::string(1, syn.NumberMark) + g.Pick(kNumbers);
    case 6: case 7: case 8: return std::string(1, syntax[g.Below(7)]);
    case 9: return g.Pick(kOps);
    case 10: return std::string(static_cast<size_t>(g.Range(1, 3)), ' ');
    case 11: {
      // A repetition prefix, well formed or not.
      std::string s(1, syn.RepeatOpen);
      s += g.Pick(kNumbers);
      if (g.OneIn(2)) s += std::string(1, syn.ListSeparator) + g.Pick(kNumbers);
      if (!g.OneIn(4)) s += syn.RepeatClose;
      return s;
    }
    case 12: {
      // A long token of letters or digits.
      std::string s(static_cast<size_t>(g.Range(9, 130)), g.OneIn(2) ? 'A' : '7');
      return s;
    }
    case 13: return std::string(1, static_cast<char>(g.Range(0x80, 0xFF)));
    case 14: return std::string(1, static_cast<char>(g.Range(1, 0x7F)));
    default: {
      // An operator with values.
      std::string s = g.Pick(kOps);
      int n = g.Range(0, 70);
      for (int k = 0; k < n; ++k) s += static_cast<char>(g.OneIn(8) ? ' ' : '0' + g.Below(10));
      return s;
    }
  }
}

// One item: a name, a column, a variable number or a range of them.
std::string Item(Rng& g, const SyntaxChars& syn) {
  auto one = [&]() -> std::string {
    static const char* const kGood[] = {"GESCHL", "alter", "ALTERS", "BERUF", "ort", "F1",
                                        "F2", "F10", "WEIT", "X", "G", "B"};
    switch (g.Below(8)) {
      case 0: return g.Pick(kNames);
      case 1: case 2: case 3: return g.Pick(kGood);
      case 4: return std::to_string(g.Range(0, 260));
      case 5: case 6: return std::to_string(g.Range(1, 60));
      default: return std::string(1, syn.NumberMark) + std::to_string(g.Range(0, 11));
    }
  };
  std::string s = one();
  if (g.OneIn(5)) s += std::string(1, syn.RangeMark) + one();
  return s;
}

// A line built by the grammar: groups of item lists with prefixes, the
// separators, an optional comparison; blanks here and there.
std::string StructuredLine(Rng& g, const SyntaxChars& syn) {
  auto blank = [&] { return g.OneIn(10) ? std::string(static_cast<size_t>(g.Range(1, 2)), ' ') : std::string(); };
  std::string line;
  int groups = g.Range(1, 3);
  for (int gr = 0; gr < groups; ++gr) {
    if (gr > 0) line += blank() + (g.OneIn(3) ? syn.DriVarSeparator : syn.GroupSeparator) + blank();
    if (g.OneIn(4))
      line += std::string(1, syn.RepeatOpen) + std::to_string(g.Range(-2, 130)) +
              (g.OneIn(2) ? std::string(1, syn.ListSeparator) + std::to_string(g.Range(-3, 130)) : "") +
              syn.RepeatClose;
    int items = g.OneIn(10) ? g.Range(10, 70) : g.Range(1, 2);
    for (int k = 0; k < items; ++k) {
      if (k > 0) line += blank() + syn.ListSeparator + blank();
      line += Item(g, syn);
    }
  }
  if (g.OneIn(2)) {
    line += blank() + g.Pick(kOps) + (g.OneIn(6) ? " " : "");
    int n = g.OneIn(3) ? g.Range(0, 70) : g.Range(0, 6);
    for (int k = 0; k < n; ++k) line += static_cast<char>(g.OneIn(10) ? ' ' : '0' + g.Below(3));
  }
  // Now and then one character is changed.
  if (!line.empty() && g.OneIn(6)) line[g.Below(static_cast<int>(line.size()))] = Piece(g, syn)[0];
  return line;
}

// A line of typical pieces: mostly short, some of them 300 characters long.
std::string RandomLine(Rng& g, const SyntaxChars& syn) {
  if (g.OneIn(2)) return StructuredLine(g, syn);
  int target = g.OneIn(10) ? 300 : g.Range(0, 40);
  std::string line;
  while (static_cast<int>(line.size()) < target) line += Piece(g, syn);
  if (target == 300) line.resize(300);
  return line;
}

// A variable table as odd as a description can make it: starts before
// column 1 or behind the case line, lengths of 0 and up to 255.
std::vector<test::Var> OddVars(Rng& g) {
  std::vector<test::Var> vars = kRobustVars;
  for (test::Var& v : vars) {
    if (!g.OneIn(3)) continue;
    v.start = g.OneIn(2) ? g.Range(-300, 400) : g.Range(240, 260);
    v.len = g.OneIn(3) ? 0 : g.Range(1, 255);
  }
  return vars;
}

// Case lines: digits, blanks and some other bytes, of lengths around the
// described columns.
std::vector<std::string> RandomData(Rng& g) {
  std::vector<std::string> lines;
  int n = g.OneIn(20) ? g.Range(480, 520) : g.Range(0, 25);
  for (int i = 0; i < n; ++i) {
    int len = g.OneIn(5) ? g.Range(0, 300) : g.Range(0, 14);
    std::string l;
    for (int c = 0; c < len; ++c) {
      int k = g.Below(20);
      l += k < 14 ? static_cast<char>('0' + g.Below(3)) : k < 18 ? ' ' : static_cast<char>(g.Range(0x21, 0xFE));
    }
    // A carriage return or line feed would split the line.
    for (char& ch : l)
      if (ch == '\r' || ch == '\n') ch = '.';
    lines.push_back(l);
  }
  return lines;
}

// Checks the compiled pattern against its invariants.
// A refused comparison leaves the item list compiled.
void ExpectSoundPattern(const Run& r, bool compiled, const std::string& where) {
  const CompiledPattern& cp = r.pat.cp;
  if (!compiled) {
    EXPECT_EQ(cp.VarAkt, 0) << where;
    return;
  }
  ASSERT_GE(cp.VarAkt, 1) << where;
  ASSERT_LE(cp.VarAkt, VarMux) << where;
  EXPECT_EQ(cp.DriVarCount + cp.FirstCount + cp.SecondCount, cp.VarAkt) << where;
  int width = 0;
  for (int k = 1; k <= cp.VarAkt; ++k) {
    int v = cp.Items[k];
    if (v > 0) {
      EXPECT_LE(v, r.data.AnzVar) << where;
    } else {
      EXPECT_EQ(v, -k) << where;
      ASSERT_LE(r.data.AnzVar + k, VarMax) << where;
    }
    const Variable& var = r.data.var[ItemSlot(r.data, r.pat.cp, k)];
    if (v < 0) {
      EXPECT_GE(var.len, 1) << where;
      EXPECT_GE(var.start, 1) << where;
      EXPECT_LE(var.start + var.len - 1, 254) << where;
    }
    width += var.len;
  }
  EXPECT_EQ(cp.TotalWidth, width & 0xFF) << where;
  EXPECT_LE(cp.EliStr.size(), 64u) << where;
}

// Checks the store after a collection: counts, order and string lengths.
void ExpectSoundStore(const Run& r, int collected, const std::string& where) {
  const PatternState& ps = r.pat;
  ASSERT_GE(ps.MusZae, 0) << where;
  ASSERT_LE(ps.MusZae, MusMax) << where;
  EXPECT_LE(collected, MusMax) << where;
  long sum = 0;
  for (int j = 1; j <= ps.MusZae; ++j) {
    EXPECT_GT(ps.store[j].count, 0) << where << " entry " << j;
    EXPECT_LE(ps.store[j].s.size(), static_cast<size_t>(MusMux)) << where;
    if (j > 1) {
      EXPECT_LT(ps.store[j - 1].s, ps.store[j].s) << where << " entry " << j;
    }
    sum += ps.store[j].count;
  }
  EXPECT_EQ(sum, collected) << where;
}

// The columns start..start+len-1 of a case text; blanks outside it.
std::string Cut(const std::string& text, int start, int len) {
  std::string p;
  for (int c = start; c < start + len; ++c)
    p += c >= 1 && c <= CaseLen && c <= static_cast<int>(text.size()) ? text[static_cast<size_t>(c - 1)] : ' ';
  return p;
}

// The store a collection must give: every eligible case's pattern string,
// cut to the store's length, with its count; with repetition prefixes on
// groups of one item, one string per repetition with the group's item taken
// at the shifted columns.
test::Entries ExpectedStore(const Run& r, const std::vector<std::string>& lines) {
  const CompiledPattern& cp = r.pat.cp;
  const int groups[3] = {cp.DriVarCount, cp.FirstCount, cp.SecondCount};
  const bool repeated = cp.RepeatCount[0] + cp.RepeatCount[1] + cp.RepeatCount[2] >= 1;
  std::map<std::string, int> counts;
  for (int i = std::max(0, r.core.call.start_line - 1); i < r.data.EliMax; ++i) {
    int32_t slot = r.data.index.Signed()[static_cast<size_t>(i)];
    if (slot == 0 || (slot < 0 && r.pat.EliSta != 0)) continue;
    const std::string& text = lines[static_cast<size_t>(i)];
    std::vector<std::string> parts;
    for (int k = 1; k <= cp.VarAkt; ++k) {
      const Variable& v = r.data.var[cp.Items[k] > 0 ? cp.Items[k] : r.data.AnzVar - cp.Items[k]];
      parts.push_back(Cut(text, v.start, v.len));
    }
    auto joined = [&] {
      std::string p;
      for (const std::string& part : parts) p += part;
      return p.substr(0, MusMux);
    };
    if (!repeated) {
      ++counts[joined()];
      continue;
    }
    int item = 0;
    for (int g = 0; g < 3; ++g) {
      if (groups[g] == 0) continue;
      const int c = cp.RepeatCount[g];
      const Variable& v = r.data.var[ItemSlot(r.data, r.pat.cp, item + 1)];
      const int step = cp.RepeatStep[g] != 0 ? cp.RepeatStep[g] : v.len;
      const std::string whole = parts[static_cast<size_t>(item)];
      for (int k = 0; k < c; ++k) {
        parts[static_cast<size_t>(item)] = Cut(text, v.start + k * step, v.len);
        ++counts[joined()];
      }
      parts[static_cast<size_t>(item)] = whole;
      ++item;
    }
  }
  return test::Entries(counts.begin(), counts.end());
}

// True when some item's part of the pattern string holds only the code.
bool HasMissingItem(const Run& r, const std::string& s, char code) {
  size_t at = 0;
  for (int k = 1; k <= r.pat.cp.VarAkt && at < s.size(); ++k) {
    size_t len = r.data.var[ItemSlot(r.data, r.pat.cp, k)].len;
    std::string part = s.substr(at, len);
    if (!part.empty() && part == std::string(part.size(), code)) return true;
    at += len;
  }
  return false;
}

// The case states a selection by the comparison of the pattern line must
// leave: matching cases selected or set aside by the mode, the others set
// aside in mode 0, empty cases and excluded ones untouched.
std::vector<int32_t> ExpectedSelection(const Run& r, const std::vector<std::string>& lines) {
  const CompiledPattern& cp = r.pat.cp;
  std::vector<int32_t> index = r.data.index.Signed();
  for (int i = std::max(0, r.core.call.start_line - 1); i < r.data.EliMax; ++i) {
    int32_t& slot = index[static_cast<size_t>(i)];
    std::string text = lines[static_cast<size_t>(i)].substr(0, CaseLen);
    if (slot == 0 || text.find_first_not_of(' ') == std::string::npos) continue;
    std::string p;
    for (int k = 1; k <= cp.VarAkt; ++k) {
      const Variable& v = r.data.var[ItemSlot(r.data, r.pat.cp, k)];
      for (int c = v.start; c < v.start + v.len; ++c)
        p += c >= 1 && c <= static_cast<int>(text.size()) ? text[static_cast<size_t>(c - 1)] : ' ';
    }
    const std::string& v = cp.EliStr;
    bool hit = false;
    switch (cp.TrfVgl) {
      case 1: case 2:
        for (size_t at = 0; cp.TotalWidth > 0 && at + cp.TotalWidth <= v.size(); at += cp.TotalWidth)
          hit = hit || v.compare(at, cp.TotalWidth, p) == 0;
        if (cp.TrfVgl == 2) hit = !hit;
        break;
      case 3: hit = p < v; break;
      case 4: hit = p > v; break;
      case 5: hit = p <= v; break;
      default: hit = p >= v; break;
    }
    const int32_t mag = slot < 0 ? -slot : slot;
    if (hit && r.pat.EliMod == 1) slot = mag;
    if (hit && r.pat.EliMod == -1) slot = -mag;
    if (!hit && r.pat.EliMod == 0) slot = -mag;
  }
  return index;
}

// How far the rounds got, shown after long local runs.
struct Reached {
  int compiled = 0, collected = 0, selected = 0;
} reached;

// One round: compile, comparison, collection, selection and store work.
void OneRound(uint64_t seed) {
  Rng g(seed);
  Harness h;
  Run& r = h.run;
  if (g.OneIn(4)) test::AltSyntax(r);
  if (g.OneIn(10)) {
    // Syntax characters as a damaged settings file could give them:
    // letters, digits, blanks, the same character twice.
    static const char kAny[] = "AZaz09 :/,-()$=#<>;|+~[]%\x84";
    auto pick = [&] { return kAny[g.Below(static_cast<int>(sizeof(kAny)) - 1)]; };
    r.pat.syn = SyntaxChars{pick(), pick(), pick(), pick(), pick(), pick(), pick()};
  }
  if (g.OneIn(4)) test::SetVariables(r, OddVars(g));
  else if (!g.OneIn(5)) test::SetVariables(r, kRobustVars);
  const std::vector<std::string> data = RandomData(g);
  test::SetData(h, data);
  const std::string line = RandomLine(g, r.pat.syn);
  const std::string where = "seed " + std::to_string(seed) + " line <" + test::Printable(line) + ">";

  int err = test::Compile(r, line);
  ExpectSoundPattern(r, err == 0, where);
  if (err == 0) {
    err = ReadComparison(r.penv);
    if (err != 0) {
      EXPECT_TRUE(err == 2 || err == 3 || err == 4 || err == 6 || err == 11) << where << " " << err;
    }
    ExpectSoundPattern(r, true, where);
  } else {
    static const int kCodes[] = {100, 101, 102, 103, -128, -127};
    EXPECT_NE(std::find(std::begin(kCodes), std::end(kCodes), err), std::end(kCodes)) << where << " " << err;
  }
  if (err != 0) {
    ShowPatternError(r.io, r.pat, err);
    return;
  }

  ++reached.compiled;
  // Collect as the main loop does, some cases set aside or excluded.
  r.core.call.start_line = g.OneIn(4) ? g.Range(1, 5) : 1;
  r.pat.EliSta = static_cast<int8_t>(g.Range(-1, 0));
  std::vector<int32_t> before = r.data.index.Signed();
  for (int32_t& slot : before)
    if (g.OneIn(6)) slot = g.OneIn(2) ? -slot : 0;
  r.data.index = CaseIndex::FromSigned(before);
  test::Collect(r);
  ExpectSoundStore(r, r.pat.AnzVgge, where);
  const CompiledPattern& cp = r.pat.cp;
  const bool single = cp.DriVarCount <= 1 && cp.FirstCount <= 1 && cp.SecondCount <= 1;
  const bool repeated = cp.RepeatCount[0] + cp.RepeatCount[1] + cp.RepeatCount[2] >= 1;
  if ((single || !repeated) && r.pat.AnzVgge < MusMax) {
    EXPECT_EQ(test::Store(r), ExpectedStore(r, data)) << where;
  }
  if (r.pat.MusZae == 0) return;
  ++reached.collected;

  // Missing values, the copy on top and back.
  if (g.OneIn(2)) {
    r.pat.missing.code = g.OneIn(2) ? ' ' : '0';
    test::Entries want;
    for (const auto& e : test::Store(r))
      if (!HasMissingItem(r, e.first, r.pat.missing.code)) want.push_back(e);
    RemoveMissing(r.data, r.pat);
    EXPECT_EQ(test::Store(r), want) << where << " missing";
    ExpectSoundStore(r, r.pat.AnzVgge, where + " missing");
  }
  test::Entries kept = test::Store(r);
  if (KeepCopyOnTop(r.io, r.pat)) {
    r.pat.MusZae = 0;
    RestoreFromTop(r.pat);
    EXPECT_EQ(test::Store(r), kept) << where;
  }
  // The frequencies of what was collected, in every chart mode, paged
  // with random keys.
  if (g.OneIn(2)) {
    static const char* const kPage[] = {"{Enter}", "{Esc}", "{PgDn}", "{Up}", "x", "{Right}", "{BS}",
                                        "p", "P", "r", "a", "t", "5{Enter}", "0{Enter}", "200{Enter}",
                                        "x{Esc}{Esc}"};
    std::string keys;
    for (int k = g.Range(0, 12); k > 0; --k) keys += g.Pick(kPage);
    h.term.AddKeys(keys);
    static const int8_t kModes[] = {-2, 0, 2, -1, 1, 127, -127, 5};
    r.freq.chart_mode = g.Pick(kModes);
    r.pat.MusVon = 1;
    r.pat.MusBis = r.pat.MusZae;
    r.cs.paging = g.OneIn(2);
    r.cs.key.preset = g.OneIn(4) ? 254 : 'h';
    r.cs.key.preset_code = r.cs.key.preset;
    try {
      const AnalysisInput in{CurrentRange(r.pat), r.data, PatternDisplay(r.penv),
                             r.pat.syn.RangeMark, static_cast<int>(Scratch(r.pat).size()),
                             r.data.AnzVar > 30};
      Report out(r.io, r.pat.page_lines, r.pat.cp);
      Frequencies(in, out, r.freq, AnalysisCall{Target::kScreen, r.cs.key.preset == 254});
    } catch (const InputEnded&) {
    }
    EXPECT_EQ(test::Store(r), kept) << where << " frequencies left the store changed";
  }
  if (g.OneIn(2)) SortStore(r.pat.store, 1, r.pat.MusZae, g.Range(-MusMux - 2, MusMux + 2));
  if (g.OneIn(3)) MergeStore(r.pat, g.Range(0, MusMux + 2));
  EXPECT_LE(r.pat.MusZae, MusMax) << where;

  // Identification mode behind the entries.
  if (g.OneIn(4)) {
    int from = g.OneIn(3) ? g.Range(MusMax - 5, MusMax) : r.pat.MusZae;
    int last = CaseLoop(r.penv, std::max(from, 1));
    EXPECT_LE(last, MusMax) << where;
    r.core.call.start_line = 1;
  }

  // The comparison selects: magnitudes and excluded cases stay.
  if (r.pat.cp.TrfVgl != 0) {
    ++reached.selected;
    r.pat.EliSit = r.pat.cp.TrfVgl;
    r.pat.EliMod = static_cast<int8_t>(g.Range(-1, 1));
    r.pat.AnzVgge = 0;
    std::vector<int32_t> want = ExpectedSelection(r, data);
    CaseLoop(r.penv, 0);
    r.pat.EliSit = 0;
    if (r.pat.cp.TrfVgl > 0) {
      EXPECT_EQ(r.data.index.Signed(), want) << where << " selection, mode " << int{r.pat.EliMod};
    }
    ASSERT_EQ(r.data.index.size(), before.size()) << where;
    for (size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(r.data.index.Offset(static_cast<int>(i)), std::abs(before[i]))
          << where << " slot " << i;
    EXPECT_LE(r.pat.AnzVgge, MusMax) << where;
  }

  // The case listing of the comparison, on the screen with random answers
  // or to the file.
  if (r.pat.cp.TrfVgl != 0 || g.OneIn(4)) {
    static const char* const kAnswers[] = {"{Enter}", "{Esc}", "d", "D", "u", "N", "x", "{F1}"};
    std::string keys;
    for (int k = g.Range(0, 30); k > 0; --k) keys += g.Pick(kAnswers);
    h.term.AddKeys(keys);
    r.cs.key.preset = g.OneIn(3) ? 'A' : 'a';
    r.cs.hist.kept = line.substr(0, KeptLen);
    try {
      CaseListing(r.penv, IsFileRouting(r.cs.key.preset) ? Target::kFile : Target::kScreen);
    } catch (const InputEnded&) {
    }
    RouteToConsole(r.io);
    EXPECT_EQ(r.cs.out.current, "CON") << where;
  }
}

// Re-sorting the overview moves whole slots; the kept pattern must still
// name the variables its store was collected from, in every order.
TEST(PatternRobust, KeptPatternFollowsItsVariablesThroughAReSort) {
  Harness h;
  test::SetVariables(h.run, {{"zeta", 5, 1}, {"ALPHA", 9, 2}, {"Mu", 1, 3}});
  ASSERT_EQ(test::Compile(h.run, "Mu:zeta/ALPHA,7"), 0);
  for (int8_t order : {1, -1, 0, 1}) {
    h.run.pat.sort_order = order;
    SortVariables(h.run.data, h.run.pat);
    const CompiledPattern& cp = h.run.pat.cp;
    std::string names;
    for (int k = 1; k <= 3; ++k) names += h.run.data.var[ItemSlot(h.run.data, h.run.pat.cp, k)].name + " ";
    EXPECT_EQ(names, "Mu zeta ALPHA ") << int{order};
    EXPECT_EQ(h.run.data.var[ItemSlot(h.run.data, h.run.pat.cp, 4)].start, 7) << int{order};
    EXPECT_EQ(cp.Items[4], -4) << int{order};
  }
  h.run.con.screen().ClrScr();
  ShowCurrentPattern(h.run.penv);
  EXPECT_EQ(h.Row(1), "Mu() => zeta -> ALPHA, 7");
}

TEST(PatternRobust, RandomLinesCompileCollectAndSelectSoundly) {
  test::Watchdog dog(30);
  const uint64_t base = test::BaseSeed(4101);
  const int rounds = test::Rounds(2000);
  for (int i = 0; i < rounds; ++i) {
    const uint64_t seed = base + static_cast<uint64_t>(i);
    dog.Case("pattern seed " + std::to_string(seed));
    OneRound(seed);
    if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) {
      ADD_FAILURE() << "first failing seed " << seed;
      break;
    }
  }
  if (rounds != 2000)
    std::printf("%d rounds: %d compiled, %d collected, %d selected\n", rounds, reached.compiled,
                reached.collected, reached.selected);
}

}  // namespace
}  // namespace zq

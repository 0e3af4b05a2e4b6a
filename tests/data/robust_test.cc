// Random and mutated description files in both formats through the parser,
// and random data files (any line ends, Ctrl-Z, empty and very long lines)
// through the line index and the case reader: no crash, no sanitizer report,
// and the variable table and the index always sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/strings.h"
#include "data/cases.h"
#include "data/description.h"
#include "pattern/screen.h"
#include "support/harness.h"
#include "support/robust.h"

namespace zq {
namespace {

using test::Harness;
using test::Rng;

// Lines a description holds, well formed and faulty, in both formats.
const char* const kLines[] = {
    "", "*", "* Kommentar", "#", "# Ende", "@=+10", "@=10", "@=-5", "@= 5", "@=0", "@=+", "@=x",
    "@", "@=+32767", "@=-32768", "@=+99999", "+ GESCHL", "+2 ALTER", "+ ", "+", "+x NAME",
    "+300 N", "+0 NULL", "+-3 NEG", "+2", "&1-20,2 F", "&1-9 G", "&1-200 H", "&1-20,0 Z",
    "&1-20,-2 Z", "&,", "&", "& ", "&1-300,3 W", "&5 E", "&1-99,1 V", "&1-255 U", "12-14:ALTER",
    "12,3:ALTER", "12:ALTER", "12-14,3:ALTER", ":ALTER", "12:", "300-1:REV", "1-99999999999:BIG",
    "-5:MINUS", "0:NULL", "1-1:EINS", "254:LETZT", "255-300:HINTEN", "1,0:LEER", "1,256:LANG",
    "12 - 14:BLANK", "12:ALTERSGRUPPE", "12:alter", "1:1A", "1:\x84rger", "5:A B C",
    "GESCHL         5", "ALTER          12-14", "EINK           20,3", "X              x",
    "Y              1-2,3", "ZEHN           10 * Kommentar", "LANGERNAME     7", "  LEER        3",
    "KURZ", "               9",
};

// A random name-like or number-like word.
std::string Word(Rng& g) {
  static const char* const kWords[] = {"A", "ALTER", "alter", "ALTERS", "AL", "F", "F01", "G1",
                                       "GESCHL", "Z", "17", "0", "$1", "$0", "$99", "$", "12$3",
                                       "ALTER$2", " ALTER ", "", "   ", "$7FFFFFFF", "-3"};
  return g.Pick(kWords);
}

// Changes a line at a random place: a character replaced, inserted or removed.
void Mutate(Rng& g, std::string* line) {
  static const char kBytes[] = "0123456789-,:+&@#* $AZaz\x1A\t\x84\xE1\xFF";
  char b = kBytes[g.Below(static_cast<int>(sizeof(kBytes)) - 1)];
  int at = g.Below(static_cast<int>(line->size()) + 1);
  switch (g.Below(3)) {
    case 0: if (!line->empty()) (*line)[static_cast<size_t>(std::min<int>(at, static_cast<int>(line->size()) - 1))] = b; break;
    case 1: line->insert(line->begin() + at, b); break;
    default: if (!line->empty()) line->erase(static_cast<size_t>(std::min<int>(at, static_cast<int>(line->size()) - 1)), 1); break;
  }
}

// One line of a description.
std::string DescriptionLine(Rng& g) {
  std::string l;
  switch (g.Below(10)) {
    case 0: {
      // A generated variable line of the current format.
      int a = g.Range(-2, 260), b = g.Range(-2, 260);
      l = std::to_string(a);
      if (g.OneIn(2)) l += (g.OneIn(2) ? "-" : ",") + std::to_string(b);
      l += ":" + Word(g) + std::to_string(g.Below(100));
      break;
    }
    case 1: l = std::string(static_cast<size_t>(g.Range(200, 300)), g.OneIn(2) ? 'A' : '1'); break;
    case 2: l = "&" + std::to_string(g.Range(1, 50)) + "-" + std::to_string(g.Range(1, 300)) + "," +
                std::to_string(g.Range(0, 5)) + " P" + std::to_string(g.Below(10));
      break;
    default: l = g.Pick(kLines); break;
  }
  for (int k = g.OneIn(3) ? g.Range(1, 3) : 0; k > 0; --k) Mutate(g, &l);
  return l;
}

// A line end of a text file: mostly CR LF.
std::string LineEnd(Rng& g) {
  static const char* const kEnds[] = {"\r\n", "\r\n", "\r\n", "\r\n", "\n", "\r", "\n\r"};
  return g.Pick(kEnds);
}

// A whole description file: header, lines, sometimes a Ctrl-Z or a last
// line without its end.
std::string DescriptionFile(Rng& g, bool* old_format) {
  static const char* const kHeads[] = {"* 0 Test", "* 0", "* 0  X.ZDB", "*0 alt", "Alt", "", "* 1"};
  std::string head = g.Pick(kHeads);
  *old_format = head.rfind("* 0", 0) != 0;
  std::string f = head + LineEnd(g);
  int n = g.OneIn(10) ? g.Range(100, 160) : g.Range(0, 20);
  for (int i = 0; i < n; ++i) f += DescriptionLine(g) + LineEnd(g);
  if (g.OneIn(5)) f += "\x1A";
  if (g.OneIn(5)) f += DescriptionLine(g);
  return f;
}

// Answers to the prompts of the parser: mostly Return, some Esc and others.
std::string Answers(Rng& g) {
  static const char* const kKeys[] = {"{Enter}", "{Enter}", "{Enter}", "{Enter}", "{Esc}", "@",
                                      "x", "{F1}", " "};
  std::string keys;
  for (int k = g.OneIn(4) ? g.Range(0, 5) : 400; k > 0; --k) keys += g.Pick(kKeys);
  return keys;
}

void DescriptionRound(uint64_t seed) {
  Rng g(seed);
  Harness h(Answers(g));
  Run& r = h.run;
  bool old_format = false;
  const std::string file = DescriptionFile(g, &old_format);
  const std::string where = "seed " + std::to_string(seed) + " file <" + test::Printable(file) + ">";
  static const int kTrace[] = {0, 0, 0, -1, 1};
  r.cs.trace = static_cast<int8_t>(g.Pick(kTrace));
  if (g.OneIn(4)) r.pat.syn = SyntaxChars{';', '|', '+', '~', '[', ']', '%'};
  h.fs.Put("X.ZDB", file);
  bool ended = false;
  DescriptionResult res;
  try {
    res = ReadDescription(r.io, r.data, "X.ZDB");
  } catch (const InputEnded&) {
    ended = true;
  }
  const DataState& d = r.data;
  ASSERT_GE(d.AnzVar, 0) << where;
  ASSERT_LE(d.AnzVar, VarMax) << where;
  if (ended) return;
  if (d.AnzVar > 0) {
    EXPECT_EQ(res.errors, 0) << where;
    EXPECT_FALSE(res.end) << where;
  }
  for (int k = 1; k <= d.AnzVar; ++k) {
    const Variable& v = d.var[k];
    EXPECT_LE(v.name.size(), 8u) << where;
    EXPECT_EQ(v.number, k) << where;
    if (old_format) continue;
    const std::string up = UpperCase(v.name);
    ASSERT_FALSE(up.empty()) << where;
    EXPECT_TRUE(up[0] >= 'A' && up[0] <= 'Z') << where << " slot " << k;
    for (int j = 1; j < k; ++j) EXPECT_NE(UpperCase(d.var[j].name), up) << where;
  }

  // Pattern words against the table that came out.
  for (int n = 0; n < 20; ++n) {
    std::string w = Word(g);
    if (g.OneIn(3)) w = d.AnzVar > 0 ? d.var[g.Range(1, d.AnzVar)].name.substr(0, static_cast<size_t>(g.Range(0, 8))) : w;
    Reference ref = ResolveReference(r.io, d, r.pat.syn.NumberMark, w);
    if (ref.err == 0) {
      EXPECT_LE(ref.ref, d.AnzVar) << where << " word <" << w << ">";
    }
  }

  // The overview of the table, in every sort order.
  for (int8_t order : {0, 1, -1}) {
    r.pat.sort_order = order;
    SortVariables(r.data, r.pat);
    ShowVariables(r.penv, false, res.end);
  }
}

TEST(DataRobust, RandomDescriptionsKeepTheTableSound) {
  test::Watchdog dog(30);
  const uint64_t base = test::BaseSeed(2101);
  const int rounds = test::Rounds(1500);
  for (int i = 0; i < rounds; ++i) {
    const uint64_t seed = base + static_cast<uint64_t>(i);
    dog.Case("description seed " + std::to_string(seed));
    DescriptionRound(seed);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "first failing seed " << seed;
      break;
    }
  }
}

// A data line: digits, blanks and odd bytes, short, around the case length
// or longer than the read block.
std::string DataLine(Rng& g) {
  int len = 0;
  switch (g.Below(8)) {
    case 0: len = 0; break;
    case 1: len = g.Range(250, 260); break;
    case 2: len = g.OneIn(4) ? g.Range(1000, 3000) : g.Range(300, 600); break;
    default: len = g.Range(1, 40); break;
  }
  std::string l;
  for (int c = 0; c < len; ++c) {
    int k = g.Below(30);
    if (k < 20) l += static_cast<char>('0' + g.Below(10));
    else if (k < 25) l += ' ';
    else if (k == 25) l += '\x1A';
    else if (k == 26) l += '\0';
    else l += static_cast<char>(g.Range(0x80, 0xFF));
  }
  return l;
}

// One line of the file as the reader should see it.
struct ModelLine {
  int64_t start;        // 1-based position of its first byte
  std::string text;     // without its end
};

// A data file and the lines a reader of it must find: a line ends at CR,
// CR LF or LF; text behind the last line end, up to a Ctrl-Z, is a line too.
std::string DataFile(Rng& g, std::vector<ModelLine>* model, int64_t* after) {
  std::string f;
  int n = g.OneIn(12) ? g.Range(495, 505) : g.Range(0, 30);
  for (int i = 0; i < n; ++i) {
    std::string l = DataLine(g);
    model->push_back({static_cast<int64_t>(f.size()) + 1, l});
    f += l;
    if (i + 1 < n || !g.OneIn(3)) {
      std::string end = LineEnd(g);
      // A line feed right behind a carriage return would join its line end.
      if (end[0] == '\n' && !f.empty() && f.back() == '\r') end = "\r\n";
      f += end;
      if (end == "\n\r") {
        // LF CR: the CR ends an empty line of its own.
        model->push_back({static_cast<int64_t>(f.size()), ""});
      }
    } else {
      // The last line without its end: it ends at a Ctrl-Z, if any.
      size_t z = l.find('\x1A');
      if (z != std::string::npos) model->back().text.resize(z);
      if (g.OneIn(2)) f += "\x1A" + DataLine(g);
      if (model->back().text.empty()) model->pop_back();
      *after = static_cast<int64_t>(f.size()) + 1;
      return f;
    }
  }
  if (g.OneIn(3)) f += "\x1A";
  *after = static_cast<int64_t>(f.size()) + 1;
  return f;
}

void CasesRound(uint64_t seed) {
  Rng g(seed);
  Harness h;
  Run& r = h.run;
  std::vector<ModelLine> model;
  int64_t after = 0;
  const std::string bytes = DataFile(g, &model, &after);
  const std::string where = "seed " + std::to_string(seed) + " file <" + test::Printable(bytes.substr(0, 400)) + ">";
  h.fs.Put("D.DAT", bytes);
  int io = 0;
  r.data.file = h.fs.Open("D.DAT", OpenMode::kRead, &io);
  ASSERT_TRUE(r.data.file);
  const int start = g.OneIn(4) ? g.Range(1, 10) : 1;
  const int count = g.OneIn(4) ? g.Range(0, 20) : 65000;
  const int lines = IndexLines(r.data, start, count).lines;

  // A count that ends before line 1 takes no line.
  const long wanted = std::max<long>(0, static_cast<long>(start) + count - 1);
  const size_t expect_n = std::min<size_t>(model.size(), static_cast<size_t>(wanted));
  if (expect_n > static_cast<size_t>(MusMax)) {
    EXPECT_EQ(lines, 0) << where;
    EXPECT_EQ(r.data.EliMax, 0) << where;
    return;
  }
  ASSERT_EQ(static_cast<size_t>(lines), expect_n) << where;
  ASSERT_EQ(r.data.EliMax, lines) << where;
  ASSERT_EQ(r.data.index.size(), expect_n + 1) << where;
  int longest = 0;
  for (size_t i = 0; i < expect_n; ++i) {
    EXPECT_EQ(r.data.index.Signed()[i], model[i].start) << where << " line " << i;
    longest = std::max(longest, static_cast<int>(model[i].text.size()));
  }
  EXPECT_EQ(r.data.longest, longest) << where;
  EXPECT_EQ(r.data.record_len, longest + 2) << where;
  if (expect_n == model.size() && expect_n > 0) {
    EXPECT_LE(r.data.index.Signed()[expect_n], after) << where;
  }

  // Every case, some of them set aside, and indexes beside the table.
  for (size_t i = 0; i < expect_n; ++i)
    if (g.OneIn(4)) r.data.index.Invert(static_cast<int>(i));
  for (int i = -2; i <= lines + 2; ++i) {
    ReadCase(r.data, i);
    ASSERT_EQ(r.data.line.size(), static_cast<size_t>(CaseLen)) << where;
    std::string want(CaseLen, ' ');
    if (i >= 0 && i < lines) {
      const std::string& t = model[static_cast<size_t>(i)].text;
      want.replace(0, std::min<size_t>(t.size(), CaseLen), t, 0, CaseLen);
    }
    // Entry EliMax holds the position behind the last case, not a case.
    if (i != lines) {
      EXPECT_EQ(r.data.line, want) << where << " case " << i;
    }
    int s = g.Range(-300, 300), len = g.Range(-2, 300);
    EXPECT_EQ(Columns(r.data, s, len).size(), static_cast<size_t>(std::max(len, 0))) << where;
  }
  r.data.io_error = false;
  const int shown = ShowCaseMap(r.io, r.data);
  int avail = 0;
  for (int i = 0; i < lines; ++i) avail += r.data.index.IsSelected(i);
  EXPECT_EQ(shown, avail) << where;
}

// The entry behind the last case points at the end of the text: reading it
// gives a blank line and hands no empty buffer to the file.
TEST(DataRobust, ReadingBehindTheLastCaseGivesABlankLine) {
  for (const char* bytes : {"12\r\n", "12\r\n\x1A", "12"}) {
    Harness h;
    h.fs.Put("D.DAT", bytes);
    int io = 0;
    h.run.data.file = h.fs.Open("D.DAT", OpenMode::kRead, &io);
    ASSERT_EQ(IndexLines(h.run.data, 1, 65000).lines, 1);
    ReadCase(h.run.data, 1);
    EXPECT_EQ(h.run.data.line, std::string(CaseLen, ' ')) << test::Printable(bytes);
    ReadCase(h.run.data, 0);
    EXPECT_EQ(h.run.data.line.substr(0, 3), "12 ") << test::Printable(bytes);
  }
}

TEST(DataRobust, RandomDataFilesIndexAndReadLikeTheirLines) {
  test::Watchdog dog(30);
  const uint64_t base = test::BaseSeed(2201);
  const int rounds = test::Rounds(1500);
  for (int i = 0; i < rounds; ++i) {
    const uint64_t seed = base + static_cast<uint64_t>(i);
    dog.Case("cases seed " + std::to_string(seed));
    CasesRound(seed);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "first failing seed " << seed;
      break;
    }
  }
}

}  // namespace
}  // namespace zq

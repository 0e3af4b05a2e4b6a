// The study sample in the large edition, which it is made for: 9999 cases
// of 63 variables, blanks as missing values.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/startup.h"
#include "data/cases.h"
#include "data/description.h"
#include "pattern/compiler.h"
#include "support/harness.h"
#include "support/source_file.h"

namespace zq {
namespace {

using test::SourceFile;

constexpr int kCases = 9999;
constexpr int kWidth = 82;

/// The study sample in memory, described and indexed.
struct Study : test::Harness {
  Study() : Harness("{Enter}{Enter}{Enter}") {
    data = SourceFile("examples/STUDIE.DAT");
    fs.Put("STUDIE.DAT", data);
    fs.Put("STUDIE.ZDB", SourceFile("examples/STUDIE.ZDB"));
    description = ReadDescription(run.io, run.data, "STUDIE.ZDB");
    int io = 0;
    run.data.file = fs.Open("STUDIE.DAT", OpenMode::kRead, &io);
    if (run.data.file) indexed = IndexLines(run.data, 1, 65000);
  }
  /// The text of line i (0-based) without its CR LF.
  std::string Line(int i) const {
    return data.substr(static_cast<size_t>(i) * (kWidth + 2), kWidth);
  }
  std::string data;
  DescriptionResult description;
  IndexResult indexed;
};

/// A group of variables: name prefix, first column, count, and the codes
/// each may hold (blank: missing values may occur).
struct Group {
  std::string prefix;
  int start, count, width;
  std::string codes;  ///< one-column codes; empty for a number range lo..hi
  int lo, hi;
  bool blank;
};

const Group kGroups[] = {
    {"LFDNR", 1, 1, 4, "", 1, kCases, false},  {"REGION", 6, 1, 1, "1234", 0, 0, false},
    {"GESCHL", 7, 1, 1, "12", 0, 0, false},    {"ALTER", 8, 1, 2, "", 18, 89, false},
    {"ALTGR", 10, 1, 1, "1234", 0, 0, false},  {"BILDUNG", 11, 1, 1, "1234", 0, 0, false},
    {"ERWERB", 12, 1, 1, "12345", 0, 0, false}, {"EINKOMM", 13, 1, 1, "12345", 0, 0, true},
    {"HHGROE", 14, 1, 1, "123456", 0, 0, false}, {"WOHNORT", 15, 1, 1, "1234", 0, 0, false},
    {"FAMST", 16, 1, 1, "1234", 0, 0, false},  {"KINDER", 17, 1, 1, "01234", 0, 0, false},
    {"WELLE", 18, 1, 1, "123", 0, 0, false},   {"ZUF", 20, 10, 1, "12345", 0, 0, true},
    {"MED", 31, 8, 1, "01", 0, 0, false},      {"VERTR", 40, 10, 1, "12345", 0, 0, true},
    {"EINST", 51, 12, 1, "12345", 0, 0, true}, {"GESUND", 64, 6, 1, "12345", 0, 0, true},
    {"LEBZUF", 71, 1, 2, "", 0, 10, false},    {"PUNKTE", 74, 1, 3, "", 0, 120, true},
    {"STUNDEN", 78, 1, 2, "", 5, 60, true},    {"INTERV", 81, 1, 2, "", 1, 40, false},
};

/// The variable name of element k (1-based) of a group, as the description makes it.
std::string ElementName(const Group& g, int k) {
  if (g.count == 1) return g.prefix;
  std::string n = std::to_string(k);
  if (g.count >= 10 && k < 10) n = "0" + n;
  return g.prefix + n;
}

bool Accepts(const Group& g, const std::string& v) {
  if (v.find_first_not_of(' ') == std::string::npos) return g.blank;
  if (!g.codes.empty()) return v.size() == 1 && g.codes.find(v[0]) != std::string::npos;
  for (char c : v)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  const int n = std::stoi(v);
  return n >= g.lo && n <= g.hi;
}

TEST(SampleDataGross, StudyDescriptionFitsItsData) {
  Study s;
  EXPECT_EQ(s.description.errors, 0);
  EXPECT_FALSE(s.description.end);
  ASSERT_EQ(s.indexed.lines, kCases);
  EXPECT_FALSE(s.indexed.overflow);
  EXPECT_EQ(kCases, MusMax);  // the sample fills the edition
  EXPECT_EQ(s.run.data.longest, kWidth);
  ASSERT_EQ(s.data.size(), static_cast<size_t>(kCases) * (kWidth + 2));

  // The slots, in the order of the description.
  int slot = 0;
  for (const Group& g : kGroups)
    for (int k = 1; k <= g.count; ++k) {
      ++slot;
      ASSERT_LE(slot, s.run.data.AnzVar);
      SCOPED_TRACE(ElementName(g, k));
      EXPECT_EQ(s.run.data.var[slot].name, ElementName(g, k));
      EXPECT_EQ(s.run.data.var[slot].start, g.start + (k - 1) * g.width);
      EXPECT_EQ(s.run.data.var[slot].len, g.width);
    }
  EXPECT_EQ(s.run.data.AnzVar, 63);
  EXPECT_GE(s.run.data.AnzVar, 60);

  // Every case: CR LF, each value in its domain, the number running, the
  // age group following the age, working hours for the employed only.
  std::vector<int> blanks(std::size(kGroups));
  for (int i = 0; i < kCases; ++i) {
    ASSERT_EQ(s.data.substr(static_cast<size_t>(i) * (kWidth + 2) + kWidth, 2), "\r\n") << i + 1;
    const std::string line = s.Line(i);
    for (size_t gi = 0; gi < std::size(kGroups); ++gi) {
      const Group& g = kGroups[gi];
      for (int k = 1; k <= g.count; ++k) {
        const std::string v = line.substr(static_cast<size_t>(g.start - 1 + (k - 1) * g.width),
                                          static_cast<size_t>(g.width));
        ASSERT_TRUE(Accepts(g, v)) << "line " << i + 1 << " " << ElementName(g, k) << "=<" << v << ">";
        if (v[0] == ' ') ++blanks[gi];
      }
    }
    ASSERT_EQ(std::stoi(line.substr(0, 4)), i + 1);
    const int age = std::stoi(line.substr(7, 2));
    ASSERT_EQ(line[9], age < 30 ? '1' : age < 45 ? '2' : age < 60 ? '3' : '4') << i + 1;
    const bool employed = line[11] == '1' || line[11] == '2';
    ASSERT_EQ(line.substr(77, 2) != "  ", employed) << "line " << i + 1;
  }
  // Blanks stand for missing values where the description says so.
  for (size_t gi = 0; gi < std::size(kGroups); ++gi)
    if (kGroups[gi].blank) {
      EXPECT_GT(blanks[gi], 0) << kGroups[gi].prefix;
    }
}

TEST(SampleDataGross, InstallationStartsOnTheStudy) {
  test::Harness h("{Enter}{Enter}{Enter}");
  for (const char* f : {"share/ZELORA-Q.ZSY", "share/ZELORA-Q.ZSX", "examples/STUDIE.DAT",
                        "examples/STUDIE.ZDB"}) {
    std::string rel = f;
    h.fs.Put("C:\\WORK\\" + rel.substr(rel.find('/') + 1), SourceFile(rel));
  }
  const bool started = StartUp(h.run, {"STUDIE.DAT"}) == StartOutcome::kReady;
  ASSERT_EQ(h.run.pat.AnzVgge, kCases) << h.Screen();
  EXPECT_TRUE(started);
  EXPECT_EQ(h.run.data.AnzVar, 63);
  EXPECT_TRUE(InitRun(h.run)) << h.Screen();
}

TEST(SampleDataGross, PatternsOverTheGroupsCompile) {
  Study s;
  struct Case {
    std::string line;
    int items, third, first, second;
  };
  const Case cases[] = {
      {"ZUF01-ZUF10", 10, 0, 10, 0},
      {"REGION:GESCHL/ZUF01-ZUF10", 12, 1, 1, 10},
      // 64 items of one column each, as many as a pattern holds and as
      // long as its string may be: the 57 one-column variables and the
      // seven blank columns between the groups.
      {"REGION,GESCHL,ALTGR-WELLE,ZUF01-GESUND6,19,30,39,50,63,70,73", 64, 0, 64, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    s.run.pat.line = c.line;
    s.run.cs.hist.kept = c.line;
    ASSERT_EQ(CompilePattern(s.run.penv), kPatOk) << s.Screen();
    const CompiledPattern& cp = s.run.pat.cp;
    EXPECT_EQ(cp.VarAkt, c.items);
    EXPECT_EQ(cp.DriVarCount, c.third);
    EXPECT_EQ(cp.FirstCount, c.first);
    EXPECT_EQ(cp.SecondCount, c.second);
  }
}

}  // namespace
}  // namespace zq

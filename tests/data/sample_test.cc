// The installed settings files and the sample data, read with the program's
// own readers: the description must fit its data file, the settings must
// give a usable action table, representations, printer block and help.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/output.h"
#include "app/settings.h"
#include "app/startup.h"
#include "data/cases.h"
#include "data/description.h"
#include "pattern/compiler.h"
#include "action/table.h"
#include "support/harness.h"
#include "support/source_file.h"

namespace zq {
namespace {

using test::SourceFile;

using test::Harness;

/// The lines of a CR LF text; false in *clean when a line end is not CR LF
/// or text follows the last line end.
std::vector<std::string> CrLfLines(const std::string& bytes, bool* clean) {
  std::vector<std::string> lines;
  *clean = true;
  size_t from = 0;
  for (;;) {
    size_t cr = bytes.find('\r', from);
    if (cr == std::string::npos) break;
    if (cr + 1 >= bytes.size() || bytes[cr + 1] != '\n') *clean = false;
    std::string l = bytes.substr(from, cr - from);
    if (l.find('\n') != std::string::npos) *clean = false;
    lines.push_back(l);
    from = cr + 2;
  }
  if (from != bytes.size()) *clean = false;
  return lines;
}

struct Slot {
  std::string name;
  int start, len;
  bool operator==(const Slot&) const = default;
};
void PrintTo(const Slot& s, std::ostream* os) { *os << s.name << "@" << s.start << "/" << s.len; }

/// A run holding the sample files of examples/ in its memory file system,
/// with the description read and the data file indexed.
struct Sample : Harness {
  Sample(const std::string& dat, const std::string& zdb) : Harness("{Enter}{Enter}{Enter}") {
    data = SourceFile("examples/" + dat);
    fs.Put(dat, data);
    fs.Put(zdb, SourceFile("examples/" + zdb));
    description = ReadDescription(run.io, run.data, zdb);
    int io = 0;
    run.data.file = fs.Open(dat, OpenMode::kRead, &io);
    lines = -1;
    if (run.data.file) {
      const IndexResult indexed = IndexLines(run.data, 1, 65000);
      lines = indexed.lines;
      overflow = indexed.overflow;
    }
  }
  std::vector<Slot> Slots() const {
    std::vector<Slot> v;
    for (int k = 1; k <= run.data.AnzVar; ++k)
      v.push_back({run.data.var[k].name, run.data.var[k].start, run.data.var[k].len});
    return v;
  }
  /// Column text of a slot in a data line.
  std::string Field(const std::string& line, const Slot& s) const {
    return line.substr(s.start - 1, s.len);
  }
  std::string data;
  DescriptionResult description;
  int lines;
  bool overflow = false;  ///< more lines than the edition's cases
};

/// Allowed values of a field: a set of codes, or a two-digit or three-digit
/// number range; blank allowed where "keine Angabe" is coded as blank.
struct Domain {
  std::string codes;  ///< one-column codes, empty for a number range
  int lo = 0, hi = 0;
  bool blank = false;
  bool Accepts(const std::string& v) const {
    if (blank && v.find_first_not_of(' ') == std::string::npos) return true;
    if (!codes.empty()) return v.size() == 1 && codes.find(v[0]) != std::string::npos;
    if (v.find_first_not_of("0123456789") != std::string::npos) return false;
    int n = std::stoi(v);
    return n >= lo && n <= hi;
  }
};

/// Checks every case line: its length, and each variable's value in its domain.
void CheckCases(const Sample& s, int width, const std::map<std::string, Domain>& domains) {
  bool clean = false;
  std::vector<std::string> lines = CrLfLines(s.data, &clean);
  EXPECT_TRUE(clean) << "every line ends in CR LF";
  ASSERT_EQ(static_cast<int>(lines.size()), s.lines);
  for (const Slot& slot : s.Slots()) {
    ASSERT_LE(slot.start + slot.len - 1, width) << slot.name;
    auto d = domains.find(slot.name);
    if (d == domains.end()) d = domains.find(slot.name.substr(0, 3));  // groups ZUF1.., MED1..
    ASSERT_NE(d, domains.end()) << slot.name;
    for (size_t i = 0; i < lines.size(); ++i) {
      ASSERT_EQ(static_cast<int>(lines[i].size()), width) << "line " << i + 1;
      ASSERT_TRUE(d->second.Accepts(s.Field(lines[i], slot)))
          << "line " << i + 1 << " " << slot.name << "=<" << s.Field(lines[i], slot) << ">";
    }
  }
}

TEST(SampleData, SurveyDescriptionFitsItsData) {
  Sample s("UMFRAGE.DAT", "UMFRAGE.ZDB");
  EXPECT_EQ(s.description.errors, 0);
  EXPECT_FALSE(s.description.end);
  const std::vector<Slot> want = {
      {"LFDNR", 1, 4},   {"GESCHL", 6, 1},  {"ALTER", 7, 2},   {"ALTGR", 9, 1},
      {"BILDUNG", 10, 1}, {"EINKOMM", 11, 1}, {"WOHNORT", 12, 1}, {"ERWERB", 13, 1},
      {"ZUF1", 15, 1},   {"ZUF2", 16, 1},   {"ZUF3", 17, 1},   {"ZUF4", 18, 1},
      {"ZUF5", 19, 1},   {"ZUF6", 20, 1},   {"MED1", 22, 1},   {"MED2", 23, 1},
      {"MED3", 24, 1},   {"MED4", 25, 1},   {"MED5", 26, 1},   {"MED6", 27, 1},
      {"PUNKTE", 29, 3}, {"LEBZUF", 33, 2}, {"ANZMED", 36, 1}, {"ZUFSUM", 38, 2},
      {"ZUFANZ", 40, 1}, {"ZUFMW", 42, 2},  {"BILD2", 45, 1},  {"INTERV", 47, 2},
  };
  EXPECT_EQ(s.Slots(), want);
  ASSERT_EQ(s.lines, 300);
  EXPECT_LE(s.lines, MusMax);
  EXPECT_EQ(s.run.data.longest, 48);

  const Domain none{" ", 0, 0, true};  // filled by the statements only
  CheckCases(s, 48,
             {{"LFDNR", {"", 1, 300}}, {"GESCHL", {"12"}}, {"ALTER", {"", 18, 89}},
              {"ALTGR", {"1234"}}, {"BILDUNG", {"1234"}}, {"EINKOMM", {"12345", 0, 0, true}},
              {"WOHNORT", {"1234"}}, {"ERWERB", {"12345"}}, {"ZUF", {"12345", 0, 0, true}},
              {"MED", {"01"}}, {"PUNKTE", {"", 0, 120, true}}, {"LEBZUF", {"", 0, 10}},
              {"ANZMED", none}, {"ZUFSUM", none}, {"ZUFANZ", none}, {"ZUFMW", none},
              {"BILD2", none}, {"INTERV", {"", 1, 12}}});

  // Case numbers run 1..300 and the age group follows the age.
  bool clean = false;
  std::vector<std::string> lines = CrLfLines(s.data, &clean);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(std::stoi(lines[i].substr(0, 4)), static_cast<int>(i) + 1);
    int age = std::stoi(lines[i].substr(6, 2));
    char group = age < 30 ? '1' : age < 45 ? '2' : age < 60 ? '3' : '4';
    EXPECT_EQ(lines[i][8], group) << "line " << i + 1;
  }
}

TEST(SampleData, LargeDescriptionFitsItsDataAndLeavesRoomForColumns) {
  Sample s("GROSS.DAT", "GROSS.ZDB");
  EXPECT_EQ(s.description.errors, 0);
  EXPECT_FALSE(s.description.end);
  const std::vector<Slot> want = {
      {"LFDNR", 1, 4},   {"REGION", 6, 1},  {"GESCHL", 7, 1}, {"ALTER", 8, 2},
      {"ALTGR", 10, 1},  {"BILDUNG", 11, 1}, {"ERWERB", 12, 1}, {"EINKOMM", 13, 1},
      {"HHGROE", 14, 1}, {"LEBZUF", 16, 2},
  };
  EXPECT_EQ(s.Slots(), want);
  // The extended edition holds 12 variables; two stay free for column
  // positions in a pattern.
  EXPECT_LE(s.run.data.AnzVar, 12 - 2);
  // More than the standard edition holds: the scan stops and says so.
  EXPECT_EQ(s.lines, 0);
  EXPECT_TRUE(s.overflow);

  bool clean = false;
  std::vector<std::string> lines = CrLfLines(s.data, &clean);
  EXPECT_TRUE(clean);
  ASSERT_EQ(lines.size(), 3000u);
  s.lines = 3000;
  CheckCases(s, 17,
             {{"LFDNR", {"", 1, 3000}}, {"REGION", {"1234"}}, {"GESCHL", {"12"}},
              {"ALTER", {"", 18, 89}}, {"ALTGR", {"1234"}}, {"BILDUNG", {"1234"}},
              {"ERWERB", {"12345"}}, {"EINKOMM", {"12345", 0, 0, true}},
              {"HHGROE", {"123456"}}, {"LEBZUF", {"", 0, 10}}});
}

TEST(SampleData, PatternsOfTheHelpTextCompile) {
  Sample s("UMFRAGE.DAT", "UMFRAGE.ZDB");
  struct Case {
    std::string line;
    int items, third, first, second, kind;
  };
  const Case cases[] = {
      {"ALTER", 1, 0, 1, 0, 0},
      {"$3", 1, 0, 1, 0, 0},
      {"29-31", 1, 0, 1, 0, 0},
      {"GESCHL,BILDUNG", 2, 0, 2, 0, 0},
      {"ZUF1-ZUF6", 6, 0, 6, 0, 0},
      {"GESCHL/BILDUNG", 2, 0, 1, 1, 0},
      {"ALTGR:GESCHL/BILDUNG", 3, 1, 1, 1, 0},
      {"(6)ZUF1", 1, 0, 1, 0, 0},
      {"(6,1)22", 1, 0, 1, 0, 0},
      {"ALTGR=34", 1, 0, 1, 0, 1},
      {"ALTER>=60", 1, 0, 1, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    s.run.pat.line = c.line;
    s.run.cs.hist.kept = c.line;
    ASSERT_EQ(CompilePattern(s.run.penv), kPatOk);
    ASSERT_EQ(ReadComparison(s.run.penv), kPatOk);
    const CompiledPattern& cp = s.run.pat.cp;
    EXPECT_EQ(cp.VarAkt, c.items);
    EXPECT_EQ(cp.DriVarCount, c.third);
    EXPECT_EQ(cp.FirstCount, c.first);
    EXPECT_EQ(cp.SecondCount, c.second);
    EXPECT_EQ(cp.TrfVgl, c.kind);
  }
}

TEST(SampleData, InstallationStartsOnTheSurvey) {
  // The default call of the installed call file, the statement file declined.
  Harness h("{Enter}N{Enter}{Enter}{Enter}");
  for (const char* f : {"share/ZELORA-Q.ZSY", "share/ZELORA-Q.ZSX", "examples/UMFRAGE.DAT",
                        "examples/UMFRAGE.ZDB", "examples/UMFRAGE.ZDA"}) {
    std::string rel = f;
    h.fs.Put("C:\\WORK\\" + rel.substr(rel.find('/') + 1), SourceFile(rel));
  }
  const bool started = StartUp(h.run, {}) == StartOutcome::kReady;
  ASSERT_EQ(h.run.pat.AnzVgge, 300) << h.Screen();
  EXPECT_TRUE(started);
  EXPECT_EQ(h.run.data.AnzVar, 28);
  EXPECT_TRUE(InitRun(h.run)) << h.Screen();
  EXPECT_EQ(h.run.pat.syn.NumberMark, '$');
}

TEST(SampleData, AlternativeInstallationStartsWithItsDefaultCall) {
  // Its call: GROSS.DAT from line 2, 100 lines, region 1 only, DOS files.
  Harness h("{Enter}{Enter}{Enter}");
  for (const char* f :
       {"tests/app/fixtures/alt/ZELORA-Q.ZSY", "tests/app/fixtures/alt/ZELORA-Q.ZSX",
        "examples/GROSS.DAT", "examples/GROSS.ZDB"}) {
    std::string rel = f;
    h.fs.Put("C:\\WORK\\" + rel.substr(rel.rfind('/') + 1), SourceFile(rel));
  }
  bool clean = false;
  std::vector<std::string> lines = CrLfLines(SourceFile("examples/GROSS.DAT"), &clean);
  int north = 0;
  for (int i = 1; i <= 100; ++i) north += lines[i][5] == '1';
  ASSERT_GT(north, 0);
  StartUp(h.run, {});
  ASSERT_EQ(h.run.pat.AnzVgge, north) << h.Screen();
  EXPECT_EQ(h.run.cs.out.KodArt, 1);
  EXPECT_TRUE(InitRun(h.run)) << h.Screen();
  EXPECT_EQ(h.run.pat.syn.GroupSeparator, '|');
}

/// One installed pair of settings files.
struct Install {
  std::string dir;  ///< in the source tree
  std::string banner, hidden_banner;
};
const Install kInstalls[] = {
    {"share", "Zelora-Q  Auswertung von Fragebogendaten", "Einstellungsdatei"},
    {"tests/app/fixtures/alt", "Testinstallation B", "Kommentar"},
};

/// A run with the settings files of an installation in its current directory.
struct Settings : Harness {
  explicit Settings(const Install& i) {
    zsy = SourceFile(i.dir + "/ZELORA-Q.ZSY");
    zsx = SourceFile(i.dir + "/ZELORA-Q.ZSX");
    fs.Put("C:\\WORK\\ZELORA-Q.ZSY", zsy);
    fs.Put("C:\\WORK\\ZELORA-Q.ZSX", zsx);
    run.core.zsy_name = "C:\\WORK\\ZELORA-Q.ZSY";
    run.core.zsx_name = "C:\\WORK\\ZELORA-Q.ZSX";
    run.cs.out.settings_name = run.core.zsy_name;  // as the start-up copies it
  }
  std::string zsy, zsx;
};

/// Slots in the table area of the action screen, each used once, and no
/// offered name the beginning of another (which could never be chosen).
void CheckLayout(const std::map<int, std::pair<std::string, int>>& offered) {
  std::set<int> used;
  for (const auto& [num, entry] : offered) {
    const auto& [name, slot] = entry;
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 8u);
    EXPECT_GE(slot / 10, 1);  // column 10 * (slot div 10) - 9 on the screen
    EXPECT_LE(slot / 10, 8);
    EXPECT_LE(slot % 10, 5);  // rows 13..18, above the prompt line
    EXPECT_TRUE(used.insert(slot).second) << "slot " << slot << " twice";
    for (const auto& [other, e2] : offered)
      if (other != num) {
        EXPECT_NE(e2.first.rfind(name, 0), 0u) << name << " starts " << e2.first;
      }
  }
}

TEST(SettingsFiles, ActionTablesAreReadAndEveryOfferedActionIsReachable) {
  for (const Install& i : kInstalls) {
    SCOPED_TRACE(i.dir);
    Settings s(i);
    ASSERT_TRUE(ReadActionTable(s.run.io, s.run.core.actions, s.run.core.zsy_name)) << s.Screen();
    EXPECT_NE(s.Screen().find(i.banner), std::string::npos);
    EXPECT_EQ(s.Screen().find(i.hidden_banner), std::string::npos);
    std::map<int, std::pair<std::string, int>> offered;
    for (int k = 0; k < kActionCount; ++k)
      if (s.run.core.actions.action_slot[k] != 0)
        offered[k] = {s.run.core.actions.action_name[k], s.run.core.actions.action_slot[k]};
    CheckLayout(offered);
    // The end of the program is always offered.
    ASSERT_TRUE(offered.count(0));
  }
}

TEST(SettingsFiles, PlannedLayoutOfTheInstalledTable) {
  // Actions that are not offered yet carry their planned slot as
  // "Platz nn" behind the ";"; the plan must make a usable screen too.
  Settings s(kInstalls[0]);
  ASSERT_TRUE(ReadActionTable(s.run.io, s.run.core.actions, s.run.core.zsy_name));
  bool clean = false;
  std::map<int, std::pair<std::string, int>> planned;
  for (const std::string& l : CrLfLines(s.zsy, &clean)) {
    if (l.size() < 11 || l[0] != '$' || l.compare(3, 2, "= ") != 0) continue;
    int num = std::stoi(l.substr(1, 2));
    size_t plan = l.find("Platz ", l.find(';'));
    if (plan == std::string::npos) continue;
    int slot = std::stoi(l.substr(plan + 6, 2));
    if (s.run.core.actions.action_slot[num] != 0) {
      EXPECT_EQ(s.run.core.actions.action_slot[num], slot);
    }
    planned[num] = {s.run.core.actions.action_name[num], slot};
  }
  EXPECT_EQ(planned.size(), 30u);
  CheckLayout(planned);
  // Not offered by the program: 10, 12, 15-17, 23, 36-40.
  for (int k : {10, 12, 15, 16, 17, 23, 36, 37, 38, 39, 40}) EXPECT_FALSE(planned.count(k)) << k;
}

TEST(SettingsFiles, RepresentationsAndSyntaxCharacters) {
  const std::string syn[] = {":/,-()$", ";|+~[]%"};
  for (int n = 0; n < 2; ++n) {
    SCOPED_TRACE(kInstalls[n].dir);
    Settings s(kInstalls[n]);
    ASSERT_TRUE(ReadRepresentations(s.run, s.run.core.zsy_name)) << s.Screen();
    const SyntaxChars& c = s.run.pat.syn;
    std::string got = {c.DriVarSeparator, c.GroupSeparator, c.ListSeparator, c.RangeMark,
                       c.RepeatOpen,      c.RepeatClose,    c.NumberMark};
    EXPECT_EQ(got, syn[n]);
    // None may be an operator character, a token character or a blank.
    for (char ch : got) {
      EXPECT_EQ(std::string("=#<> ").find(ch), std::string::npos) << ch;
      EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(ch))) << ch;
    }
    EXPECT_EQ(std::set<char>(got.begin(), got.end()).size(), 7u);
    for (const std::string& r : s.run.cs.out.repr) EXPECT_EQ(r.size(), 40u);
    if (n == 0) {
      EXPECT_EQ(s.run.cs.out.repr[0], test::kReprM1);
      EXPECT_EQ(s.run.cs.out.repr[1], test::kRepr0);
      EXPECT_EQ(s.run.cs.out.repr[2], test::kRepr1);
    } else {
      EXPECT_NE(s.run.cs.out.repr[1], test::kRepr0);
      EXPECT_EQ(s.run.cs.out.repr[0].substr(29, 7), "[ANSI] ");
    }
  }
}

TEST(SettingsFiles, DefaultCallsNameTheSampleData) {
  struct Case {
    int install;
    std::string call;
    int kod_art;
  };
  for (const Case& c : {Case{0, "UMFRAGE.DAT ", -1}, Case{1, "GROSS.DAT 2,100 6=1 ", 1}}) {
    Settings s(kInstalls[c.install]);
    s.run.cs.out.KodArt = 0;
    ASSERT_TRUE(ReadCallLine(s.run, s.run.core.zsx_name));
    EXPECT_EQ(s.run.core.call_line, c.call);
    EXPECT_EQ(s.run.cs.out.KodArt, c.kod_art);
    std::string data = c.call.substr(0, c.call.find(' '));
    EXPECT_FALSE(SourceFile("examples/" + data).empty()) << data;
  }
}

TEST(SettingsFiles, PrinterSequences) {
  struct Case {
    int install;
    char kind;
    std::string want;
  };
  const std::string E = "\x1b", EA = "\x1b&";
  const Case cases[] = {
      {0, 'I', E + "@" + E + "t1" + E + "2" + E + "P\x12"},
      {0, 'i', E + "2" + E + "P\x12"},
      {0, 'p', E + "P\x12\x0c"},
      {0, 's', E + "2" + E + "P\x12"},
      {0, 'm', E + "M\x12"},
      {0, 'w', E + "g\x12"},
      {0, 'M', E + "P" + E + "\x0f"},
      {0, 'W', E + "M" + E + "\x0f"},
      {0, 'X', E + "M" + E + "\x0f" + E + "0"},
      {0, 'L', E + "M" + E + "\x0f"},
      {1, 'I', EA + "l0O" + EA + "k0S" + EA + "l6D"},
      {1, 'p', EA + "l0H"},
      {1, 'X', EA + "l1O" + EA + "k2S" + EA + "l8D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.kind) + " of " + kInstalls[c.install].dir);
    Settings s(kInstalls[c.install]);
    s.run.cs.out.current = "PRN";
    ASSERT_EQ(OpenChannel(s.run.io, 1), 1);
    SendPrinterSequence(s.run.io, c.kind);
    CloseChannel(s.run.io);
    EXPECT_EQ(s.fs.Get("PRN"), c.want);
  }
}

/// True when the help file has a section for the topic: a line beginning
/// "$>" + topic and, after it, one beginning "$<" + topic.
bool HasSection(const std::string& zsx, const std::string& topic) {
  bool clean = false;
  bool open = false;
  for (const std::string& l : CrLfLines(zsx, &clean)) {
    if (!open && l.rfind("$>" + topic, 0) == 0) open = true;
    else if (open && l.rfind("$<" + topic, 0) == 0) return true;
  }
  return false;
}

TEST(SettingsFiles, HelpTopicsOfTheProgramHaveSections) {
  const std::vector<std::string> fixed = {"#VARUEB.F1", "#ZEIFPRZA.001", "#ANWS.F1",
                                          "#ANWS.HILFE", " IRGENDWAS",    " ANWEISUNGEN"};
  for (const Install& i : kInstalls) {
    SCOPED_TRACE(i.dir);
    Settings s(i);
    bool clean = false;
    CrLfLines(s.zsx, &clean);
    EXPECT_TRUE(clean);
    for (const std::string& t : fixed) EXPECT_TRUE(HasSection(s.zsx, t)) << t;
  }
  // The installed help explains every named action of the table
  // (topic "$" + name, as the help action builds it).
  Settings s(kInstalls[0]);
  ASSERT_TRUE(ReadActionTable(s.run.io, s.run.core.actions, s.run.core.zsy_name));
  for (int k = 0; k < kActionCount; ++k) {
    const std::string& name = s.run.core.actions.action_name[k];
    if (name.empty() || name == "MINUS" || name == "MAL" || name == "DURCH") continue;
    EXPECT_TRUE(HasSection(s.zsx, "$" + name)) << name;
  }
}

}  // namespace
}  // namespace zq

// Recoding the collected patterns under a condition.
#include "statements/recode.h"

#include <gtest/gtest.h>

#include <string>

#include "pattern/compiler.h"
#include "pattern/fixture.h"

namespace zq {
namespace {

using test::Entries;
using test::Harness;

// A stand-in for the statement parser: the text left of the leftmost
// operator is compiled by the pattern compiler, into the compiled pattern
// and the column slots, as the parser does; the rest is the value list.
ParsedComparison Parse(StatementEnv& env, const std::string& text) {
  ParsedComparison c;
  const Operator op = FindOperator(text);
  if (op.code == 0) {
    c.fault = kPatOperator;
    return c;
  }
  env.pe.pat.line = text.substr(0, static_cast<size_t>(op.pos - 1));
  if (CompilePattern(env.pe) != kPatOk) {
    c.fault = kPatMissing;
    return c;
  }
  const CompiledPattern& cp = env.pe.pat.cp;
  for (int k = 1; k <= cp.VarAkt; ++k) {
    const Variable& v = env.pe.data.var[static_cast<size_t>(ItemSlot(env.pe.data, cp, k))];
    c.fields.push_back({v.start, v.len});
    c.width += v.len;
  }
  c.values = text.substr(static_cast<size_t>(op.pos - 1 + op.len));
  c.op = static_cast<int>(c.values.size()) < c.width ? -op.code : op.code;
  return c;
}

// Columns: ALTER 2-3, ORT 7-9, FRAGE1 10, FRAGE2 11.
const std::vector<std::string> kLines = {"101 A    1a", "102 B    2b", "101 C    2a", "205 D    1a",
                                         "201 E    1b"};

struct Recode {
  Harness h;
  StatementState st;
  StatementEnv env{h.run.penv, st};
  explicit Recode(const std::string& pattern) {
    test::SetVariables(h.run, test::kVars);
    test::SetData(h, kLines);
    EXPECT_EQ(test::Compile(h.run, pattern), 0);
    test::Collect(h.run);
    h.run.con.screen().ClrScr();
  }
  bool Run(const std::string& text) { return RecodePatterns(env, text, Parse); }
};

const std::string kEnd = "\xFFzyxwvuts";

TEST(RecodePatterns, ScreenRows) {
  Recode r("ALTER/FRAGE1");
  EXPECT_EQ(test::Store(r.h.run), (Entries{{"011", 2}, {"012", 1}, {"022", 1}, {"051", 1}}));
  EXPECT_TRUE(r.Run("ALTER=01\\05"));
  EXPECT_EQ(r.h.Screen(),
            "pruefen:    <ALTER=01>\n"
            "zuweisen:   <05>\n"
            "alternativ: <>\n"
            "betroffene Variable: 2\n"
            "ALTER -> FRAGE1\n"
            "Vergleichart (TrfVgl): 1\n"
            "Vergleichsstring EliStr: <01>\n"
            "zuweisen: <05>\n");
}

TEST(RecodePatterns, AssignsDropsAndMerges) {
  struct Case {
    const char* pattern;
    const char* text;
    Entries store;
    int total;
  };
  const Case cases[] = {
      {"ALTER/FRAGE1", "ALTER=01\\05", {{"022", 1}, {"051", 3}, {"052", 1}}, 5},
      {"ALTER/FRAGE1", "ALTER=01\\05\\99", {{"051", 2}, {"052", 1}, {"991", 1}, {"992", 1}}, 5},
      {"ALTER/FRAGE1", "ALTER#01\\\\99", {{"022", 1}, {"051", 1}, {"991", 2}, {"992", 1}}, 5},
      {"ALTER/FRAGE1", "FRAGE1=1\\2", {{"012", 3}, {"022", 1}, {"052", 1}}, 5},
      {"ALTER/FRAGE1", "ALTER=01", {{"011", 2}, {"012", 1}}, 3},
      {"ALTER/FRAGE1", "ALTER>01", {{"022", 1}, {"051", 1}}, 2},
      // A code shorter than the part is written from its first position.
      {"ALTER/FRAGE1", "ALTER=0105\\1", {{"022", 1}, {"111", 2}, {"112", 1}, {"151", 1}}, 5},
      // The second item in the first group: its part stands behind the first.
      {"ALTER,FRAGE1/ORT", "FRAGE1=1\\2", {{"012   ", 3}, {"022   ", 1}, {"052   ", 1}}, 5},
      // Column items: the condition's columns find the item.
      {"2-3/10", "2-3=01\\05", {{"022", 1}, {"051", 3}, {"052", 1}}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Recode r(c.pattern);
    const int before = r.h.run.pat.MusZae;
    EXPECT_TRUE(r.Run(c.text));
    EXPECT_EQ(test::Store(r.h.run), c.store);
    EXPECT_EQ(r.h.run.pat.AnzVgge, c.total);
    EXPECT_EQ(r.h.run.pat.MusBis, r.h.run.pat.MusZae);
    // Freed entries carry the end mark (the drop branch too), entry 0 the start mark.
    for (int j = r.h.run.pat.MusZae + 1; j <= before; ++j)
      EXPECT_EQ(r.h.run.pat.store[static_cast<size_t>(j)].s, kEnd) << j;
    EXPECT_EQ(r.h.run.pat.store[0].s, std::string(1, '\0') + "     ");
  }
}

TEST(RecodePatterns, FaultyConditionChangesNothing) {
  struct Case {
    const char* pattern;
    const char* text;
    const char* item;  // the row "betroffene Variable: "
  };
  const Case cases[] = {
      {"ALTER/FRAGE1", "ORT=xyz\\abc", "0"},    // not the first or second item
      {"ALTER/FRAGE1", "ALTER", "0"},           // no operator
      {"ALTER/FRAGE1", "ALTER,FRAGE1=011", "0"},  // two fields
      // A code longer than the part would run into the next one.
      {"ALTER/FRAGE1", "FRAGE1=1\\22", "6"},
      {"ALTER/FRAGE1", "FRAGE1=1\\2\\33", "6"},
      // With a third-variable group the store holds one of its values.
      {"GESCHLECHT:ALTER/FRAGE1", "ALTER=01\\05", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Recode r(c.pattern);
    const Entries before = test::StoreRange(r.h.run, 0, r.h.run.pat.MusZae + 1);
    const int total = r.h.run.pat.AnzVgge;
    EXPECT_FALSE(r.Run(c.text));
    EXPECT_EQ(test::StoreRange(r.h.run, 0, r.h.run.pat.MusZae + 1), before);
    EXPECT_EQ(r.h.run.pat.AnzVgge, total);
    const std::string screen = r.h.Screen();
    EXPECT_NE(screen.find(std::string("\nbetroffene Variable: ") + c.item + "\n"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("\n+++ war fehlerhaft +++\n"), std::string::npos) << screen;
  }
}

// The condition is compiled over the pattern's column slots; they are put
// back, so "10/11" recoded on 11 stays "10/11".
TEST(RecodePatterns, ColumnItemsKeepTheirSlots) {
  Recode r("10/11");
  EXPECT_EQ(test::Store(r.h.run), (Entries{{"1a", 2}, {"1b", 1}, {"2a", 1}, {"2b", 1}}));
  EXPECT_TRUE(r.Run("11=a\\c"));
  EXPECT_EQ(test::Store(r.h.run), (Entries{{"1b", 1}, {"1c", 2}, {"2b", 1}, {"2c", 1}}));
  const int slot = r.h.run.data.AnzVar + 1;
  EXPECT_EQ(r.h.run.data.var[static_cast<size_t>(slot)].start, 10);
  EXPECT_EQ(r.h.run.data.var[static_cast<size_t>(slot + 1)].start, 11);
  EXPECT_EQ(r.h.run.pat.cp.VarAkt, 2);
  EXPECT_EQ(r.h.Row(4), "betroffene Variable: -2");
  EXPECT_EQ(r.h.Row(5), "10 -> 11");
  test::Collect(r.h.run);
  EXPECT_EQ(test::Store(r.h.run), (Entries{{"1a", 2}, {"1b", 1}, {"2a", 1}, {"2b", 1}}));
}

TEST(RecodePatterns, CancelledConditionStopsQuietly) {
  Recode r("ALTER/FRAGE1");
  const Entries before = test::Store(r.h.run);
  auto cancel = [](StatementEnv& e, const std::string&) {
    e.pe.pat.cp = CompiledPattern{};  // the parser may leave the pattern reset
    ParsedComparison c;
    c.cancelled = true;
    return c;
  };
  EXPECT_FALSE(RecodePatterns(r.env, "", cancel));
  EXPECT_EQ(test::Store(r.h.run), before);
  EXPECT_EQ(r.h.run.pat.cp.VarAkt, 2);
  EXPECT_EQ(r.h.Screen(), "pruefen:    <>\nzuweisen:   <>\nalternativ: <>\n");
}

TEST(SplitRecodeText, PiecesAtTheSeparator) {
  const RecodeText t = SplitRecodeText("A=1\\2\\3\\4", '\\');
  EXPECT_EQ(t.condition, "A=1");
  EXPECT_EQ(t.code, "2");
  EXPECT_EQ(t.alt, "3\\4");
  const RecodeText cut = SplitRecodeText(std::string(70, 'x') + "/" + std::string(70, 'y'), '/');
  EXPECT_EQ(cut.condition, std::string(63, 'x'));
  EXPECT_EQ(cut.code, std::string(63, 'y'));
  EXPECT_EQ(cut.alt, "");
}

}  // namespace
}  // namespace zq

// The case listing of the pattern line's comparison: to the protocol file,
// and on the screen with its keys D, U and N.
#include "pattern/listing.h"

#include <gtest/gtest.h>

#include <string>

#include "app/dispatch.h"
#include "console/output.h"
#include "pattern/fixture.h"

namespace zq {
namespace {

using test::Harness;

const std::string kHeader = " ===> Protokollieren: <ALTER=01> \r\n";

// ALTER (columns 2-3) is 01 in cases 1, 3 and 6; case 4 is empty and case 5
// is set aside by the selection.
void Fill(Harness& h, const std::string& line = "ALTER=01") {
  test::SetVariables(h.run, test::kVars);
  test::SetData(h, {"101 A", "102 B", "201 C", "", "301 E", "401 D"});
  h.run.data.index.SetAside(4);
  ASSERT_EQ(test::CompileWithComparison(h.run, line), 0);
}

// Runs the listing as the dispatcher does: routed by the key, then back to
// the screen.
void RunListing(Harness& h, char key) {
  h.run.cs.key.preset = static_cast<uint8_t>(key);
  SetOutput(h.run.io);
  ListCases(h.run, IsFileRouting(h.run.cs.key.preset) ? Target::kFile : Target::kScreen);
  RouteToConsole(h.run.io);
}

TEST(CaseListing, FileModeWritesEveryMatchingCase) {
  for (bool routed : {true, false}) {
    SCOPED_TRACE(routed);
    Harness h;
    Fill(h);
    if (routed) {
      RunListing(h, 'A');
    } else {
      ListCases(h.run, Target::kFile);
    }
    EXPECT_EQ(h.fs.Get("D.ZDP"), kHeader + "   1= 101 A\r\n   3= 201 C\r\n   6= 401 D\r\n" +
                                     "    3 Vorgaenge insges \r\n" + kHeader + "<$>\r\n");
    EXPECT_EQ(h.Row(1), " ---> *.ZDP");
    EXPECT_EQ(h.Row(2), "3 Vorgaenge nachgewiesen");  // on a row of its own
    EXPECT_EQ(h.run.cs.out.current, "CON");
    EXPECT_EQ(h.run.cs.key.last, 13);
  }
}

TEST(CaseListing, FileThatCannotBeOpenedListsOnTheScreen) {
  Harness h("x{Enter}{Enter}{Enter}");
  Fill(h);
  h.fs.FailOpen("D.ZDP", 5);
  RunListing(h, 'A');
  EXPECT_EQ(h.Row(1), " ---> *.ZDP+++ Mehrfachzugriff (#5) \xAF");
  EXPECT_EQ(h.Row(3), "  1=101 A");
  EXPECT_EQ(h.Row(6), "3 Vorgaenge nachgewiesen");
  EXPECT_EQ(h.fs.Get("D.ZDP"), "");
}

TEST(CaseListing, ScreenModeWithRulerAndPrompt) {
  Harness h("{Enter}x{Enter}");
  Fill(h);
  EXPECT_THROW(RunListing(h, 'a'), InputEnded);
  EXPECT_EQ(h.Row(1), "    -|" + std::string(73, '-'));
  EXPECT_EQ(h.Row(2), "  1=101 A");
  EXPECT_EQ(h.Row(3), "  3=201 C");
  EXPECT_EQ(h.Row(4), "  6=401 D");
  EXPECT_EQ(h.Row(5),
            "  Esc / Ret / in Datei: (D)iese Zeile nur, sonst Rest (U)n - (N)umeriert \xAF");
  EXPECT_EQ(h.fs.Get("D.ZDP"), "");

  Harness done("{Enter}{Enter}{Enter}");
  Fill(done);
  RunListing(done, 'a');
  EXPECT_EQ(done.Screen(), "    -|" + std::string(73, '-') +
                               "\n  1=101 A\n  3=201 C\n  6=401 D\n3 Vorgaenge nachgewiesen\n");
}

TEST(CaseListing, ScreenModeKeys) {
  struct Case {
    const char* keys;
    std::string file;
    std::string shown;  // case rows on the screen
  };
  const Case cases[] = {
      {"{Esc}", "", "  1=101 A\n"},
      {"{Enter}d{Esc}", kHeader + "   3=201 C\r\n<$>\r\n", "  1=101 A\n  3=201 C\n  6=401 D\n"},
      {"dD{Enter}", kHeader + "   1=101 A\r\n<$>\r\n   3=201 C\r\n<$>\r\n",
       "  1=101 A\n  3=201 C\n  6=401 D\n"},
      {"u", kHeader + "101 A\r\n201 C\r\n401 D\r\n    3 Vorgaenge insges \r\n" + kHeader + "<$>\r\n",
       "  1=101 A\n"},
      {"{Enter}N",
       kHeader + "   3=201 C\r\n   6=401 D\r\n    3 Vorgaenge insges \r\n" + kHeader + "<$>\r\n",
       "  1=101 A\n  3=201 C\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Harness h(c.keys);
    Fill(h);
    RunListing(h, 'a');
    EXPECT_EQ(h.term.pending(), 0u);
    EXPECT_EQ(h.fs.Get("D.ZDP"), c.file);
    std::string shown;
    for (int row = 1; row <= 25; ++row)
      if (h.Row(row).rfind("  ", 0) == 0 && h.Row(row).find('=') == 3) shown += h.Row(row) + "\n";
    EXPECT_EQ(shown, c.shown);
    EXPECT_NE(h.Screen().find("3 Vorgaenge nachgewiesen"), std::string::npos);
    EXPECT_EQ(h.run.cs.out.current, "CON");
  }
}

// Started behind the echo of a prompt, the listing's rows begin at column 1:
// the ruler lines up with the case rows, the count stands on its own row.
TEST(CaseListing, StartsOnARowOfItsOwn) {
  struct Case {
    const char* line;
    std::string second, third;  // rows 2 and 3
  };
  const Case cases[] = {
      {"ALTER=01", "    -|" + std::string(73, '-'), "  1=101 A"},
      {"ALTER=99", "0 Vorgaenge nachgewiesen", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h("{Esc}");
    Fill(h, c.line);
    h.run.con.Write("Analyseart(AMHVZ): a");
    RunListing(h, 'a');
    EXPECT_EQ(h.Row(1), "Analyseart(AMHVZ): a");
    EXPECT_EQ(h.Row(2), c.second);
    EXPECT_EQ(h.Row(3), c.third);
  }
}

TEST(CaseListing, RulerWindowFollowsTheItems) {
  Harness h("{Enter}");
  test::SetVariables(h.run, test::kVars);
  std::string line(120, '.');
  line.replace(99, 11, "ABCDEFGHIJK");
  test::SetData(h, {line});
  ASSERT_EQ(test::CompileWithComparison(h.run, "100-110=ABCDEFGHIJK"), 0);
  RunListing(h, 'a');
  // Middle of columns 100..110 is 105; the window starts at column 67.
  EXPECT_EQ(h.Row(1), "    " + std::string(33, '-') + "|" + std::string(41, '-'));
  EXPECT_EQ(h.Row(2), "  1=" + line.substr(66, 75));
  EXPECT_EQ(h.Row(3), "1 Vorgaenge nachgewiesen");
}

TEST(CaseListing, ElementWiseComparisonOfColumns) {
  // Columns 2-3 hold a 0 in either place in cases 1, 2, 3 and 6.
  Harness h;
  Fill(h, "2-3=0");
  EXPECT_EQ(h.run.pat.cp.TrfVgl, -1);
  RunListing(h, 'A');
  EXPECT_EQ(h.fs.Get("D.ZDP"), " ===> Protokollieren: <2-3=0> \r\n   1= 101 A\r\n   2= 102 B\r\n"
                               "   3= 201 C\r\n   6= 401 D\r\n    4 Vorgaenge insges \r\n"
                               " ===> Protokollieren: <2-3=0> \r\n<$>\r\n");
}

}  // namespace
}  // namespace zq

// Analysis Y as whole dialogues on the headless console: the tiles of the
// views, the 50-row screen, the open layout, the prompt, the file form, the
// partial tables and the refusals.
#include "analyses/crosstabscreen/crosstabscreen.h"

#include <gtest/gtest.h>

#include "analyses/crosstabscreen/fixture.h"
#include "console/keys.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetStore;

// Screen frame characters: corners, horizontal and vertical line, the mark.
const std::string TL = "\xDA", TR = "\xBF", BL = "\xC0", BR = "\xD9", V = "\xB3", kMark = "\xAF";
std::string Hor(int n) { return std::string(static_cast<size_t>(n), '\xC4'); }

const Rows kTwoByTwo = {{"1a", 10}, {"1b", 20}, {"2a", 30}, {"2b", 40}};
/// Line 1 up to the prompt mark of a 2 x 2 table.
const std::string kLine1 = "V -> W" + std::string(39, ' ') + "  2x 2-KTB (baszgerd) " + kMark;

/// cols x rows one-character keys, each cell counted once.
Rows Grid(int cols, int rows) {
  Rows g;
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i)
      g.push_back({std::string(1, static_cast<char>('1' + j)) + static_cast<char>('a' + i), j * rows + i + 1});
  return g;
}

const Rows kThreeValues = {{"1a1", 2}, {"1b2", 3}, {"2b2", 7}, {"2c1", 1}, {"3a1", 4}, {"3c2", 6}};

TEST(CrosstabScreenDialogueTest, ViewBThenViewAWithItsStatistics) {
  Harness h("a");
  SetStore(h.run, 1, 1, kTwoByTwo);
  EXPECT_FALSE(test::RunY(h));
  EXPECT_EQ(h.run.con.screen().rows(), 25);
  EXPECT_EQ(h.Row(1), kLine1 + "abs Haeuf");
  EXPECT_EQ(h.Row(2), "ChQ=    0.79,FG= 1" + V + "Phi(Q)=0.09(0.01)" + V + "Lb=0.00" + V +
                          "RgVg=400-600(t=-0.04,g=-0.20)");
  // View b: six tiles of 21 columns, three a band; the rule of line 3 behind them.
  const std::string top = TL + Hor(19) + TR, bottom = BL + Hor(19) + BR;
  EXPECT_EQ(h.Row(3), top + top + top + Hor(17));
  EXPECT_EQ(h.Row(4), V + "abs Ha   1   2   Zs" + V + V + "spa re   1   2   Zs" + V + V +
                          "zei re   1   2   Zs" + V);
  EXPECT_EQ(h.Row(6), V + "     b  20  40   60" + V + V + "     b 667 571    -" + V + V +
                          "     b 333 667   60" + V);
  EXPECT_EQ(h.Row(7), V + "    Ss  30  70  100" + V + V + "    Ss  30  70  100" + V + V +
                          "    Ss   -   -  100" + V);
  EXPECT_EQ(h.Row(8), bottom + bottom + bottom);
  EXPECT_EQ(h.Row(10), V + "ges re   1   2   Zs" + V + V + "erw ab   1   2   Zs" + V + V +
                           "rel er   1   2   Zs" + V);
  EXPECT_EQ(h.Row(13), V + "    Ss 300 700 1000" + V + V + "    Ss  30  70  100" + V + V +
                           "    Ss  30  70 1000" + V);
  // View a in the next place, the third band.
  EXPECT_EQ(h.Row(15), top);
  EXPECT_EQ(h.Row(16), V + "abs Ha   1   2   Zs" + V);
  EXPECT_EQ(h.Row(17), V + "     a  10  30   40" + V);
  EXPECT_EQ(h.Row(19), V + "    Ss  30  70  100" + V);
  EXPECT_EQ(h.Row(20), bottom);
  EXPECT_EQ(h.Row(21), "");
  EXPECT_EQ(h.run.xtab.view, kTiledAbsolute);
}

TEST(CrosstabScreenDialogueTest, MoreThanFourRowsOrColumnsTakeFiftyRows) {
  struct Case {
    int cols, rows, screen_rows;
  };
  for (const Case& c : {Case{3, 5, 50}, Case{5, 3, 50}, Case{4, 4, 25}}) {
    Harness h;
    SetStore(h.run, 1, 1, Grid(c.cols, c.rows));
    EXPECT_FALSE(test::RunY(h));
    EXPECT_EQ(h.run.con.screen().rows(), c.screen_rows) << c.cols << "x" << c.rows;
    // Esc ends the screen on 25 rows again, the key left for the main loop.
    Harness e("{Esc}");
    SetStore(e.run, 1, 1, Grid(c.cols, c.rows));
    EXPECT_TRUE(test::RunY(e));
    EXPECT_EQ(e.run.con.screen().rows(), 25);
    EXPECT_EQ(e.run.cs.key.last_code, kKeyEsc);
  }
}

TEST(CrosstabScreenDialogueTest, BackspaceSwitchesToOpenTilesAndBackOnFiftyRows) {
  Harness h("{BS}");
  SetStore(h.run, 1, 1, Grid(3, 5));
  EXPECT_FALSE(test::RunY(h));
  EXPECT_EQ(h.run.con.screen().rows(), 50);
  EXPECT_EQ(h.Row(1), "V -> W" + std::string(39, ' ') + "  3x 5-KTB (baszgerd) " + kMark + "bivar Hae");
  EXPECT_EQ(h.Row(3), Hor(80));
  // Open tiles of 24 columns from column 2 and row 4, the line of column 1 to the bottom.
  EXPECT_EQ(h.Row(4), V + "abs Ha   1   2   3   Zs" + V + "spa re   1   2   3   Zs" + V +
                          "zei re   1   2   3   Zs" + V);
  EXPECT_EQ(h.Row(5), V + "     a   1   6  11   18" + V + "     a  67 150 169    -" + V +
                          "     a  56 333 611   18" + V);
  EXPECT_EQ(h.Row(10), V + "    Ss  15  40  65  120" + V + "    Ss  15  40  65  120" + V +
                           "    Ss   -   -   -  120" + V);
  EXPECT_EQ(h.Row(11), V + Hor(72));
  EXPECT_EQ(h.Row(12), V + "ges re   1   2   3   Zs" + V + "erw ab   1   2   3   Zs" + V +
                           "rel er   1   2   3   Zs" + V);
  EXPECT_EQ(h.Row(50), V);

  // A second Backspace: framed again, still on 50 rows.
  Harness b("{BS}{BS}");
  SetStore(b.run, 1, 1, Grid(3, 5));
  EXPECT_FALSE(test::RunY(b));
  EXPECT_EQ(b.run.con.screen().rows(), 50);
  EXPECT_EQ(b.Row(3).substr(0, 2), TL + Hor(1));
  EXPECT_EQ(b.Row(4).substr(0, 24), V + "abs Ha   1   2   3   Zs" );
  EXPECT_EQ(b.Row(50), "");
}

// After a view to the file, Backspace redraws on the screen; the file holds
// only the view asked for.
TEST(CrosstabScreenDialogueTest, BackspaceAfterAViewToTheFileRedrawsOnTheScreen) {
  const std::string kView =
      "\r\nspa re   1   2   Zs\r\n     a 333 429    -\r\n     b 667 571    -\r\n"
      "    Ss  30  70  100\r\nV -> W\r\n<$>\r\n";
  for (const char routing : {'y', 'Y'}) {
    Harness h("S{BS}");
    SetStore(h.run, 1, 1, kTwoByTwo);
    EXPECT_FALSE(test::RunY(h, routing));
    // The open layout: the line of column 1, a tile from column 2.
    EXPECT_EQ(h.Row(3), Hor(80)) << routing;
    EXPECT_EQ(h.Row(4).substr(0, 20), V + "abs Ha   1   2   Zs") << routing;
    EXPECT_EQ(h.Row(1).substr(0, 6), "V -> W") << routing;
    const std::string file = h.fs.Get("DATA.ZDP");
    ASSERT_GE(file.size(), kView.size()) << routing;
    EXPECT_EQ(file.substr(file.size() - kView.size()), kView) << routing;
    // With y the view s is all the file holds.
    if (routing == 'y') {
      EXPECT_EQ(file, kView);
    }
  }
}

TEST(CrosstabScreenDialogueTest, ABadLetterLeavesNoTraceAfterTheNextKey) {
  Harness h("q");
  SetStore(h.run, 1, 1, kTwoByTwo);
  EXPECT_FALSE(test::RunY(h));
  EXPECT_EQ(h.Row(1), kLine1 + "q ?");
  EXPECT_EQ(h.run.con.screen().bells_rung(), 1);

  Harness s("qs");
  SetStore(s.run, 1, 1, kTwoByTwo);
  EXPECT_FALSE(test::RunY(s));
  EXPECT_EQ(s.Row(1), kLine1 + "spa relat");
  EXPECT_EQ(s.run.con.screen().bells_rung(), 1);
}

TEST(CrosstabScreenDialogueTest, UpperCaseWritesTheFileForm) {
  // The routing message stands in line 2, line 1 keeps the prompt and title.
  Harness m("A");
  SetStore(m.run, 1, 1, kTwoByTwo);
  EXPECT_FALSE(test::RunY(m));
  EXPECT_EQ(m.Row(1), kLine1 + "abs Haeuf");
  EXPECT_EQ(m.Row(2), " ---> *.ZDP");
  EXPECT_EQ(m.Row(3).substr(0, 1), TL);

  Harness h("Az{Esc}");
  SetStore(h.run, 1, 1, kTwoByTwo);
  EXPECT_TRUE(test::RunY(h));
  EXPECT_EQ(h.fs.Get("DATA.ZDP"),
            "\r\n"
            "abs Ha   1   2   Zs\r\n"
            "     a  10  30   40\r\n"
            "     b  20  40   60\r\n"
            "    Ss  30  70  100\r\n"
            "V -> W\r\n"
            "ChQ=    0.79,FG= 1|Phi(Q)=0.09(0.01)|Lb=0.00|RgVg=400-600(t=-0.04,g=-0.20)\r\n"
            "<$>\r\n");
  // View z went to the screen again, into the third band, zero cells as ".".
  EXPECT_EQ(h.run.xtab.view, kTiledRows);

  // Y in upper case: view b, the six tables, into the file.
  Harness y("{Esc}");
  SetStore(y.run, 1, 1, {{"1a", 3}, {"2a", 1}, {"2b", 4}});
  EXPECT_TRUE(test::RunY(y, 'Y'));
  // Halves away from zero: 187.5 and 312.5 in view r.
  EXPECT_EQ(y.fs.Get("DATA.ZDP"),
            "\r\nabs Ha   1   2   Zs\r\n     a   3   1    4\r\n     b   -   4    4\r\n"
            "    Ss   3   5    8\r\n"
            "\r\nspa re   1   2   Zs\r\n     a1000 200    -\r\n     b   - 800    -\r\n"
            "    Ss   3   5    8\r\n"
            "\r\nzei re   1   2   Zs\r\n     a 750 250    4\r\n     b   -1000    4\r\n"
            "    Ss   -   -    8\r\n"
            "\r\nges re   1   2   Zs\r\n     a 375 125  500\r\n     b   - 500  500\r\n"
            "    Ss 375 625 1000\r\n"
            "\r\nerw ab   1   2   Zs\r\n     a   2   3    4\r\n     b   2   3    4\r\n"
            "    Ss   3   5    8\r\n"
            "\r\nrel er   1   2   Zs\r\n     a 188 313    4\r\n     b 188 313    4\r\n"
            "    Ss   3   5 1000\r\n"
            "V -> W\r\n<$>\r\n");
}

TEST(CrosstabScreenDialogueTest, TheStatisticsLineIsCutAtTheRightEdgeOnly) {
  // K and D of 7 digits make the line 82 characters long.
  const Rows big = {{"1a", 1000}, {"1b", 1000}, {"2a", 1000}, {"2b", 1000}};
  const std::string line =
      "ChQ=    0.00,FG= 1|Phi(Q)=0.00(0.00)|Lb=0.00|RgVg=1000000-1000000(t= 0.00,g= 0.00)";
  ASSERT_EQ(line.size(), 82u);
  Harness h("a");
  SetStore(h.run, 1, 1, big);
  EXPECT_FALSE(test::RunY(h));
  std::string shown = line.substr(0, 80);
  for (char& c : shown)
    if (c == '|') c = '\xB3';
  EXPECT_EQ(h.Row(2), shown);
  EXPECT_EQ(h.Row(3).substr(0, 1), TL);

  Harness f("A{Esc}");
  SetStore(f.run, 1, 1, big);
  EXPECT_TRUE(test::RunY(f));
  EXPECT_NE(f.fs.Get("DATA.ZDP").find(line + "\r\n"), std::string::npos);
}

TEST(CrosstabScreenDialogueTest, PartialTablesOfTheThirdVariable) {
  // A one-value view of value 1: its range, count and state stay as they are.
  Harness h("{Esc}");
  zq::Run& r = h.run;
  test::SetThirdStore(r, kThreeValues);
  r.pat.MusBis = 2;
  r.pat.AnzVgge = 5;
  const std::vector<StoreEntry> before = r.pat.store;
  EXPECT_TRUE(test::RunY(h));
  EXPECT_EQ(r.pat.MusVon, 1);
  EXPECT_EQ(r.pat.MusBis, 2);
  EXPECT_EQ(r.pat.AnzVgge, 5);
  EXPECT_EQ(r.pat.DriVar, 1);
  EXPECT_EQ(r.pat.MusTop, MusMax - 6);
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(r.pat.store[i].s, before[i].s) << i;
    EXPECT_EQ(r.pat.store[i].count, before[i].count) << i;
  }

  // The first view: "Biv Hf" of all cases (23, not the value's 5) and one
  // tile per value.
  Harness p;
  test::SetThirdStore(p.run, kThreeValues);
  p.run.pat.MusBis = 2;
  p.run.pat.AnzVgge = 5;
  EXPECT_FALSE(test::RunY(p));
  EXPECT_EQ(p.Row(1), "D(1) => V -> W" + std::string(31, ' ') + "  3x 2-KTB (baszgerdp)" + kMark +
                          "part Tab");
  EXPECT_EQ(p.Row(4), V + "Biv Hf   a   b   c   Zs" + V + V + "     1   a   b   c   Zs" + V + V +
                          "     2   a   b   c   Zs" + V);
  EXPECT_EQ(p.Row(5), V + "     1   6   .   1    7" + V + V + "     1   2   .   .    2" + V + V +
                          "     1   .   .   1    1" + V);
  EXPECT_EQ(p.Row(7), V + "    Ss   6  10   7   23" + V + V + "    Ss   2   3   -    5" + V + V +
                          "    Ss   -   7   1    8" + V);
  EXPECT_EQ(p.Row(10), V + "     3   a   b   c   Zs" + V);
  EXPECT_EQ(p.Row(13), V + "    Ss   4   -   6   10" + V);
  EXPECT_EQ(p.run.xtab.view, kTiledPartial);

  // Without the copy on top only "Biv Hf".
  Harness n;
  test::SetThirdStore(n.run, kThreeValues);
  n.run.pat.MusTop = MusMax;
  EXPECT_FALSE(test::RunY(n));
  EXPECT_EQ(n.Row(4), V + "Biv Hf   a   b   c   Zs" + V);
  EXPECT_EQ(n.Row(9), "");
}

TEST(CrosstabScreenDialogueTest, KeysThatEndTheScreen) {
  struct Case {
    const char* keys;
    bool third;
    bool ends;      // the screen ends (else the keys run out at its prompt)
    int last_code;  // key left in the key state
  };
  const Case cases[] = {
      {"{Esc}", false, true, kKeyEsc},  {"{Enter}", false, true, kKeyReturn},
      {"{Right}", false, true, -77},    {"{Up}", false, true, -72},
      {"{PgDn}", false, false, 0},      {"{F1}", false, false, 0},
      // PgDn steps the third variable, but not from the partial tables.
      {"{PgDn}", true, false, 0},       {"a{PgDn}", true, true, -81},
      {"a{C-PgUp}", true, true, -132},
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    if (c.third)
      test::SetThirdStore(h.run, kThreeValues);
    else
      SetStore(h.run, 1, 1, kTwoByTwo);
    EXPECT_EQ(test::RunY(h), c.ends) << c.keys;
    if (c.ends) {
      EXPECT_EQ(h.run.cs.key.last_code, c.last_code) << c.keys;
      EXPECT_EQ(h.run.con.screen().rows(), 25);
    }
  }
}

TEST(CrosstabScreenDialogueTest, TablesItRefuses) {
  Harness one("{Esc}");
  SetStore(one.run, 1, 1, {{"1a", 1}, {"1b", 2}});
  one.run.con.Write("Analyseart: y");  // the message goes below the prompt
  EXPECT_TRUE(test::RunY(one));
  EXPECT_EQ(one.Row(1), "Analyseart: y");
  EXPECT_EQ(one.Row(2), "V -> W fuer 1x2 ist +++ KEINE +++ Ktb");
  EXPECT_EQ(one.run.con.screen().bells_rung(), 1);
  EXPECT_EQ(one.term.pending(), 1u);  // no key read

  Harness big("{Esc}");
  SetStore(big.run, 1, 1, Grid(12, 12));
  const std::vector<StoreEntry> before = big.run.pat.store;
  EXPECT_TRUE(test::RunY(big));
  EXPECT_EQ(big.Row(2), "12 x 12 - KTB wirklich zu gross: Maximum ist 10 x 10");
  EXPECT_EQ(big.Row(3), "");
  EXPECT_EQ(big.run.con.screen().rows(), 25);
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(big.run.pat.store[i].s, before[i].s) << i;
}

}  // namespace
}  // namespace zq

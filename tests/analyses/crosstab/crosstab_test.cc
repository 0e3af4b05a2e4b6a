// Analysis X as whole dialogues on the headless console: the view prompt,
// the views on the screen and in the protocol file, the page pause, the
// warnings and the third-variable stepping.
#include "analyses/crosstab/crosstab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analyses/crosstab/fixture.h"
#include "analyses/crosstab/views.h"
#include "app/fixture.h"
#include "console/keys.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetStore;

const Rows kTwoByTwo = {{"1a", 10}, {"1b", 20}, {"2a", 30}, {"2b", 40}};
const std::string kPrompt = "Darstellung KTB (daszgeri) \xAE";
// Screen frame: crossing, horizontal line, cell and block separator.
const std::string kRule = "\xC5\xC4\xC4\xC4\xC4";
const std::string kBar = "\xB3";

/// Lines of a protocol file (CR LF ended).
std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  size_t at = 0, end;
  while ((end = file.find("\r\n", at)) != std::string::npos) {
    lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

/// Number of lines (or screen rows) that begin with the text.
int CountStarting(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.compare(0, text.size(), text) == 0;
  return n;
}

std::vector<std::string> ScreenRows(const Harness& h) {
  std::vector<std::string> rows;
  for (int i = 1; i <= h.run.con.screen().rows(); ++i) rows.push_back(h.Row(i));
  return rows;
}

TEST(CrosstabDialogueTest, ViewsOnTheScreenThenIntoTheProtocol) {
  // The remembered view a first, then s, then A into the protocol file.
  Harness h("sA{Esc}");
  SetStore(h.run, 1, 1, kTwoByTwo);
  test::RunX(h);
  const std::string sep = "       " + kRule + kRule + "\xC5\xC4\xC4\xC4";
  EXPECT_EQ(h.Screen(),
            "\n"
            "abs Hfgktn: V -> W\n"
            "abs H:     1    2   Zs\n" +
                sep + "\n" +
                "     a " + kBar + "  10" + kBar + "  30" + kBar + "  40\n" +
                sep + "\n" +
                "     b " + kBar + "  20" + kBar + "  40" + kBar + "  60\n" +
                sep + "\n" +
                "    Ss    30   70  100\n"
                "    BF    10   30   40 Summe BeobachtungsFehler Spalten: 40, Lambda= 0.0000\n" +
                kPrompt + "s\n" +
                "Rel Spalten Hfgktn: V -> W\n"
                "rel S:     1    2  rHZ\n" +
                sep + "\n" +
                "     a " + kBar + " 333" + kBar + " 429" + kBar + " 400\n" +
                sep + "\n" +
                "     b " + kBar + " 667" + kBar + " 571" + kBar + " 600\n" +
                sep + "\n" +
                "    Ss    30   70\n"
                "\n" +
                kPrompt + "A  ---> *.ZDP\n" +
                kPrompt + "\n");
  // The file has its own frame characters and ends with the closing mark.
  EXPECT_EQ(h.fs.Get("DATA.ZDP"),
            "abs Hfgktn: V -> W\r\n"
            "abs H:     1    2   Zs\r\n"
            "       +----+----+--- \r\n"
            "     a |  10|  30|  40\r\n"
            "       +----+----+--- \r\n"
            "     b |  20|  40|  60\r\n"
            "       +----+----+--- \r\n"
            "    Ss    30   70  100\r\n"
            "    BF    10   30   40 Summe BeobachtungsFehler Spalten: 40, Lambda= 0.0000\r\n"
            "<$>\r\n");
  EXPECT_EQ(h.run.xtab.view, kViewAbsolute);
  EXPECT_EQ(h.run.cs.key.last, kKeyEsc);
  EXPECT_EQ(h.run.cs.out.current, "CON");
}

TEST(CrosstabDialogueTest, OtherViewsIntoTheFile) {
  // g, e, r, i and d, each in upper case, into one protocol file.
  Harness h("GERID{Esc}");
  SetStore(h.run, 1, 1, kTwoByTwo);
  test::RunX(h);
  const std::string sep = "       +----+----+--- ";
  const std::string d_sep = sep + " !      |      |       !     |     !      |      |";
  EXPECT_EQ(h.fs.Get("DATA.ZDP"),
            "Rel Gesamt Hfgktn: V -> W\r\n"
            "rel N:     1    2  rHZ\r\n" + sep + "\r\n" +
            "     a | 100| 300| 400\r\n" + sep + "\r\n" +
            "     b | 200| 400| 600\r\n" + sep + "\r\n" +
            "    rHS  300  700 1000\r\n"
            "\r\n"
            "Erwartete abs Hfgktn: V -> W\r\n"
            "Erw A:     1    2  aHZ\r\n" + sep + "\r\n" +
            "     a |  12|  28|  40\r\n" + sep + "\r\n" +
            "     b |  18|  42|  60\r\n" + sep + "\r\n" +
            "    aHS   30   70  100\r\n"
            "ChiQu= 0.79 (max ChiQu bei 2x2-KTB mit 1 FG ist 1*100) \r\n"
            "Relativierung darauf ergibt: Phi (-Quadrat)= 0.0891 (0.0079) \r\n"
            "Rel erwartete Hfgktn: V -> W\r\n"
            "Erw R:     1    2  rHZ\r\n" + sep + "\r\n" +
            "     a | 120| 280| 400\r\n" + sep + "\r\n" +
            "     b | 180| 420| 600\r\n" + sep + "\r\n" +
            "    rHS  300  700 1000\r\n"
            "\r\n"
            "Beob - Erwart Hfgktn: V -> W\r\n"
            "      Muster  Ss <-rel beob   rel-> Zs relGes  erwart   Diff     quadr  .../erw\r\n"
            "Spa-Sg: 1\r\n"
            "  1.       a  30  33.3   10  25.0   40   10.0   12.00  -2.00    4.0000   0.3333\r\n"
            "  2.       b  30  66.7   20  33.3   60   20.0   18.00   2.00    4.0000   0.2222\r\n"
            "Spa-Sg: 2\r\n"
            "  3.       a  70  42.9   30  75.0   40   30.0   28.00   2.00    4.0000   0.1429\r\n"
            "  4.       b  70  57.1   40  66.7   60   40.0   42.00  -2.00    4.0000   0.0952\r\n"
            "      Summen:           100             100.0  100.00   0.00             0.7937\r\n"
            "ChiQu= 0.79 (max ChiQu bei 2x2-KTB mit 1 FG ist 1*100) \r\n"
            "Relativierung darauf ergibt: Phi (-Quadrat)= 0.0891 (0.0079) \r\n"
            "2 x 2 abs Hfgktn: V -> W\r\n"
            "           1    2   Zs !Zh gegen Rest   Diff !  kumul Zh !  gegen Rest    Diff \r\n" +
            d_sep + "\r\n" +
            "     a |  10|  30|  40 !  33.3|  42.9|   9.5 !   10|   30!  33.3|  42.9|   9.5\r\n" +
            d_sep + "\r\n" +
            "     b |  20|  40|  60 !  66.7|  57.1|   9.5 !   30|   70! 100.0| 100.0|   0.0\r\n" +
            d_sep + "\r\n" +
            "    Ss    30   70  100 ! 100.0| 100.0|       ! 30.0| 70.0!      |      |  40.0\r\n"
            "    BF    10   30   40 Summe BeobachtungsFehler Spalten: 40, Lambda= 0.0000\r\n"
            "Rangvergleich: konkord  diskord    Diff   Summe     Gamma   N*(N-1)/2   Tau-a \r\n"
            "                   400      600    -200    1000   -0.2000      4950   -0.0404\r\n"
            "<$>\r\n");
  EXPECT_EQ(h.run.xtab.view, kViewTwoColumns);
}

TEST(CrosstabDialogueTest, ScreenShowsThirteenColumnsTheFileAll) {
  Rows rows;
  for (int j = 0; j < 20; ++j)
    for (const char* r : {"a", "b"}) rows.push_back({std::string(1, static_cast<char>('A' + j)) + r, 1});
  Harness h("A{Esc}");
  SetStore(h.run, 1, 1, rows);
  test::RunX(h);
  EXPECT_EQ(h.Row(2), "abs Hfgktn: V -> W gekuerzt ===>");
  EXPECT_EQ(h.Row(3), "abs H:     A    B    C    D    E    F    G    H    I    J    K    L    M   Zs");
  EXPECT_EQ(h.Row(5).size(), 7u + 13 * 5 + 5);
  EXPECT_EQ(h.Row(9), "    Ss     2    2    2    2    2    2    2    2    2    2    2    2    2   40");
  const std::vector<std::string> file = Lines(h.fs.Get("DATA.ZDP"));
  ASSERT_GE(file.size(), 3u);
  EXPECT_EQ(file[0], "abs Hfgktn: V -> W");
  std::string heading = "abs H: ";
  for (int j = 0; j < 20; ++j) heading += "    " + std::string(1, static_cast<char>('A' + j));
  EXPECT_EQ(file[1], heading + "   Zs");
  EXPECT_EQ(file[7].substr(0, 7), "    Ss ");
  EXPECT_EQ(file[7].size(), 7u + 21 * 5);
  // Column errors of all 20 columns; from three columns on the sum follows
  // on a line of its own.
  std::string errors = "    BF ";
  for (int j = 0; j < 20; ++j) errors += "    1";
  EXPECT_EQ(file[8], errors + "   20");
  EXPECT_EQ(file[9], "Summe BeobachtungsFehler Spalten: 20, Lambda= 0.0000");
}

TEST(CrosstabDialogueTest, SeparatorsOnlyBelowTenRows) {
  for (int n : {9, 10}) {
    Rows rows;
    for (int i = 0; i < n; ++i) rows.push_back({"1" + std::string(1, static_cast<char>('a' + i)), 1});
    rows.push_back({"2a", 1});
    Harness h("A{Esc}");
    SetStore(h.run, 1, 1, rows);
    test::RunX(h);
    const std::vector<std::string> file = Lines(h.fs.Get("DATA.ZDP"));
    // A separator before every row and before the footer, or none at all.
    EXPECT_EQ(CountStarting(file, "       +----+----+--- "), n < 10 ? n + 1 : 0) << n;
    EXPECT_EQ(CountStarting(file, "    Ss "), 1) << n;
    EXPECT_EQ(file.size(), 2u + (n < 10 ? 2 * n + 1 : n) + 3) << n;
  }
}

/// 22 rows of one column each: the page pause comes before row 21.
Rows TwentyTwoRows() {
  Rows rows;
  for (int i = 0; i < 22; ++i) rows.push_back({"1" + std::string(1, static_cast<char>('A' + i)), 1});
  rows.push_back({"2A", 1});
  return rows;
}

TEST(CrosstabDialogueTest, PagePauseInATable) {
  // Return repeats the heading before row 21 (U) and goes on; Esc skips the
  // rest of the rows but still writes the footer.
  for (const char* keys : {"{Enter}{Esc}", "{Esc}{Esc}"}) {
    const bool rest = keys[1] == 'E' && keys[2] == 'n';
    Harness h(keys);
    SetStore(h.run, 1, 1, TwentyTwoRows());
    test::RunX(h);
    const std::vector<std::string> rows = ScreenRows(h);
    EXPECT_EQ(CountStarting(rows, "     T "), 1) << keys;
    EXPECT_EQ(CountStarting(rows, "     V "), rest ? 1 : 0) << keys;
    if (rest) {
      const auto u = std::find(rows.begin(), rows.end(), "     U " + kBar + "   1" + kBar + "    " +
                                                             kBar + "   1");
      ASSERT_NE(u, rows.end());
      EXPECT_EQ(*(u - 1), "abs H:     1    2   Zs");
    } else {
      EXPECT_EQ(CountStarting(rows, "     U "), 0);
    }
    EXPECT_EQ(CountStarting(rows, "    Ss    22    1   23"), 1) << keys;
    EXPECT_EQ(h.term.pending(), 0u) << keys;
    EXPECT_EQ(h.run.cs.key.last, kKeyEsc);
  }
}

TEST(CrosstabDialogueTest, EscInTheCellListKeepsTheChiSquare) {
  // Column 2 does not fit on the page: the pause comes before its first row.
  Rows rows;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 12; ++i)
      rows.push_back({std::string(1, static_cast<char>('1' + j)) + static_cast<char>('a' + i), i + j + 1});
  Harness h("{Esc}{Esc}");
  SetStore(h.run, 1, 1, rows);
  h.run.xtab.view = kViewCellList;
  test::RunX(h);
  const std::vector<std::string> screen = ScreenRows(h);
  EXPECT_EQ(CountStarting(screen, " 12."), 1);
  EXPECT_EQ(CountStarting(screen, " 13."), 0);
  EXPECT_EQ(CountStarting(screen, "      Summen:"), 0);
  EXPECT_EQ(CountStarting(screen, "ChiQu= "), 1);
  EXPECT_EQ(CountStarting(screen, "Relativierung darauf ergibt: Phi"), 0);
  EXPECT_EQ(CountStarting(screen, "Relativierung darauf ergibt: Cramers V"), 1);
  EXPECT_EQ(h.term.pending(), 0u);
}

TEST(CrosstabDialogueTest, TheColumnLineOfTheCellListCountsOnThePage) {
  // "Spa-Sg: 1" and 19 cells fill the page: the pause comes before cell 20.
  Harness h("{Esc}{Esc}");
  SetStore(h.run, 1, 1, test::TableRows({std::vector<int>(20, 1), std::vector<int>(20, 2)}));
  h.run.xtab.view = kViewCellList;
  test::RunX(h);
  const std::vector<std::string> screen = ScreenRows(h);
  EXPECT_EQ(CountStarting(screen, " 19."), 1);
  EXPECT_EQ(CountStarting(screen, " 20."), 0);
  EXPECT_EQ(CountStarting(screen, "ChiQu= "), 1);
  EXPECT_EQ(h.term.pending(), 0u);
}

TEST(CrosstabDialogueTest, ViewDNeedsTwoColumns) {
  // Three columns: view a in its place; d stays the remembered view, so a
  // table of two columns in the next call shows view d.
  Harness h("d{Esc}");
  SetStore(h.run, 1, 1, {{"1a", 1}, {"2b", 1}, {"3a", 1}});
  test::RunX(h);
  EXPECT_EQ(CountStarting(ScreenRows(h), "abs Hfgktn: V -> W"), 2);
  EXPECT_EQ(CountStarting(ScreenRows(h), "Rangvergleich: "), 0);
  EXPECT_EQ(h.run.xtab.view, kViewTwoColumns);

  h.term.AddKeys("{Esc}");
  SetStore(h.run, 1, 1, kTwoByTwo);
  test::RunX(h);
  const std::vector<std::string> rows = ScreenRows(h);
  EXPECT_EQ(CountStarting(rows, "2 x 2 abs Hfgktn: V -> W"), 1);
  EXPECT_EQ(CountStarting(rows, "Rangvergleich: "), 1);
}

TEST(CrosstabDialogueTest, OneRowTable) {
  Harness h("{Esc}");
  SetStore(h.run, 1, 0, {{"1", 2}, {"2", 3}});
  test::RunX(h);
  EXPECT_EQ(h.Row(2), " +++ Diese 2-Spa x 1-Zei-Ktb ist KEINE Ktb! +++");
  EXPECT_EQ(h.Row(3), "abs Hfgktn: V");
  EXPECT_EQ(h.Row(4), "abs H:     1    2   Zs");
  EXPECT_EQ(h.Row(6), "       " + kBar + "   2" + kBar + "   3" + kBar + "   5");
  EXPECT_EQ(h.Row(8), "    Ss     2    3    5");
  EXPECT_EQ(h.Row(9), "    BF     0    0    0 Summe BeobachtungsFehler Spalten: 0");

  // Expected values of one row: the table, no chi-square.
  Harness e("{Esc}");
  SetStore(e.run, 1, 0, {{"1", 2}, {"2", 3}});
  e.run.xtab.view = kViewExpected;
  test::RunX(e);
  EXPECT_EQ(e.Row(8), "    aHS    2    3    5");
  EXPECT_EQ(e.Row(9), kPrompt);
}

TEST(CrosstabDialogueTest, TooBigIsRefusedAndTheStoreIsLeftAlone) {
  // 30 x 30 needs 962 entries; a copy of the store lies above MusTop.
  Rows rows;
  for (int i = 0; i < 30; ++i) {
    const std::string k = std::to_string(10 + i);
    rows.push_back({k + k, 1});
  }
  Harness h;
  SetStore(h.run, 2, 2, rows);
  zq::Run& r = h.run;
  r.pat.MusTop = MusMax - 31;
  for (int i = 1; i <= 31; ++i) r.pat.store[r.pat.MusTop + i] = r.pat.store[i];
  const std::vector<StoreEntry> before = r.pat.store;
  test::RunX(h);
  // avail = 469 - 30 - 2 = 437; 437 - Trunc(2 * 20.9) = 396.
  const int avail = MusMax - 31 - 30 - 2;
  const int most = avail - static_cast<int>(2 * std::sqrt(avail));
  EXPECT_EQ(h.Row(2), " +++ Ktb aus 30 Spa x 30 Zei ist ZU GROSS: 900 +++");
  EXPECT_EQ(h.Row(3), " +++ Maxim Spa*Zei waere: " + std::to_string(most));
  EXPECT_EQ(h.Row(4), "");
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(r.pat.store[i].s, before[i].s) << i;
    EXPECT_EQ(r.pat.store[i].count, before[i].count) << i;
  }

  // A table that is shown leaves the store as it found it too.
  Harness v("aszgeri{Esc}");
  SetStore(v.run, 1, 1, kTwoByTwo);
  v.run.pat.MusTop = MusMax - 5;
  for (int i = 1; i <= 5; ++i) v.run.pat.store[v.run.pat.MusTop + i] = v.run.pat.store[i];
  const std::vector<StoreEntry> kept = v.run.pat.store;
  test::RunX(v);
  for (size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(v.run.pat.store[i].s, kept[i].s) << i;
    EXPECT_EQ(v.run.pat.store[i].count, kept[i].count) << i;
  }
}

TEST(CrosstabPromptTest, KeysAndWhatTheyLeave) {
  struct Case {
    const char* keys;
    bool third;
    int view;       // result of the last prompt
    int last_code;  // key left in the key state
    int bells;
  };
  const Case cases[] = {
      {"{Esc}", false, -1, 27, 0},
      {"{Enter}", false, -1, 13, 0},
      {"{BS}", false, -1, 8, 0},
      {"q{Esc}", false, -1, 27, 1},          // not a view letter
      {"a", false, 2, 'a', 0},
      {"I", false, 8, 'I', 0},
      {"{Right}", false, -3, -kScanRight, 0},
      {"{Down}", false, -6, -kScanDown, 0},
      {"{PgDn}{Esc}", false, -1, 27, 0},     // no third variable: asked again
      {"{PgDn}", true, -8, -kScanPgDn, 0},
      {"{PgUp}", true, -7, -kScanPgUp, 0},
      {"{F1}{Esc}", true, -1, 27, 0},        // not a key of the views
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    h.run.cs.out.protocol_name = "DATA.ZDP";
    EXPECT_EQ(ViewPrompt(h.run.io, c.third), c.view) << c.keys;
    EXPECT_EQ(h.run.cs.key.preset_code, c.last_code) << c.keys;
    EXPECT_EQ(h.run.con.screen().TakeBells(), c.bells) << c.keys;
    EXPECT_EQ(h.term.pending(), 0u) << c.keys;
  }
  Harness bad("q{Esc}");
  constexpr bool kNoThirdVariable = false;
  ViewPrompt(bad.run.io, kNoThirdVariable);
  EXPECT_EQ(bad.Row(1), kPrompt + "q ?");
}

TEST(CrosstabPromptTest, StateOfTheCrosstabScreenShowsNoTable) {
  Harness h("{Esc}");
  SetStore(h.run, 1, 1, kTwoByTwo);
  h.run.xtab.view = 9;
  test::RunX(h);
  EXPECT_EQ(h.Screen(), "\n\n" + kPrompt + "\n");
  EXPECT_EQ(h.run.xtab.view, 9);
}

TEST(CrosstabMainLoopTest, PageDownShowsTheNextValueInTheSameView) {
  // SEX is the third variable; A the columns, B the rows. After the
  // collection all values are together; PgDn shows SEX 1 in view s.
  Harness h("xSEX:A/B{Enter}xs{PgDn}{Esc}");
  test::Install(h);
  h.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2:A\r\n3:B\r\n");
  test::Go(h, {"UMF.DAT"});
  const std::vector<std::string> rows = ScreenRows(h);
  EXPECT_EQ(CountStarting(rows, "Rel Spalten Hfgktn: SEX(1) => A -> B"), 1) << h.Screen();
  // SEX 1: cases 112 and 125, columns 1 and 2, rows 2 and 5.
  EXPECT_EQ(CountStarting(rows, "     2 " + kBar + "1000" + kBar + "   0" + kBar + " 500"), 1);
  EXPECT_EQ(h.run.xtab.view, kViewColumns);
}

}  // namespace
}  // namespace zq

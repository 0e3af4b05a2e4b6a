// Analysis V as whole dialogues: the tables of the four modes on the screen
// and in the protocol file, the descriptive line, the options prompt, the
// page pause, and the stepping of the third variable at a pause.
#include "analyses/subgroups/subgroups.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "app/fixture.h"
#include "app/robust_run.h"
#include "numeric/numeric.h"
#include "pattern/fixture.h"
#include "support/harness.h"
#include "pattern/range.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetStore;

const std::string kHeading =
    "      Muster Anz   rel  Variation Summe  Min   AriMi  Max  StPFeh  Varianz";
// The protocol file has room for all columns, so the standard deviation and both moments follow
// the variance whatever the moments setting says.
const std::string kFileHeading =
    "      Muster Anz   rel  Variation Summe  Min   AriMi  Max  StPFeh  Varianz  StdAbw   Mom3   Mom4";

// Runs V as the main loop does: current analysis V, the routing key as
// preset key.
void RunV(Harness& h, uint8_t key) {
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'V';
  // The key routes the run: 'v' puts the table on the screen, 'V' sends it to the protocol file,
  // and 254 opens the options prompt first.
  h.run.cs.key.preset = key;
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

// Reads each whole pattern as one value, starting at its first character. The width comes from the
// first row, so all rows passed in must be equally long.
UnivariateBlock Moments(const Rows& rows) {
  Harness h;
  SetStore(h.run, static_cast<int>(rows[0].first.size()), 0, rows);
  return UnivariateMoments(EntriesOf(h.run.pat.store, 1, h.run.pat.MusBis), 1,
                           static_cast<int>(rows[0].first.size()));
}

TEST(DescriptiveLineTest, ColumnsByCountChannelAndContent) {
  // 1 and 3: n 2, sum 4, mean 2, variation 2, variance 1, sd 1, se 0.71,
  // third moment 0, fourth 1; of N = 4.
  const UnivariateBlock two = Moments({{"1", 1}, {"3", 1}});
  const UnivariateBlock one = Moments({{"7", 1}});
  const UnivariateBlock none = Moments({{"x", 1}});
  // The part shared by the lines with two valid values: 2 of 4 cases are 50.0 percent, the
  // variation is (1-2)² + (3-2)² = 2, and the standard error is the standard deviation 1 divided
  // by the root of 2, 0.71.
  const std::string start = "   2  50.0       2.00     4    1    2.00    3    0.71";
  struct Case {
    UnivariateBlock u;
    int N;
    ValueWidth width;
    bool moments;
    LineColumns columns;
    std::string line;
  };
  constexpr ValueWidth kFits = ValueWidth::kFits, kWide = ValueWidth::kTooWide;
  constexpr LineColumns kChosen = LineColumns::kChosen, kAll = LineColumns::kAll;
  // With kChosen the moments setting replaces the variance by the third and fourth moment; with
  // kAll it changes nothing. One value has no variation, so dashes stand there and the line stops
  // after the maximum. Values too wide keep their count and percentage but get no statistics. An N
  // of 0 gives 0.0 percent instead of a division by zero.
  const Case cases[] = {
      {two, 4, kFits, false, kChosen, start + "     1.00"},
      {two, 4, kFits, true, kChosen, start + "   0.00   1.00"},
      {two, 4, kFits, false, kAll, start + "     1.00    1.00   0.00   1.00"},
      {two, 4, kFits, true, kAll, start + "     1.00    1.00   0.00   1.00"},
      {one, 1, kFits, false, kAll, "   1 100.0       -.--     7    7    7.00    7"},
      {none, 3, kFits, false, kChosen, "   0   0.0 --- keine gueltigen Messwerte --- "},
      {two, 4, kWide, false, kChosen, "   2  50.0 --- Variablen-Feldlaenge > 4"},
      {two, 0, kFits, false, kChosen, "   2   0.0       2.00     4    1    2.00    3    0.71     1.00"},
  };
  for (const Case& c : cases) {
    SubgroupState ss;
    ss.moments = c.moments;
    EXPECT_EQ(DescriptiveLine(c.u, c.N, c.width, ss, c.columns), c.line) << c.line;
  }
}

TEST(PartLineTest, MeanAndVarianceOrVariation) {
  // Count, mean, variation and variance, where the variance is the variation over the count: 5 / 4
  // = 1.25. Against N = 8 the four cases are 50.0 percent.
  const PartStats p{4, 2.5, 5, 1.25};
  SubgroupState variance, variation;
  // In the lines of a cut, the moments setting exchanges the variance for the variation; no
  // moments are printed there.
  variation.moments = true;
  EXPECT_EQ(PartLine(p, 8, ValueWidth::kFits, variance), "   4  50.0     2.50       1.25");
  EXPECT_EQ(PartLine(p, 8, ValueWidth::kFits, variation), "   4  50.0     2.50       5.00");
  EXPECT_EQ(PartLine(p, 8, ValueWidth::kTooWide, variance), "   4  50.0 --- Var-Feldlge > 4");
  // An empty part has no mean, so dashes take the place of the statistics.
  EXPECT_EQ(PartLine(PartStats{}, 8, ValueWidth::kFits, variance),
            "   0   0.0" + std::string(10, ' ') + "    ----- ");
}

TEST(GroupTableTest, TwoGroupsOnTheScreen) {
  Harness h;
  // The first character is the group and the second the value, so the values are 1, 1, 3, 3 with
  // mean 2 and variation 4. Nothing varies within the groups, which makes eta squared (4 - 0) / 4
  // = 1. The point-biserial figure appears because there are exactly two groups.
  SetStore(h.run, 1, 1, {{"11", 2}, {"33", 2}});
  RunV(h, 'v');
  EXPECT_EQ(h.Screen(),
            "\n"
            "V -> W\n" +
                kHeading + "\n" +
                "   ges:    4 100.0       4.00     8    1    2.00    3    0.50     1.00\n"
                "  1.       1   2  50.0       0.00     2    1    1.00    1    0.00     0.00\n"
                "  2.       3   2  50.0       0.00     6    3    3.00    3    0.00     0.00\n"
                "Summe SgVariationen:         0.00\n"
                "Diff GesVar-SgVar:           4.00     EtaQu: 1.0000 <-- (rPbis:  1.0000)\xFD\n"
                "MiWe-Diff fuer 2 Subgruppen:\n");
  // A blank as the last key marks a table that ran to its end; a table broken off leaves the key
  // that ended it.
  EXPECT_EQ(h.run.cs.key.last, ' ');
  EXPECT_EQ(h.run.cs.key.last_code, ' ');
}

TEST(GroupTableTest, ToTheProtocolFileWithMarksAndOneCaseGroup) {
  // Group 1: 0, 2 (mean 1, se 0.71); group 2: 7, 9 (mean 8); group 3 one case.
  Harness h;
  // Within the groups the variation is 2 + 2 = 4, as the single case of group 3 adds nothing, so
  // eta squared is (53.2 - 4) / 53.2 = 0.9248. With three groups there is no rPbis. The comparison
  // lists the pair 1*2 alone; group 3 has one case and no standard error.
  SetStore(h.run, 1, 1, {{"10", 1}, {"12", 1}, {"27", 1}, {"29", 1}, {"35", 1}});
  RunV(h, 'V');
  // The screen gets just this note; the table goes to the file with CR LF line ends and the
  // closing mark "<$>".
  EXPECT_EQ(h.Row(1), " ---> *.ZDP");
  EXPECT_EQ(h.fs.Get("DATA.ZDP"),
            "\r\nV -> W\r\n" + kFileHeading + "\r\n" +
                // 0, 2, 7, 9, 5: mean 4.6, variation 53.2, variance 10.64, third
                // moment -15.84 / 5, fourth 901.456 / 5.
                "   ges:    5 100.0      53.20    23    0    4.60    9    1.46    "
                "10.64    3.26  -3.17 180.29\r\n"
                "  1.       1   2  40.0       2.00     2    0    1.00    2    0.71     "
                "1.00    1.00   0.00   1.00\r\n"
                "  2.       2   2  40.0       2.00    16    7    8.00    9    0.71     "
                "1.00    1.00   0.00   1.00\r\n"
                "  3.       3   1  20.0       -.--     5    5    5.00    5\r\n"
                "Summe SgVariationen:         4.00\r\n"
                "Diff GesVar-SgVar:          49.20     EtaQu: 0.9248\r\n"
                "MiWe-Diff fuer 3 Subgruppen: 1*2\r\n"
                "<$>\r\n");
}

TEST(GroupTableTest, ShortTablesAndTooWideValues) {
  struct Case {
    int w1, w2;
    Rows rows;
    std::vector<std::string> tail;  // rows after the heading
  };
  const Case cases[] = {
      // One first-group value: no subgroup, no summary.
      {1, 1, {{"11", 1}, {"13", 1}},
       {"   ges:    2 100.0       2.00     4    1    2.00    3    0.71     1.00"}},
      // No valid value: the table ends after the whole range.
      {1, 1, {{"1 ", 1}, {"2x", 1}}, {"   ges:    0   0.0 --- keine gueltigen Messwerte ---"}},
      // No variation: no eta squared.
      {1, 1, {{"15", 1}, {"25", 2}},
       {"   ges:    3 100.0       0.00    15    5    5.00    5    0.00     0.00",
        "  1.       1   1  33.3       -.--     5    5    5.00    5",
        "  2.       2   2  66.7       0.00    10    5    5.00    5    0.00     0.00",
        "Summe SgVariationen:         0.00", "MiWe-Diff fuer 2 Subgruppen:"}},
      // Five characters are too wide for statistics: no summary, no eta
      // squared, no rPbis, no mean comparison.
      {1, 5, {{"100001", 1}, {"200003", 1}},
       {"   ges:    2 100.0 --- Variablen-Feldlaenge > 4",
        "  1.       1   1  50.0 --- Variablen-Feldlaenge > 4",
        "  2.       2   1  50.0 --- Variablen-Feldlaenge > 4"}},
  };
  // A new harness for each case, because the whole screen is compared and must hold one table
  // only.
  for (const Case& c : cases) {
    Harness h;
    SetStore(h.run, c.w1, c.w2, c.rows);
    RunV(h, 'v');
    std::string want;
    for (const std::string& r : c.tail) want += r + "\n";
    EXPECT_EQ(h.Screen(), "\nV -> W\n" + kHeading + "\n" + want) << c.rows[0].first;
  }
}

TEST(CutLinesTest, LowerAndUpperPartsOnTheScreen) {
  // Values 1: 2, 4; 2: 6, 6; 3: none valid (blank). Variation of all
  // 11, of 2 and 4 2: eta squared 9 / 11 at the first cut.
  Harness h("");
  // Percentages are taken from all 5 cases, the blank one included: the lower part of the first
  // cut has 2 of 5, 40.0 percent. Each row is labelled with the last group of its lower part. From
  // the second cut on the upper part has no valid value, so its columns end after the percentage
  // and eta squared is left out.
  SetStore(h.run, 1, 1, {{"12", 1}, {"14", 1}, {"26", 2}, {"3 ", 1}});
  h.run.sub.dichotomous = true;
  RunV(h, 'v');
  const std::string bar = "\xB3";
  const std::string columns = " Anz   rel    AriMi    Varianz ";
  EXPECT_EQ(h.Screen(),
            "\n"
            "V -> W\n" +
                columns + bar + " Muster " + bar + columns + "  EtaQu\n" +
                "   2  40.0     3.00       1.00 " + bar + "  1     " + bar +
                "   2  40.0     6.00       0.00  0.8182\n" +
                "   4  80.0     4.50       2.75 " + bar + "  2     " + bar + "   0   0.0\n" +
                "   4  80.0     4.50       2.75 " + bar + "  3     " + bar + "   0   0.0\n");
  EXPECT_EQ(h.run.cs.key.last, ' ');
}

TEST(CutLinesTest, VariationLongTextsAndTooWideToTheFile) {
  Harness h;
  // The label column takes 8 characters, so "abcdefghij" is cut to "abcdefgh" while the grouping
  // still uses all ten. The first cut parts 1, 3 from 5: total variation 8, within the parts 2,
  // eta squared (8 - 2) / 8 = 0.75. A single case shows the variation 0.00 here, not the dashes of
  // the group table.
  SetStore(h.run, 10, 1, {{"abcdefghij1", 1}, {"abcdefghij3", 1}, {"zz        5", 1}});
  h.run.sub.dichotomous = true;
  h.run.sub.moments = true;
  RunV(h, 'V');
  const std::string columns = " Anz   rel    AriMi    Var'ion ";
  EXPECT_EQ(h.fs.Get("DATA.ZDP"),
            "\r\nV -> W\r\n" + columns + "| Muster |" + columns + "  EtaQu\r\n" +
                "   2  66.7     2.00       2.00 |abcdefgh|   1  33.3     5.00       0.00  0.7500\r\n" +
                "   3 100.0     3.00       8.00 |zz      |   0   0.0\r\n<$>\r\n");

  Harness wide;
  // The value field is five characters wide, one more than the statistics accept, so both parts
  // keep their counts and show the notice.
  SetStore(wide.run, 1, 5, {{"1    1", 1}, {"2    3", 1}});
  wide.run.sub.dichotomous = true;
  RunV(wide, 'v');
  // No eta squared from values too wide for statistics.
  EXPECT_EQ(wide.Row(4), "   1  50.0 --- Var-Feldlge > 4 \xB3  1     \xB3   1  50.0 --- Var-Feldlge > 4");
}

// Columns and items: a real pattern compiled and collected from data lines.
TEST(FieldTableTest, ColumnsAndItems) {
  Harness h;
  test::SetVariables(h.run, {{"NUMMER", 1, 2}, {"WERT", 3, 1}});
  // A field counts only if it is a number as a whole. Column 2 holds 2, 4, 6 and x, which gives 3
  // valid of 4 cases, 75.0 percent and the sum 12. NUMMER holds 12, 14, 16 and "1x", so the last
  // line drops out there although its first column is a digit.
  test::SetData(h, {"123", "145", "16 ", "1x9"});
  struct Case {
    std::string line;
    std::vector<std::string> rows;
  };
  // In a list of plain columns the rows are labelled "Sp."; once variables are named, the labels
  // are their names cut to 5 characters, and a bare column keeps its number. The row "2" therefore
  // repeats the figures of "Sp. 2".
  const Case cases[] = {
      {"1-3",
       {"1-3", std::string(12, ' ') + "Anz   rel  Variation Summe  Min   AriMi  Max  StPFeh  Varianz",
        "  Sp.   1:    4 100.0       0.00     4    1    1.00    1    0.00     0.00",
        "  Sp.   2:    3  75.0       8.00    12    2    4.00    6    0.94     2.67",
        "  Sp.   3:    3  75.0      18.67    17    3    5.67    9    1.44     6.22"}},
      {"NUMMER,WERT,2",
       {"NUMMER, WERT, 2", std::string(12, ' ') + "Anz   rel  Variation Summe  Min   AriMi  Max  StPFeh  Varianz",
        "    NUMME:    3  75.0       8.00    42   12   14.00   16    0.94     2.67",
        "     WERT:    3  75.0      18.67    17    3    5.67    9    1.44     6.22",
        "        2:    3  75.0       8.00    12    2    4.00    6    0.94     2.67"}},
  };
  for (const Case& c : cases) {
    // The harness is shared by both cases and rows are checked at fixed positions, so the screen
    // has to start empty.
    h.run.con.screen().ClrScr();
    ASSERT_EQ(test::Compile(h.run, c.line), 0);
    test::Collect(h.run);
    // Collect decides how many patterns exist; only then can the range be opened to all of them.
    h.run.pat.MusVon = 1;
    h.run.pat.MusBis = h.run.pat.MusZae;
    RunV(h, 'v');
    // Row 1 is the blank line before the table, so the expected rows begin at row 2 with the
    // pattern line.
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(h.Row(static_cast<int>(i) + 2), c.rows[i]) << c.line;
  }
}

TEST(SubgroupOptionsTest, StartPolytomousWithTheVariance) {
  Harness h;
  // Both settings are switched on first, so the test fails if the defaults leave either one
  // untouched.
  h.run.sub = {true, true};
  SetAnalysisDefaults(h.run);
  EXPECT_FALSE(h.run.sub.dichotomous);
  EXPECT_FALSE(h.run.sub.moments);
}

// The options prompt on Backspace: keys typed, the settings afterwards,
// whether the table followed, the end key and the bell.
TEST(SubgroupOptionsTest, Choices) {
  struct Case {
    bool dicho, moments;
    const char* keys;
    bool dicho_after, moments_after, output;
    int end;
    int bells;
  };
  // "t" flips the table content, "d" and "p" set the grouping whatever it was, and Backspace flips
  // the grouping. After these the table follows and the last key is a blank. Any of the other keys
  // tried here leaves the settings alone and ends with 27; "x" and Enter ring the bell as well,
  // Esc and Down do not.
  const Case cases[] = {
      {false, false, "t", false, true, true, ' ', 0},
      {false, true, "T", false, false, true, ' ', 0},
      {false, false, "d", true, false, true, ' ', 0},
      {true, false, "D", true, false, true, ' ', 0},
      {true, true, "p", false, true, true, ' ', 0},
      {false, false, "{BS}", true, false, true, ' ', 0},
      {true, false, "{BS}", false, false, true, ' ', 0},
      {false, false, "x", false, false, false, 27, 1},
      {true, true, "{Enter}", true, true, false, 27, 1},
      {false, false, "{Esc}", false, false, false, 27, 0},
      {false, false, "{Down}", false, false, false, 27, 0},
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    SetStore(h.run, 1, 1, {{"11", 1}, {"23", 1}});
    h.run.sub = {c.dicho, c.moments};
    // Key 254 leads to the prompt, which then reads the typed key from the harness.
    RunV(h, 254);
    EXPECT_EQ(h.run.sub.dichotomous, c.dicho_after) << c.keys;
    EXPECT_EQ(h.run.sub.moments, c.moments_after) << c.keys;
    // The title line is printed with the table and not with the prompt, so it tells whether a
    // table followed.
    EXPECT_EQ(h.Screen().find("V -> W") != std::string::npos, c.output) << c.keys;
    EXPECT_EQ(h.run.cs.key.last, c.end) << c.keys;
    EXPECT_EQ(h.run.con.screen().TakeBells(), c.bells) << c.keys;
    // The typed key was taken by the prompt, and nothing after it stayed unread.
    EXPECT_EQ(h.term.pending(), 0u) << c.keys;
  }
}

TEST(SubgroupOptionsTest, PromptTextAndEcho) {
  // The prompt offers the grouping that is not set: "d" while polytomous, "p" while dichotomous. A
  // letter is echoed behind the prompt, Backspace leaves no echo.
  Harness poly("t");
  SetStore(poly.run, 1, 1, {{"11", 1}, {"23", 1}});
  RunV(poly, 254);
  EXPECT_EQ(poly.Row(1), "(ESC)  (T)abelleninhalt,  Gruppen (d)ichotom t");
  EXPECT_EQ(poly.Row(2), "");
  // After "t" the two moments stand in the heading where the variance was.
  EXPECT_EQ(poly.Row(4), "      Muster Anz   rel  Variation Summe  Min   AriMi  Max  StPFeh   Mom3   Mom4");

  Harness dicho("{BS}");
  SetStore(dicho.run, 1, 1, {{"11", 1}, {"23", 1}});
  dicho.run.sub.dichotomous = true;
  RunV(dicho, 254);
  EXPECT_EQ(dicho.Row(1), "(ESC)  (T)abelleninhalt,  Gruppen (p)olytom");
  EXPECT_EQ(dicho.Row(4), kHeading);
}

// 22 subgroups on the screen: the page pause comes before the 21st.
Rows TwentyTwoGroups() {
  Rows rows;
  // Groups 10 to 31 with one case each and a value from 0 to 2: 10 gives "101", group 10 with
  // value 1. The group is two characters wide, so the store must be set with widths 2 and 1. Group
  // 29 is the 20th row and 30 the 21st, which puts the pause between them.
  for (int i = 10; i < 32; ++i) rows.push_back({std::to_string(i) + std::to_string(i % 3), 1});
  return rows;
}

TEST(SubgroupPauseTest, ReturnGoesOnWithoutAHeading) {
  Harness h("{Enter}");
  SetStore(h.run, 2, 1, TwentyTwoGroups());
  RunV(h, 'v');
  const std::string screen = h.Screen();
  EXPECT_NE(screen.find("\n 20.      29"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\n 21.      30"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\n 22.      31"), std::string::npos) << screen;
  EXPECT_NE(screen.find("MiWe-Diff fuer 22 Subgruppen:"), std::string::npos);
  // Return removes the pause prompt from the screen, and the rows go on directly below the 20th.
  EXPECT_EQ(screen.find("(ESC)"), std::string::npos);
  // The first and the last match are the same place, so the heading stands on the screen once.
  EXPECT_EQ(screen.find(kHeading), screen.rfind(kHeading));
  EXPECT_EQ(h.run.cs.key.last, ' ');
}

TEST(SubgroupPauseTest, EscOrAnExtendedKeyEndsTheTable) {
  // Extended keys are reported as the negative of their scan code: 80 for Down gives -80, 72 for
  // Up gives -72.
  const std::pair<const char*, int> cases[] = {{"{Esc}", 27}, {"{Down}", -80}, {"{Up}", -72}};
  for (bool dicho : {false, true}) {
    for (auto [keys, end] : cases) {
      Harness h(keys);
      SetStore(h.run, 2, 1, TwentyTwoGroups());
      h.run.sub.dichotomous = dicho;
      RunV(h, 'v');
      const std::string screen = h.Screen();
      // The rows of the group table carry a running number, the rows of the cuts only the group
      // itself. Looking for both " 21." and the label 30 covers the two modes with the same
      // checks.
      EXPECT_EQ(screen.find(" 21."), std::string::npos) << keys;
      EXPECT_EQ(screen.find("  30  "), std::string::npos) << keys;
      // The summary belongs to a complete table, so breaking off at the pause must drop it too.
      EXPECT_EQ(screen.find("Summe Sg"), std::string::npos) << keys;
      EXPECT_EQ(h.run.cs.key.last_code, end) << keys;
    }
  }
}

TEST(SubgroupPauseTest, NoPauseInTheProtocolFile) {
  // No keys are supplied: the table has to reach group 22 without asking for one.
  Harness h;
  SetStore(h.run, 2, 1, TwentyTwoGroups());
  RunV(h, 'V');
  EXPECT_NE(h.fs.Get("DATA.ZDP").find(" 22.      31"), std::string::npos);
  EXPECT_EQ(h.term.pending(), 0u);
}

// Items mode: the pause before the 21st item comes before its label, so a
// pause cleared by Return leaves every label in place.
TEST(SubgroupPauseTest, ItemsKeepTheirLabelsAcrossThePause) {
  Harness h("{Enter}");
  std::vector<test::Var> vars;
  const std::string line = "ITM01-ITM22", data(22, '1');
  // Adding 100 and dropping the first digit pads the number with a zero: 5 becomes 105 and then
  // "05". Each variable covers the one column with its number, so the 22 characters of a data line
  // serve all 22 items.
  for (int i = 1; i <= 22; ++i) vars.push_back({"ITM" + std::to_string(100 + i).substr(1), i, 1});
  test::SetVariables(h.run, vars);
  test::SetData(h, {data, data});
  ASSERT_EQ(test::Compile(h.run, line), 0);
  test::Collect(h.run);
  h.run.pat.MusVon = 1;
  h.run.pat.MusBis = h.run.pat.MusZae;
  RunV(h, 'v');
  // Both lines hold 1 everywhere, so all items share these figures: 2 cases, sum 2, no variation.
  // A row can then differ from its neighbours in the label alone.
  const std::string rest = ":    2 100.0       0.00     2    1    1.00    1    0.00     0.00";
  const std::string screen = h.Screen();
  // Items 10 to 22 lie on both sides of the pause between 20 and 21. The line breaks in the search
  // text make sure that label and figures stand on one row with nothing around them.
  for (int i = 10; i <= 22; ++i) {
    const std::string label = "ITM" + std::to_string(100 + i).substr(1);
    EXPECT_NE(screen.find("\n    " + label + rest + "\n"),
              std::string::npos)
        << label << "\n" << screen;
  }
  EXPECT_EQ(screen.find("(ESC)"), std::string::npos);
}

// Whole runs on the survey sample through the main loop.
TEST(SubgroupRun, PageDownAtAPauseStepsToTheNextValue) {
  // ALTER has more than 20 values: the pause stops the table of all cases,
  // page down there shows GESCHL 1 with its own N (152 cases; the rows of
  // the first page stay in view), Esc at its pause ends.
  Harness h("x{Enter}GESCHL:ALTER/LEBZUF{Enter}v{PgDn}{Esc}");
  test::InstallSample(h, {"UMFRAGE", {}});
  test::Go(h, {"UMFRAGE.DAT"});
  const std::string screen = h.Screen();
  // 4 of the 152 cases with GESCHL 1 are 2.6 percent; the percentages use the N of the value
  // shown, not that of the whole sample.
  EXPECT_TRUE(test::Shows(h, " 19.      37   4   2.6")) << screen;
  EXPECT_TRUE(test::Shows(h, " 20.      38   7   4.6")) << screen;  // 7 of 152
  EXPECT_FALSE(test::Shows(h, " 21.")) << screen;
  EXPECT_FALSE(test::Shows(h, "Summe")) << screen;
  // Esc leaves the table but not the program: the choice of analysis is offered again, with V in
  // the brackets.
  EXPECT_TRUE(test::Shows(h, "Analyseart(MHVZIXRSKY): (V)")) << screen;
}

TEST(SubgroupRun, OptionsOnBackspace) {
  // t: moments; d: dichotomous (cuts with the variation); x: bell, no table.
  Harness h("x{Enter}BILDUNG/LEBZUF{Enter}v{BS}t{BS}d{BS}x");
  test::InstallSample(h, {"UMFRAGE", {}});
  test::Go(h, {"UMFRAGE.DAT"});
  const std::string screen = h.Screen();
  // The last screen: the cuts with the variation, then the prompt that the
  // bell ended.
  EXPECT_TRUE(test::HasRow(h, "(ESC)  (T)abelleninhalt,  Gruppen (d)ichotom d")) << screen;
  // The last cut has all 300 cases in its lower part, which leaves the upper one empty and without
  // eta squared. 659.80 is the variation, since the "t" typed two prompts earlier still holds.
  EXPECT_TRUE(test::HasRow(h, " 300 100.0     6.44     659.80 \xB3  4     \xB3   0   0.0")) << screen;
  EXPECT_TRUE(test::HasRow(h, "(ESC)  (T)abelleninhalt,  Gruppen (p)olytom")) << screen;
  // The bell comes from the "x" alone; the three accepted inputs before it were silent. The
  // refused key also leaves both settings as "t" and "d" had made them.
  EXPECT_EQ(h.run.con.screen().TakeBells(), 1);
  EXPECT_TRUE(h.run.sub.dichotomous);
  EXPECT_TRUE(h.run.sub.moments);
}

}  // namespace
}  // namespace zq

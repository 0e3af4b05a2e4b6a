// Analysis H: the frequency table, the bar chart, the options prompt and the
// page pause, as whole dialogues on small stores.
#include "analyses/frequencies/frequencies.h"

#include <gtest/gtest.h>

#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "numeric/rounding.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetStore;

const std::string kTableHeading =
    "     Anz    %  MW     MW-AM       DifQu    Anz*Dif     Anz*DifQu   z-norm";

// Runs the frequencies as the main loop does: current analysis H, the
// routing key as preset key.
void RunH(Harness& h, int8_t mode, uint8_t key) {
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'H';
  h.run.freq.chart_mode = mode;
  h.run.cs.key.preset = key;
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

TEST(FrequencyTableTest, DeviationsMomentsAndFooter) {
  // 1, 2, 3 with counts 1, 2, 1: mean 2, variance 0.5, standard deviation
  // 0.7071, standard error 0.3536, third moment 0, fourth (1 + 1) / 4.
  Harness h;
  SetStore(h.run, 1, 0, {{"1", 1}, {"2", 2}, {"3", 1}});
  RunH(h, 0, 'h');
  EXPECT_EQ(h.Screen(),
            "\n"
            "V\n" +
                kTableHeading + "\n" +
                "  1:   1  25.0  1     -1.00        1.00      -1.00         1.000   -1.414\n"
                "  2:   2  50.0  2      0.00        0.00       0.00         0.000    0.000\n"
                "  3:   1  25.0  3      1.00        1.00       1.00         1.000    1.414\n"
                "Su:    4        8      ----        ----       0.00         2.000     ----\n"
                "mW:    4 100.0 AM=     2.00      Varianz und StdAbw:       0.500    0.707\n" +
                std::string(12, ' ') + "   StPFeh= 0.354   Mom3= 0.000   Mom4= 0.500\n");
  EXPECT_EQ(h.run.cs.key.last, 'h');
}

TEST(FrequencyTableTest, ToTheProtocolFile) {
  Harness h;
  SetStore(h.run, 1, 0, {{"1", 1}, {"3", 1}});
  RunH(h, 0, 'H');
  EXPECT_EQ(h.Row(1), " ---> *.ZDP");
  EXPECT_EQ(h.fs.Get("DATA.ZDP"),
            "\r\nV\r\n" + kTableHeading + "\r\n" +
                "  1:   1  50.0  1     -1.00        1.00      -1.00         1.000   -1.000\r\n"
                "  2:   1  50.0  3      1.00        1.00       1.00         1.000    1.000\r\n"
                "Su:    2        4      ----        ----       0.00         2.000     ----\r\n"
                "mW:    2 100.0 AM=     2.00      Varianz und StdAbw:       1.000    1.000\r\n" +
                std::string(12, ' ') + "   StPFeh= 0.707   Mom3= 0.000   Mom4= 1.000\r\n" +
                "<$>\r\n");
}

TEST(FrequencyTableTest, ValuesThatAreNoNumbers) {
  // A letter among numbers is listed with its count but left out of n.
  Harness h;
  SetStore(h.run, 1, 0, {{"1", 2}, {"3", 2}, {"x", 1}});
  RunH(h, 0, 'h');
  EXPECT_EQ(h.Row(4), "  1:   2  40.0  1     -1.00        1.00      -2.00         2.000   -1.000");
  EXPECT_EQ(h.Row(6), "  3:   1  20.0  x");
  EXPECT_EQ(h.Row(7), "Su:    5        8      ----        ----       0.00         4.000     ----");
  EXPECT_EQ(h.Row(8).substr(0, 14), "mW:    4  80.0");
  EXPECT_EQ(h.run.pat.store[3].count, 1);

  // Only letters: no valid value.
  Harness none;
  SetStore(none.run, 1, 0, {{"a", 1}, {"b", 2}});
  RunH(none, 0, 'h');
  EXPECT_EQ(none.Row(4), "  1:   1  33.3  a     -.-");
  EXPECT_EQ(none.Row(5), "  2:   2  66.7  b     -.-");
  EXPECT_EQ(none.Row(6), "Su:    3 +++ Keine gueltigen Messwerte");
  EXPECT_EQ(none.Row(7), "");
}

TEST(FrequencyTableTest, PatternTooWideForMeasures) {
  // Twenty characters: listed, "-.-" in every row; the heading is cut to 79.
  Harness h;
  const std::string a(20, 'A'), b = "12345678901234567890";
  SetStore(h.run, 20, 0, {{a, 2}, {b, 1}});
  RunH(h, 0, 'h');
  const std::string heading = "     Anz    % " + std::string(20, ' ') + "MW " +
                              "    MW-AM       DifQu    Anz*Dif     Anz*DifQu   z-norm";
  EXPECT_EQ(h.Row(3), heading.substr(0, 79));
  EXPECT_EQ(h.Row(4), "  1:   2  66.7  " + a + "     -.-");
  EXPECT_EQ(h.Row(5), "  2:   1  33.3  " + b + "     -.-");
  EXPECT_EQ(h.Row(6), "Su:    3 +++ Messwert zu gross");
}

TEST(FrequencyTableTest, ConstantValueHasNoZNorm) {
  Harness h;
  SetStore(h.run, 1, 0, {{"5", 3}});
  RunH(h, 0, 'h');
  EXPECT_EQ(h.Row(4), "  1:   3 100.0  5      0.00        0.00       0.00         0.000      -.-");
  EXPECT_EQ(h.Row(6), "mW:    3 100.0 AM=     5.00      Varianz und StdAbw:       0.000    0.000");
}

TEST(FrequencyTableTest, SecondGroupIsTheValueAndThirdVariableIsLeftOut) {
  // Third variable T (1 column), first group V, second group W; the range is
  // the value 2 of T, so N is the 4 cases of that value.
  Harness h;
  zq::Run& r = h.run;
  SetStore(r, 1, 1, {});
  r.data.var[3] = {"T", 30, 1, 3};
  r.data.AnzVar = 3;
  auto& cp = r.pat.cp;
  cp.VarAkt = 3;
  cp.Items[1] = 3;
  cp.Items[2] = 1;
  cp.Items[3] = 2;
  cp.DriVarCount = 1;
  cp.DriVarWidth = 1;
  cp.FirstStart = 2;
  cp.SecondStart = 3;
  cp.TotalWidth = 3;
  const Rows rows = {{"1a1", 5}, {"2a1", 1}, {"2b3", -3}, {"3a9", 2}};
  for (size_t i = 0; i < rows.size(); ++i) {
    r.pat.store[i + 1].s = rows[i].first;
    r.pat.store[i + 1].count = static_cast<int16_t>(rows[i].second);
  }
  r.pat.store[5].s = "\xFF";
  r.pat.MusZae = 4;
  r.pat.MusVon = 2;
  r.pat.MusBis = 3;
  r.pat.AnzVgge = 4;
  r.pat.store[1].count = -5;  // outside the range
  RunH(h, 0, 'h');
  EXPECT_EQ(h.Row(2), "T(2) => V -> W");
  EXPECT_EQ(h.Row(4), "  1:   1  25.0  a1     -1.50        2.25      -1.50         2.250   -1.732");
  EXPECT_EQ(h.Row(5), "  2:   3  75.0  b3      0.50        0.25       1.50         0.750    0.577");
  EXPECT_EQ(h.Row(6).substr(0, 18), "Su:    4        10");
  // The table reads the store and leaves it as it was.
  EXPECT_EQ(r.pat.store[1].count, -5);
  EXPECT_EQ(r.pat.store[3].count, -3);
}

TEST(FrequencyChartTest, CumulativeCountsRoundingAndMoments) {
  // Two cases per symbol: 25 -> 12.5 -> 12, 27 -> 13.5 -> 14, 3 -> 1.5 -> 2.
  // Mean 88 / 55 = 1.6; variance 19.2 / 55, M3 4.56 / 55, M4 15.456 / 55.
  Harness h;
  SetStore(h.run, 1, 0, {{"1", 25}, {"2", 27}, {"3", 3}});
  RunH(h, 2, 'h');
  const std::string bar = "\xB3", sym = "\xDB";
  auto bars = [&](int n) {
    std::string s = bar;
    for (int i = 0; i < n; ++i) s += sym;
    return s;
  };
  EXPECT_EQ(h.Screen(),
            "\n"
            "V\n"
            "     Anz    %   inc  dec  inc%  dec% MW Vz=0.349 M3=0.083 M4=0.281\n"
            "  1:  25  45.5   25   55  45.5 100.0  1" + bars(12) + "\n" +
            "  2:  27  49.1   52   30  94.5  54.5  2" + bars(14) + "\n" +
            "  3:   3   5.5   55    3 100.0   5.5  3" + bars(2) + "\n" +
            "Su:   55 100.0" + std::string(15, ' ') + "        88 AriMi= 1.60 (StPFeh= 0.1)\n");
}

TEST(FrequencyChartTest, NotNumericHasNoMeasures) {
  Harness h;
  SetStore(h.run, 1, 0, {{"a", 1}, {"b", 1}});
  RunH(h, -10, 'h');
  EXPECT_EQ(h.Row(3), "     Anz    %   inc  dec  inc%  dec% MW");
  EXPECT_EQ(h.Row(4), "  1:   1  50.0    1    2  50.0 100.0  a\xB3\xDB\xDB\xDB\xDB\xDB");
  EXPECT_EQ(h.Row(6), "Su:    2");
}

TEST(FrequencyChartTest, BarsCutToTheRoom) {
  // One row with all cases; in the protocol file the bar is '|' and the
  // symbol '#'. The room is 40 minus the label's length.
  struct Case {
    int width;
    int8_t mode;
    std::string bar;
  };
  const Case cases[] = {
      {1, -2, "|" + std::string(36, '#') + " ->"},   // 50 symbols, room 39
      {20, -2, "|" + std::string(17, '#') + " ->"},  // room 20
      {20, -5, "|" + std::string(20, '#')},          // 20 symbols just fit
      {37, -2, "| ->"},                              // room 3: no symbols left
      {40, -2, "|"},                                 // no room, no arrow
      {45, -2, "|"},
  };
  for (const Case& c : cases) {
    Harness h;
    const std::string label(c.width, 'L');
    SetStore(h.run, c.width, 0, {{label, 4}});
    RunH(h, c.mode, 'H');
    const std::string file = h.fs.Get("DATA.ZDP");
    const std::string row = "  1:   4 100.0    4    4 100.0 100.0  " + label + c.bar + "\r\n";
    EXPECT_NE(file.find(row), std::string::npos) << c.width << "\n" << file;
  }
}

TEST(FrequencyChartTest, HalfOfTheCasesAtTwoPercent) {
  // 50 percent at 2 percent per symbol: 25 symbols, cut to 17 for a label of 20.
  Harness h;
  const std::string a(20, 'a'), b(20, 'b');
  SetStore(h.run, 20, 0, {{a, 3}, {b, 3}});
  RunH(h, -2, 'H');
  EXPECT_NE(h.fs.Get("DATA.ZDP").find(a + "|" + std::string(17, '#') + " ->\r\n"),
            std::string::npos);
}

TEST(BarLengthTest, HalfGoesToTheEvenNeighbour) {
  const std::pair<double, int> cases[] = {{12.5, 12}, {13.5, 14}, {0.5, 0}, {1.5, 2},
                                          {2.49, 2},  {2.51, 3},  {0, 0}};
  for (auto [x, n] : cases) EXPECT_EQ(BarLength(x), n) << x;
}

// The options prompt: keys typed, the chart mode afterwards, whether the
// output followed and the end key left.
TEST(ChartOptionsTest, Choices) {
  struct Case {
    int8_t mode;
    const char* keys;
    int8_t after;
    bool output;
    int end;
  };
  const Case cases[] = {
      {-2, "t", 0, true, 254},
      {0, "r", -2, true, 254},
      {3, "R", -3, true, 254},
      {0, "a", 2, true, 254},
      {-4, "A", 4, true, 254},
      {-4, "r{Esc}", -4, false, 27},      // r is not offered for a percent chart
      {4, "a{Esc}", 4, false, 27},        // a is not offered for a case chart
      {0, "tp{Enter}", 0, false, 254},    // t and P are not offered for the table
      {-2, "{BS}", 0, true, 254},         // Backspace: chart to table
      {0, "{BS}", -2, true, 254},         // and back, 2 percent per symbol
      {-2, "{Enter}", -2, false, 254},
      {-2, "{Esc}", -2, false, 27},
      {-2, "{PgDn}{Up}{Esc}", -2, false, 27},  // extended keys: the prompt again
      {-2, "p5{Enter}", -5, true, 254},
      {3, "P12{Enter}", 12, true, 254},
      {-2, "p{Enter}{Esc}", -2, false, 27},         // empty answer: the prompt again
      {-2, "p5{Esc}{Esc}{Esc}", -2, false, 27},     // Esc empties the answer first
      {-2, "pzz{Enter}{Enter}", -2, false, 254},    // bell, the prompt again
      {-2, "p0{Enter}{Enter}", -2, false, 254},
      {-2, "p-3{Enter}{Enter}", -2, false, 254},
      {-2, "p200{Enter}{Enter}", -2, false, 254},   // beyond the chart mode's range
      {-2, "p127{Enter}", -127, true, 254},
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    SetStore(h.run, 1, 0, {{"1", 1}});
    RunH(h, c.mode, 254);
    EXPECT_EQ(h.run.freq.chart_mode, c.after) << c.keys;
    EXPECT_EQ(h.Screen().find("Su:") != std::string::npos, c.output) << c.keys;
    EXPECT_EQ(h.run.cs.key.last, c.end) << c.keys;
    EXPECT_EQ(h.term.pending(), 0u) << c.keys;
  }
}

TEST(ChartOptionsTest, PromptTexts) {
  struct Case {
    int8_t mode;
    std::string row;
  };
  const std::string hint = "(Esc) (Ret) (<\xC4\xC4) Grafik: ";
  const Case cases[] = {
      {-2, hint + "[1 \xDB = 2 %] \xB3 (a)bs \xB3 (P)rop \xB3 (t)abellarisch \xB3 \xAF"},
      {7, hint + "[1 \xDB = 7 MT] \xB3 (r)el \xB3 (P)rop \xB3 (t)abellarisch \xB3 \xAF"},
      {0, hint + "\xB3 (r)el \xB3 (a)bs \xB3 \xAF"},
  };
  for (const Case& c : cases) {
    Harness h("{Esc}");
    SetStore(h.run, 1, 0, {{"1", 1}});
    RunH(h, c.mode, 254);
    EXPECT_EQ(h.Row(1), c.row);
    EXPECT_EQ(h.Row(2), "");
  }
}

TEST(ChartOptionsTest, ScaleQuestionAndBell) {
  Harness h("p0{Enter}P4{Enter}");
  SetStore(h.run, 1, 0, {{"1", 1}});
  RunH(h, 5, 254);
  EXPECT_EQ(h.run.con.screen().TakeBells(), 1);
  const std::string prompt =
      "(Esc) (Ret) (<\xC4\xC4) Grafik: [1 \xDB = 5 MT] \xB3 (r)el \xB3 (P)rop \xB3 (t)abellarisch \xB3 \xAF";
  EXPECT_EQ(h.Row(1), prompt + "p");
  EXPECT_EQ(h.Row(2), prompt + "P");  // written over the first answer
  EXPECT_EQ(h.Row(3), "je Symbol wieviel Merkmalstraeger: 4");
  EXPECT_EQ(h.Row(4), "V");
  EXPECT_EQ(h.run.freq.chart_mode, 4);
}

// 22 numeric rows on the screen: the page pause comes before the 21st.
Rows TwentyTwoRows() {
  Rows rows;
  for (int i = 10; i < 32; ++i) rows.push_back({std::to_string(i), 1});
  return rows;
}

TEST(FrequencyPauseTest, ReturnRepeatsTheHeading) {
  Harness h("{Enter}");
  SetStore(h.run, 2, 0, TwentyTwoRows());
  RunH(h, 0, 'h');
  const std::string heading =
      "     Anz    %   MW     MW-AM       DifQu    Anz*Dif     Anz*DifQu   z-norm";
  const std::string screen = h.Screen();
  const size_t again = screen.find(heading + "\n 21:");
  EXPECT_NE(again, std::string::npos) << screen;
  EXPECT_NE(screen.find(" 20:"), std::string::npos);
  EXPECT_NE(screen.find(" 22:"), std::string::npos);
  EXPECT_NE(screen.find("Su:   22"), std::string::npos);
  EXPECT_EQ(screen.find("(ESC)"), std::string::npos);  // the pause line was cleared
  EXPECT_EQ(h.run.cs.key.last, 'h');
}

TEST(FrequencyPauseTest, EscOrAnExtendedKeyEndsTheOutput) {
  const std::pair<const char*, int> cases[] = {{"{Esc}", 27}, {"{Down}", -80}, {"{Up}", -72}};
  for (auto [keys, end] : cases) {
    Harness h(keys);
    SetStore(h.run, 2, 0, TwentyTwoRows());
    h.run.pat.store[5].count = -1;
    RunH(h, -2, 'h');
    const std::string screen = h.Screen();
    EXPECT_EQ(screen.find(" 21:"), std::string::npos) << keys;
    EXPECT_EQ(screen.find("Su:"), std::string::npos) << keys;
    EXPECT_EQ(h.run.cs.key.last_code, end) << keys;
    EXPECT_EQ(h.run.pat.store[5].count, -1) << keys;  // the store as it was
  }
}

TEST(FrequencyPauseTest, NoPauseInTheProtocolFile) {
  Harness h;
  SetStore(h.run, 2, 0, TwentyTwoRows());
  RunH(h, 0, 'H');
  const std::string file = h.fs.Get("DATA.ZDP");
  EXPECT_NE(file.find(" 22:   1   4.5  31"), std::string::npos);
  EXPECT_NE(file.find("<$>\r\n"), std::string::npos);
  EXPECT_EQ(h.term.pending(), 0u);
}

}  // namespace
}  // namespace zq

namespace zq::test {
namespace {

// The texts of a table without a console: the heading's columns, a chart
// row whose bar is cut at the room the label leaves, and the foot of a
// table whose labels are too wide to be numbers.
TEST(FrequencyTexts, HeadingRowAndFootAlone) {
  EXPECT_EQ(FrequencyHeading(2, FrequencyView::kTable),
            "     Anz    %   MW     MW-AM       DifQu    Anz*Dif     Anz*DifQu   z-norm");
  EXPECT_EQ(FrequencyHeading(2, FrequencyView::kChart),
            "     Anz    %   inc  dec  inc%  dec%  MW ");
  EXPECT_EQ(FrequencyHeading(60, FrequencyView::kTable).size(), 79u);

  FrequencyTable t;
  t.N = 200;
  t.label_width = 38;
  FrequencyRow row;
  row.count = 100;
  row.pct = 50;
  row.cum = 100;
  row.rest = 200;
  row.label = std::string(38, 'x');
  // 100 cases at one symbol each want 100 symbols; 2 columns are left.
  EXPECT_EQ(FrequencyRowText(t, row, 7, 1, '|', '#'),
            "  7: 100  50.0  100  200  50.0 100.0  " + std::string(38, 'x') + "| ->");
  row.label = "1";
  EXPECT_EQ(FrequencyRowText(t, row, 7, -10, '|', '#'),
            "  7: 100  50.0  100  200  50.0 100.0  1|#####");

  t.numeric = false;
  EXPECT_EQ(FrequencyFoot(t, FrequencyView::kTable),
            std::vector<std::string>{"Su:  200 +++ Messwert zu gross"});
  EXPECT_EQ(FrequencyFoot(t, FrequencyView::kChart), std::vector<std::string>{"Su:  200"});
}

}  // namespace
}  // namespace zq::test

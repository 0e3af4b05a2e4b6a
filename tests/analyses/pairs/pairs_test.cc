// Analysis K: the pair measures, the measures block with its corner
// diagram, the pair table, the mode prompt and the refusals.
#include "analyses/pairs/pairs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analysis/fixture.h"
#include "app/fixture.h"
#include "app/dispatch.h"
#include "console/keys.h"
#include "numeric/rounding.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetStore;

// Runs K as the main loop does: current analysis K, the routing key as
// preset key.
void RunK(Harness& h, int8_t mode, uint8_t key) {
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'K';
  h.run.pairs.mode = mode;
  h.run.cs.key.preset = key;
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

// Pairs (1, 1) twice and (3, 5) twice, one-column codes.
const Rows kLine = {{"11", 2}, {"35", 2}};

TEST(MeasurePairsTest, TwoPointsOnALine) {
  Harness h;
  SetStore(h.run, 1, 1, kLine);
  const PairMeasures m = MeasurePairs(EntriesOf(h.run.pat.store, 1, 2), h.run.pat.cp);
  ASSERT_EQ(m.status, PairStatus::kOk);
  const PairBlock& p = m.p;
  EXPECT_EQ(p.n, 4);
  EXPECT_EQ(p.modal, 2);
  EXPECT_DOUBLE_EQ(p.slope_yx, 2);
  EXPECT_DOUBLE_EQ(p.icpt_yx, -1);
  EXPECT_DOUBLE_EQ(p.slope_xy, 0.5);
  EXPECT_DOUBLE_EQ(p.icpt_xy, 0.5);
  EXPECT_DOUBLE_EQ(p.cov, 2);
  EXPECT_NEAR(p.r, 1, 1e-12);
  EXPECT_EQ(m.yhat_min, 1);
  EXPECT_EQ(m.yhat_max, 5);
}

TEST(MeasurePairsTest, SeededStoreAgainstPlainFormulas) {
  // Two-column codes with a few entries that are no pair (a blank, a letter).
  std::mt19937 gen(14);
  std::uniform_int_distribution<int> code(0, 99), cnt(1, 9);
  Rows rows;
  for (int i = 0; i < 60; ++i) {
    char s[8];
    std::snprintf(s, sizeof s, "%02d%2d", code(gen), code(gen));
    rows.push_back({s, cnt(gen)});
  }
  rows.push_back({"  17", 4});
  rows.push_back({"1x17", 3});
  Harness h;
  SetStore(h.run, 2, 2, rows);
  std::vector<StoreEntry> before = h.run.pat.store;
  const PairMeasures m = MeasurePairs(EntriesOf(h.run.pat.store, 1, static_cast<int>(rows.size())), h.run.pat.cp);
  ASSERT_EQ(m.status, PairStatus::kOk);

  double n = 0, sx = 0, sy = 0;
  for (size_t i = 0; i < 60; ++i) {
    const int c = rows[i].second;
    n += c;
    sx += c * std::stoi(rows[i].first.substr(0, 2));
    sy += c * std::stoi(rows[i].first.substr(2, 2));
  }
  const double mx = sx / n, my = sy / n;
  double sxx = 0, syy = 0, sxy = 0;
  for (size_t i = 0; i < 60; ++i) {
    const int c = rows[i].second;
    const double dx = std::stoi(rows[i].first.substr(0, 2)) - mx;
    const double dy = std::stoi(rows[i].first.substr(2, 2)) - my;
    sxx += c * dx * dx;
    syy += c * dy * dy;
    sxy += c * dx * dy;
  }
  EXPECT_EQ(m.p.n, n);
  EXPECT_NEAR(m.p.slope_yx, sxy / sxx, 1e-9);
  EXPECT_NEAR(m.p.icpt_yx, my - sxy / sxx * mx, 1e-9);
  EXPECT_NEAR(m.p.slope_xy, sxy / syy, 1e-9);
  EXPECT_NEAR(m.p.cov, sxy / n, 1e-9);
  EXPECT_NEAR(m.p.r, sxy / std::sqrt(sxx * syy), 1e-9);
  EXPECT_EQ(m.yhat_min, std::lrint(m.p.min_x * sxy / sxx + my - sxy / sxx * mx));
  // The store is read only.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(h.run.pat.store[i].count, before[i].count) << i;
}

TEST(MeasurePairsTest, NoPairsOrNoVariation) {
  struct Case {
    Rows rows;
    PairStatus status;
  };
  const Case cases[] = {
      {{{"a1", 2}, {" 3", 1}}, PairStatus::kNoPairs},  // a letter, a blank
      {{}, PairStatus::kNoPairs},                      // n = 0
      {{{"12", 1}}, PairStatus::kConstant},            // n = 1
      {{{"12", 3}, {"15", 1}}, PairStatus::kConstant}, // x constant
      {{{"12", 3}, {"42", 1}}, PairStatus::kConstant}, // y constant
      {{{"12", 3}, {"42", 1}, {"x5", 1}}, PairStatus::kConstant},  // y constant among the pairs
  };
  for (const Case& c : cases) {
    Harness h;
    SetStore(h.run, 1, 1, c.rows);
    const PairMeasures m = MeasurePairs(EntriesOf(h.run.pat.store, 1, h.run.pat.MusZae), h.run.pat.cp);
    EXPECT_EQ(m.status, c.status) << c.rows.size();
  }
}

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, long> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},  {-0.5, 0}, {-1.5, -2},
                                           {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}};
  for (auto [x, n] : cases) EXPECT_EQ(RoundHalfEven(x), n) << x;
}

// The measures block of (1, 1) x 2 and (3, 5) x 2 on the screen.
const std::string kBar = "\xB3", kRule = std::string(11, '\xC4');
const std::vector<std::string> kLineBlock = {
    "",
    "V -> Wgueltige Messwertpaare:    4, Modalhaeufigkeit:   2",
    "               V (X)          W (Y)",
    "Min:              1              1    Eck-Koordinaten:",
    "Max:              3              5",
    "Range:            2              4       [  1,  5]   " + kBar + "   [  3,  5]",
    "Summe:            8             12       " + kRule + "   " + kRule,
    "                                         [  1,  1]   \xC5   [  3,  5]  Regg",
    "Arimi:         2.00           3.00       " + kRule + "   " + kRule,
    "Va'tion:       4.00          16.00       [  1,  1]   " + kBar + "   [  3,  1]",
    "Varianz:       1.00           4.00",
    "StdAbw:        1.00           2.00",
    "",
    "Steigung:      2.00           0.50    Y'=     2.0000 * X[i] -     1.0000",
    "Versatz:       0.50          -1.00    X'=     0.5000 * Y[i] +     0.5000",
    "Ko'tion:       8.00",
    "Ko'rianz:      2.00",
    "",
    "Sum Zx*Zy:     4.00 / 4 MW-Paare -> PPMKK:  1.0000   r-Qu: 1.0000",
};

TEST(PairsDialogueTest, MeasuresBlockOnTheScreen) {
  Harness h;
  SetStore(h.run, 1, 1, kLine);
  RunK(h, 1, 'k');
  for (size_t i = 0; i < kLineBlock.size(); ++i) EXPECT_EQ(h.Row(static_cast<int>(i) + 1), kLineBlock[i]) << i;
  EXPECT_EQ(h.Row(static_cast<int>(kLineBlock.size()) + 1), "");
  EXPECT_EQ(h.run.cs.key.last, 'k');
}

TEST(PairsDialogueTest, MeasuresBlockToTheProtocolFile) {
  // The file's display characters; the second corner and the regression
  // point are followed by a blank.
  Harness h;
  SetStore(h.run, 1, 1, kLine);
  RunK(h, 1, 'K');
  EXPECT_EQ(h.Row(1), " ---> *.ZDP");
  const std::string file = h.fs.Get("DATA.ZDP");
  const std::string rule(11, '-');
  EXPECT_EQ(file.substr(0, file.find("Max:")),
            "V -> Wgueltige Messwertpaare:    4, Modalhaeufigkeit:   2\r\n"
            "               V (X)          W (Y) \r\n"
            "Min:              1              1    Eck-Koordinaten: \r\n");
  EXPECT_NE(file.find("Range:            2              4       [  1,  5]   |   [  3,  5] \r\n"
                      "Summe:            8             12       " + rule + "   " + rule + "\r\n"
                      "                                         [  1,  1]   +   [  3,  5]  Regg \r\n"),
            std::string::npos)
      << file;
  const std::string tail =
      "\r\n\r\nSum Zx*Zy:     4.00 / 4 MW-Paare -> PPMKK:  1.0000   r-Qu: 1.0000\r\n<$>\r\n";
  EXPECT_EQ(file.substr(file.size() - tail.size()), tail);
}

TEST(PairsDialogueTest, InterceptOfZeroLeavesOutItsSignAndNumber) {
  // (1, 2) and (3, 6): y = 2x and x = y / 2, both lines through the origin.
  Harness h;
  SetStore(h.run, 1, 1, {{"12", 1}, {"36", 1}});
  RunK(h, 1, 'k');
  EXPECT_EQ(h.Row(14), "Steigung:      2.00           0.50    Y'=     2.0000 * X[i]");
  EXPECT_EQ(h.Row(15), "Versatz:       0.00           0.00    X'=     0.5000 * Y[i]");
  EXPECT_EQ(h.Row(8), "                                         [  1,  2]   \xC5   [  3,  6]  Regg");
}

TEST(PairsDialogueTest, RegressionPointsRoundHalvesToEven) {
  // y on x: slope 0.75, intercept 0.25: 0.25 + 0.75 * 1 = 1 and at x = 3
  // 2.5, shown as 2. Pairs (1,1), (1,1), (3,2), (3,3).
  Harness h;
  SetStore(h.run, 1, 1, {{"11", 2}, {"32", 1}, {"33", 1}});
  RunK(h, 1, 'k');
  EXPECT_EQ(h.Row(8), "                                         [  1,  1]   \xC5   [  3,  2]  Regg");
}

TEST(PairsDialogueTest, PairTableInTableMode) {
  Harness h;
  SetStore(h.run, 1, 1, kLine);
  RunK(h, 0, 'k');
  EXPECT_EQ(h.Row(2), "V -> W");
  EXPECT_EQ(h.Row(3), "            AM \xB3 SA   2.0000  1.0000  3.0000  2.0000");
  EXPECT_EQ(h.Row(4), "     Anz   MWx   MWy    X-AM   ../SA    Y-AM   ../SA    N*MW   Zx*Zy   N*Zx*Zy");
  EXPECT_EQ(h.Row(5), "  1:   2     1     1   -1.00   -1.00   -2.00   -1.00    4.00   1.000     2.000");
  EXPECT_EQ(h.Row(6), "  2:   2     3     5    1.00    1.00    2.00    1.00    4.00   1.000     2.000");
  EXPECT_EQ(h.Row(7).substr(0, 8), "Su:    4");
  EXPECT_EQ(h.Row(9), "");
}

TEST(PairsDialogueTest, PageOfThePairTable) {
  // 25 pairs: the pause before the 21st row. Return goes on to the sums;
  // Esc and an extended key end the table and are left as end key (the
  // extended key for the stepping of the main loop).
  Rows rows;
  for (int i = 0; i < 25; ++i)
    rows.push_back({std::string(1, static_cast<char>('0' + i / 5)) +
                        static_cast<char>('0' + i % 5 + i / 5), 1});
  struct Case {
    const char* keys;
    bool sums;
    int last, code;
  };
  const Case cases[] = {
      {"{Enter}", true, 'k', 'k'},
      {"{Esc}", false, kKeyEsc, kKeyEsc},
      {"x{Down}", false, kScanDown, -kScanDown},
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    SetStore(h.run, 1, 1, rows);
    RunK(h, 0, 'k');
    EXPECT_EQ(h.Screen().find("Su:   25") != std::string::npos, c.sums) << c.keys << h.Screen();
    EXPECT_EQ(h.run.cs.key.last, c.last) << c.keys;
    EXPECT_EQ(h.run.cs.key.last_code, c.code) << c.keys;
    EXPECT_EQ(h.term.pending(), 0u);
  }
}

TEST(PairsDialogueTest, RefusalsGoToTheScreenOnly) {
  struct Case {
    Rows rows;
    const char* message;
  };
  const Case cases[] = {
      {{{"a1", 2}, {" 3", 1}}, "V -> W +++ Keine gueltigen Messwerte"},
      {{{"12", 1}}, "V -> W +++ Variable konstant"},
      {{{"12", 3}, {"42", 1}, {"x5", 1}}, "V -> W +++ Variable konstant"},
  };
  for (const Case& c : cases) {
    Harness h;
    SetStore(h.run, 1, 1, c.rows);
    RunK(h, 1, 'k');
    EXPECT_EQ(h.Row(2), c.message);
    EXPECT_EQ(h.Row(3), "");
    for (int i = 1; i <= h.run.pat.MusZae; ++i) EXPECT_GT(h.run.pat.store[i].count, 0) << c.message;

    Harness f;
    SetStore(f.run, 1, 1, c.rows);
    RunK(f, 1, 'K');
    EXPECT_EQ(f.fs.Get("DATA.ZDP"), "V -> W\r\n<$>\r\n") << c.message;
    EXPECT_TRUE(f.Screen().find(std::string(c.message).substr(6)) != std::string::npos) << f.Screen();
  }
}

// The mode prompt after Backspace: keys typed, the mode before and after,
// whether the analysis ran, and the end key left.
TEST(PairModePromptTest, Choices) {
  struct Case {
    const char* keys;
    int8_t before, after;
    bool runs;
    int end;
  };
  const Case cases[] = {
      {"{BS}", 1, 0, true, 254},       // switches and runs at once
      {"{BS}", 0, 1, true, 254},
      {"t", 1, 0, true, 254},
      {"M", 0, 1, true, 254},
      {"{Esc}", 1, 1, false, 27},      // skipped, mode unchanged
      {"{Enter}", 0, 0, false, 13},
      {"m{Esc}", 1, 1, false, 27},     // m is not offered in the measures mode
      {"T x{PgDn}{Esc}", 0, 0, false, 27},  // nor t in the table mode; keys asked again
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    SetStore(h.run, 1, 1, kLine);
    RunK(h, c.before, kEndRerun);
    EXPECT_EQ(h.run.pairs.mode, c.after) << c.keys;
    EXPECT_EQ(h.Screen().find("V -> W") != std::string::npos, c.runs) << c.keys << "\n" << h.Screen();
    EXPECT_EQ(h.run.cs.key.last, c.end) << c.keys;
    EXPECT_EQ(h.term.pending(), 0u) << c.keys;
  }
}

TEST(PairModePromptTest, PromptLine) {
  // A key not offered is echoed, then the prompt is shown again.
  Harness h("x");
  SetStore(h.run, 1, 1, kLine);
  EXPECT_THROW(RunK(h, 1, kEndRerun), InputEnded);
  EXPECT_EQ(h.Row(1), "(Esc) (Ret) (<\xC4\xC4)  (T)abelle  \xB3 \xAF");
  EXPECT_EQ(h.Row(2), "");

  Harness t("{Esc}");
  SetStore(t.run, 1, 1, kLine);
  RunK(t, 0, kEndRerun);
  EXPECT_EQ(t.Row(1), "(Esc) (Ret) (<\xC4\xC4)  (M)asszahlen  \xB3 \xAF");
}

TEST(PairsDialogueTest, LabelsAreTheFirstItemsOfTheFirstAndSecondGroup) {
  // Third variable T, first group A, B (columns 5-6 as second item), second
  // group the column item 7-8: the labels are A and "7-8", not T.
  Harness h;
  zq::Run& r = h.run;
  SetStore(r, 1, 1, {});
  r.data.var[1] = {"T", 1, 1, 1};
  r.data.var[2] = {"A", 2, 1, 2};
  r.data.var[3] = {"B", 3, 1, 3};
  r.data.AnzVar = 3;
  r.data.var[4] = {"", 7, 2, 0};  // the column item's slot behind the variables
  auto& cp = r.pat.cp;
  cp.VarAkt = 4;
  cp.Items[1] = 1;
  cp.Items[2] = 2;
  cp.Items[3] = 3;
  cp.Items[4] = -1;
  cp.DriVarCount = 1;
  cp.FirstCount = 2;
  cp.SecondCount = 1;
  cp.DriVarWidth = 1;
  cp.FirstStart = 2;
  cp.FirstWidth = 2;
  cp.SecondStart = 4;
  cp.SecondWidth = 2;
  cp.TotalWidth = 5;
  const Rows rows = {{"10101", 2}, {"10305", 2}};
  for (size_t i = 0; i < rows.size(); ++i) {
    r.pat.store[i + 1].s = rows[i].first;
    r.pat.store[i + 1].count = static_cast<int16_t>(rows[i].second);
  }
  r.pat.store[3].s = "\xFF";
  r.pat.MusZae = 2;
  r.pat.MusVon = 1;
  r.pat.MusBis = 2;
  r.pat.AnzVgge = 4;
  RunK(h, 1, 'k');
  EXPECT_EQ(h.Row(2).substr(0, 27), "T(1) => A, B -> 7-8gueltige");
  EXPECT_EQ(h.Row(3), "               A (X)        7-8 (Y)");
  EXPECT_EQ(h.Row(14), "Steigung:      2.00           0.50    Y'=     2.0000 * X[i] -     1.0000");
}

}  // namespace
}  // namespace zq

namespace zq::test {
namespace {

// Third variable T in column 1, X in column 2, Y in column 3: for T = 1 the
// pairs (1, 1) and (3, 5) twice each, for T = 2 the pairs (1, 2) and (3, 6).
void InstallPairs(Harness& h) {
  Install(h);
  h.fs.Put("UMF.DAT", "111\r\n135\r\n111\r\n212\r\n135\r\n236\r\n");
  h.fs.Put("UMF.ZDB", "* 0 Paare\r\n1:T\r\n2:X\r\n3:Y\r\n");
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(PairsMainLoopTest, StepsThroughTheThirdVariableAndSkipsAtTheModePrompt) {
  // K: all values to the protocol; PgDn at the prompt: value 1 on the
  // screen; Backspace and Esc at the mode prompt: nothing; Backspace and t:
  // the pair table of value 1.
  Harness h("xT:X/Y{Enter}K{PgDn}{BS}{Esc}{BS}t");
  InstallPairs(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.pairs.mode, 0);
  const std::string screen = h.Screen();
  const std::string prompt = "(Esc) (Ret) (<\xC4\xC4)  (T)abelle  \xB3 \xAF";
  EXPECT_TRUE(HasRow(h, prompt)) << screen;
  EXPECT_TRUE(HasRow(h, prompt + "t")) << screen;
  // Esc ran nothing: the next mode prompt follows on the next row.
  int row = 1;
  while (row < 25 && h.Row(row) != prompt) ++row;
  EXPECT_EQ(h.Row(row + 1), prompt + "t") << screen;
  EXPECT_TRUE(HasRow(h, "T(1) => X -> Y"));
  EXPECT_TRUE(HasRow(h, "  2:   2     3     5    1.00    1.00    2.00    1.00    4.00   1.000     2.000"));

  // All six pairs: mean x 2, mean y 20 / 6, Sxx 6, Sxy 12: y = 2x - 2/3.
  const std::string file = h.fs.Get("UMF.ZDP");
  EXPECT_EQ(Count(file, "gueltige"), 1) << file;
  EXPECT_NE(file.find("<$>\r\nT() => X -> Ygueltige Messwertpaare:    6, Modalhaeufigkeit:   2\r\n"
                      "               X (X)          Y (Y) \r\n"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("    Y'=     2.0000 * X[i] -     0.6667\r\n"), std::string::npos) << file;
}

TEST(PairsMainLoopTest, PageDownAtThePauseOfThePairTableStepsToTheNextValue) {
  // T = 1 with 25 distinct pairs, T = 2 with two. The table of all values
  // pauses before its 21st row; PgDn there shows the table of value 1,
  // which pauses too; Esc ends it.
  Harness h("xT:X/Y{Enter}k{BS}t{PgDn}{Esc}");
  Install(h);
  std::string data;
  for (int i = 0; i < 25; ++i)
    data += "1" + std::to_string(i / 5) + std::to_string(i % 5 + i / 5) + "\r\n";
  data += "212\r\n236\r\n";
  h.fs.Put("UMF.DAT", data);
  h.fs.Put("UMF.ZDB", "* 0 Paare\r\n1:T\r\n2:X\r\n3:Y\r\n");
  Go(h, {"UMF.DAT"});
  const std::string screen = h.Screen();
  // The 20th row of value 1 (mean x 2, mean y 4, standard deviations
  // 1.41 and 2), above the pause that Esc ended.
  EXPECT_TRUE(HasRow(h, " 20:   1     3     7    1.00    0.71    3.00    1.50    3.00   1.061     1.061"))
      << screen;
  EXPECT_TRUE(HasRow(h, "(ESC) (Ret) \xAF"));
  EXPECT_EQ(Count(screen, "Su:"), 0) << screen;
  EXPECT_TRUE(Shows(h, "Analyseart(MHVZIXRSKY): (K)")) << screen;
  EXPECT_EQ(h.run.pat.MusVon, 1);
  EXPECT_EQ(h.run.pat.AnzVgge, 25);
}

}  // namespace
}  // namespace zq::test

// Analysis S: scale and cells, the screen diagram with its labels, points
// and pauses, the matrices, the options line, the file output and the
// portrait, on small stores.
#include "analyses/scatter/scatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/scatter/diagram.h"
#include "analyses/scatter/figures.h"
#include "analyses/scatter/geometry.h"
#include "analyses/scatter/matrix.h"
#include "analyses/scatter/options.h"
#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "app/fixture.h"
#include "base/strings.h"
#include "console/keys.h"
#include "numeric/numeric.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetStore;

// X 1..5 (first group), Y 1..3 (second group); 25 cases.
const Rows kFive = {{"11", 1}, {"23", 2}, {"32", 10}, {"41", 11}, {"53", 1}};

// Runs S as the main loop does: the routing key as preset key.
void RunS(Harness& h, int8_t mode, uint8_t key) {
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'S';
  h.run.scatter.mode = mode;
  h.run.cs.key.preset = key;
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

// The screen's line characters as ASCII, so that diagrams read in the test.
std::string Plain(std::string s) {
  for (char& c : s) {
    switch (static_cast<unsigned char>(c)) {
      case 0xB3: c = '|'; break;
      case 0xC4: c = '-'; break;
      case 0xC5: c = '+'; break;
      case 0xDA: c = 'r'; break;
      case 0xBF: c = '7'; break;
      case 0xC0: c = 'L'; break;
      case 0xD9: c = 'J'; break;
      case 0xFE: c = 'o'; break;
      case 0xAF: c = '>'; break;
      default: break;
    }
  }
  return s;
}

PairBlock Block(int min_x, int max_x, int min_y, int max_y) {
  PairBlock p;
  p.min_x = min_x;
  p.max_x = max_x;
  p.range_x = max_x - min_x;
  p.min_y = min_y;
  p.max_y = max_y;
  p.range_y = max_y - min_y;
  return p;
}

TEST(ScatterGeometry, ScaleTicksAndOrigins) {
  struct Case {
    int mode, min_x, max_x;
    long X0, RX;
    double fk;
    long tick;
  };
  const Case cases[] = {
      {1, 1, 5, 1, 4, 14.8, 5},           // 10 * 5 * 14.8 = 740
      {2, 1, 5, 0, 5, 74.0 / 6, 3},       // 370
      {2, 10, 20, 0, 20, 74.0 / 21, 2},   // 70.48 -> 70
      {1, 10, 20, 10, 10, 74.0 / 11, 11}, // no multiple of 10 before X0 + g passes 20
      {2, -3, 4, 0, 4, 14.8, 5},          // maximum 4: from zero
      {2, -8, -1, -8, 7, 74.0 / 8, 4},    // maximum below 0: from the minimum (370)
      {2, -8, 0, 0, 0, 74.0, 1},          // maximum 0: one value wide
  };
  for (const Case& c : cases) {
    Diagram d = ScreenDiagram();
    ScaleDiagram(d, Block(c.min_x, c.max_x, 1, 3), c.mode);
    EXPECT_EQ(d.X0, c.X0) << c.mode << " " << c.min_x << ".." << c.max_x;
    EXPECT_EQ(d.RX, c.RX) << c.min_x << ".." << c.max_x;
    EXPECT_DOUBLE_EQ(d.AbbFkX, c.fk) << c.min_x << ".." << c.max_x;
    EXPECT_EQ(d.tick_x, c.tick) << c.min_x << ".." << c.max_x;
    EXPECT_EQ(d.AbbFkY, c.mode == 2 ? 21.0 / 4 : 7.0);
  }
}

TEST(ScatterGeometry, CellsOfValuePairs) {
  // X 1..5, Y 1..3: 14.8 and 7 cells per unit; larger Y stands higher.
  Diagram d = ScreenDiagram();
  ScaleDiagram(d, Block(1, 5, 1, 3), 1);
  struct Case {
    double x, y;
    int col, row;
  };
  const Case cases[] = {
      {3, 3, 34, 8}, {1, 1, 5, 22}, {5, 3, 64, 8}, {2, 2, 19, 15},
      {3.36, 1.64, 39, 18},               // the means of kFive
      {-40, -9, 5, 22}, {90, 40, 78, 2},  // clipped to the inner cells
  };
  for (const Case& c : cases) {
    CellOf(d, c.x, c.y);
    EXPECT_EQ(d.col, c.col) << c.x << "," << c.y;
    EXPECT_EQ(d.row, c.row) << c.x << "," << c.y;
  }
  // Mode 2 with X 10..20: X0 = 0, so the smallest value stands right of the middle.
  ScaleDiagram(d, Block(10, 20, 1, 3), 2);
  CellOf(d, 10, 1);
  EXPECT_EQ(d.col, 40);
  // Rounding takes halves to the even neighbour.
  EXPECT_EQ(RoundEven(2.5), 2);
  EXPECT_EQ(RoundEven(3.5), 4);
  EXPECT_EQ(RoundEven(-2.5), -2);
  EXPECT_EQ(Truncate(-2.7), -2);
}

TEST(ScatterScreen, DiagramOfFiveByThree) {
  Harness h;
  SetStore(h.run, 1, 1, kFive);
  RunS(h, 1, 's');
  const std::string empty_row = "   |" + std::string(34, ' ') + "|" + std::string(39, ' ') + "|";
  std::vector<std::string> want(26);
  want[1] = "V -> W" + std::string(38, ' ') + "Y'= -0.32 * X[i] + 2.73 (r= -0.40)";
  for (int r = 2; r <= 22; ++r) want[r] = empty_row;
  // Y = 3 on row 8 (the Y maximum labelled), Y = 2 on row 15, Y = 1 on row 22.
  want[8] = "  3|" + std::string(14, ' ') + "o" + std::string(19, ' ') + "|" +
            std::string(24, ' ') + "o" + std::string(14, ' ') + "|";
  want[13] = "   |*" + std::string(33, ' ') + "|" + std::string(39, ' ') + "|";  // Y'(1) = 2.41
  want[15] = "   |" + std::string(29, ' ') + "o    |" + std::string(39, ' ') + "|";
  // Mean Y 1.64: the mean line, its label from column 1 and the crossing.
  want[18] = "1.6 " + std::string(34, '-') + "+" + std::string(40, '-');
  want[22] = "  1|o" + std::string(33, ' ') + "|" + std::string(9, ' ') + "o" +
             std::string(14, ' ') + "*" + std::string(14, ' ') + "|";  // Y'(5) = 1.13
  want[23] = "   L" + std::string(34, '-') + "|" + std::string(39, '-');
  // Ticks every 2 from 1 (3 is the rounded mean); mean X 3.36 with its point in column 39.
  want[24] = "    1" + std::string(32, ' ') + "3.4" + std::string(37, ' ') + "5";
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(Plain(h.Row(r)), want[r]) << "row " << r;
  // One unit per vertical mean-line cell (23) and point (5), five after each of three stages.
  EXPECT_EQ(h.term.delayed_ms(), 23 + 5 + 15);
  EXPECT_EQ(h.run.con.screen().cursor_row(), 24);
  EXPECT_EQ(h.run.cs.key.last, 's');
}

TEST(ScatterScreen, CountMarksAndLaterPointsOnTop) {
  EXPECT_EQ(CountMark(1), '1');
  EXPECT_EQ(CountMark(9), '9');
  EXPECT_EQ(CountMark(10), '0');
  EXPECT_EQ(CountMark(11), '#');
  EXPECT_EQ(CountMark(300), '#');
  Harness h;
  SetStore(h.run, 1, 1, kFive);
  RunS(h, 3, 's');
  EXPECT_EQ(h.Row(8)[18], '2');   // (2, 3) twice
  EXPECT_EQ(h.Row(15)[33], '0');  // (3, 2) ten times
  EXPECT_EQ(h.Row(22)[48], '#');  // (4, 1) eleven times
  EXPECT_EQ(h.Row(22)[4], '1');
}

TEST(ScatterScreen, FromZeroAndNegativeValues) {
  // X 10..20 from zero: every point right of the middle; a negative X in
  // mode 2 sits on the first inner column.
  Harness h;
  SetStore(h.run, 3, 1, {{" 101", 2}, {" 152", 1}, {" 203", 1}, {" -52", 1}});
  RunS(h, 2, 's');
  std::vector<int> cols;
  for (int r = 2; r <= 22; ++r) {
    const std::string row = h.Row(r);
    for (size_t c = 4; c < row.size() && c < 78; ++c)
      if (static_cast<unsigned char>(row[c]) == 0xFE) cols.push_back(static_cast<int>(c) + 1);
  }
  // -5 clipped to column 5; 10, 15, 20 at 5 + 74 / 21 * x.
  EXPECT_EQ(cols.size(), 4u) << Plain(h.Screen());
  EXPECT_NE(std::find(cols.begin(), cols.end(), 5), cols.end());
  EXPECT_NE(std::find(cols.begin(), cols.end(), 40), cols.end());
  EXPECT_NE(std::find(cols.begin(), cols.end(), 57), cols.end());
  EXPECT_NE(std::find(cols.begin(), cols.end(), 75), cols.end());
  EXPECT_EQ(h.Row(24).substr(0, 5), "    0");

  // All X below 0: the X axis runs from the minimum, as without "from zero".
  Harness n;
  SetStore(n.run, 2, 1, {{"-31", 1}, {"-12", 1}, {"-23", 1}});
  RunS(n, 2, 's');
  EXPECT_EQ(static_cast<unsigned char>(n.Row(17)[4]), 0xFE) << Plain(n.Screen());
  EXPECT_EQ(n.Row(24).substr(0, 5), "   -3");
  EXPECT_EQ(n.Row(24).substr(75), " -1");
}

TEST(ScatterTable, PageKeysEndTheTableForTheStepping) {
  // 25 pairs: the page pause before the 21st row; an arrow key there ends
  // the table and is left for the stepping keys, Esc ends it too.
  Rows rows;
  for (int i = 0; i < 25; ++i) rows.push_back({IntStr(10 + i, 2) + IntStr(i % 7, 1), 1});
  struct Case {
    const char* key;
    int code;
  };
  for (const Case& c : {Case{"{Down}", -80}, Case{"{Esc}", 27}}) {
    Harness h(c.key);
    SetStore(h.run, 2, 1, rows);
    RunS(h, 0, 's');
    EXPECT_EQ(h.run.cs.key.last_code, c.code) << c.key;
    EXPECT_FALSE(test::Shows(h, "Su: ")) << c.key;
    for (int i = 1; i <= 25; ++i) EXPECT_GT(h.run.pat.store[i].count, 0);
  }
}

TEST(ScatterScreen, WideLabelsStayOnTheScreenAndCanvas) {
  // Six-character codes: the X maximum would run past column 80, the tick
  // label of X0 would begin before column 1 (the end label of X0 follows
  // from column 3).
  Harness h;
  SetStore(h.run, 6, 1, {{"-300001", 1}, {"-299902", 1}});
  RunS(h, 1, 's');
  const std::string labels = h.Row(24);
  EXPECT_EQ(labels.substr(0, 8), "-3-30000");
  EXPECT_EQ(labels.size(), 80u);
  EXPECT_EQ(labels.substr(74), "-29990");
  EXPECT_EQ(h.Row(25), "");
  // A long regression text is cut at the edge of the title row, not wrapped.
  Harness t;
  SetStore(t.run, 6, 1, {{"-300001", 1}, {"-299999", 1}});
  RunS(t, 1, 's');
  EXPECT_EQ(t.Row(1).substr(44), "Y'= 8.00 * X[i] + 240001.00 (r= 1.00");
  EXPECT_EQ(t.Row(24).substr(74), "-29999");

  // On the portrait the X maximum of a range of 100 stands in column 93:
  // its label is moved left to end on column 94.
  std::vector<StoreEntry> st(4);
  st[1] = {"-300001", 1};
  st[2] = {"-299002", 1};
  ScatterFigures f = MeasureScatter(EntriesOf(st, 1, 2), h.run.pat.cp);
  Diagram d = PortraitDiagram();
  ScaleDiagram(d, f.p, 1);
  CellOf(d, static_cast<double>(d.x_max), 2);
  ASSERT_EQ(d.col, 93);
  Canvas c(d.label, d.right);
  DrawPortrait(c, d, f, 1, h.run.cs.out.disp);
  EXPECT_EQ(c.Row(132).substr(88), "-29900");
  EXPECT_EQ(c.Row(132).substr(0, 11), "     -30000");
}

TEST(ScatterScreen, NoValidPairsAndConstantVariable) {
  struct Case {
    Rows rows;
    std::string message;
  };
  const Case cases[] = {
      {{{"a1", 2}, {" 2", 1}}, "V -> W +++ Keine gueltigen Messwerte"},
      {{{"11", 2}, {"12", 1}, {"x3", 4}}, "V -> W +++ Variable konstant"},
  };
  for (const Case& c : cases) {
    for (int8_t mode : {1, -1, 0}) {
      Harness h;
      SetStore(h.run, 1, 1, c.rows);
      RunS(h, mode, 's');
      EXPECT_EQ(h.Row(2), c.message) << int{mode};
      EXPECT_EQ(h.Row(3), "");
      EXPECT_EQ(h.term.delayed_ms(), 0);
      for (int i = 1; i <= h.run.pat.MusZae; ++i) EXPECT_GT(h.run.pat.store[i].count, 0);
    }
  }
}

TEST(ScatterMatrix, CountsPercentagesAndMarks) {
  Harness h;
  SetStore(h.run, 1, 1, kFive);
  ScatterFigures f = MeasureScatter(EntriesOf(h.run.pat.store, 1, 5), h.run.pat.cp);
  EXPECT_EQ(MatrixTitle(-1, f.p), "abs Haeufigkeiten fuer 25 MT (r= -0.40)");
  EXPECT_EQ(MatrixTitle(-2, f.p), "rel Haeufigkeiten fuer 25 MT (r= -0.40)");
  EXPECT_EQ(MatrixTitle(-3, f.p), "Identifikationen fuer 25 MT (r= -0.40)");
  // The window starts 8 below X 1 (range 4) and 9 below Y 1 (range 2);
  // the marks stand at Y'(-7) = 4.97 on the left and Y'(13) = -1.43 on the right.
  std::string head = "      ";
  for (int x = -7; x <= 13; ++x) head += IntStr(x, 3);
  struct Case {
    int mode;
    const char* cell[4];  // for (2, 3), (5, 3), (3, 2), (1, 1); (4, 1) below
    const char* last;
  };
  const Case cases[] = {
      {-1, {"  2", "  1", " 10", "  1"}, " 11"},
      {-2, {"  8", "  4", " 40", "  4"}, " 44"},
      {-3, {"  X", "  X", "  X", "  X"}, "  X"},
  };
  for (const Case& c : cases) {
    const MatrixTable m = BuildMatrix(EntriesOf(h.run.pat.store, 1, 5), h.run.pat.cp, f.p, c.mode);
    ASSERT_EQ(m.lines.size(), 23u);
    EXPECT_EQ(m.XF, -7);
    EXPECT_EQ(m.YF, -8);
    EXPECT_EQ(m.ML, 5);
    EXPECT_EQ(m.MR, -1);
    EXPECT_EQ(m.lines[0], head);
    EXPECT_EQ(m.lines[22], head);
    for (int y = 12; y >= -8; --y) {
      std::string cells;
      for (int x = -7; x <= 13; ++x) {
        std::string cell = "  .";
        if (x == 2 && y == 3) cell = c.cell[0];
        if (x == 5 && y == 3) cell = c.cell[1];
        if (x == 3 && y == 2) cell = c.cell[2];
        if (x == 1 && y == 1) cell = c.cell[3];
        if (x == 4 && y == 1) cell = c.last;
        cells += cell;
      }
      const std::string want = "  " + IntStr(y, 3) + (y == 5 ? "*" : " ") + cells +
                               (y == -1 ? "*" : " ") + IntStr(y, 3);
      EXPECT_EQ(m.lines[13 - y], want) << c.mode << " y " << y;
    }
  }
}

TEST(ScatterMatrix, LeadingZerosFindNoCell) {
  // Codes 05 read as 5, but the cell text is " 5".
  std::vector<StoreEntry> st(4);
  st[1] = {"0501", 2};
  st[2] = {"0703", 1};
  CompiledPattern cp;
  cp.FirstStart = 1;
  cp.FirstWidth = 2;
  cp.SecondStart = 3;
  cp.SecondWidth = 2;
  ScatterFigures f = MeasureScatter(EntriesOf(st, 1, 2), cp);
  ASSERT_EQ(f.p.n, 3);
  for (int mode : {-1, -3}) {
    const MatrixTable m = BuildMatrix(EntriesOf(st, 1, 2), cp, f.p, mode);
    for (size_t i = 1; i + 1 < m.lines.size(); ++i)
      EXPECT_EQ(m.lines[i].find_first_not_of(" .*-0123456789", 6), std::string::npos) << m.lines[i];
  }
  // The same codes with leading blanks are found: XF = 5 - 9, YF = 1 - 9.
  st[1].s = " 5 1";
  st[2].s = " 7 3";
  const MatrixTable m = BuildMatrix(EntriesOf(st, 1, 2), cp, f.p, -1);
  EXPECT_EQ(m.lines[12].substr(6 + 27, 9), "  2  .  .");  // y = 1
  EXPECT_EQ(m.lines[10].substr(6 + 27, 9), "  .  .  1");  // y = 3
}

TEST(ScatterMatrix, NoRowsForAWindowBeyond32747) {
  // X from 32750: the window's last value would pass the 16-bit codes.
  std::vector<StoreEntry> st(4);
  st[1] = {"327501", 1};
  st[2] = {"327672", 1};
  CompiledPattern cp;
  cp.FirstStart = 1;
  cp.FirstWidth = 5;
  cp.SecondStart = 6;
  cp.SecondWidth = 1;
  ScatterFigures f = MeasureScatter(EntriesOf(st, 1, 2), cp);
  ASSERT_EQ(f.p.n, 2);
  EXPECT_TRUE(BuildMatrix(EntriesOf(st, 1, 2), cp, f.p, -1).lines.empty());
  st[1].s = "327471";
  f = MeasureScatter(EntriesOf(st, 1, 2), cp);
  EXPECT_EQ(BuildMatrix(EntriesOf(st, 1, 2), cp, f.p, -1).lines.size(), 23u);
}

TEST(ScatterMatrix, OneValueViewShowsOnlyItsOwnCounts) {
  // Third variable T: value 1 has (1,1) x 5, value 2 has (1,1) x 1 and (2,2) x 3.
  std::vector<StoreEntry> st(6);
  st[1] = {"111", 5};
  st[2] = {"211", 1};
  st[3] = {"222", 3};
  st[4] = {"\xFF", 0};
  CompiledPattern cp;
  cp.DriVarCount = 1;
  cp.DriVarWidth = 1;
  cp.FirstStart = 2;
  cp.FirstWidth = 1;
  cp.SecondStart = 3;
  cp.SecondWidth = 1;
  ScatterFigures f = MeasureScatter(EntriesOf(st, 2, 3), cp);
  const MatrixTable m = BuildMatrix(EntriesOf(st, 2, 3), cp, f.p, -1);
  // XF = 1 - 9 = -8: X 1 is the tenth cell, Y 1 is line 21 - 9 = 12.
  EXPECT_EQ(m.lines[12].substr(6 + 27, 6), "  1  .");
  EXPECT_EQ(m.lines[11].substr(6 + 27, 6), "  .  3");
}

TEST(ScatterOptions, LinesAndLetters) {
  struct Case {
    int8_t mode;
    std::string line;    // after the key hint
    std::string offered;
  };
  const Case cases[] = {
      {1, "| Grafik: (n)orm | (h)aeuf | sonst: (M)atrix (T)abelle | >", "NHMT"},
      {2, "| Grafik: (a)bs | (h)aeuf | sonst: (M)atrix (T)abelle | >", "AHMT"},
      {3, "| Grafik: (a)bs | (n)orm | sonst: (M)atrix (T)abelle | >", "ANMT"},
      {-1, "| Matrix: (r)el H | (i)dent | sonst: (G)rafik (T)abelle | >", "RIGT"},
      {-2, "| Matrix: (a)bs H | (i)dent | sonst: (G)rafik (T)abelle | >", "AIGT"},
      {-3, "| Matrix: (a)bs H | (r)el H | sonst: (G)rafik (T)abelle | >", "ARGT"},
      {0, " (G)rafik (M)atrix | >", "GM"},
  };
  for (const Case& c : cases) {
    Harness h("{Esc}");
    h.run.cs.key_hint = KeyHint(h.run.io);
    h.run.scatter.mode = c.mode;
    EXPECT_EQ(ScatterOptions(h.run.io, h.run.scatter), 27);
    EXPECT_EQ(Plain(h.Row(1)), "(Esc) (Ret) (<--) " + c.line) << int{c.mode};
    EXPECT_EQ(OfferedScatterLetters(c.mode), c.offered);
    EXPECT_EQ(h.run.scatter.mode, c.mode);
  }
  // Letter -> mode from each mode; letters not offered keep the mode.
  struct Choice {
    int from;
    char letter;
    int to;
  };
  const Choice choices[] = {
      {1, 'n', 2},  {1, 'H', 3},  {2, 'a', 1},  {1, 'a', 1},  {3, 'm', -3}, {2, 'M', -2},
      {-2, 'g', 2}, {-3, 'G', 3}, {-1, 'r', -2}, {-1, 'i', -3}, {-2, 'A', -1}, {-1, 'N', -1},
      {1, 't', 0},  {-3, 'T', 0}, {0, 'g', 1},  {0, 'm', -1}, {0, 't', 0},  {1, 'g', 1},
  };
  for (const Choice& c : choices)
    EXPECT_EQ(ChosenScatterMode(c.from, c.letter), c.to) << c.from << c.letter;
}

TEST(ScatterOptions, KeysAtTheLine) {
  // Ignored keys show the line again; a chosen letter is echoed.
  struct Case {
    const char* keys;
    int8_t from, to;
    int end;           // 0: the analysis runs
    size_t pending;
  };
  const Case cases[] = {
      {"{PgDn} xa{Space}n", 1, 2, 0, 0},
      {"{BS}", 2, -2, 0, 0},
      {"{BS}", -3, 3, 0, 0},
      {"{BS}", 0, 1, 0, 0},
      {"{Enter}n", 1, 1, 13, 1},
      {"hT", 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    h.run.cs.key_hint = KeyHint(h.run.io);
    h.run.scatter.mode = c.from;
    EXPECT_EQ(ScatterOptions(h.run.io, h.run.scatter), c.end) << c.keys;
    EXPECT_EQ(h.run.scatter.mode, c.to) << c.keys;
    EXPECT_EQ(h.term.pending(), c.pending) << c.keys;
  }
  Harness h("xn");
  h.run.cs.key_hint = KeyHint(h.run.io);
  ScatterOptions(h.run.io, h.run.scatter);
  EXPECT_EQ(h.Row(1).substr(h.Row(1).size() - 2), "\xAFn");
}

TEST(ScatterOptions, EscAfterBackspaceGivesNoOutput) {
  Harness h("{Esc}");
  SetStore(h.run, 1, 1, kFive);
  h.run.cs.key_hint = KeyHint(h.run.io);
  RunS(h, 1, kEndRerun);
  EXPECT_EQ(h.Row(2), "");
  EXPECT_EQ(h.run.cs.key.last, 27);
  EXPECT_EQ(h.run.scatter.mode, 1);
  EXPECT_EQ(h.term.delayed_ms(), 0);
  // Backspace there switches to the matrix and runs it.
  Harness m("{BS}");
  SetStore(m.run, 1, 1, kFive);
  m.run.cs.key_hint = KeyHint(m.run.io);
  RunS(m, 2, kEndRerun);
  EXPECT_EQ(m.run.scatter.mode, -2);
  EXPECT_EQ(m.Row(1), "V -> W                                 rel Haeufigkeiten fuer 25 MT (r= -0.40)");
}

TEST(ScatterText, RegressionLine) {
  struct Case {
    Rows rows;
    std::string text;
  };
  const Case cases[] = {
      {{{"11", 2}, {"35", 2}}, "Y'= 2.00 * X[i] - 1.00 (r= 1.00)"},
      {{{"12", 1}, {"24", 1}, {"36", 1}}, "Y'= 2.00 * X[i]  (r= 1.00)"},  // intercept 0
      {{{"13", 1}, {"31", 1}, {"22", 2}}, "Y'= -1.00 * X[i] + 4.00 (r= -1.00)"},
  };
  for (const Case& c : cases) {
    Harness h;
    SetStore(h.run, 1, 1, c.rows);
    ScatterFigures f = MeasureScatter(EntriesOf(h.run.pat.store, 1, h.run.pat.MusZae), h.run.pat.cp);
    EXPECT_EQ(RegressionText(f.p), c.text);
  }
  PairBlock constant;
  EXPECT_EQ(RegressionText(constant), " +++ Variable konstant (r= 0.00)");
}

TEST(ScatterFile, MatrixToTheProtocol) {
  Harness h;
  SetStore(h.run, 1, 1, {{"11", 2}, {"35", 2}});
  RunS(h, -1, 'S');
  const std::string file = h.fs.Get("DATA.ZDP");
  std::string want = "\r\nV -> W abs Haeufigkeiten fuer 4 MT (r= 1.00)\r\n";
  std::string head = "      ";
  for (int x = -8; x <= 12; ++x) head += IntStr(x, 3);
  want += head + "\r\n";
  // XF = 1 - 9, YF = 1 - 8; Y' = 2x - 1: ML = -17, MR = 23, both outside.
  for (int y = 13; y >= -7; --y) {
    std::string cells;
    for (int x = -8; x <= 12; ++x)
      cells += (x == 1 && y == 1) || (x == 3 && y == 5) ? "  2" : "  .";
    want += "  " + IntStr(y, 3) + " " + cells + " " + IntStr(y, 3) + "\r\n";
  }
  want += head + "\r\n\r\nY'= 2.00 * X[i] - 1.00 (r= 1.00)\r\n\r\n<$>\r\n";
  EXPECT_EQ(file, want);
  EXPECT_EQ(h.term.delayed_ms(), 0);
}

TEST(ScatterFile, GraphicGoesToTheScreenOnly) {
  Harness h("x");
  SetStore(h.run, 1, 1, kFive);
  RunS(h, 1, 'S');
  EXPECT_EQ(Plain(h.Row(1)), " ---> *.ZDPAusgabe in Datei z.Zt. nicht moeglich >");
  EXPECT_EQ(h.fs.Get("DATA.ZDP"), "\r\nY'= -0.32 * X[i] + 2.73 (r= -0.40)\r\n\r\n<$>\r\n");
  EXPECT_EQ(h.term.pending(), 0u);
  EXPECT_EQ(h.term.delayed_ms(), 0);
}

TEST(ScatterFile, BackspaceShowsThePortrait) {
  // X 1..5, Y 1..3 on the canvas: 88 / 5 = 17.6 and 129 / 3 = 43 cells per
  // unit. The rows of the points run from Y 3 (row 132 - 88 = 44) to Y 1
  // (row 130): a key after each of the 87 rows but the last two.
  Harness h("{BS}" + std::string(85, ' '));
  SetStore(h.run, 1, 1, kFive);
  RunS(h, 1, 'S');
  EXPECT_EQ(h.term.pending(), 0u);
  // The last rows on the screen: two point rows, the bottom and the labels,
  // each cut to 77 columns.
  EXPECT_EQ(Plain(h.Row(21)), "    |" + std::string(41, ' ') + "|");
  EXPECT_EQ(Plain(h.Row(22)), "  1 |o" + std::string(40, ' ') + "|" + std::string(10, ' ') + "o");
  EXPECT_EQ(Plain(h.Row(23)), "    L" + std::string(41, '-') + "|" + std::string(30, '-'));
  EXPECT_EQ(h.Row(24), "       1" + std::string(40, ' ') + "3");
  EXPECT_EQ(h.fs.Get("DATA.ZDP"), "\r\nY'= -0.32 * X[i] + 2.73 (r= -0.40)\r\n\r\n<$>\r\n");

  // Esc at the third row goes to the last two.
  Harness e("{BS}  {Esc}");
  SetStore(e.run, 1, 1, kFive);
  RunS(e, 1, 'S');
  EXPECT_EQ(e.term.pending(), 0u);
  int von = 0;
  for (int r = 1; r <= 25; ++r)
    if (e.Row(r) == "#### VON= 44   BIS= 130   BsRR= 94") von = r;
  ASSERT_GT(von, 0) << Plain(e.Screen());
  EXPECT_EQ(Plain(e.Row(von + 1)), "    r" + std::string(41, '-') + "|" + std::string(30, '-'));
  EXPECT_EQ(Plain(e.Row(von + 2)).substr(0, 20), "  3 |" + std::string(15, ' '));
  EXPECT_EQ(e.Row(von + 6), h.Row(22));  // rows 45, 46, then 129 and 130
  EXPECT_EQ(e.Row(von + 8), h.Row(24));
}

TEST(ScatterScreen, TraceLevel111ShowsTheScaleAndWaitsThrice) {
  Harness h("abc");
  SetStore(h.run, 1, 1, kFive);
  h.run.cs.trace = 111;
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'S';
  h.run.scatter.mode = 1;
  h.run.cs.key.preset = 'S';
  h.run.cs.key.preset_code = 0;
  h.term.AddKeys("{Esc}");
  Dispatch(h.run);
  // To the file: the scale line stays on the screen before the message.
  EXPECT_TRUE(test::HasRow(h, "### AbbFkX=     14.800   AbbFkY=      7.000")) << Plain(h.Screen());
  Harness s("abc");
  SetStore(s.run, 1, 1, kFive);
  s.run.cs.trace = 111;
  RunS(s, 1, 's');
  EXPECT_EQ(s.term.pending(), 0u);
  EXPECT_EQ(s.term.delayed_ms(), 43);
}

TEST(ScatterScreen, ThirdVariableRangeAndCountsRestored) {
  // Value 2 of T is shown; the entries of value 1 keep their counts, the
  // invalid one of value 2 is positive again afterwards.
  Harness h;
  SetStore(h.run, 1, 1, {});
  auto& r = h.run;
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
  const Rows rows = {{"111", 5}, {"211", 1}, {"23x", 3}, {"232", 2}, {"253", 1}};
  for (size_t i = 0; i < rows.size(); ++i) {
    r.pat.store[i + 1].s = rows[i].first;
    r.pat.store[i + 1].count = static_cast<int16_t>(rows[i].second);
  }
  r.pat.store[6].s = "\xFF";
  r.pat.MusZae = 5;
  r.pat.MusVon = 2;
  r.pat.MusBis = 5;
  r.pat.AnzVgge = 7;
  RunS(h, 1, 's');
  EXPECT_EQ(h.Row(1).substr(0, 16), "T(2) => V -> W  ");
  EXPECT_EQ(r.pat.MusVon, 2);
  EXPECT_EQ(r.pat.MusBis, 5);
  EXPECT_EQ(r.pat.cp.DriVarCount, 1);
  EXPECT_EQ(r.pat.store[3].count, 3);
  EXPECT_EQ(r.pat.store[1].count, 5);
  EXPECT_EQ(h.term.delayed_ms(), 23 + 3 + 15);  // three valid points of value 2
}

}  // namespace
}  // namespace zq

// The numbers of the crosstab screen without a console: its table, the
// display matrices, the partial tables, the statistics line and the layout.
#include "analyses/crosstabscreen/tiles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analyses/crosstabscreen/fixture.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetStore;

ScreenTable WholeStore(const Run& r) {
  return BuildScreenTable(test::WholeEntries(r), r.pat.cp);
}

TEST(ScreenTableTest, CountsEveryPatternOfTheWholeStoreIntoItsCell) {
  // The patterns of two third-variable values one after the other: column b
  // occurs in both, the keys are sorted and kept once, the cells complete.
  Harness h;
  test::SetThirdStore(h.run, {{"1a1", 2}, {"1b2", 3}, {"2b2", 7}, {"2c1", 1}, {"2a2", 4}});
  // A one-value view: the range and AnzVgge are the first value's.
  h.run.pat.MusBis = 2;
  h.run.pat.AnzVgge = 5;
  const ScreenTable s = WholeStore(h.run);
  ASSERT_EQ(s.fit, ScreenFit::kOk);
  EXPECT_EQ(s.t.col_keys, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(s.t.row_keys, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(s.t.Cell(0, 0), 2);
  EXPECT_EQ(s.t.Cell(1, 0), 4);
  EXPECT_EQ(s.t.Cell(1, 1), 10);
  EXPECT_EQ(s.t.Cell(0, 1), 0);
  EXPECT_EQ(s.t.Cell(0, 2), 1);
  EXPECT_EQ(s.t.col_totals, (std::vector<int>{6, 10, 1}));
  EXPECT_EQ(s.t.row_totals, (std::vector<int>{3, 14}));
  // N is the sum of the cells, not the one value's AnzVgge.
  EXPECT_EQ(s.t.N, 17);
}

TEST(ScreenTableTest, RefusesTablesItCannotShow) {
  struct Case {
    int cols, rows;
    ScreenFit fit;
  };
  const Case cases[] = {
      {1, 3, ScreenFit::kNotCrosstab}, {3, 1, ScreenFit::kNotCrosstab},
      {11, 2, ScreenFit::kTooBig},     {2, 11, ScreenFit::kTooBig},
      {12, 12, ScreenFit::kTooBig},    {10, 10, ScreenFit::kOk},
  };
  for (const Case& c : cases) {
    Rows rows;
    for (int j = 0; j < c.cols; ++j)
      for (int i = 0; i < c.rows; ++i)
        rows.push_back({std::string(1, static_cast<char>('A' + j)) + static_cast<char>('a' + i), 1});
    Harness h;
    SetStore(h.run, 1, 1, rows);
    const ScreenTable s = WholeStore(h.run);
    EXPECT_EQ(s.fit, c.fit) << c.cols << "x" << c.rows;
    EXPECT_EQ(s.t.cols, c.cols);
    EXPECT_EQ(s.t.rows, c.rows);
    // Nothing is counted before the size is known to fit.
    if (c.fit != ScreenFit::kOk) {
      EXPECT_TRUE(s.t.cells.empty());
    }
  }
  Harness empty;
  SetStore(empty.run, 1, 1, {});
  EXPECT_EQ(WholeStore(empty.run).fit, ScreenFit::kNotCrosstab);
}

TEST(ScreenMatrixTest, EveryViewAgainstItsFormula) {
  // Column 1 of 16 cases gives halves in per mille (62.5, 937.5).
  Harness h;
  SetStore(h.run, 1, 1, {{"1a", 1}, {"1b", 15}, {"2a", 7}, {"2b", 2}, {"3a", 5}, {"3c", 9}});
  const CrosstabTable t = WholeStore(h.run).t;
  ASSERT_EQ(t.N, 39);
  const double N = t.N;
  auto R = [](double x) { return static_cast<int32_t>(std::round(x)); };
  for (int view = kTiledAbsolute; view <= kTiledDiff; ++view) {
    const DisplayMatrix m = MatrixOf(t, view);
    for (int j = 0; j < t.cols; ++j) {
      const double s = t.col_totals[j];
      for (int i = 0; i < t.rows; ++i) {
        const double c = t.Cell(i, j), z = t.row_totals[i], e = s * (z / N);
        const double want[] = {c, c / s * 1000, c / z * 1000, c / N * 1000, e, e / N * 1000, c - e};
        EXPECT_EQ(m[i + 1][j + 1], R(want[view - 2])) << view << " " << i << " " << j;
      }
      const double col_line[] = {s, s, 0, s / N * 1000, s, s, 0};
      EXPECT_EQ(m[0][j + 1], R(col_line[view - 2])) << view << " " << j;
    }
    for (int i = 0; i < t.rows; ++i) {
      const double z = t.row_totals[i];
      const double row_col[] = {z, 0, z, z / N * 1000, z, z, 0};
      EXPECT_EQ(m[i + 1][0], R(row_col[view - 2])) << view << " " << i;
    }
    const int corner[] = {39, 39, 39, 1000, 39, 1000, 0};
    EXPECT_EQ(m[0][0], corner[view - 2]) << view;
  }
  EXPECT_EQ(MatrixOf(t, kTiledColumns)[1][1], 63);
  EXPECT_EQ(MatrixOf(t, kTiledColumns)[2][1], 938);
  // Below and right of the table everything stays 0.
  EXPECT_EQ(MatrixOf(t, kTiledAbsolute)[4][1], 0);
  EXPECT_EQ(MatrixOf(t, kTiledAbsolute)[1][4], 0);
}

TEST(ScreenStatsTest, LinesOfTheStatistics) {
  struct Case {
    Rows rows;
    std::string line;
  };
  const Case cases[] = {
      // chi-square 0.7937 with 1 FG; phi; lambda (40 - 40) / 40; the pairs.
      {{{"1a", 10}, {"1b", 20}, {"2a", 30}, {"2b", 40}},
       "ChQ=    0.79,FG= 1|Phi(Q)=0.09(0.01)|Lb=0.00|RgVg=400-600(t=-0.04,g=-0.20)"},
      // all pairs concordant: K 25 of 45, gamma 1; no lambda column error.
      {{{"1a", 5}, {"2b", 5}},
       "ChQ=   10.00,FG= 1|Phi(Q)=1.00(1.00)|Lb=1.00|RgVg=25-0(t= 0.56,g= 1.00)"},
      // 3 x 3: Cramers V, no rank comparison for more than 2 columns.
      {{{"1a", 6}, {"1b", 2}, {"2b", 5}, {"2c", 1}, {"3a", 1}, {"3c", 7}},
       "ChQ=   24.50,FG= 4|C'V(Q)=0.75(0.56)|Lb=0.71|"},
  };
  for (const Case& c : cases) {
    Harness h;
    SetStore(h.run, 1, 1, c.rows);
    const CrosstabTable t = WholeStore(h.run).t;
    EXPECT_EQ(ScreenStatsLine(ScreenStatsOf(t), '|'), c.line);
  }
  // The 3 x 3 values by their formulas.
  Harness h;
  SetStore(h.run, 1, 1, cases[2].rows);
  const ScreenStats s = ScreenStatsOf(WholeStore(h.run).t);
  double chi = 0;
  const int cells[3][3] = {{6, 2, 0}, {0, 5, 1}, {1, 0, 7}};  // [column][row]
  const int col[3] = {8, 6, 8}, row[3] = {7, 7, 8};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const double e = col[j] * row[i] / 22.0;
      chi += (cells[j][i] - e) * (cells[j][i] - e) / e;
    }
  EXPECT_NEAR(s.chi, chi, 1e-9);
  EXPECT_NEAR(s.V2, chi / (2 * 22.0), 1e-12);
  // E0 = 22 - 8, E1 = 2 + 1 + 1.
  EXPECT_NEAR(s.lambda, (14.0 - 4.0) / 14.0, 1e-12);
  EXPECT_EQ(s.K + s.D, 0);
}

TEST(ScreenPartialTest, OneTablePerValueAddingUpToTheWhole) {
  Harness h;
  test::SetThirdStore(h.run, {{"1a1", 2}, {"1b2", 3}, {"2b2", 7}, {"2c1", 1}, {"3a1", 4}, {"3c2", 6}});
  const CrosstabTable whole = WholeStore(h.run).t;
  const auto parts = PartialTables(test::CopyEntries(h.run), h.run.pat.cp, whole);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].value, "1");
  EXPECT_EQ(parts[2].value, "3");
  EXPECT_EQ(parts[1].t.N, 8);
  EXPECT_EQ(parts[1].t.Cell(1, 1), 7);
  EXPECT_EQ(parts[1].t.col_totals, (std::vector<int>{0, 7, 1}));
  for (size_t k = 0; k < whole.cells.size(); ++k) {
    int sum = 0;
    for (const PartialTable& p : parts) sum += p.t.cells[k];
    EXPECT_EQ(sum, whole.cells[k]) << k;
  }
  // Without the copy there is no partial table.
  h.run.pat.MusTop = MusMax;
  EXPECT_TRUE(PartialTables(test::CopyEntries(h.run), h.run.pat.cp, whole).empty());
}

TEST(ScreenLayoutTest, SizesAndTheWalkOverTheScreen) {
  EXPECT_EQ(ScreenRowsFor(3, 5), 50);
  EXPECT_EQ(ScreenRowsFor(5, 3), 50);
  EXPECT_EQ(ScreenRowsFor(4, 4), 25);

  // Framed 2 columns: 21 wide; three side by side, then the next band.
  TileLayout f = MakeLayout(2, 2, 1, 25);
  EXPECT_EQ(f.w, 21);
  EXPECT_EQ(f.h, 6);
  std::vector<std::pair<int, int>> at;
  for (int k = 0; k < 8; ++k, f.Advance()) at.emplace_back(f.x, f.y);
  EXPECT_EQ(at, (std::vector<std::pair<int, int>>{
                    {0, 2}, {21, 2}, {42, 2}, {0, 8}, {21, 8}, {42, 8}, {0, 14}, {21, 14}}));
  // The fourth band would pass row 25: back to the start.
  EXPECT_EQ(std::make_pair(f.x, f.y), std::make_pair(42, 14));
  f.Advance();
  EXPECT_EQ(std::make_pair(f.x, f.y), std::make_pair(0, 2));

  // Open: one column in, one row lower, one narrower and lower.
  const TileLayout o = MakeLayout(3, 10, -1, 50);
  EXPECT_EQ(o.w, 52);
  EXPECT_EQ(o.h, 6);
  EXPECT_EQ(std::make_pair(o.x, o.y), std::make_pair(1, 3));
  EXPECT_EQ(MakeLayout(2, 2, -1, 25).w, 20);
}

TEST(ScreenTileTest, ZerosOnTheScreenAndInTheFile) {
  // View s: 0 in the row column, a zero cell.
  Harness h;
  SetStore(h.run, 1, 1, {{"1a", 3}, {"2a", 1}, {"2b", 4}});
  const CrosstabTable t = WholeStore(h.run).t;
  const DisplayMatrix m = MatrixOf(t, kTiledColumns);
  const std::string heading = ColumnHeading(t, 1), labels = RowLabels(t);
  EXPECT_EQ(heading, "   1   2   Zs");
  EXPECT_EQ(labels, "    Ss     a     b");
  const TileChars ch;
  EXPECT_EQ(ScreenTileLines("spa relativ", heading, labels, m, 2, 2, TileFrame::kFramed, 21, ch),
            (std::vector<std::string>{"+-------------------+",
                                      "|spa re   1   2   Zs|",
                                      "|     a1000 200    -|",
                                      "|     b   . 800    -|",
                                      "|    Ss   3   5    8|",
                                      "+-------------------+"}));
  EXPECT_EQ(ScreenTileLines("spa relativ", heading, labels, m, 2, 2, TileFrame::kOpen, 20, ch),
            (std::vector<std::string>{"spa re   1   2   Zs|",
                                      "     a1000 200    -|",
                                      "     b   . 800    -|",
                                      "    Ss   3   5    8|",
                                      "--------------------"}));
  EXPECT_EQ(FileTileLines("spa relativ", heading, labels, m, 2, 2),
            (std::vector<std::string>{"spa re   1   2   Zs",
                                      "     a1000 200    -",
                                      "     b   - 800    -",
                                      "    Ss   3   5    8"}));
  // View d: every margin and the corner 0.
  const DisplayMatrix d = MatrixOf(t, kTiledDiff);
  EXPECT_EQ(FileTileLines("dif", heading, labels, d, 2, 2).back(), "    Ss   -   -    0");
}

}  // namespace
}  // namespace zq

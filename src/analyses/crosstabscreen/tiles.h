// The numbers of the crosstab screen: its small table of the whole store,
// the display matrix of each view, the partial tables of the third-variable
// values, the short statistics line and the tile layout.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analyses/crosstab/table.h"
#include "pattern/state.h"

namespace zq {

/// Most rows and most columns of a table on the crosstab screen.
inline constexpr int kScreenMax = 10;

/// Whether the table can be shown as tiles.
enum class ScreenFit {
  kOk,           ///< 2..10 rows and columns
  kNotCrosstab,  ///< fewer than 2 rows or columns
  kTooBig,       ///< more than 10 rows or columns; no cell counted
};

/// The table of the crosstab screen; its cells and totals only when it fits.
struct ScreenTable {
  ScreenFit fit = ScreenFit::kNotCrosstab;  ///< can it be shown
  CrosstabTable t;                          ///< keys always, cells when it fits
};

/// Builds the table of the entries. Every pattern adds its count to the
/// cell of its column and row key, whatever order the store has; N is the
/// sum of the cells.
ScreenTable BuildScreenTable(std::span<const StoreEntry> entries, const CompiledPattern& cp);

/// The views of the crosstab screen, the positions of their letters.
enum ScreenView : int {
  kTiledAll = 1,       ///< b: the views a to r as six tiles
  kTiledAbsolute = 2,  ///< a: counts and the statistics line
  kTiledColumns = 3,   ///< s: per mille of the column totals
  kTiledRows = 4,      ///< z: per mille of the row totals
  kTiledTotal = 5,     ///< g: per mille of N
  kTiledExpected = 6,  ///< e: expected counts
  kTiledExpShares = 7, ///< r: expected counts per mille of N
  kTiledDiff = 8,      ///< d: count minus expected count
  kTiledPartial = 9,   ///< p: the partial tables of the third variable
};

/// The view letters; "p" only with a third-variable group.
inline constexpr const char* kScreenLetters = "baszgerdp";
/// The title of a view (1-9).
const char* ScreenTitle(int view);

/// Display matrix: [0][0] corner, [0][j] column line, [i][0] row column,
/// [i][j] cells, 1-based rows i and columns j.
using DisplayMatrix = std::array<std::array<int32_t, kScreenMax + 1>, kScreenMax + 1>;
/// The display matrix of view 2-8; quotients rounded, halves away from zero.
DisplayMatrix MatrixOf(const CrosstabTable& t, int view);

/// A partial table: one third-variable value and its counts.
struct PartialTable {
  std::string value;  ///< the third-variable prefix
  CrosstabTable t;    ///< the counts of its patterns in the keys of the whole table
};
/// The partial tables of the copy that keeps the third-variable values, one
/// per run of patterns with the same third-variable prefix, in the keys of
/// the whole table. None without a copy.
std::vector<PartialTable> PartialTables(std::span<const StoreEntry> copy,
                                        const CompiledPattern& cp, const CrosstabTable& whole);

/// The statistics of view a; the three reals are -1 when not computed.
struct ScreenStats {
  double chi = -1;     ///< chi-square
  int64_t FG = 0;      ///< degrees of freedom
  double V2 = -1;      ///< chi-square over (m - 1) N
  bool phi = false;    ///< a 2 x 2 table: phi, else Cramers V
  double lambda = -1;  ///< (E0 - E1) / E0, when E0 > 0
  int64_t K = 0, D = 0;  ///< concordant and discordant pairs (2 columns only)
  int64_t P = 0;       ///< N (N - 1) / 2
};
/// The statistics of view a.
ScreenStats ScreenStatsOf(const CrosstabTable& t);
/// Their line; sep is the cell separator (display character 18).
std::string ScreenStatsLine(const ScreenStats& s, char sep);

/// The column heading text: each column key (at most key_width characters)
/// right-aligned in 4, then "   Zs".
std::string ColumnHeading(const CrosstabTable& t, int key_width);
/// The row label text: "    Ss", then each row key cut or right-aligned in 6.
std::string RowLabels(const CrosstabTable& t);

/// The characters of a tile's frame: display characters 1-4 (corners top
/// left, top right, bottom left, bottom right), 16 and 18.
struct TileChars {
  char tl = '+', tr = '+', bl = '+', br = '+', hor = '-', ver = '|';  ///< the six characters
};
/// The border of a tile on the screen.
enum class TileFrame {
  kOpen,    ///< a rule right and below only
  kFramed,  ///< a frame all round
};
/// The lines of a tile on the screen, each w characters: framed (h = rows +
/// 4) or open (h = rows + 3). Zero cells show ".", zero margins "-".
std::vector<std::string> ScreenTileLines(const std::string& title, const std::string& heading,
                                         const std::string& labels, const DisplayMatrix& m,
                                         int rows, int cols, TileFrame frame, int w,
                                         const TileChars& ch);
/// The lines of a tile in a file (without line ends); zeros are "-".
std::vector<std::string> FileTileLines(const std::string& title, const std::string& heading,
                                       const std::string& labels, const DisplayMatrix& m,
                                       int rows, int cols);

/// Where the tiles go on the screen.
struct TileLayout {
  int H = 25;        ///< screen rows
  TileFrame frame = TileFrame::kFramed;  ///< framed tiles (+1), else open ones (-1)
  int x0 = 0, y0 = 2;  ///< start position
  int w = 0, h = 0;    ///< tile width and height
  int x = 0, y = 2;    ///< current position: the tile's top left is column x+1, row y+1
  /// To the next tile: right, else the next band, else back to the start.
  void Advance();
  /// Back to the start position.
  void Restart() { x = x0; y = y0; }
};
/// The layout of a table for a direction (+1 framed, -1 open) on H rows.
TileLayout MakeLayout(int rows, int cols, int direction, int H);
/// The screen rows: 50 when rows or columns are more than 4, else 25.
int ScreenRowsFor(int rows, int cols);

}  // namespace zq

// The three views of the intercorrelation matrix: the lower-triangle
// matrix and the tables of measures per pair, by labels and sorted by r.
#pragma once

#include <string>
#include <vector>

#include "analyses/intercorr/pairs.h"

namespace zq {

class Report;

/// The order of a table view.
enum class TableOrder {
  kByLabels,  ///< by x label, y label, count and pair number
  kByR,       ///< by ascending r, the pairs without r last
};

/// Columns of the matrix on the screen.
inline constexpr int kScreenColumns = 12;
/// Heading line of the tables.
inline constexpr std::string_view kTableHeading =
    "       SpaV  ZeiV      KoKo  Anz   AMsp   AMze   SPFs   SPFz";

/// The printer format letter for m variables after the key L (portrait) or
/// Q (landscape); any other key is its own letter.
char MatrixPrinterLetter(int key, int m);
/// The matrix row of variable i (0-based, i >= 1) with the first shown
/// columns, or the column heading for i = 0.
std::string MatrixRow(const std::vector<CorrItem>& items, const std::vector<PairRecord>& recs,
                      int i, int shown, char sep);
/// The table line of record rec at place k (from 1); N is the number of cases.
std::string TableLine(int k, const PairRecord& rec, int N);

/// Writes the matrix view to the output channel (on a file it first asks
/// for the printer format). Returns 0, or an extended key (negative code)
/// that stopped it at a page pause.
int ShowMatrix(Report& out, const std::vector<CorrItem>& items,
               const std::vector<PairRecord>& recs, char sep);
/// Writes a table view in the order given; on the screen in pages of 20 or
/// 21 lines. N is the number of cases.
void ShowTable(Report& out, const std::vector<PairRecord>& recs, TableOrder order, int N);

}  // namespace zq

// The three views of the intercorrelation matrix: the lower-triangle
// matrix and the tables of measures per pair, by labels and sorted by r.
#pragma once

#include <string>
#include <vector>

#include "analyses/intercorr/pairs.h"
#include "pattern/state.h"

namespace zq {

struct Io;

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
int ShowMatrix(Io& io, PatternState& ps, const std::vector<CorrItem>& items,
               const std::vector<PairRecord>& recs, char sep);
/// Writes a table view: sorted by r when by_r, else by labels; on the
/// screen in pages of 20 or 21 lines.
void ShowTable(Io& io, const std::vector<PairRecord>& recs, bool by_r, int N);

}  // namespace zq

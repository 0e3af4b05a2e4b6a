/*
 * Lays out a window of integer X and Y values as text lines, one row per Y with the largest on
 * top. Each cell is looked up by the text its value pair would have in the store, so the entries
 * are indexed once and not searched again for every cell. Asterisks beside the row values show
 * where the regression line enters and leaves the window.
 */
#include "analyses/scatter/matrix.h"

#include <string_view>
#include <unordered_map>

#include "analyses/scatter/figures.h"
#include "analyses/scatter/geometry.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "pattern/range.h"

namespace zq {

namespace {

// The text of v right-aligned in a field of width w (wider when it must be).
std::string Code(long v, int w) { return IntStr(v, w); }

// The six blanks match the front of each row: two blanks, a value of three and the mark.
std::string HeaderLine(long xf, int cell, int columns) {
  std::string t(6, ' ');
  for (long x = xf; x < xf + columns; ++x) t += IntStr(x, cell);
  return t;
}

}  // namespace

std::string MatrixTitle(int mode, const PairBlock& p) {
  std::string t = mode == -1 ? "abs" : mode == -2 ? "rel" : "";
  t += mode == -3 ? "Identifikationen" : " Haeufigkeiten";
  return t + " fuer " + IntStr(p.n) + " MT " + "(r= " + RealStr(p.r, 0, 2) + ")";
}

MatrixTable BuildMatrix(std::span<const StoreEntry> entries, const CompiledPattern& cp,
                        const PairBlock& p, int mode, int cell, int columns) {
  MatrixTable m;
  m.XF = p.min_x;
  // A range narrower than the window is centred: minimum 1, range 4 and 21 columns give 1 - (20 -
  // 4) / 2 = -7, so the window runs from -7 to 13. A wider range starts at its minimum and its
  // upper values are cut off.
  if (p.range_x < columns - 1) m.XF -= (columns - 1 - p.range_x) / 2;
  m.YF = p.min_y;
  if (p.range_y < kMatrixSide - 1) m.YF -= (kMatrixSide - 1 - p.range_y) / 2;
  m.ML = RoundEven(Fitted(p, static_cast<double>(m.XF)));
  m.MR = RoundEven(Fitted(p, static_cast<double>(m.XF + columns - 1)));
  // The window's start and the line's ends are set by now; only the lines stay empty, so a loop
  // over them writes nothing.
  if (m.XF >= 32748) return m;

  // The entries of the range by the text of both groups; the first one of a
  // text counts, as a search in store order would find it.
  const int w1 = cp.FirstWidth, w2 = cp.SecondWidth;
  std::unordered_map<std::string_view, const StoreEntry*> where;
  for (const StoreEntry& e : entries) where.emplace(FieldOf(e.s, cp.FirstStart, w1 + w2), &e);

  m.lines.push_back(HeaderLine(m.XF, cell, columns));
  for (long y = m.YF + kMatrixSide - 1; y >= m.YF; --y) {
    std::string line = "  " + IntStr(y, 3) + (y == m.ML ? "*" : " ");
    const std::string ytext = Code(y, w2);
    for (long x = m.XF; x < m.XF + columns; ++x) {
      // With both widths 2, X 3 and Y 12 give the key " 312".
      const std::string key = Code(x, w1) + ytext;
      const auto it = where.find(std::string_view(key));
      if (it == where.end()) {
        line += RightAligned(".", cell);
        continue;
      }
      // Percentages round a half to even: 1 case of 8 is 12.5 and shows as 12, 3 of 8 is 37.5 and
      // shows as 38.
      const int c = CountOf(*it->second);
      if (mode == -3)
        line += RightAligned("X", cell);
      else if (mode == -2)
        line += IntStr(p.n != 0 ? RoundEven(100.0 * c / p.n) : 0, cell);
      else
        line += IntStr(c, cell);
    }
    line += (y == m.MR ? "*" : " ") + IntStr(y, 3);
    m.lines.push_back(line);
  }
  m.lines.push_back(m.lines.front());
  return m;
}

}  // namespace zq

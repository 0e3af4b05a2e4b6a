/*
 * Counts store entries into a small two-way table, turns the table into whole-number display
 * matrices and renders these as text tiles for the screen or a file. BuildScreenTable fixes the
 * keys first; PartialTables counts into the same keys, so its tables match the whole one cell by
 * cell. MatrixOf keeps the margins in row and column 0, and Content prints them around the cells,
 * together with texts such as ColumnHeading and RowLabels build. MakeLayout derives tile sizes
 * from the line widths and line count produced here, so a change in Content's columns must be
 * repeated there.
 */
#include "analyses/crosstabscreen/tiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analyses/crosstab/stats.h"
#include "base/limits.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "pattern/range.h"
#include "report/keys.h"

namespace zq {

namespace {

/// Y tiles: a cell, a column total and a column heading (four-digit counts
/// and per-mille values of 1000 side by side).
constexpr int kTileCellWidth = kWideFields ? 5 : 4;

/// Index of key k, or -1 when the table has no such key.
int IndexOf(const std::vector<std::string>& keys, std::string_view k) {
  // The binary search needs keys in ascending order. It stops at the first key not below k, so
  // equality is tested as well: looking for "2" among "1" and "3" stops at "3" and gives -1.
  auto it = std::lower_bound(keys.begin(), keys.end(), k);
  return it != keys.end() && *it == k ? static_cast<int>(it - keys.begin()) : -1;
}

std::string_view ColKey(const std::string& s, const CompiledPattern& cp) {
  return FieldOf(s, cp.FirstStart, cp.FirstWidth);
}

std::string_view RowKey(const std::string& s, const CompiledPattern& cp) {
  // Without a second group every entry gets the same empty row key, which leaves a single row, and
  // BuildScreenTable then reports kNotCrosstab.
  return cp.SecondWidth > 0 ? FieldOf(s, cp.SecondStart, cp.SecondWidth) : std::string_view{};
}

/// Empty cells and totals in the keys of `keys`.
CrosstabTable EmptyLike(const CrosstabTable& keys) {
  CrosstabTable t;
  t.rows = keys.rows;
  t.cols = keys.cols;
  t.row_keys = keys.row_keys;
  t.col_keys = keys.col_keys;
  t.product = keys.product;
  // The sizes come from rows, cols and product of the source, so these must be set before the
  // call. N is not copied.
  t.cells.assign(static_cast<size_t>(t.product), 0);
  t.row_totals.assign(t.rows, 0);
  t.col_totals.assign(t.cols, 0);
  return t;
}

/// Adds the patterns of the entries to the cells of their keys.
void Count(CrosstabTable& t, std::span<const StoreEntry> entries, const CompiledPattern& cp) {
  for (const StoreEntry& e : entries) {
    const int j = IndexOf(t.col_keys, ColKey(e.s, cp));
    const int i = IndexOf(t.row_keys, RowKey(e.s, cp));
    // An entry with an unknown key is left out of the totals and N too, so N stays the sum of the
    // cells.
    if (i < 0 || j < 0) continue;
    const int c = CountOf(e);
    // Cells lie column by column: with 3 rows, row 2 of column 1 (both from 0) is at 1 * 3 + 2 =
    // 5.
    t.cells[static_cast<size_t>(j) * t.rows + i] += c;
    t.row_totals[i] += c;
    t.col_totals[j] += c;
    t.N += c;
  }
}

/// num / den rounded to the nearest integer, halves away from zero (den > 0).
int32_t RoundDiv(int64_t num, int64_t den) {
  // A zero denominator is normal in a partial table, where a row or column of the whole table may
  // have no cases.
  if (den <= 0) return 0;
  // Adding den to the doubled numerator adds one half before the division truncates: 5 / 2 becomes
  // 12 / 4 = 3, and 1 / 3 becomes 5 / 6 = 0. The sign is put back afterwards, so -5 / 2 gives -3.
  const int64_t q = (2 * std::llabs(num) + den) / (2 * den);
  return static_cast<int32_t>(num < 0 ? -q : q);
}

std::string RightIn(std::string_view s, int w) {
  // Text longer than w comes back uncut, so callers shorten titles and keys first.
  const int pad = w - static_cast<int>(s.size());
  return std::string(pad > 0 ? pad : 0, ' ') + std::string(s);
}

/// n right-aligned in w, or `zero` right-aligned in w for 0.
std::string NumIn(int32_t n, int w, const char* zero) {
  return n == 0 ? RightIn(zero, w) : IntStr(n, w);
}

std::string Label(const std::string& labels, int i) {
  // Labels are fields of 6 characters in the form RowLabels builds. Field 0 is the margin's label,
  // so row 1 starts at 6; a row past the end gets blanks.
  const size_t at = static_cast<size_t>(6 * i);
  return at < labels.size() ? labels.substr(at, 6) : std::string(6, ' ');
}

/// What a zero cell shows on the screen and in a file.
constexpr const char* kScreenZero = ".";
constexpr const char* kFileZero = "-";

/// The content lines of a tile: title and heading, the rows, the column line.
std::vector<std::string> Content(const std::string& title, const std::string& heading,
                                 const std::string& labels, const DisplayMatrix& m, int rows,
                                 int cols, const char* zero_cell) {
  std::vector<std::string> lines;
  // The title takes the 6 columns of the row labels, so the heading starts exactly above the first
  // cell.
  lines.push_back(RightIn(title.substr(0, std::min<size_t>(title.size(), 6)), 6) + heading);
  for (int i = 1; i <= rows; ++i) {
    std::string l = Label(labels, i);
    for (int j = 1; j <= cols; ++j) l += NumIn(m[i][j], kTileCellWidth, zero_cell);
    // Width 5 matches the "   Zs" that ends the column heading.
    l += NumIn(m[i][0], 5, "-");
    lines.push_back(l);
  }
  std::string foot = "    Ss";
  for (int j = 1; j <= cols; ++j) foot += NumIn(m[0][j], kTileCellWidth, "-");
  // The corner bypasses NumIn, so a zero there, as in the difference view, is printed as a number
  // and not as a dash.
  foot += IntStr(m[0][0], 5);
  lines.push_back(foot);
  return lines;
}

/// s cut or padded with blanks to w characters.
std::string Fit(std::string s, int w) {
  // A negative w would turn into a huge size_t, hence the lower bound of 0.
  s.resize(static_cast<size_t>(std::max(w, 0)), ' ');
  return s;
}

}  // namespace

ScreenTable BuildScreenTable(std::span<const StoreEntry> entries, const CompiledPattern& cp) {
  ScreenTable out;
  CrosstabTable& t = out.t;
  std::vector<std::string> cols, rows;
  for (const StoreEntry& e : entries) {
    cols.emplace_back(ColKey(e.s, cp));
    rows.emplace_back(RowKey(e.s, cp));
  }
  t.col_keys = Distinct(std::move(cols));
  t.row_keys = Distinct(std::move(rows));
  t.rows = static_cast<int>(t.row_keys.size());
  t.cols = static_cast<int>(t.col_keys.size());
  t.product = static_cast<int64_t>(t.rows) * t.cols;
  // Both early exits leave the keys filled but the cells empty, which is how MatrixOf and
  // ScreenStatsOf recognise an uncounted table. Too few is tested first: 1 row and 30 columns give
  // kNotCrosstab.
  if (t.rows < 2 || t.cols < 2) {
    out.fit = ScreenFit::kNotCrosstab;
    return out;
  }
  if (t.rows > kScreenMax || t.cols > kScreenMax) {
    out.fit = ScreenFit::kTooBig;
    return out;
  }
  out.fit = ScreenFit::kOk;
  // EmptyLike builds a separate table from the keys before it replaces t; Count needs the cells
  // and totals at full size.
  t = EmptyLike(t);
  Count(t, entries, cp);
  return out;
}

const char* ScreenTitle(int view) {
  // kTiledPartial has no case of its own and takes the default title.
  switch (view) {
    case kTiledAll: return "bivar Haeuf";
    case kTiledAbsolute: return "abs Haeufgk";
    case kTiledColumns: return "spa relativ";
    case kTiledRows: return "zei relativ";
    case kTiledTotal: return "ges relativ";
    case kTiledExpected: return "erw abs Haeuf";
    case kTiledExpShares: return "rel erw Haeuf";
    case kTiledDiff: return "dif erw Haeuf";
    default: return "part Tab";
  }
}

DisplayMatrix MatrixOf(const CrosstabTable& t, int view) {
  DisplayMatrix m{};
  if (t.cells.empty() || t.N <= 0) return m;
  // The bounds keep the indices inside DisplayMatrix even for a larger table.
  const int rows = std::min(t.rows, kScreenMax), cols = std::min(t.cols, kScreenMax);
  // The 64-bit N, like s, z and c, keeps products such as s * z * 1000 from being computed in 32
  // bits.
  const int64_t N = t.N;
  for (int j = 1; j <= cols; ++j) {
    const int64_t s = t.col_totals[j - 1];
    for (int i = 1; i <= rows; ++i) {
      const int64_t c = t.Cell(i - 1, j - 1), z = t.row_totals[i - 1];
      int32_t x = static_cast<int32_t>(c);
      // For c = 15, s = 40, z = 30 and N = 100 the views give 375 of the column, 500 of the row,
      // 150 of the total, 12 expected, 120 as expected share and 3 as difference. Other views keep
      // the count.
      switch (view) {
        case kTiledColumns: x = RoundDiv(c * 1000, s); break;
        case kTiledRows: x = RoundDiv(c * 1000, z); break;
        case kTiledTotal: x = RoundDiv(c * 1000, N); break;
        case kTiledExpected: x = RoundDiv(s * z, N); break;
        case kTiledExpShares: x = RoundDiv(s * z * 1000, N * N); break;
        // The difference is rounded once, not taken from the rounded expected count: c = 3, s = z
        // = 5, N = 10 gives 0.5, shown as 1, although the expected 2.5 is shown as 3.
        case kTiledDiff: x = RoundDiv(c * N - s * z, N); break;
        default: break;
      }
      m[i][j] = x;
    }
  }
  const bool per_mille = view == kTiledTotal;
  // A margin set to 0 is printed as a dash. Row shares keep the row totals they are based on and
  // column shares the column totals; differences add up to zero along each row and column before
  // rounding, so they have neither.
  const bool no_col_line = view == kTiledRows || view == kTiledDiff;
  const bool no_row_column = view == kTiledColumns || view == kTiledDiff;
  for (int j = 1; j <= cols; ++j) {
    const int64_t s = t.col_totals[j - 1];
    m[0][j] = no_col_line ? 0 : per_mille ? RoundDiv(s * 1000, N) : static_cast<int32_t>(s);
  }
  for (int i = 1; i <= rows; ++i) {
    const int64_t z = t.row_totals[i - 1];
    m[i][0] = no_row_column ? 0 : per_mille ? RoundDiv(z * 1000, N) : static_cast<int32_t>(z);
  }
  switch (view) {
    case kTiledTotal:
    case kTiledExpShares: m[0][0] = 1000; break;
    case kTiledDiff: m[0][0] = 0; break;
    default: m[0][0] = static_cast<int32_t>(N); break;
  }
  return m;
}

std::vector<PartialTable> PartialTables(std::span<const StoreEntry> copy,
                                        const CompiledPattern& cp, const CrosstabTable& whole) {
  std::vector<PartialTable> parts;
  // The third-variable value is the first DriVarWidth characters of an entry's string.
  const size_t width = cp.DriVarWidth;
  auto prefix = [&](size_t p) {
    const std::string& s = copy[p].s;
    return std::string_view(s).substr(0, std::min(s.size(), width));
  };
  // Only neighbours are compared, so entries with equal prefixes must stand together; a value that
  // returns later would start a second table. Prefixes 1, 1, 2 give the runs [0, 2) and [2, 3).
  for (size_t p = 0; p < copy.size();) {
    size_t end = p + 1;
    while (end < copy.size() && prefix(end) == prefix(p)) ++end;
    PartialTable part;
    part.value = std::string(prefix(p));
    part.t = EmptyLike(whole);
    Count(part.t, copy.subspan(p, end - p), cp);
    parts.push_back(std::move(part));
    p = end;
  }
  return parts;
}

ScreenStats ScreenStatsOf(const CrosstabTable& t) {
  ScreenStats s;
  // The defaults of -1 and 0 make ScreenStatsLine leave out every part.
  if (t.cells.empty() || t.N <= 0 || t.rows < 2 || t.cols < 2) return s;
  const CellList list = CellTerms(t);
  const ChiSquareNorm n = NormChiSquare(t, list.chi);
  s.chi = list.chi;
  s.FG = n.FG;
  s.V2 = n.V2;
  s.phi = n.phi;
  const ColumnErrors e = ColumnErrorsOf(t);
  if (e.has_lambda) s.lambda = e.lambda;
  // Pairs are compared for two columns only; otherwise K and D stay 0 and the line has no RgVg
  // part.
  if (t.cols == 2) {
    const RankComparison r = CompareColumns(t);
    s.K = r.K;
    s.D = r.D;
  }
  // N is widened before the product: N = 50000 gives 2499950000 before halving, too much for 32
  // bits.
  s.P = static_cast<int64_t>(t.N) * (t.N - 1) / 2;
  return s;
}

std::string ScreenStatsLine(const ScreenStats& s, char sep) {
  std::string line;
  if (s.chi >= 0) line += "ChQ=" + RealStr(s.chi, 8, 2) + ",FG=" + IntStr(s.FG, 2) + sep;
  // The root comes first and the square in parentheses: V2 = 0.25 shows 0.50 and then 0.25.
  if (s.V2 >= 0)
    line += std::string(s.phi ? "Phi" : "C'V") + "(Q)=" + RealStr(std::sqrt(s.V2), 4, 2) + "(" +
            RealStr(s.V2, 4, 2) + ")" + sep;
  if (s.lambda >= 0) line += "Lb=" + RealStr(s.lambda, 4, 2) + sep;
  if (s.K + s.D > 0) {
    const double diff = static_cast<double>(s.K - s.D);
    // Tau divides by all pairs, g only by the concordant and discordant ones. With N = 10, K = 20
    // and D = 10, tau is 10 / 45 = 0.22 and g is 10 / 30 = 0.33.
    const double tau = s.P > 0 ? diff / static_cast<double>(s.P) : 0.0;
    line += "RgVg=" + IntStr(s.K) + "-" + IntStr(s.D) + "(t=" + RealStr(tau, 5, 2) +
            ",g=" + RealStr(diff / static_cast<double>(s.K + s.D), 5, 2) + ")";
  }
  return line;
}

std::string ColumnHeading(const CrosstabTable& t, int key_width) {
  std::string h;
  // At most 4 characters fit the narrower cell width, and a negative key_width counts as 0.
  const size_t kw = static_cast<size_t>(std::clamp(key_width, 0, 4));
  for (const std::string& k : t.col_keys)
    h += RightIn(k.substr(0, std::min(k.size(), kw)), kTileCellWidth);
  return h + "   Zs";
}

std::string RowLabels(const CrosstabTable& t) {
  // This leading field keeps the label of row i at 6 * i, where Label looks for it.
  std::string l = "    Ss";
  for (const std::string& k : t.row_keys)
    l += RightIn(k.substr(0, std::min<size_t>(k.size(), 6)), 6);
  return l;
}

std::vector<std::string> ScreenTileLines(const std::string& title, const std::string& heading,
                                         const std::string& labels, const DisplayMatrix& m,
                                         int rows, int cols, TileFrame frame, int w,
                                         const TileChars& ch) {
  const std::vector<std::string> content =
      Content(title, heading, labels, m, rows, cols, kScreenZero);
  std::vector<std::string> lines;
  if (frame == TileFrame::kFramed) {
    // w must be at least 2, or the length wraps round; MakeLayout gives 20 or more.
    lines.push_back(ch.tl + std::string(static_cast<size_t>(w - 2), ch.hor) + ch.tr);
    for (const std::string& c : content) lines.push_back(ch.ver + Fit(c, w - 2) + ch.ver);
    lines.push_back(ch.bl + std::string(static_cast<size_t>(w - 2), ch.hor) + ch.br);
  } else {
    // An open tile gives up one column to the right rule, and its bottom rule runs the full width.
    for (const std::string& c : content) lines.push_back(Fit(c, w - 1) + ch.ver);
    lines.push_back(std::string(static_cast<size_t>(w), ch.hor));
  }
  return lines;
}

std::vector<std::string> FileTileLines(const std::string& title, const std::string& heading,
                                       const std::string& labels, const DisplayMatrix& m,
                                       int rows, int cols) {
  return Content(title, heading, labels, m, rows, cols, kFileZero);
}

void TileLayout::Advance() {
  x += w;
  // The test is whether the next tile still fits. With w = 25 and x0 = 0 tiles stand at 0, 25 and
  // 50, since 75 + 25 exceeds 80; with h = 7, y0 = 2 and H = 25 the bands are at 2, 9 and 16.
  if (x + w > 80) {
    x = x0;
    y += h;
    if (y + h > H) Restart();
  }
}

TileLayout MakeLayout(int rows, int cols, int direction, int H) {
  TileLayout l;
  l.H = H;
  l.frame = direction >= 0 ? TileFrame::kFramed : TileFrame::kOpen;
  if (l.frame == TileFrame::kFramed) {
    l.x0 = 0;
    l.y0 = 2;
    // Labels take 6 columns, the row total 5 and the frame 2, in all 13 beside the cells; an open
    // tile has one border column, hence 12. The height is rows + 2 content lines plus the rules.
    l.w = kTileCellWidth * cols + 13;
    l.h = rows + 4;
  } else {
    l.x0 = 1;
    l.y0 = 3;
    l.w = kTileCellWidth * cols + 12;
    l.h = rows + 3;
  }
  l.w = std::max(l.w, 20);
  // This comes after x0 and y0 are set, because the current position is copied from them.
  l.Restart();
  return l;
}

// With 50 rows, framed tiles of ten table rows (h = 14) have bands at y 2, 16 and 30; 25 rows hold
// only the first.
int ScreenRowsFor(int rows, int cols) { return rows > 4 || cols > 4 ? 50 : 25; }

}  // namespace zq

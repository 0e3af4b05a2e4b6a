#include "analyses/crosstabscreen/crosstabscreen.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/strings.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "console/route.h"
#include "report/input.h"
#include "report/report.h"

namespace zq {

namespace {

/// Scan codes that end the loop, the third variable's after the first six.
constexpr int kEndScans[] = {27, 13, kScanRight, kScanLeft, kScanUp, kScanDown,
                             kScanPgUp, kScanPgDn, kScanCtrlPgUp, kScanCtrlPgDn};

/// Display characters of the tiles.
constexpr DisplayChar kHorizontal = DisplayChar::kHorizontal, kVertical = DisplayChar::kSeparator;
constexpr int kMark = static_cast<int>(DisplayChar::kPromptMark);

/// Columns of the prompt and of the view title in line 1.
constexpr int kPromptColumn = 46, kTitleColumn = 69;

/// The prompt mark of the screen's representation, also while a view goes
/// to a file.
char ScreenMark(const Io& io) {
  const std::string& screen = io.cs.out.repr[1];
  return static_cast<int>(screen.size()) >= kMark ? screen[kMark - 1]
                                                  : Disp(io, DisplayChar::kPromptMark);
}

/// What one call of the screen draws with.
struct Drawing {
  const AnalysisInput& in;
  std::span<const StoreEntry> copy;  ///< the third variable's copy, for the partial tables
  Report& out;
  const CrosstabTable& t;
  std::string heading;  ///< column heading text
  std::string labels;   ///< row label text
  TileLayout lay;       ///< where the next tile goes

  Screen& screen() { return out.console().con.screen(); }
  bool on_screen() const { return out.OnScreen(); }

  /// One tile at the current position (or in the file), then the position advances.
  void Tile(const std::string& title, const DisplayMatrix& m) {
    if (on_screen()) {
      const TileChars ch{out.Glyph(DisplayChar::kTopLeft),    out.Glyph(DisplayChar::kTopRight),
                         out.Glyph(DisplayChar::kBottomLeft), out.Glyph(DisplayChar::kBottomRight),
                         out.Glyph(kHorizontal),              out.Glyph(kVertical)};
      const std::vector<std::string> lines =
          ScreenTileLines(title, heading, labels, m, t.rows, t.cols, lay.frame, lay.w, ch);
      Screen& sc = screen();
      // The tile's window; drawn cell by cell, so that its last cell does not
      // scroll it.
      sc.SetWindow(lay.x + 1, lay.y + 1, std::min(lay.x + lay.w, Screen::kCols),
                   std::min(lay.y + lay.h, sc.rows()));
      for (size_t k = 0; k < lines.size(); ++k) sc.Put(1, static_cast<int>(k) + 1, lines[k]);
      sc.ResetWindow();
    } else {
      out.Line();
      for (const std::string& l : FileTileLines(title, heading, labels, m, t.rows, t.cols))
        out.Line(l);
    }
    lay.Advance();
  }

  /// The pattern display: at line 1, column 1 on the screen, a line of its own in a file.
  void PatternDisplay() {
    if (on_screen()) screen().GotoXY(1, 1);
    out.Text(in.pattern);
    if (!on_screen()) out.Line();
  }

  /// A cleared screen with the separator lines, the position at the start.
  void Fresh() {
    lay.Restart();
    if (!on_screen()) return;
    Screen& sc = screen();
    sc.ClrScr();
    sc.Put(1, 3, std::string(Screen::kCols, out.Glyph(kHorizontal)));
    if (lay.frame == TileFrame::kOpen)
      for (int y = 4; y <= sc.rows(); ++y) sc.Put(1, y, std::string(1, out.Glyph(kVertical)));
  }

  /// The statistics line of view a: at line 2 on the screen, cut at its
  /// right edge; whole in a file.
  void Statistics() {
    const std::string line = ScreenStatsLine(ScreenStatsOf(t), out.Glyph(kVertical));
    if (on_screen()) {
      screen().GotoXY(1, 2);
      screen().ClrEol();
      screen().Put(1, 2, line.substr(0, std::min<size_t>(line.size(), Screen::kCols)));
    } else {
      out.Line(line);
    }
  }

  /// Shows a state of the loop.
  void Show(int state) {
    switch (state) {
      case kTiledAll:
        Fresh();
        for (int v = kTiledAbsolute; v <= kTiledExpShares; ++v)
          Tile(ScreenTitle(v), MatrixOf(t, v));
        PatternDisplay();
        break;
      case kTiledPartial: {
        Fresh();
        Tile("Biv Hf", MatrixOf(t, kTiledAbsolute));
        for (const PartialTable& p : PartialTables(copy, in.range.cp, t))
          Tile(p.value, MatrixOf(p.t, kTiledAbsolute));
        PatternDisplay();
        break;
      }
      default:
        Tile(ScreenTitle(state), MatrixOf(t, state));
        PatternDisplay();
        if (state == kTiledAbsolute) Statistics();
        break;
    }
  }
};

}  // namespace

int ScreenPrompt(Io& io, const CrosstabTable& t, bool third_variable, bool partial_shown) {
  const std::string_view letters(kScreenLetters, third_variable ? 9 : 8);
  io.con.Write(" " + IntStr(t.cols, 2) + "x" + IntStr(t.rows, 2) + "-KTB (" +
               std::string(letters) + ")" + (third_variable ? "" : " ") +
               std::string(1, ScreenMark(io)));
  const int scans = third_variable && !partial_shown ? 10 : 6;
  for (;;) {
    GetKey(io);
    const KeyState& k = io.cs.key;
    if (k.last_code < 0) {
      const int* end = std::find(kEndScans, kEndScans + scans, k.last);
      if (end != kEndScans + scans) return -static_cast<int>(end - kEndScans + 1);
      continue;
    }
    if (k.last == kKeyEsc || k.last == kKeyReturn || k.last == kKeyBackspace) return -1;
    char c = static_cast<char>(k.last);
    io.con.Write(std::string(1, c) + " ");
    io.con.screen().ClrEol();
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const size_t at = letters.find(c);
    if (at == std::string_view::npos) {
      // The next key overwrites the mark.
      io.con.Write("\a?\b\b\b");
      continue;
    }
    // The key as typed routes the view: upper case to the output file. The
    // routing message goes to line 2, where the statistics line stands.
    const Target target = IsFileRouting(k.last) ? Target::kFile : Target::kScreen;
    if (target == Target::kFile) {
      io.con.screen().GotoXY(1, 2);
      io.con.screen().ClrEol();
    }
    RouteTo(io, target);
    return static_cast<int>(at) + 1;
  }
}

AnalysisEnd CrosstabScreen(const AnalysisInput& in, const ScreenStore& store, Report& out,
                           CrosstabState& xs, const AnalysisCall&) {
  Io& io = out.console();
  const CompiledPattern& cp = in.range.cp;
  const ScreenTable st = BuildScreenTable(store.whole, cp);
  const CrosstabTable& t = st.t;
  if (st.fit == ScreenFit::kNotCrosstab) {
    // The message begins on a line of its own below the prompt.
    if (out.OnScreen()) io.con.WriteLn();
    out.Text(in.pattern);
    io.con.Write(" fuer " + IntStr(t.cols) + "x" + IntStr(t.rows) + "\a ist +++ KEINE +++ Ktb");
    return {AnalysisEnd::kLastKey};
  }
  if (st.fit == ScreenFit::kTooBig) {
    io.con.WriteLn();
    io.con.Write(IntStr(t.cols) + " x " + IntStr(t.rows) + " - KTB wirklich zu gross: " +
                 "Maximum ist " + IntStr(kScreenMax) + " x " + IntStr(kScreenMax));
    io.con.WriteLn();
    return {AnalysisEnd::kLastKey};
  }
  Screen& sc = io.con.screen();
  const int mode = sc.rows();
  const int H = ScreenRowsFor(t.rows, t.cols);
  const bool third = cp.DriVarCount > 0;
  Drawing d{in, store.copy, out, t, ColumnHeading(t, cp.FirstWidth), RowLabels(t), {}};
  int direction = 1;
  for (;;) {
    // Every round, the first and each after Backspace, on H rows.
    if (sc.rows() != H) sc.SetMode(H);
    d.lay = MakeLayout(t.rows, t.cols, direction, H);
    sc.ResetWindow();
    sc.ClrScr();
    int state = third ? kTiledPartial : kTiledAll;
    int shown = 0;
    while (state >= 0) {
      if (state > 0) {
        d.Show(state);
        shown = state;
        xs.view = static_cast<int8_t>(state);
        sc.GotoXY(kTitleColumn, 1);
        io.con.Write(std::string_view(ScreenTitle(state)).substr(0, 9));
      }
      sc.GotoXY(kPromptColumn, 1);
      state = ScreenPrompt(io, t, third, shown == kTiledPartial);
    }
    sc.SetMode(mode);
    if (io.cs.key.last_code != kKeyBackspace) break;
    // The redraw belongs on the screen, whichever way the last view went.
    RouteToConsole(io);
    direction = -direction;
  }
  return {AnalysisEnd::kLastKey};
}

}  // namespace zq

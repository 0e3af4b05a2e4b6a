#include "analyses/scatter/scatter.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "analyses/scatter/diagram.h"
#include "analyses/scatter/figures.h"
#include "analyses/scatter/geometry.h"
#include "analyses/scatter/matrix.h"
#include "analyses/scatter/options.h"
#include "base/limits.h"
#include "base/numbers.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "numeric/numeric.h"
#include "pattern/range.h"
#include "report/input.h"
#include "report/report.h"

namespace zq {

namespace {

/// S: a cell and a column's value of the frequency matrix in a file (a count
/// of four digits beside another one); the screen shows cells of this
/// width in a narrower window.
constexpr int kMatrixFileCellWidth = kWideFields ? 5 : 3;

constexpr const char* kErrorMark = " +++ ";

/// The screen as a surface: rows 1-24 (row 25 would scroll), the pauses
/// through the console's delay, the trace waits at trace level 111.
class ScreenSurface : public Surface {
 public:
  /// The screen of the console.
  explicit ScreenSurface(Io& io) : io_(io) {}
  /// Rows 1-24.
  int rows() const override { return 24; }
  /// All 80 columns.
  int cols() const override { return Screen::kCols; }
  /// Writes cell by cell, leaving out what lies off the surface.
  void Put(int row, int col, std::string_view text) override {
    Screen& sc = io_.con.screen();
    for (size_t i = 0; i < text.size(); ++i) {
      const int c = col + static_cast<int>(i);
      if (row < 1 || row > rows() || c < 1 || c > cols()) continue;
      sc.GotoXY(c, row);
      io_.con.Write(text.substr(i, 1));
    }
  }
  /// Shows the screen and waits (the headless console only counts); with
  /// no pause unit, nothing: the screen is shown once it is drawn.
  void Pause(int units) override {
    if constexpr (kPauseUnitMs > 0) io_.con.Delay(units * kPauseUnitMs);
  }
  /// The prompt mark and a key at trace level 111.
  void TraceWait() override {
    if (io_.cs.trace == 111) WaitKeyWithMark(io_);
  }

 private:
  Io& io_;  ///< console and key state
};

// The display characters of the screen representation, whatever the
// channel has loaded.
DisplayChars ScreenChars(const Io& io) {
  DisplayChars ch = io.cs.out.disp;
  const std::string& repr = io.cs.out.repr[1];
  if (io.cs.out.file_chars && repr.size() >= 22)
    for (int pos = 1; pos <= 22; ++pos) ch[pos] = repr[pos - 1];
  return ch;
}

std::string ScaleTrace(const Diagram& d) {
  return "### AbbFkX= " + RealStr(d.AbbFkX, 10, 3) + "   AbbFkY= " + RealStr(d.AbbFkY, 10, 3);
}

// Where a frequency matrix goes: the screen puts its title from column 40.
enum class MatrixPlace { kScreen, kChannel };

void WriteMatrix(const AnalysisInput& in, Report& out, const ScatterFigures& f, int mode,
                 MatrixPlace place) {
  out.Text(in.pattern);
  out.Text(" ");
  if (place == MatrixPlace::kScreen) out.console().con.screen().GotoXY(40, 1);
  out.Line(MatrixTitle(mode, f.p));
  // A file has room for the large edition's wider cells; its screen shows
  // them in a narrower window.
  const bool screen = place == MatrixPlace::kScreen;
  const int cell = screen && !kWideFields ? kMatrixCellWidth : kMatrixFileCellWidth;
  const int columns = screen && kWideFields ? kMatrixWideScreenSide : kMatrixSide;
  for (const std::string& line :
       BuildMatrix(in.range.entries, in.range.cp, f.p, mode, cell, columns).lines)
    out.Line(line);
}

// The title row of the screen diagram: the pattern, then the regression
// line from column 45, kept on the row.
void WriteTitle(const AnalysisInput& in, Report& out, const PairBlock& p) {
  Io& io = out.console();
  Screen& sc = io.con.screen();
  sc.GotoXY(1, 1);
  sc.ClrEol();
  out.Text(in.pattern);
  io.con.Write(" ");
  std::string t = RegressionText(p);
  if (t.size() > 36) t.resize(36);
  sc.GotoXY(45, 1);
  io.con.Write(t);
}

// The portrait canvas written to the screen: the rows of the diagram, a
// key after each but the last two (Esc goes to them).
void ShowPortrait(Io& io, const ScatterFigures& f, int mode) {
  Diagram d = PortraitDiagram();
  ScaleDiagram(d, f.p, mode);
  Canvas canvas(d.label, d.right);
  DrawPortrait(canvas, d, f, mode, ScreenChars(io));
  CellOf(d, static_cast<double>(d.X0), static_cast<double>(d.y_max));
  const int first = d.row;
  CellOf(d, static_cast<double>(d.x_max), static_cast<double>(d.Y0));
  const int last = d.row;
  io.con.WriteLn();
  io.con.WriteLn("#### VON= " + std::to_string(first) + "   BIS= " + std::to_string(last) +
                 "   BsRR= " + std::to_string(d.right));
  const int width = d.right >= 80 ? 77 : d.right;
  auto row = [&](int n) { io.con.WriteLn(canvas.Row(n).substr(0, width)); };
  row(d.top);
  for (int r = first; r <= last; ++r) {
    row(r);
    if (r < last - 1) {
      GetKey(io);
      if (io.cs.key.last_code == kKeyEsc) r = std::max(r, last - 2);
    }
  }
  row(d.bottom);
  row(d.label);
}

}  // namespace

AnalysisEnd Scatter(const AnalysisInput& in, Report& out, ScatterState& ss,
                    const AnalysisCall& call) {
  Io& io = out.console();
  if (call.options_first) {
    const int end = ScatterOptions(io, ss);
    if (end != 0) return end == kKeyReturn ? AnalysisEnd{} : EndByKey(end);
  }
  const int mode = ss.mode;
  AnalysisEnd end;

  const ScatterFigures f = MeasureScatter(in.range.entries, in.range.cp);
  if (f.empty() || f.constant()) {
    out.Line();
    out.Text(in.pattern);
    out.Line(std::string(kErrorMark) + (f.empty() ? "Keine gueltigen Messwerte" : "Variable konstant"));
  } else if (mode == 0) {
    out.Line();
    out.Text(in.pattern);
    const PauseEnd pause = WritePairTable(out, in.range.entries, in.range.cp, f.p);
    if (pause.Stops()) end = pause.End();
  } else {
    Diagram d = ScreenDiagram();
    ScaleDiagram(d, f.p, mode);
    if (io.cs.trace == 111) {
      if (io.con.screen().WhereX() > 1) io.con.WriteLn();
      io.con.WriteLn(ScaleTrace(d));
    }
    if (out.OnScreen()) {
      io.con.screen().ClrScr();
      if (mode < 0) {
        WriteMatrix(in, out, f, mode, MatrixPlace::kScreen);
      } else {
        ScreenSurface s(io);
        DrawScreenDiagram(s, d, f, mode, ScreenChars(io));
        WriteTitle(in, out, f.p);
      }
      io.con.screen().GotoXY(1, 24);
    } else {
      if (mode < 0) {
        out.Line();
        WriteMatrix(in, out, f, mode, MatrixPlace::kChannel);
      } else {
        io.con.Write("Ausgabe in Datei z.Zt. nicht moeglich ");
        io.con.Write(std::string(1, ScreenChars(io)[21]));
        GetKey(io);
        if (io.cs.key.last_code == kKeyBackspace) ShowPortrait(io, f, mode);
      }
      out.Line();
      out.Line(RegressionText(f.p));
      out.Line();
    }
  }
  return end;
}

}  // namespace zq

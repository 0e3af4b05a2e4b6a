#include "analyses/scatter/scatter.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "analyses/scatter/diagram.h"
#include "analyses/scatter/figures.h"
#include "analyses/scatter/geometry.h"
#include "analyses/scatter/matrix.h"
#include "analyses/scatter/options.h"
#include "base/numbers.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "numeric/numeric.h"
#include "pattern/env.h"
#include "pattern/screen.h"
#include "pattern/range.h"

namespace zq {

namespace {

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
  /// Shows the screen and waits (the headless console only counts).
  void Pause(int units) override { io_.con.Delay(units * kPauseUnitMs); }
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

void WriteMatrix(PatternEnv& env, const ScatterFigures& f, int mode, bool screen) {
  Io& io = env.io;
  const PatternState& ps = env.pat;
  ShowCurrentPattern(env);
  Out(io, " ");
  if (screen) io.con.screen().GotoXY(40, 1);
  OutLn(io, MatrixTitle(mode, f.p));
  for (const std::string& line :
       BuildMatrix(ps.store, ps.MusVon, ps.MusBis, ps.cp, f.p, mode).lines)
    OutLn(io, line);
}

// The title row of the screen diagram: the pattern, then the regression
// line from column 45, kept on the row.
void WriteTitle(PatternEnv& env, const PairBlock& p) {
  Screen& sc = env.io.con.screen();
  sc.GotoXY(1, 1);
  sc.ClrEol();
  ShowCurrentPattern(env);
  env.io.con.Write(" ");
  std::string t = RegressionText(p);
  if (t.size() > 36) t.resize(36);
  sc.GotoXY(45, 1);
  env.io.con.Write(t);
}

// The portrait canvas written to the screen: the rows of the diagram, a
// key after each but the last two (Esc goes to them).
void ShowPortrait(PatternEnv& env, const ScatterFigures& f, int mode) {
  Io& io = env.io;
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

AnalysisEnd Scatter(PatternEnv& env, ScatterState& ss, const AnalysisCall& call) {
  Io& io = env.io;
  if (call.options_first) {
    const int end = ScatterOptions(io, ss);
    if (end != 0) return end == kKeyReturn ? AnalysisEnd{} : EndByKey(end);
  }
  PatternState& ps = env.pat;
  const int16_t von = ps.MusVon, bis = ps.MusBis;
  const uint8_t third = ps.cp.DriVarCount;
  const int mode = ss.mode;
  const bool screen = io.cs.out.current == "CON";
  AnalysisEnd end;

  const ScatterFigures f = MeasurePairs(ps.store, von, bis, ps.cp);
  if (f.empty() || f.constant()) {
    OutLn(io);
    ShowCurrentPattern(env);
    OutLn(io, std::string(kErrorMark) + (f.empty() ? "Keine gueltigen Messwerte" : "Variable konstant"));
  } else if (mode == 0) {
    OutLn(io);
    ShowCurrentPattern(env);
    Report out(io, ps.page_lines, ps.cp);
    const PauseEnd pause = WritePairTable(out, EntriesOf(ps.store, von, bis), ps.cp, f.p);
    if (pause.Stops()) end = pause.End();
  } else {
    Diagram d = ScreenDiagram();
    ScaleDiagram(d, f.p, mode);
    if (io.cs.trace == 111) {
      if (io.con.screen().WhereX() > 1) io.con.WriteLn();
      io.con.WriteLn(ScaleTrace(d));
    }
    if (screen) {
      io.con.screen().ClrScr();
      if (mode < 0) {
        WriteMatrix(env, f, mode, true);
      } else {
        ScreenSurface s(io);
        DrawScreenDiagram(s, d, f, mode, ScreenChars(io));
        WriteTitle(env, f.p);
      }
      io.con.screen().GotoXY(1, 24);
    } else {
      if (mode < 0) {
        OutLn(io);
        WriteMatrix(env, f, mode, false);
      } else {
        io.con.Write("Ausgabe in Datei z.Zt. nicht moeglich ");
        io.con.Write(std::string(1, ScreenChars(io)[21]));
        GetKey(io);
        if (io.cs.key.last_code == kKeyBackspace) ShowPortrait(env, f, mode);
      }
      OutLn(io);
      OutLn(io, RegressionText(f.p));
      OutLn(io);
    }
  }

  // The counts of the whole store end positive; range and groups as before.
  for (int i = 1; i <= ps.MusZae && i < static_cast<int>(ps.store.size()); ++i)
    ps.store[i].count = static_cast<int16_t>(std::abs(ps.store[i].count));
  ps.MusVon = von;
  ps.MusBis = bis;
  ps.cp.DriVarCount = third;
  return end;
}

}  // namespace zq

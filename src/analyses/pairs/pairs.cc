#include "analyses/pairs/pairs.h"

#include <algorithm>
#include <cmath>

#include "base/limits.h"
#include "base/strings.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "numeric/numeric.h"
#include "numeric/realout.h"
#include "numeric/rounding.h"
#include "pattern/range.h"
#include "platform/ascii.h"
#include "report/input.h"
#include "report/labels.h"
#include "report/report.h"

namespace zq {

namespace {

/// K: an integer or real column of the measures block (the variation of
/// three-digit codes over 9999 cases has ten digits).
constexpr int kPairsValueWidth = kWideFields ? 12 : 10;
/// K: the modal count.
constexpr int kPairsModalWidth = kWideFields ? 5 : 4;

constexpr const char* kNoValid = " +++ Keine gueltigen Messwerte";
constexpr const char* kConstant = " +++ Variable konstant";

// An integer of the measures block.
std::string MeasureInt(long v) { return IntStr(v, kPairsValueWidth); }

// A real of the measures block, with 2 decimals.
std::string MeasureReal(double v) { return BoundedReal(v, kPairsValueWidth, 2); }

// A point of the corner diagram: "[", x 3 wide, ",", y 3 wide, "]".
std::string Point(long x, long y) { return "[" + IntStr(x, 3) + "," + IntStr(y, 3) + "]"; }

// A regression line's constant after " * X[i] ": nothing for 0, else its
// sign and its absolute value.
std::string Constant(double c) {
  if (c == 0) return {};
  return std::string(c > 0 ? "+ " : "- ") + BoundedReal(std::fabs(c), 10, 4);
}

}  // namespace

PairMeasures MeasurePairs(std::span<const StoreEntry> range, const CompiledPattern& cp) {
  PairMeasures m;
  if (range.empty()) return m;
  PairBlock& p = m.p;
  p = PairSums(range, cp);
  if (p.n == 0) return m;
  PairVariances(range, cp, p);
  if (p.var_x * p.var_y == 0) {
    m.status = PairStatus::kConstant;
    return m;
  }
  PairCovariance(range, cp, p);
  m.yhat_min = RoundHalfEven(p.min_x * p.slope_yx + p.icpt_yx);
  m.yhat_max = RoundHalfEven(p.max_x * p.slope_yx + p.icpt_yx);
  m.status = PairStatus::kOk;
  return m;
}

void WriteMeasures(Report& out, const PairMeasures& m, const std::string& x_name,
                   const std::string& y_name) {
  const PairBlock& p = m.p;
  const std::string gap = Blanks(5);
  const std::string middle = Blanks(3) + out.Glyph(DisplayChar::kSeparator) + Blanks(3);
  const std::string rule(11, out.Glyph(DisplayChar::kHorizontal));
  const std::string edge = Blanks(7) + rule + Blanks(3) + rule;
  out.Line("gueltige Messwertpaare:" + IntStr(p.n, 5) + ", Modalhaeufigkeit:" +
           IntStr(p.modal, kPairsModalWidth));
  out.Line(Blanks(kPairsValueWidth - 4) + RightAligned(x_name, 10) + " (X) " +
           RightAligned(y_name, kPairsValueWidth) + " (Y) ");
  out.Line("Min:     " + MeasureInt(p.min_x) + gap + MeasureInt(p.min_y) + Blanks(4) +
           "Eck-Koordinaten: ");
  out.Line("Max:     " + MeasureInt(p.max_x) + gap + MeasureInt(p.max_y));
  // The rectangle of the extremes: top corners at the largest y, bottom
  // corners at the smallest, the regression line's ends between them.
  out.Line("Range:   " + MeasureInt(p.range_x) + gap + MeasureInt(p.range_y) + Blanks(7) +
                Point(p.min_x, p.max_y) + middle + Point(p.max_x, p.max_y) + " ");
  out.Line("Summe:   " + MeasureInt(p.sum_x) + gap + MeasureInt(p.sum_y) + edge);
  // The regression line's ends stand under the corners: behind both columns.
  out.Line(Blanks(2 * kPairsValueWidth + 21) + Point(p.min_x, m.yhat_min) + Blanks(3) +
           out.Glyph(DisplayChar::kRegression) + Blanks(3) + Point(p.max_x, m.yhat_max) + " " +
           " Regg ");
  out.Line("Arimi:   " + MeasureReal(p.mean_x) + gap + MeasureReal(p.mean_y) + edge);
  out.Line("Va'tion: " + MeasureReal(p.sxx) + gap + MeasureReal(p.syy) + Blanks(7) +
           Point(p.min_x, p.min_y) + middle + Point(p.max_x, p.min_y) + " ");
  out.Line("Varianz: " + MeasureReal(p.var_x) + gap + MeasureReal(p.var_y) + Blanks(4));
  out.Line("StdAbw:  " + MeasureReal(p.sd_x) + gap + MeasureReal(p.sd_y) + Blanks(4));
  out.Line();
  out.Line("Steigung:" + MeasureReal(p.slope_yx) + gap + MeasureReal(p.slope_xy) + Blanks(4) +
           "Y'= " + BoundedReal(p.slope_yx, 10, 4) + " * X[i] " + Constant(p.icpt_yx));
  out.Line("Versatz: " + MeasureReal(p.icpt_xy) + gap + MeasureReal(p.icpt_yx) + Blanks(4) +
           "X'= " + BoundedReal(p.slope_xy, 10, 4) + " * Y[i] " + Constant(p.icpt_xy));
  out.Line("Ko'tion: " + MeasureReal(p.sxy));
  out.Line("Ko'rianz:" + MeasureReal(p.cov));
  out.Line();
  out.Line("Sum Zx*Zy:" + BoundedReal(p.zsum, 9, 2) + " / " + IntStr(p.n) + " MW-Paare -> " +
                "PPMKK:" + BoundedReal(p.r, 8, 4) + "   r-Qu: " + BoundedReal(p.r * p.r, 6, 4));
}

int PairModePrompt(Io& io, PairsState& ks) {
  for (;;) {
    io.con.Write("\r");
    io.con.Write(KeyHint(io));
    io.con.Write(ks.mode == 0 ? " (M)asszahlen " : " (T)abelle ");
    io.con.screen().ClrEol();
    io.con.Write(std::string(" ") + Disp(io, DisplayChar::kSeparator) + " " + Disp(io, DisplayChar::kPromptMark));
    GetKey(io);
    const auto& k = io.cs.key;
    if (k.last_code < 0) continue;
    if (k.last == kKeyEsc || k.last == kKeyReturn) return k.last;
    if (k.last == kKeyBackspace) {
      ks.mode = ks.mode == 0 ? 1 : 0;
      return 0;
    }
    const char c = static_cast<char>(k.last);
    io.con.Write(std::string(1, c));
    const char up = AsciiUpper(c);
    if (up == 'M' && ks.mode == 0) {
      ks.mode = 1;
      return 0;
    }
    if (up == 'T' && ks.mode != 0) {
      ks.mode = 0;
      return 0;
    }
  }
}

AnalysisEnd CorrelatePairs(const AnalysisInput& in, Report& out, PairsState& ks,
                           const AnalysisCall& call) {
  Io& io = out.console();
  if (call.options_first) {
    const int skip = PairModePrompt(io, ks);
    if (skip != 0) return EndByKey(skip);
  }
  AnalysisEnd end;
  // The result begins on a line of its own below the prompt; in a file it
  // begins at the start of a line anyway.
  const bool screen = out.OnScreen();
  if (screen) io.con.WriteLn();
  out.Text(in.pattern);

  const CompiledPattern& cp = in.range.cp;
  const PairMeasures m = MeasurePairs(in.range.entries, cp);
  if (m.status != PairStatus::kOk) {
    // The message goes to the screen; a file keeps a whole line.
    if (!screen) out.Line();
    io.con.WriteLn(m.status == PairStatus::kNoPairs ? kNoValid : kConstant);
  } else if (ks.mode == 0) {
    const PauseEnd pause = WritePairTable(out, in.range.entries, cp, m.p);
    if (pause.Stops()) end = pause.End();
  } else {
    const int d = cp.DriVarCount;
    WriteMeasures(out, m, GroupLabel(in.data, cp, in.range_mark, d + 1, cp.FirstCount),
                  GroupLabel(in.data, cp, in.range_mark, d + cp.FirstCount + 1, cp.SecondCount));
  }
  return end;
}

}  // namespace zq

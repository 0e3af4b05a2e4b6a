#include "analyses/pairs/pairs.h"

#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "numeric/numeric.h"
#include "numeric/realout.h"
#include "numeric/rounding.h"
#include "pattern/env.h"
#include "pattern/screen.h"
#include "platform/ascii.h"
#include "report/labels.h"
#include "pattern/range.h"

namespace zq {

namespace {

constexpr const char* kNoValid = " +++ Keine gueltigen Messwerte";
constexpr const char* kConstant = " +++ Variable konstant";

int16_t Magnitude(int16_t c) { return c < 0 ? static_cast<int16_t>(-c) : c; }

// An integer of the measures block, 10 wide.
std::string Int10(long v) { return IntStr(v, 10); }

// A real of the measures block, 10 wide with 2 decimals.
std::string Real10(double v) { return BoundedReal(v, 10, 2); }

// A point of the corner diagram: "[", x 3 wide, ",", y 3 wide, "]".
std::string Point(long x, long y) { return "[" + IntStr(x, 3) + "," + IntStr(y, 3) + "]"; }

// A regression line's constant after " * X[i] ": nothing for 0, else its
// sign and its absolute value.
std::string Constant(double c) {
  if (c == 0) return {};
  return std::string(c > 0 ? "+ " : "- ") + BoundedReal(std::fabs(c), 10, 4);
}

}  // namespace

PairMeasures MeasurePairs(const std::vector<StoreEntry>& st, int from, int to,
                          const CompiledPattern& cp) {
  PairMeasures m;
  from = std::max(from, 0);
  to = std::min(to, static_cast<int>(st.size()) - 1);
  if (to < from) return m;
  const std::span<const StoreEntry> range = EntriesOf(st, from, to);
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

void WriteMeasures(Io& io, const PairMeasures& m, const std::string& x_name,
                   const std::string& y_name) {
  const PairBlock& p = m.p;
  const std::string gap = Blanks(5);
  const std::string middle = Blanks(3) + Disp(io, DisplayChar::kSeparator) + Blanks(3);
  const std::string rule(11, Disp(io, DisplayChar::kHorizontal));
  const std::string edge = Blanks(7) + rule + Blanks(3) + rule;
  OutLn(io, "gueltige Messwertpaare:" + IntStr(p.n, 5) + ", Modalhaeufigkeit:" + IntStr(p.modal, 4));
  OutLn(io, Blanks(6) + RightAligned(x_name, 10) + " (X) " + RightAligned(y_name, 10) + " (Y) ");
  OutLn(io, "Min:     " + Int10(p.min_x) + gap + Int10(p.min_y) + Blanks(4) + "Eck-Koordinaten: ");
  OutLn(io, "Max:     " + Int10(p.max_x) + gap + Int10(p.max_y));
  // The rectangle of the extremes: top corners at the largest y, bottom
  // corners at the smallest, the regression line's ends between them.
  OutLn(io, "Range:   " + Int10(p.range_x) + gap + Int10(p.range_y) + Blanks(7) +
                Point(p.min_x, p.max_y) + middle + Point(p.max_x, p.max_y) + " ");
  OutLn(io, "Summe:   " + Int10(p.sum_x) + gap + Int10(p.sum_y) + edge);
  OutLn(io, Blanks(41) + Point(p.min_x, m.yhat_min) + Blanks(3) + Disp(io, DisplayChar::kRegression) + Blanks(3) +
                Point(p.max_x, m.yhat_max) + " " + " Regg ");
  OutLn(io, "Arimi:   " + Real10(p.mean_x) + gap + Real10(p.mean_y) + edge);
  OutLn(io, "Va'tion: " + Real10(p.sxx) + gap + Real10(p.syy) + Blanks(7) + Point(p.min_x, p.min_y) +
                middle + Point(p.max_x, p.min_y) + " ");
  OutLn(io, "Varianz: " + Real10(p.var_x) + gap + Real10(p.var_y) + Blanks(4));
  OutLn(io, "StdAbw:  " + Real10(p.sd_x) + gap + Real10(p.sd_y) + Blanks(4));
  OutLn(io);
  OutLn(io, "Steigung:" + Real10(p.slope_yx) + gap + Real10(p.slope_xy) + Blanks(4) + "Y'= " +
                BoundedReal(p.slope_yx, 10, 4) + " * X[i] " + Constant(p.icpt_yx));
  OutLn(io, "Versatz: " + Real10(p.icpt_xy) + gap + Real10(p.icpt_yx) + Blanks(4) + "X'= " +
                BoundedReal(p.slope_xy, 10, 4) + " * Y[i] " + Constant(p.icpt_xy));
  OutLn(io, "Ko'tion: " + Real10(p.sxy));
  OutLn(io, "Ko'rianz:" + Real10(p.cov));
  OutLn(io);
  OutLn(io, "Sum Zx*Zy:" + BoundedReal(p.zsum, 9, 2) + " / " + IntStr(p.n) + " MW-Paare -> " +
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

AnalysisEnd CorrelatePairs(PatternEnv& env, PairsState& ks, const AnalysisCall& call) {
  Io& io = env.io;
  PatternState& ps = env.pat;
  auto& st = ps.store;
  const CompiledPattern& cp = ps.cp;
  auto positive = [&ps, &st] {
    for (int i = 1; i <= ps.MusZae && i < static_cast<int>(st.size()); ++i)
      st[i].count = Magnitude(st[i].count);
  };
  AnalysisEnd end;
  if (call.options_first) {
    const int skip = PairModePrompt(io, ks);
    if (skip != 0) {
      positive();
      return EndByKey(skip);
    }
  }
  // The result begins on a line of its own below the prompt; in a file it
  // begins at the start of a line anyway.
  const bool screen = io.cs.out.current == "CON";
  if (screen) io.con.WriteLn();
  ShowCurrentPattern(env);

  // The pair table leaves out entries whose count is not positive.
  positive();
  const PairMeasures m = MeasurePairs(st, ps.MusVon, ps.MusBis, cp);
  if (m.status != PairStatus::kOk) {
    // The message goes to the screen; a file keeps a whole line.
    if (!screen) OutLn(io);
    io.con.WriteLn(m.status == PairStatus::kNoPairs ? kNoValid : kConstant);
  } else if (ks.mode == 0) {
    Report out(io, ps.page_lines, ps.cp);
    const PauseEnd pause = WritePairTable(out, CurrentRange(ps).entries, cp, m.p);
    if (pause.Stops()) end = pause.End();
  } else {
    const int d = cp.DriVarCount;
    WriteMeasures(io, m, GroupLabel(env, d + 1, cp.FirstCount),
                  GroupLabel(env, d + cp.FirstCount + 1, cp.SecondCount));
  }
  // The counts of the whole store end positive.
  positive();
  return end;
}

}  // namespace zq

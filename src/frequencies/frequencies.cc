/*
 * Prints the current range of the pattern store as a table of counts and percentages, completed by
 * deviation columns or by a bar of symbols. The shared setting r.ana.chart_mode decides which: 0
 * is the table, a positive value is cases per symbol, a negative one percent per symbol.
 * Frequencies may first let ChartOptions change that setting, then has the moments computed before
 * the first row, because the rows need the mean and the standard deviation. After the rows and the
 * footer it turns the stored counts positive and hands its end key on.
 */
#include "frequencies/frequencies.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "analysis/dispatch.h"
#include "numeric/numeric.h"
#include "numeric/realout.h"
#include "console/keys.h"
#include "console/output.h"
#include "base/strings.h"
#include "app/run.h"
#include "pattern/screen.h"

namespace zq {

namespace {

constexpr const char* kTooWide = "Messwert zu gross";
constexpr const char* kNoValid = "Keine gueltigen Messwerte";

// A negative n gives an empty string, so callers can pass a difference of widths unchecked.
std::string Blanks(int n) { return std::string(n > 0 ? n : 0, ' '); }

// Pads on the left only: text longer than w is kept whole and widens the line.
std::string RightIn(std::string_view s, int w) {
  return Blanks(w - static_cast<int>(s.size())) + std::string(s);
}

// A total of 0 gives 0 instead of a division by zero; 3 of 8 gives 37.5.
double Percent(double part, int total) { return total != 0 ? part / total * 100.0 : 0.0; }

// Stored counts can be negative; their size alone is the number of cases.
int Magnitude(int c) { return c < 0 ? -c : c; }

// Step 3 of the options prompt: the offered choices.
void WriteChoices(Run& r, int mode) {
  // The conditions mirror the letters ChartOptions accepts in the same mode, so change both
  // together. Mode 0 offers r and a, a positive mode r, P and t, a negative one a, P and t.
  const char bar = Disp(r, 18);
  if (mode >= 0) r.con.Write(std::string(1, bar) + " (r)el ");
  if (mode <= 0) r.con.Write(std::string(1, bar) + " (a)bs ");
  if (mode != 0) r.con.Write(std::string(1, bar) + " (P)rop " + bar + " (t)abellarisch ");
}

// Reads the scale after (P)rop. Returns 1 when set, 0 to show the prompt
// again, 27 when Esc ended the editor.
int ReadScale(Run& r) {
  auto& mode = r.ana.chart_mode;
  r.con.WriteLn();
  r.con.Write(std::string("je Symbol wieviel ") + (mode < 0 ? "Prozentanteile" : "Merkmalstraeger") +
              ": ");
  std::string text;
  uint8_t key = 255;
  LineEdit(r, key, text);
  if (text.empty()) return 0;
  if (key == 27) return 27;
  if (key != 13) return 0;
  long k = 0;
  // 0 is refused because it would mean the table and is no divisor for a bar; 127 is the largest
  // value that fits the int8_t with either sign.
  if (ValInt(text, &k) != 0 || k < 1 || k > 127) {
    r.con.Write("\a");
    return 0;
  }
  // The sign survives the new scale: entering 5 in mode -2 gives -5, still percent per symbol.
  mode = static_cast<int8_t>(mode < 0 ? -k : k);
  return 1;
}

}  // namespace

// The half-to-even rule comes from the default rounding mode that nearbyint follows: 2.5 gives 2,
// 3.5 gives 4.
int BarLength(double x) { return static_cast<int>(std::nearbyint(x)); }

// Redraws the prompt on its own row until a key changes the mode or ends it. Keys that do not
// apply in the present mode fall through to the next round.
int ChartOptions(Run& r) {
  auto& mode = r.ana.chart_mode;
  for (;;) {
    r.con.Write("\r");
    r.con.Write(KeyHint(r));
    r.con.Write("Grafik: ");
    if (mode != 0)
      r.con.Write(std::string("[1 ") + Disp(r, 13) + " = " + IntStr(std::abs(mode)) + " " +
                  (mode < 0 ? "%" : "MT") + "] ");
    WriteChoices(r, mode);
    r.con.screen().ClrEol();
    r.con.Write(std::string(1, Disp(r, 18)) + " " + Disp(r, 21));
    GetKey(r);
    const auto& k = r.cs.key;
    if (k.last_code < 0) continue;
    if (k.last == 27 || k.last == 13) return k.last;
    if (k.last == 8) {
      // Key 8 (backspace) toggles between the table and a chart of 2 percent per symbol.
      mode = mode != 0 ? 0 : -2;
      return 0;
    }
    const char c = static_cast<char>(k.last);
    r.con.Write(std::string(1, c));
    const char up = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    if (up == 'T' && mode != 0) {
      mode = 0;
      return 0;
    }
    if (up == 'R' && mode >= 0) {
      // Switching between cases and percent keeps the number: 5 cases become 5 percent per symbol.
      // Coming from the table there is none to keep, so 2 is taken.
      mode = mode > 0 ? static_cast<int8_t>(-mode) : -2;
      return 0;
    }
    if (up == 'A' && mode <= 0) {
      mode = mode < 0 ? static_cast<int8_t>(-mode) : 2;
      return 0;
    }
    if (up == 'P' && mode != 0) {
      const int res = ReadScale(r);
      if (res == 1) return 0;
      if (res == 27) return 27;
    }
  }
}

void Frequencies(Run& r) {
  const int routing = r.cs.key.preset_code < 0 ? r.cs.key.preset_code : r.cs.key.preset;
  auto& ps = r.pat;
  auto& st = ps.store;
  const auto& cp = ps.cp;
  // Covers all patterns from slot 1 to MusZae, not just the printed range; the size test keeps the
  // loop inside the store.
  auto restore_counts = [&] {
    for (int i = 1; i <= ps.MusZae && i < static_cast<int>(st.size()); ++i)
      st[i].count = static_cast<int16_t>(Magnitude(st[i].count));
  };

  if (routing == 254) {
    const int end = ChartOptions(r);
    if (end != 0) {
      LeaveKey(r, end == 13 ? routing : end);
      return;
    }
  }
  // Read after the prompt, which may just have changed it.
  const int mode = r.ana.chart_mode;
  const bool chart = mode != 0;
  const int lw = cp.FirstWidth + cp.SecondWidth;  // label width
  const bool numeric = lw <= 4;
  const bool second = cp.SecondCount > 0;
  // The measured value is the second group when there is one, else the first, while the row label
  // spans both.
  const int vstart = second ? cp.SecondStart : cp.FirstStart;
  const int vwidth = second ? cp.SecondWidth : cp.FirstWidth;
  const int N = ps.AnzVgge;
  const int from = std::max<int>(ps.MusVon, 1);
  const int to = std::min<int>(ps.MusBis, static_cast<int>(st.size()) - 1);

  OutLn(r, "");
  ShowCurrentPattern(r);
  OutLn(r, "");

  UnivariateBlock u;
  if (numeric) {
    r.biv.uv_from = from;
    r.biv.uv_to = to;
    r.biv.uv_start = vstart;
    r.biv.uv_width = vwidth;
    UnivariateMoments(r);
    u = r.biv.uv;
  }
  // Without moments u keeps its n of 0, so this also covers labels that are too wide.
  const bool valid = numeric && u.n > 0;

  std::string heading = "     Anz    % ";
  if (chart) heading += "  inc  dec  inc%  dec%";
  heading += Blanks(lw) + "MW ";
  if (!chart) heading += "    MW-AM       DifQu    Anz*Dif     Anz*DifQu   z-norm";
  // The table heading has 72 characters plus the label width, so it is cut from a width of 8 on.
  if (heading.size() >= 80) heading.resize(79);
  r.ana.heading = heading;
  if (chart) {
    std::string line = heading;
    if (valid)
      line += "Vz=" + BoundedReal(u.variance, 0, 3) + " M3=" + BoundedReal(u.m3, 0, 3) +
              " M4=" + BoundedReal(u.m4, 0, 3);
    // The rows start on a line of their own.
    OutLn(r, line);
  } else {
    OutLn(r, heading);
  }

  const bool screen = r.cs.out.current == "CON";
  ps.page_lines = 0;
  long cum = 0;
  int row = 0;
  int end = routing;
  bool stopped = false;
  std::string line;
  for (int i = from; i <= to; ++i) {
    if (screen) {
      const int key = PagePause(r, r.ana.heading);
      if (key == 27 || key < 0) {
        end = key;
        stopped = true;
        break;
      }
    }
    const int count = Magnitude(st[i].count);
    const double pct = Percent(count, N);
    // The falling columns include the row itself, hence the sum before it. With counts 3, 5, 2 and
    // N = 10, inc runs 3, 8, 10 and dec 10, 7, 2.
    const long before = cum;
    cum += count;
    line = IntStr(++row, 3) + ":" + IntStr(count, 4) + RealStr(pct, 6, 1);
    if (chart)
      line += IntStr(cum, 5) + IntStr(N - before, 5) + RealStr(Percent(cum, N), 6, 1) +
              RealStr(Percent(N - before, N), 6, 1);
    const std::string_view label = FieldOf(st[i].s, cp.FirstStart, lw);
    line += "  ";
    line += label;
    if (!chart) {
      double x;
      if (!valid) {
        line += RightIn("-.-", 8);
      } else if (CodeToReal(FieldOf(st[i].s, vstart, vwidth), &x)) {
        const double d = x - u.mean;
        line += BoundedReal(d, 10, 2) + BoundedReal(d * d, 12, 2) + BoundedReal(count * d, 11, 2) +
                BoundedReal(count * d * d, 14, 3) +
                (u.sd != 0 ? BoundedReal(d / u.sd, 9, 3) : RightIn("-.-", 9));
      }
    } else {
      const int k = std::abs(mode);
      // Mode 5 with 12 cases gives 2.4, so 2 symbols; mode -2 with 25 percent gives 12.5, so 12.
      int symbols = BarLength(mode > 0 ? static_cast<double>(count) / k : pct / k);
      // Label and bar share 40 columns. A 4-character label leaves 36, so 50 symbols shrink to 33
      // and " ->" fills the rest.
      const int room = 40 - static_cast<int>(label.size());
      bool cut = false;
      if (symbols > room) {
        cut = room > 0;
        symbols = std::max(room - 3, 0);
      }
      line += Disp(r, 18);
      line += std::string(std::max(symbols, 0), Disp(r, 13));
      if (cut) line += " ->";
    }
    OutLn(r, line);
  }

  if (!stopped) {
    std::string foot = "Su:" + IntStr(N, 5);
    if (!chart) {
      if (!numeric) {
        foot += std::string(" +++ ") + kTooWide;
      } else if (!valid) {
        foot += std::string(" +++ ") + kNoValid;
      } else {
        // Deviations from the mean sum to zero, so that total is fixed text. The last footer line
        // stays in foot for the common OutLn below.
        foot += Blanks(lw) + RealStr(u.sum, 8, 0) + RightIn(" ----", 10) + RightIn(" ----", 12) +
                RightIn("     0.00", 11) + BoundedReal(u.ss, 14, 3) + RightIn(" ----", 9);
        OutLn(r, foot);
        OutLn(r, "mW:" + IntStr(u.n, 5) + RealStr(Percent(u.n, N), 6, 1) + Blanks(lw) + "AM=" +
                     RealStr(u.mean, 9, 2) + Blanks(6) + "Varianz und StdAbw: " +
                     BoundedReal(u.variance, 11, 3) + BoundedReal(u.sd, 9, 3));
        foot = Blanks(11 + lw) + "   StPFeh= " + BoundedReal(u.se, 0, 3) + "   Mom3= " +
               BoundedReal(u.m3, 0, 3) + "   Mom4= " + BoundedReal(u.m4, 0, 3);
      }
    } else if (valid) {
      foot += " 100.0" + Blanks(lw + 14) + RealStr(u.sum, 10, 0) + " AriMi= " +
              BoundedReal(u.mean, 0, 2) + " (StPFeh= " + BoundedReal(u.se, 0, 1) + ") ";
    }
    OutLn(r, foot);
  }
  // Also reached when a key stopped the rows, which skips only the footer.
  restore_counts();
  LeaveKey(r, end);
}

}  // namespace zq

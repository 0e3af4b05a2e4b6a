/*
 * Turns a store range into one row per entry with percentages, cumulated counts and deviations
 * from the mean, and prints it as a table or a bar chart. Frequencies drives the run: ChartOptions
 * may first change the chart mode, CountFrequencies then computes all numbers, and heading, rows
 * and foot are written from that result. The mode, kept in FrequencyState between runs, selects
 * the view by being zero or not and the bar's unit by its sign. Heading, row and foot texts are
 * built separately from the same row-number and label widths, so a changed column must be changed
 * in all three.
 */
#include "analyses/frequencies/frequencies.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/limits.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "platform/ascii.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "numeric/numeric.h"
#include "numeric/realout.h"
#include "numeric/rounding.h"
#include "pattern/range.h"
#include "report/input.h"
#include "report/report.h"

namespace zq {

namespace {

/// H: the row number (one row per distinct pattern, up to 9999). The count
/// columns of the foot and the room of the bar follow it.
constexpr int kFrequencyRowWidth = kWideFields ? 4 : 3;

constexpr const char* kTooWide = "Messwert zu gross";
constexpr const char* kNoValid = "Keine gueltigen Messwerte";

// Room of a bar and its label behind the row's counts: the row keeps
// within 79 columns.
constexpr int kBarRoom = 43 - kFrequencyRowWidth;

// An empty range gives 0 percent instead of a division by zero.
double Percent(double part, int total) { return total != 0 ? part / total * 100.0 : 0.0; }

// Step 3 of the options prompt: the offered choices.
void WriteChoices(Io& io, int mode) {
  // The conditions mirror the ones under which ChartOptions accepts each letter, so both must
  // change together.
  const char bar = Disp(io, DisplayChar::kSeparator);
  if (mode >= 0) io.con.Write(std::string(1, bar) + " (r)el ");
  if (mode <= 0) io.con.Write(std::string(1, bar) + " (a)bs ");
  if (mode != 0) io.con.Write(std::string(1, bar) + " (P)rop " + bar + " (t)abellarisch ");
}

// Reads the scale after (P)rop. Returns 1 when set, 0 to show the prompt
// again, 27 when Esc ended the editor.
int ReadScale(Io& io, int8_t& mode, bool page_keys) {
  io.con.WriteLn();
  io.con.Write(std::string("je Symbol wieviel ") + (mode < 0 ? "Prozentanteile" : "Merkmalstraeger") +
               ": ");
  std::string text;
  uint8_t key = kEditText;
  LineEdit(io, key, text, PagingOf(page_keys));
  // Empty text is tested before the key, so an Esc that leaves no text also goes back to the
  // prompt.
  if (text.empty()) return 0;
  if (key == kEditEscape) return kKeyEsc;
  if (key != kEditAccept) return 0;
  long k = 0;
  // The limit of 127 lets both k and -k fit the int8_t mode. A rejected entry leaves the mode as
  // it was.
  if (ValInt(text, &k) != 0 || k < 1 || k > 127) {
    io.con.Write("\a");
    return 0;
  }
  // The sign, and with it the unit, is kept: typing 5 at mode -2 gives -5, five percent per
  // symbol.
  mode = static_cast<int8_t>(mode < 0 ? -k : k);
  return 1;
}

}  // namespace

int ChartOptions(Io& io, FrequencyState& fs, bool page_keys) {
  auto& mode = fs.chart_mode;
  // A key that matches no choice, or a scale entry without result, goes round again and redraws
  // the prompt over the same line.
  for (;;) {
    io.con.Write("\r");
    io.con.Write(KeyHint(io));
    io.con.Write("Grafik: ");
    if (mode != 0)
      io.con.Write(std::string("[1 ") + Disp(io, DisplayChar::kBar) + " = " + IntStr(std::abs(mode)) + " " +
                  (mode < 0 ? "%" : "MT") + "] ");
    WriteChoices(io, mode);
    // The prompt's length varies with the mode, so the rest of a longer earlier line is erased.
    io.con.screen().ClrEol();
    io.con.Write(std::string(1, Disp(io, DisplayChar::kSeparator)) + " " + Disp(io, DisplayChar::kPromptMark));
    GetKey(io);
    const auto& k = io.cs.key;
    // Extended keys have a negative code and are ignored here.
    if (k.last_code < 0) continue;
    if (k.last == kKeyEsc || k.last == kKeyReturn) return k.last;
    if (k.last == kKeyBackspace) {
      // Backspace switches between the plain table and a chart of 2 percent per symbol.
      mode = mode != 0 ? 0 : -2;
      return 0;
    }
    const char c = static_cast<char>(k.last);
    io.con.Write(std::string(1, c));
    const char up = AsciiUpper(c);
    if (up == 'T' && mode != 0) {
      mode = 0;
      return 0;
    }
    if (up == 'R' && mode >= 0) {
      // Changing the unit keeps the number: 5 cases per symbol become 5 percent. From the table,
      // which has no scale, the chart starts at 2.
      mode = mode > 0 ? static_cast<int8_t>(-mode) : -2;
      return 0;
    }
    if (up == 'A' && mode <= 0) {
      mode = mode < 0 ? static_cast<int8_t>(-mode) : 2;
      return 0;
    }
    if (up == 'P' && mode != 0) {
      // On 1 the new scale is in force and the output follows; on 0 the loop asks again with the
      // old mode.
      const int res = ReadScale(io, mode, page_keys);
      if (res == 1) return 0;
      if (res == kKeyEsc) return kKeyEsc;
    }
  }
}

FrequencyTable CountFrequencies(const StoreRange& range) {
  const CompiledPattern& cp = range.cp;
  FrequencyTable t;
  t.N = range.cases;
  t.label_width = cp.FirstWidth + cp.SecondWidth;
  t.numeric = t.label_width <= 4;
  const bool second = cp.SecondCount > 0;
  const int vstart = second ? cp.SecondStart : cp.FirstStart;
  const int vwidth = second ? cp.SecondWidth : cp.FirstWidth;
  // The moments are needed before the loop, because each row's deviation is taken from their mean.
  if (t.numeric) t.u = UnivariateMoments(range.entries, vstart, vwidth);
  t.valid = t.numeric && t.u.n > 0;
  long cum = 0;
  for (const StoreEntry& e : range.entries) {
    FrequencyRow row;
    row.count = CountOf(e);
    row.pct = Percent(row.count, t.N);
    // rest is taken before cum grows, so it includes the row itself: counts 3, 5, 2 with N = 10
    // give rest 10, 7, 2 and cum 3, 8, 10.
    row.rest = t.N - cum;
    cum += row.count;
    row.cum = cum;
    // The label is one stretch from FirstStart, so it shows both groups only where the second
    // directly follows the first.
    row.label = std::string(FieldOf(e.s, cp.FirstStart, t.label_width));
    double x;
    // A row whose field is no number keeps has_value false but still counts in the percentages and
    // cumulated counts.
    if (t.valid && CodeToReal(FieldOf(e.s, vstart, vwidth), &x)) {
      row.has_value = true;
      row.dev = x - t.u.mean;
    }
    t.rows.push_back(std::move(row));
  }
  return t;
}

std::string FrequencyHeading(int label_width, FrequencyView view) {
  const bool chart = view == FrequencyView::kChart;
  // The blanks put the end of "Anz" at column kFrequencyRowWidth + 5, where the 4-digit count
  // after the row number and colon ends too.
  std::string heading = Blanks(kFrequencyRowWidth + 2) + "Anz    % ";
  if (chart) heading += "  inc  dec  inc%  dec%";
  heading += Blanks(label_width) + "MW ";
  if (!chart) heading += "    MW-AM       DifQu    Anz*Dif     Anz*DifQu   z-norm";
  if (heading.size() >= 80) heading.resize(79);
  return heading;
}

std::string FrequencyRowText(const FrequencyTable& t, const FrequencyRow& row, int row_no,
                             int mode, char separator, char bar) {
  const UnivariateBlock& u = t.u;
  const int count = row.count;
  const bool chart = mode != 0;
  std::string line =
      IntStr(row_no, kFrequencyRowWidth) + ":" + IntStr(count, 4) + RealStr(row.pct, 6, 1);
  if (chart)
    line += IntStr(row.cum, 5) + IntStr(row.rest, 5) + RealStr(Percent(row.cum, t.N), 6, 1) +
            RealStr(Percent(row.rest, t.N), 6, 1);
  line += "  ";
  line += row.label;
  if (!chart) {
    // A table without valid values shows -.- in every row, whereas in a valid table a single row
    // without a number just ends after its label.
    if (!t.valid) {
      line += RightAligned("-.-", 8);
    } else if (row.has_value) {
      const double d = row.dev;
      line += BoundedReal(d, 10, 2) + BoundedReal(d * d, 12, 2) + BoundedReal(count * d, 11, 2) +
              BoundedReal(count * d * d, 14, 3) +
              (u.sd != 0 ? BoundedReal(d / u.sd, 9, 3) : RightAligned("-.-", 9));
    }
  } else {
    const int k = std::abs(mode);
    // A positive mode divides the count, a negative one the percentage: 9 cases at mode 2 give
    // 4.5, 25 percent at mode -2 give 12.5. BarLength makes a symbol count of it.
    int symbols = BarLength(mode > 0 ? static_cast<double>(count) / k : row.pct / k);
    // Label and bar share the room. With a row number of 3 digits it is 40, so a label of 4 leaves
    // 36; a bar of 50 is then cut to 33 symbols, and " ->" fills the last 3 columns.
    const int room = kBarRoom - static_cast<int>(row.label.size());
    bool cut = false;
    if (symbols > room) {
      cut = room > 0;
      symbols = std::max(room - 3, 0);
    }
    line += separator;
    line += std::string(std::max(symbols, 0), bar);
    if (cut) line += " ->";
  }
  return line;
}

std::vector<std::string> FrequencyFoot(const FrequencyTable& t, FrequencyView view) {
  const bool chart = view == FrequencyView::kChart;
  const UnivariateBlock& u = t.u;
  const int lw = t.label_width;
  std::vector<std::string> lines;
  // "Su:" and the padded number together end at the same column as the row counts.
  std::string foot = "Su:" + IntStr(t.N, kFrequencyRowWidth + 2);
  if (!chart) {
    if (!t.numeric) {
      foot += std::string(" +++ ") + kTooWide;
    } else if (!t.valid) {
      foot += std::string(" +++ ") + kNoValid;
    } else {
      // The sum of the weighted deviations is fixed text, since deviations from the mean add up to
      // zero.
      foot += Blanks(lw) + RealStr(u.sum, 8, 0) + RightAligned(" ----", 10) +
              RightAligned(" ----", 12) + RightAligned("     0.00", 11) + BoundedReal(u.ss, 14, 3) +
              RightAligned(" ----", 9);
      // foot is pushed here and then reused for the third line, which the final push_back adds. A
      // valid table thus has three foot lines, every other case one.
      lines.push_back(foot);
      lines.push_back("mW:" + IntStr(u.n, kFrequencyRowWidth + 2) +
                      RealStr(Percent(u.n, t.N), 6, 1) + Blanks(lw) + "AM=" +
                      RealStr(u.mean, 9, 2) + Blanks(6) + "Varianz und StdAbw: " +
                      BoundedReal(u.variance, 11, 3) + BoundedReal(u.sd, 9, 3));
      foot = Blanks(8 + kFrequencyRowWidth + lw) + "   StPFeh= " + BoundedReal(u.se, 0, 3) +
             "   Mom3= " + BoundedReal(u.m3, 0, 3) + "   Mom4= " + BoundedReal(u.m4, 0, 3);
    }
  } else if (t.valid) {
    foot += " 100.0" + Blanks(lw + 14) + RealStr(u.sum, 10, 0) + " AriMi= " +
            BoundedReal(u.mean, 0, 2) + " (StPFeh= " + BoundedReal(u.se, 0, 1) + ") ";
  }
  lines.push_back(foot);
  return lines;
}

AnalysisEnd Frequencies(const AnalysisInput& in, Report& out, FrequencyState& fs,
                        const AnalysisCall& call) {
  if (call.options_first) {
    const int end = ChartOptions(out.console(), fs, in.page_keys);
    // Return ends the analysis with a default AnalysisEnd, any other end key through EndByKey; in
    // both cases nothing is printed.
    if (end != 0) return end == kKeyReturn ? AnalysisEnd{} : EndByKey(end);
  }
  // The mode is read only after the prompt, which may have changed it.
  const int mode = fs.chart_mode;
  const FrequencyView view = mode != 0 ? FrequencyView::kChart : FrequencyView::kTable;

  out.Line();
  out.Text(in.pattern);
  out.Line();

  const FrequencyTable t = CountFrequencies(in.range);
  // The heading is stored because each pause below is given it.
  fs.heading = FrequencyHeading(t.label_width, view);
  if (view == FrequencyView::kChart) {
    // The moments go into a copy, so the stored heading stays free of them.
    std::string line = fs.heading;
    if (t.valid)
      line += "Vz=" + BoundedReal(t.u.variance, 0, 3) + " M3=" + BoundedReal(t.u.m3, 0, 3) +
              " M4=" + BoundedReal(t.u.m4, 0, 3);
    // The rows start on a line of their own.
    out.Line(line);
  } else {
    out.Line(fs.heading);
  }

  const bool screen = out.OnScreen();
  const char separator = out.Glyph(DisplayChar::kSeparator), bar = out.Glyph(DisplayChar::kBar);
  out.RestartPage();
  int row_no = 0;
  for (const FrequencyRow& row : t.rows) {
    if (screen) {
      const PauseEnd pause = out.Pause(fs.heading);
      // A stop at a pause leaves at once, without the remaining rows and the foot. Output to a
      // file has no pauses.
      if (pause.Stops()) return pause.End();
    }
    out.Line(FrequencyRowText(t, row, ++row_no, mode, separator, bar));
  }
  for (const std::string& line : FrequencyFoot(t, view)) out.Line(line);
  return {};
}

}  // namespace zq

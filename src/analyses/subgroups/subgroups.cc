#include "analyses/subgroups/subgroups.h"

#include "base/limits.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/output.h"
#include "numeric/numeric.h"
#include "numeric/realout.h"
#include "pattern/range.h"
#include "platform/ascii.h"
#include "report/input.h"
#include "report/report.h"

namespace zq {

namespace {

/// V: the count of a descriptive line (four digits after a subgroup's text).
constexpr int kShareCountWidth = kWideFields ? 5 : 4;
/// V: the variation of a descriptive line; in the large edition its figure
/// leaves the first column blank, so that it never runs into the percentage.
constexpr int kVariationWidth = kWideFields ? 12 : 11;
/// V: the blank kept before the variation's figure.
constexpr int kVariationGap = kWideFields ? 1 : 0;
/// V: the sum of a descriptive line (9999 cases times a four-digit code).
constexpr int kValueSumWidth = kWideFields ? 9 : 6;

/// The end of a table that ran to its end: the blank key.
constexpr AnalysisEnd kBlank{AnalysisEnd::kKey, 0, kKeyBlank};

/// part of total in percent, 0 without a total.
double Percent(int part, int total) { return total != 0 ? 100.0 * part / total : 0.0; }

/// n and its share of the N cases: the start of every statistics column.
std::string Share(int n, int N) { return IntStr(n, 4) + RealStr(Percent(n, N), 6, 1); }

/// Widths of a descriptive line's count, variation and sum, and the blank
/// kept before the variation's figure.
struct LineWidths {
  int count = 4;      ///< the count
  int variation = 11; ///< the variation's field
  int gap = 0;        ///< blanks before the variation's figure
  int sum = 6;        ///< the sum; 0 leaves the sum off the line
};

/// The large edition's wider fields. The screen's and the printer's line of
/// the moments has no free column for them: there the large edition leaves
/// off the sum (the protocol file keeps it, and it is the count times the
/// mean), the other editions keep their widths.
LineWidths WidthsFor(const SubgroupState& ss, LineColumns columns) {
  if (columns == LineColumns::kChosen && ss.moments) {
    if (!kWideFields) return {};
    return {kShareCountWidth, kVariationWidth, kVariationGap, 0};
  }
  return {kShareCountWidth, kVariationWidth, kVariationGap, kValueSumWidth};
}

/// What a table's rows are labelled with.
enum class RowLabel {
  kField,    ///< a value field (no second group)
  kPattern,  ///< a subgroup's pattern
};

/// Heading of the polytomous mode and of the modes without a second group.
std::string Heading(RowLabel label, const SubgroupState& ss, LineColumns columns) {
  const bool all = columns == LineColumns::kAll;
  const LineWidths w = WidthsFor(ss, columns);
  std::string h = label == RowLabel::kPattern ? "      Muster " : Blanks(12);
  h += Blanks(w.count - 4) + "Anz   rel" + Blanks(w.variation - 9) + "Variation";
  if (w.sum > 0) h += Blanks(w.sum - 5) + "Summe";
  h += "  Min   AriMi  Max  StPFeh  ";
  if (all || !ss.moments) h += "Varianz  ";
  if (all) h += "StdAbw  ";
  if (all || ss.moments) h += w.sum == 0 ? "  Mom3    Mom4" : " Mom3   Mom4";
  // A screen row holds 79 columns: trailing blanks beyond them go.
  while (h.size() > 79 && h.back() == ' ') h.pop_back();
  return h;
}

/// The protocol file gets every column; the screen and the printer the
/// columns the table content chooses.
LineColumns ColumnsFor(const Report& out) {
  const bool printer = UpperCase(out.console().cs.out.current) == "PRN";
  return out.OnScreen() || printer ? LineColumns::kChosen : LineColumns::kAll;
}

/// Writes the lines of one table, each row after the page pause on the
/// screen, and remembers the key that stopped it. Lines for a file are
/// gathered and written at once at the end.
class Rows {
 public:
  explicit Rows(Report& out) : out_(out), screen_(out.OnScreen()) {}
  /// Writes what is gathered.
  ~Rows() { Flush(); }
  Rows(const Rows&) = delete;             ///< one table, one writer
  Rows& operator=(const Rows&) = delete;  ///< one table, one writer
  /// Starts the rows of a table: the page pause counts from here.
  void Start() { out_.RestartPage(); }
  /// The page pause before a row; false when Esc or an extended key ended it.
  bool Pause() {
    if (!screen_) return true;
    const PauseEnd pause = out_.Pause("");
    if (pause.Stops()) {
      end_ = pause.End();
      return false;
    }
    return true;
  }
  /// A line without a pause.
  void Line(std::string_view line) {
    if (screen_) {
      out_.Line(line);
      return;
    }
    gathered_ += line;
    gathered_ += "\r\n";
  }
  /// The pause, then the row; false when the table was stopped.
  bool Row(std::string_view line) {
    if (!Pause()) return false;
    Line(line);
    return true;
  }
  /// Writes the gathered lines to the channel.
  void Flush() {
    if (gathered_.empty()) return;
    out_.Text(gathered_);
    gathered_.clear();
  }
  /// How the table ended: done, or by the key that stopped it.
  AnalysisEnd end() const { return end_; }

 private:
  Report& out_;              ///< the output channel
  bool screen_;              ///< the channel is the screen: pauses, no gathering
  std::string gathered_;     ///< lines for a file, not yet written
  AnalysisEnd end_ = kBlank; ///< how the table ended
};

/// Modes columns and items: one descriptive line per value field.
AnalysisEnd FieldTable(const AnalysisInput& in, Report& out, const SubgroupState& ss,
                       LineColumns columns) {
  const FieldList list = FirstGroupFields(in.data, in.range.cp);
  Rows rows(out);
  rows.Line(Heading(RowLabel::kField, ss, columns));
  rows.Start();
  for (const ValueField& f : list.fields) {
    // The pause comes before the label, so that a pause cleared by Return
    // does not take the row's label with it.
    if (!rows.Pause()) break;
    const UnivariateBlock u = UnivariateMoments(in.range.entries, f.start, f.width);
    const std::string label =
        list.columns ? "  Sp." + IntStr(f.column, 4) + ": " : RightAligned(f.label, 9) + ": ";
    rows.Line(label +
              DescriptiveLine(u, in.range.cases, WidthOf(f.width), ss, columns));
  }
  return rows.end();
}

/// Mode polytomous: all subgroups, eta squared, rPbis and the mean marks.
AnalysisEnd GroupTable(const AnalysisInput& in, Report& out, const SubgroupState& ss,
                       LineColumns columns) {
  const GroupComparison g = CompareSubgroups(in.range);
  const int N = in.range.cases;
  Rows rows(out);
  rows.Line(Heading(RowLabel::kPattern, ss, columns));
  rows.Line(RightAligned("ges: ", 8) + DescriptiveLine(g.total, N, g.width, ss, columns));
  if (g.total.n == 0) return kBlank;
  rows.Start();
  int no = 0;
  for (const Subgroup& s : g.groups) {
    const std::string line = IntStr(++no, 3) + "." + RightAligned(s.text.substr(0, 8), 8) +
                             DescriptiveLine(s.u, N, g.width, ss, columns);
    if (!rows.Row(line)) return rows.end();
  }
  // A value field too wide for statistics gives none: no summary either.
  if (g.groups.empty() || g.width == ValueWidth::kTooWide) return kBlank;
  rows.Line("Summe SgVariationen:" + RealStr(g.sum_variation, 13, 2));
  if (g.has_eta) {
    std::string line = "Diff GesVar-SgVar:  " + RealStr(g.diff, 13, 2) + "     EtaQu: " +
                       RealStr(g.eta, 6, 4);
    if (g.has_rpbis) line += " <-- (rPbis: " + RealStr(g.rpbis, 7, 4) + ")\xFD ";
    rows.Line(line);
  }
  std::string marks;
  if (g.compared) {
    marks = "MiWe-Diff fuer " + IntStr(static_cast<long>(g.groups.size())) + " Subgruppen:";
    for (const MeanDifference& d : g.differences)
      marks += " " + IntStr(d.i) + d.mark + IntStr(d.j);
  }
  rows.Line(marks);
  return kBlank;
}

/// Mode dichotomous: a lower against an upper part at every cut.
AnalysisEnd CutLines(const AnalysisInput& in, Report& out, const SubgroupState& ss) {
  const CutTable t = CutSubgroups(in.range);
  const int N = in.range.cases;
  const std::string sep(1, out.Glyph(DisplayChar::kSeparator));
  const std::string columns =
      !ss.moments ? " Anz   rel    AriMi    Varianz "
      : kWideFields ? " Anz   rel   AriMi     Var'ion "
                    : " Anz   rel    AriMi    Var'ion ";
  Rows rows(out);
  rows.Line(columns + sep + " Muster " + sep + columns + "  EtaQu");
  rows.Start();
  for (const Cut& c : t.cuts) {
    std::string text = c.text.substr(0, 8);
    if (text.size() < 6) text.resize(6, ' ');
    std::string line = PartLine(c.lower, N, t.width, ss) + " " + sep + RightAligned(text, 8) + sep;
    line += c.upper.n == 0 ? Share(0, N) : PartLine(c.upper, N, t.width, ss);
    if (c.has_eta && t.width == ValueWidth::kFits) line += RealStr(c.eta, 8, 4);
    if (!rows.Row(line)) return rows.end();
  }
  return kBlank;
}

}  // namespace

std::string DescriptiveLine(const UnivariateBlock& u, int N, ValueWidth width,
                            const SubgroupState& ss, LineColumns columns) {
  const LineWidths w = WidthsFor(ss, columns);
  std::string s = IntStr(u.n, w.count) + RealStr(Percent(u.n, N), 6, 1);
  if (u.n == 0) return s + " --- keine gueltigen Messwerte --- ";
  if (width == ValueWidth::kTooWide)
    return s + " --- Variablen-Feldlaenge > " + IntStr(kValueFieldLimit);
  s += u.n == 1 ? RightAligned("-.--", w.variation)
                 : RightAligned(BoundedReal(u.ss, w.variation - w.gap, 2), w.variation);
  if (w.sum > 0) s += BoundedReal(u.sum, w.sum, 0);
  s += RealStr(u.min, 5, 0) + RealStr(u.mean, 8, 2) +
       RealStr(u.max, 5, 0);
  if (u.n == 1) return s;
  s += RealStr(u.se, 8, 2);
  if (columns == LineColumns::kAll)
    s += RealStr(u.variance, 9, 2) + RealStr(u.sd, 8, 2) + BoundedReal(u.m3, 7, 2) +
         BoundedReal(u.m4, 7, 2);
  else if (ss.moments && w.sum == 0)  // room left by the sum: a blank before each
    s += RightAligned(BoundedReal(u.m3, 7, 2), 8) + RightAligned(BoundedReal(u.m4, 7, 2), 8);
  else if (ss.moments)
    s += BoundedReal(u.m3, 7, 2) + BoundedReal(u.m4, 7, 2);
  else
    s += BoundedReal(u.variance, 9, 2);
  return s;
}

std::string PartLine(const PartStats& p, int N, ValueWidth width, const SubgroupState& ss) {
  std::string s = Share(p.n, N);
  if (p.n == 0) return s + RightAligned("    ----- ", 20);
  if (width == ValueWidth::kTooWide) return s + " --- Var-Feldlge > " + IntStr(kValueFieldLimit);
  if (!ss.moments) return s + RealStr(p.mean, 9, 2) + RealStr(p.variance, 11, 2);
  // The large edition's variation of 9999 cases takes a column of the mean,
  // which is wider than its figure, and keeps a blank before its figure.
  if (kWideFields) return s + RealStr(p.mean, 8, 2) + RightAligned(BoundedReal(p.ss, 11, 2), 12);
  return s + RealStr(p.mean, 9, 2) + RealStr(p.ss, 11, 2);
}

bool SubgroupOptions(Io& io, SubgroupState& ss) {
  io.con.Write("\r");
  io.con.Write(std::string("(ESC)  (T)abelleninhalt,  Gruppen ") +
               (ss.dichotomous ? "(p)oly" : "(d)icho") + "tom ");
  io.con.screen().ClrEol();
  GetKey(io);
  const KeyState& k = io.cs.key;
  if (k.last_code < 0 || k.last == kKeyEsc) return false;
  if (k.last == kKeyBackspace) {
    ss.dichotomous = !ss.dichotomous;
  } else {
    const char c = static_cast<char>(k.last);
    const char up = AsciiUpper(c);
    if (up != 'T' && up != 'P' && up != 'D') {
      io.con.Write("\a");
      return false;
    }
    io.con.Write(std::string(1, c));
    if (up == 'T') ss.moments = !ss.moments;
    else ss.dichotomous = up == 'D';
  }
  io.con.WriteLn();
  return true;
}

AnalysisEnd Subgroups(const AnalysisInput& in, Report& out, SubgroupState& ss,
                      const AnalysisCall& call) {
  if (call.options_first && !SubgroupOptions(out.console(), ss)) return {AnalysisEnd::kEsc};
  out.Line();
  out.Text(in.pattern);
  out.Line();
  const LineColumns columns = ColumnsFor(out);
  if (in.range.cp.SecondCount == 0) return FieldTable(in, out, ss, columns);
  if (ss.dichotomous) return CutLines(in, out, ss);
  return GroupTable(in, out, ss, columns);
}

}  // namespace zq

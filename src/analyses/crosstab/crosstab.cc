/*
 * Shows one crosstab in changing views until a key ends the loop. The table is built once; after
 * that a single integer steers control: a positive number is a view to show, 0 goes straight to
 * the prompt, a negative one ends the loop. The view last asked for is kept in the caller's state,
 * so the next call opens with it, and the ending key stays in the console's key state.
 */
#include "analyses/crosstab/crosstab.h"

#include <algorithm>
#include <string>

#include "analyses/crosstab/report.h"
#include "analyses/crosstab/views.h"
#include "base/strings.h"
#include "console/analysis_call.h"
#include "console/io.h"
#include "console/keys.h"
#include "console/route.h"
#include "report/input.h"
#include "report/report.h"

namespace zq {

namespace {

/// Scan codes that end the views, the third variable's after the first six.
constexpr int kEndScans[] = {27, 13, kScanRight, kScanLeft, kScanUp, kScanDown,
                             kScanPgUp, kScanPgDn, kScanCtrlPgUp, kScanCtrlPgDn};

// Expects the view after the fallback in ShowView: the fixed "2 x" holds only because a table
// without exactly two columns never gets here with kViewTwoColumns.
std::string Title(const CrosstabTable& t, int view) {
  switch (view) {
    case kViewTwoColumns: return "2 x " + IntStr(t.rows) + " abs";
    case kViewAbsolute: return "abs";
    case kViewColumns: return "Rel Spalten";
    case kViewRows: return "Rel Zeilen";
    case kViewTotal: return "Rel Gesamt";
    case kViewExpected: return "Erwartete abs";
    case kViewExpShares: return "Rel erwartete";
    default: return "Beob - Erwart";
  }
}

}  // namespace

int ViewPrompt(Io& io, bool third_variable) {
  // The last four entries of kEndScans count only with a third variable; without one, PgUp is
  // ignored and the prompt is written again.
  const int scans = third_variable ? 10 : 6;
  for (;;) {
    io.con.Write("\rDarstellung KTB (");
    io.con.Write(kViewLetters);
    io.con.Write(") \xAE");
    GetKey(io);
    const KeyState& k = io.cs.key;
    if (k.last_code < 0) {
      const int* end = std::find(kEndScans, kEndScans + scans, k.last);
      // The position in kEndScans gives the number, so its order matters: Right, at index 2,
      // returns -3.
      if (end != kEndScans + scans) return -static_cast<int>(end - kEndScans + 1);
      continue;
    }
    if (k.last == kKeyEsc || k.last == kKeyReturn || k.last == kKeyBackspace) return -1;
    char c = static_cast<char>(k.last);
    io.con.Write(std::string(1, c) + " ");
    io.con.screen().ClrEol();
    // Folds only the local copy; k.last must keep its case, which picks the output below.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const std::string_view letters = kViewLetters;
    const size_t at = letters.find(c);
    if (at == std::string_view::npos) {
      io.con.Write("\a?");
      continue;
    }
    // The key as typed routes the view: upper case to the output file.
    RouteTo(io, IsFileRouting(k.last) ? Target::kFile : Target::kScreen);
    // The first letter of kViewLetters gives view 1, so the order of that string must match the
    // view numbers.
    return static_cast<int>(at) + 1;
  }
}

void ShowView(const AnalysisInput& in, Report& out, CrosstabState& xs, const CrosstabTable& t,
              int view) {
  const CompiledPattern& cp = in.range.cp;
  // Stored before the fallback: if d is asked for on a five-column table, a is shown but d is
  // remembered, and a later two-column table opens with d.
  xs.view = static_cast<int8_t>(view);
  if (view == kViewTwoColumns && t.cols != 2) view = kViewAbsolute;
  if (view >= 1 && view <= 8) {
    out.Text(Title(t, view) + " Hfgktn: ");
    out.Text(in.pattern);
    int shown = t.cols;
    // The cut affects only the columns written: 20 columns show 13 on the screen, while the
    // chi-square is still computed from the whole table.
    if (out.OnScreen() && shown > kScreenColumns) {
      shown = kScreenColumns;
      out.console().con.Write(" gekuerzt ===>");
    }
    switch (view) {
      case kViewTwoColumns:
        WriteViewTable(out, cp, t, view, 2);
        WriteColumnErrors(out, t, 2);
        WriteRankComparison(out, t);
        break;
      case kViewAbsolute:
        WriteViewTable(out, cp, t, view, shown);
        WriteColumnErrors(out, t, shown);
        break;
      case kViewExpected:
        WriteViewTable(out, cp, t, view, shown);
        WriteChiSquare(out, t, WithList::kNo);
        break;
      case kViewCellList:
        out.Line();
        WriteChiSquare(out, t, WithList::kYes);
        break;
      default:
        WriteViewTable(out, cp, t, view, shown);
        break;
    }
  }
  out.Line();
}

AnalysisEnd Crosstab(const AnalysisInput& in, Report& out, CrosstabState& xs, const AnalysisCall&) {
  Io& io = out.console();
  const CrosstabTable t = BuildCrosstab(in.range.entries, in.range.cp, in.room);
  // An empty table ends without a message, before any view or prompt.
  if (t.rows == 0) return {AnalysisEnd::kLastKey};
  if (t.too_big) {
    io.con.WriteLn();
    io.con.Write(" +++ Ktb aus " + IntStr(t.cols) + " Spa x " + IntStr(t.rows) +
                 " Zei ist ZU GROSS: " + IntStr(t.product) + " +++ ");
    io.con.WriteLn();
    io.con.Write(" +++ Maxim Spa*Zei waere: " + IntStr(t.max_cells));
    io.con.WriteLn();
    return {AnalysisEnd::kLastKey};
  }
  // Only a warning: the view loop still runs for a single row or column.
  if (t.cols == 1 || t.rows == 1) {
    io.con.WriteLn();
    io.con.Write(" +++ Diese " + IntStr(t.cols) + "-Spa x " + IntStr(t.rows) +
                 "-Zei-Ktb ist KEINE Ktb! +++ ");
  }
  const bool third = in.range.cp.DriVarCount > 0;
  int view = xs.view;
  while (view >= 0) {
    io.con.WriteLn();
    if (view > 0) ShowView(in, out, xs, t, view);
    view = ViewPrompt(io, third);
  }
  return {AnalysisEnd::kLastKey};
}

}  // namespace zq

// Analysis X: the crosstab of the current store range, its view prompt and
// its eight views.
#pragma once

#include "analyses/crosstab/state.h"
#include "analyses/crosstab/table.h"

namespace zq {

struct Io;
class Report;
struct AnalysisInput;
struct AnalysisCall;
struct AnalysisEnd;

/// Most table columns shown on the screen; a file shows all.
inline constexpr int kScreenColumns = 13;

/// Builds the crosstab of the range in the working space and runs the view
/// loop from the remembered view. Ends with the key that ended the loop as
/// the key last read.
AnalysisEnd Crosstab(const AnalysisInput& in, Report& out, CrosstabState& xs,
                     const AnalysisCall& call);
/// The view prompt: the next view (1-8, its output routed by the case of the
/// letter), or -1 for Esc, Return and Backspace, or -k for the k-th
/// stepping key (27, 13, Right, Left, Up, Down; with a third variable also
/// PgUp, PgDn, Ctrl-PgUp, Ctrl-PgDn), which stays in the key state.
int ViewPrompt(Io& io, bool third_variable);
/// Shows a view of the table and remembers it; view d needs two columns and
/// shows view a otherwise; a number above 8 shows nothing.
void ShowView(const AnalysisInput& in, Report& out, CrosstabState& xs, const CrosstabTable& t,
              int view);

}  // namespace zq

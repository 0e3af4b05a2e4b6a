// Analysis Y: small crosstabs of the whole store as tiles side by side on
// the screen, several views or the partial tables of the third variable at
// once; in a file the same tables as plain text.
#pragma once

#include "analyses/crosstab/state.h"
#include "analyses/crosstabscreen/tiles.h"

namespace zq {

struct Io;
struct PatternEnv;
struct AnalysisCall;
struct AnalysisEnd;

/// Builds the table of the whole store and runs the screen loop from view
/// b (p with a third variable); Backspace switches between framed and open
/// tiles. Ends with the key that ended the loop as the key last read; the
/// store, its range and the third-variable state are as they were.
AnalysisEnd CrosstabScreen(PatternEnv& env, CrosstabState& xs, const AnalysisCall& call);
/// The prompt at the cursor: the next view (1-9, its output routed by the
/// case of the letter), -1 for Esc, Return and Backspace, or -k for the
/// k-th stepping key (27, 13, Right, Left, Up, Down; with a third variable
/// outside the partial tables also PgUp, PgDn, Ctrl-PgUp, Ctrl-PgDn).
int ScreenPrompt(Io& io, const CrosstabTable& t, bool third_variable, bool partial_shown);

}  // namespace zq

// Analysis Y: small crosstabs of the whole store as tiles side by side on
// the screen, several views or the partial tables of the third variable at
// once; in a file the same tables as plain text.
#pragma once

#include <span>

#include "analyses/crosstab/state.h"
#include "analyses/crosstabscreen/tiles.h"

namespace zq {

struct Io;
class Report;
struct AnalysisInput;
struct AnalysisCall;
struct AnalysisEnd;

/// What the crosstab screen reads beyond the range: it shows the whole store.
struct ScreenStore {
  std::span<const StoreEntry> whole;  ///< the distinct patterns, entries 1..MusZae
  std::span<const StoreEntry> copy;   ///< the copy above MusTop with the third-variable values
};

/// Builds the table of the whole store and runs the screen loop from view
/// b (p with a third variable); Backspace switches between framed and open
/// tiles. Ends with the key that ended the loop as the key last read.
AnalysisEnd CrosstabScreen(const AnalysisInput& in, const ScreenStore& store, Report& out,
                           CrosstabState& xs, const AnalysisCall& call);
/// The prompt at the cursor: the next view (1-9, its output routed by the
/// case of the letter), -1 for Esc, Return and Backspace, or -k for the
/// k-th stepping key (27, 13, Right, Left, Up, Down; with a third variable
/// outside the partial tables also PgUp, PgDn, Ctrl-PgUp, Ctrl-PgDn).
int ScreenPrompt(Io& io, const CrosstabTable& t, bool third_variable, bool partial_shown);

}  // namespace zq

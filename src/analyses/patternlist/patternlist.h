// Analysis M: the pattern string of every single case, one per line with its
// case number, in case order or sorted from a chosen position on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analyses/patternlist/state.h"
#include "data/state.h"
#include "pattern/state.h"

namespace zq {

struct Io;
struct PatternEnv;
struct AnalysisCall;
struct AnalysisEnd;

/// One listed case.
struct ListRow {
  int case_no = 0;   ///< number of the case, counted from the start line
  std::string text;  ///< the pattern, each item closed by the bar character
};

/// The rows of the listed entries from..to: the case number from each
/// entry's count, the pattern as the bar character and then each item's
/// stored characters followed by the bar (an item past the stored string
/// is short or empty).
std::vector<ListRow> ListRows(const std::vector<StoreEntry>& st, int from, int to,
                              const DataState& d, const CompiledPattern& cp, char bar);

/// The width of one screen column of the list: the pattern, its bars and
/// the case number with ". ".
int ListColumnWidth(const CompiledPattern& cp);

/// Where the screen list puts its entries: columns of 20 rows side by side,
/// a new page when the next column would not fit into 80 characters.
struct ListLayout {
  int width = 0;   ///< column width
  int x = 80;      ///< screen column of the current entry
  int row = 20;    ///< row of the current entry within its column (1..20)
  /// Moves to the next entry; true when it starts a new page (the first
  /// entry always does).
  bool Next();
  /// The screen line of the current entry.
  int Line() const { return row + 2; }
};

/// The heading of the list for a sort setting (without its line end).
std::string ListHeading(int sort);

/// The number of entries the case loop writes for the pattern's cases: one
/// per eligible case, or one per repetition with repetition prefixes.
int ExpectedEntries(const PatternEnv& env);

/// The sort prompt: u, s, f, P and Backspace change the setting. Returns 0
/// when the list is to follow, else the key that left the prompt (Esc or
/// Return). width: the pattern width a position is lowered to.
int SortPrompt(Io& io, PatternListState& pl, int width, bool page_keys);

/// Runs the pattern list: a call with the options first shows the sort
/// prompt first, any other reduces the setting to its direction. The list has working space
/// of its own, sized by the cases, so that every case is listed; the store,
/// its range and its end mark stay as they were, the copy for third-variable
/// stepping counts as gone.
AnalysisEnd PatternList(PatternEnv& env, PatternListState& pl, const AnalysisCall& call);

/// True when a stepping key (scan code) after the list must collect again:
/// a page key with a third-variable group while the copy for stepping is
/// gone.
bool ListStepCollects(const PatternState& ps, int scan);

}  // namespace zq

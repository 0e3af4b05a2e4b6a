// Analysis M: the pattern string of every single case, one per line with its
// case number, in case order or sorted from a chosen position on.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analyses/patternlist/state.h"
#include "data/state.h"
#include "pattern/state.h"
#include "pattern/store.h"

namespace zq {

struct Io;
struct AnalysisCall;
struct AnalysisEnd;
struct AnalysisInput;
class Report;

/// One listed case.
struct ListRow {
  int case_no = 0;   ///< number of the case, counted from the start line
  std::string text;  ///< the pattern, each item closed by the bar character
};

/// The rows of the listed entries: the case number each carries, the
/// pattern as the bar character and then each item's stored characters
/// followed by the bar (an item past the stored string is short or empty).
std::vector<ListRow> ListRows(std::span<const StoreEntry> entries, const DataState& d,
                              const CompiledPattern& cp, char bar);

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

/// The sort prompt: u, s, f, P and Backspace change the setting. Returns 0
/// when the list is to follow, else the key that left the prompt (Esc or
/// Return). width: the pattern width a position is lowered to.
int SortPrompt(Io& io, PatternListState& pl, int width, bool page_keys);

/// The identified cases of the list for a sort setting, in list order;
/// nothing while the store holds no collection to list.
using IdentifyFn = std::function<std::optional<IdentifiedCases>(int sort)>;

/// Runs the pattern list: a call with the options first shows the sort
/// prompt first, any other reduces the setting to its direction. Then (Esc
/// or Return at the prompt collect nothing) identify gives the cases, each
/// listed once with its case number.
AnalysisEnd PatternList(const AnalysisInput& in, Report& out, PatternListState& pl,
                        const AnalysisCall& call, const IdentifyFn& identify);

}  // namespace zq

// The column selection of a filtered collection: up to 15 column ranges and
// the text that must occur in the concatenation of those columns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "collector/output.h"

namespace fk {

/// Most column ranges a selection may hold.
inline constexpr int kMaxRanges = 15;

/// One column range: start column and end column (1-based, inclusive);
/// once shown, `end` holds the length instead.
struct ColumnRange {
  int16_t start = 0;  ///< first column
  int16_t end = 0;    ///< last column, or the length after ShowRanges
};

/// The parsed selection text.
struct Selection {
  int8_t count = 0;  ///< number of ranges; 0 = whole-file copy; -1 = error in the ranges
  std::array<ColumnRange, kMaxRanges> ranges{};  ///< the ranges, `count` of them in use
  std::string text;  ///< the text after "=", one trailing blank removed
};

/// Splits the selection text at its first "=", parses the ranges and writes
/// "Pruefen Spaltenbereiche " with the ranges shown and the selection text.
void CheckColumnRanges(std::string_view arg, Selection* sel, Out& out);

/// Parses the range text into sel; on an error writes "FEHLER: <rest>" and sets the count to -1.
void ParseRanges(std::string_view text, Selection* sel, Out& out);

/// The ranges as text ("5-6,10"); turns each range's end into its length.
std::string ShowRanges(Selection* sel);

/// The key of a line: the text of all ranges (start, length) run together.
std::string SelectionKey(const Selection& sel, std::string_view line);

/// The number of leading characters of a line that decide its key: the last
/// column any range reaches (after ShowRanges).
size_t KeyColumns(const Selection& sel);

/// True when the selection text occurs in the line's key; an empty text never occurs.
bool LineSelected(const Selection& sel, std::string_view line);

}  // namespace fk

// Column ranges of the filtered collection.
#include "collector/ranges.h"

#include <algorithm>
#include <optional>

namespace fk {
namespace {

/// A column number: digits after optional leading blanks, 1 to 32767.
std::optional<int16_t> ColumnNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so value is at most 32767 before the next step and 32767 * 10 + 9
    // still fits in 32 bits.
    if (value > INT16_MAX) return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  return static_cast<int16_t>(value);
}

// The count of -1 marks the selection as faulty and also makes each loop over its ranges run zero
// times.
void Fail(Selection* sel, Out& out, std::string_view message, std::string_view rest) {
  sel->count = -1;
  out.Text(message).Text("<").Text(rest).Text(">").Line();
}

}  // namespace

void CheckColumnRanges(std::string_view arg, Selection* sel, Out& out) {
  std::string_view range_text = arg;
  sel->text.clear();
  size_t eq = arg.find('=');
  // Only the first "=" splits, so "5=A=B" looks for "A=B". A leading "=" stays in the range text
  // and is refused there as no number.
  if (eq != std::string_view::npos && eq > 0) {
    range_text = arg.substr(0, eq);
    std::string_view text = arg.substr(eq + 1);
    if (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    sel->text = std::string(text);
  }
  // ParseRanges must come before ShowRanges, which turns the range ends into the lengths
  // SelectionKey needs.
  ParseRanges(range_text, sel, out);
  out.Text("Pruefen Spaltenbereiche ").Text(ShowRanges(sel));
  out.Text("=<").Text(sel->text).Text(">").Line();
}

void ParseRanges(std::string_view text, Selection* sel, Out& out) {
  sel->count = 0;
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) {
    Fail(sel, out, "FEHLER: ", text);
    return;
  }
  while (!text.empty()) {
    if (sel->count == kMaxRanges) {
      Fail(sel, out, "FEHLER: mehr als 15 Spaltenbereiche ", text);
      return;
    }
    size_t comma = text.find(',');
    // "5,,6" fails on its second round, when the rest is ",6". A comma at the end has to be caught
    // here, as the empty rest after it would end the loop without an error.
    if (comma == 0 || (comma != std::string_view::npos && comma == text.size() - 1)) {
      Fail(sel, out, "FEHLER: ", text);
      return;
    }
    std::string_view piece = text.substr(0, comma);
    size_t dash = piece.find('-');
    std::optional<int16_t> start, end;
    // With a dash at either edge, as in "-5" or "5-", the whole piece goes to ColumnNumber, which
    // refuses the dash.
    if (dash != std::string_view::npos && dash > 0 && dash < piece.size() - 1) {
      start = ColumnNumber(piece.substr(0, dash));
      // The end number has at most nine characters; a longer one is refused
      // rather than cut, which would read "1-0000000050" as 1-5.
      std::string_view after = piece.substr(dash + 1);
      if (after.size() <= 9) end = ColumnNumber(after);
    } else {
      start = end = ColumnNumber(piece);
    }
    // A range whose end lies before its start is as faulty as one that
    // does not convert: it would select no column.
    if (!start || !end || *end < *start) {
      Fail(sel, out, "FEHLER: ", text);
      return;
    }
    sel->ranges[static_cast<size_t>(sel->count)] = ColumnRange{*start, *end};
    ++sel->count;
    // Without a comma the rest must be set empty: npos + 1 wraps to 0 and would give the same
    // piece again.
    text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
  }
}

std::string ShowRanges(Selection* sel) {
  std::string shown;
  for (int i = 0; i < sel->count; ++i) {
    ColumnRange& r = sel->ranges[static_cast<size_t>(i)];
    if (i > 0) shown += ',';
    shown += std::to_string(r.start);
    if (r.end > r.start) shown += '-' + std::to_string(r.end);
    // From here on end holds the number of columns: 5-6 becomes start 5, end 2. So this must run
    // exactly once per parse, and after the end has been shown.
    r.end = static_cast<int16_t>(r.end - r.start + 1);
  }
  return shown;
}

std::string SelectionKey(const Selection& sel, std::string_view line) {
  std::string key;
  for (int i = 0; i < sel.count; ++i) {
    const ColumnRange& r = sel.ranges[static_cast<size_t>(i)];
    size_t from = static_cast<size_t>(r.start) - 1;
    // Short lines add what they have; a start beyond the line must be skipped, as substr throws
    // there.
    if (r.end <= 0 || from >= line.size()) continue;
    key += line.substr(from, static_cast<size_t>(r.end));
  }
  return key;
}

// The last column a range reaches, with ends already turned into lengths: 5-6,10 gives the larger
// of 4 + 2 and 9 + 1, so 10.
size_t KeyColumns(const Selection& sel) {
  size_t columns = 0;
  for (int i = 0; i < sel.count; ++i) {
    const ColumnRange& r = sel.ranges[static_cast<size_t>(i)];
    if (r.end > 0) columns = std::max(columns, static_cast<size_t>(r.start) - 1 + static_cast<size_t>(r.end));
  }
  return columns;
}

bool LineSelected(const Selection& sel, std::string_view line) {
  // An empty text would be found in every key; here it selects no line.
  if (sel.text.empty()) return false;
  return SelectionKey(sel, line).find(sel.text) != std::string::npos;
}

}  // namespace fk

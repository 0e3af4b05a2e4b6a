/*
 * Turns compiled statement records back into readable text. ListStatements numbers the records in
 * the order of their starts, StatementText reads one record and puts the switch mark and kind word
 * in front, and Body rebuilds the rest from fields, operator and values. The statement code is
 * only read here.
 */
#include "statements/lister.h"

#include <string_view>

#include "base/strings.h"
#include "console/io.h"
#include "statements/records.h"

namespace zq {

namespace {

constexpr char kOnMark = '\xAF';  // "»": the statement is switched on

// A field: its start column, and "-" and its last column when it is wider
// than one column.
std::string FieldText(int start, int width) {
  // Start 5 and width 3 give "5-7"; width 1 gives just "5".
  std::string s = std::to_string(start);
  if (width > 1) s += "-" + std::to_string(start + width - 1);
  return s;
}

std::string FieldList(const StatementState& st, const Record& r) {
  std::string s;
  for (int i = 0; i < r.n; ++i) {
    const FieldRef f = FieldAt(st, r, i);
    if (i > 0) s += ", ";
    s += FieldText(f.start, f.width);
  }
  return s;
}

// Negative kinds take the last branch with the other kinds below 10; its separator comes from the
// state, so the text shows the one now set.
std::string Body(const StatementState& st, const Record& r) {
  if (r.kind == 10) {
    std::string s = FieldText(r.target.start, r.target.width);
    if (r.count_target.start != kAbsentTarget)
      s += "," + FieldText(r.count_target.start, r.count_target.width);
    if (r.mean_target.start != kAbsentTarget)
      s += "," + FieldText(r.mean_target.start, r.mean_target.width);
    return s + " := " + std::to_string(r.w) + ";" + FieldList(st, r);
  }
  // Kinds above 10 hold the operator code plus 10: 13 prints as code 3, "<".
  if (r.kind > 10)
    return FieldText(r.target.start, r.target.width) + " : " + FieldList(st, r) + " " +
           OperatorText(r.kind - 10) + " " + std::string(r.values);
  const std::string sep(1, st.separator);
  std::string s = FieldList(st, r) + " " + OperatorText(r.kind) + " " + std::string(r.values);
  // The width shown is the length of the code, so start 12 with "07" prints as "12-13".
  s += " " + sep + " " + FieldText(r.target.start, static_cast<int>(r.code.size())) + " = " +
       std::string(r.code);
  if (r.has_alt)
    s += " " + sep + " " + FieldText(r.alt_start, static_cast<int>(r.alt.size())) + " = " +
         std::string(r.alt);
  return s;
}

}  // namespace

std::string OperatorText(int kind) {
  // Codes 1 to 4 sit at every second index, so code 3 reads index 4, "<"; the pairs start at 8 and
  // 10.
  static constexpr std::string_view kText = "= # < > <=>=";
  const int code = kind < 0 ? -kind : kind;
  // One character for codes 1 to 4, two for 5 and 6.
  if (code >= 1 && code <= 4)
    return std::string(kText.substr(static_cast<size_t>(2 * code - 2), 1));
  if (code == 5 || code == 6) return std::string(kText.substr(code == 5 ? 8 : 10, 2));
  return "?";
}

std::string StatementText(const StatementState& st, int at) {
  const Record r = ReadRecord(st, at);
  std::string s(1, r.len > 0 ? kOnMark : ' ');
  s += ' ';
  if (r.kind <= 9) s += "Bed ";
  else if (r.kind == 10) s += "Sum ";
  else if (r.kind <= 16) s += "Zae ";
  else s += "??? ";
  // A record whose bytes do not add up is shown with the damage mark.
  s += r.sound ? Body(st, r) : " ?#?";
  return s;
}

int ListStatements(Io& io, const StatementState& st) {
  int number = 0;
  for (int at : RecordStarts(st)) {
    ++number;
    io.con.WriteLn(IntStr(number, 2) + ": " + StatementText(st, at));
  }
  return number;
}

}  // namespace zq

#include "action/case_viewer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/limits.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "console/keys.h"
#include "data/cases.h"
#include "pattern/range.h"
#include "pattern/env.h"

namespace zq {

namespace {

/// Width of a piece of the range on one screen line.
constexpr int kPiece = 70;
/// Cases shown between two rulers.
constexpr int kRulerEvery = 10;

/// The two ruler lines over columns first..last: the tens digit over every
/// tenth column, the units digit over the others.
void WriteRuler(Io& io, int first, int last) {
  const int end = std::min(first + kPiece, last + 1);
  std::string tens(5, ' '), units(6, ' ');
  for (int k = first - 1; k <= end; ++k) tens += k % 10 == 0 ? static_cast<char>('0' + k / 10 % 10) : ' ';
  for (int k = first; k < end; ++k) units += k % 10 == 0 ? ' ' : static_cast<char>('0' + k % 10);
  io.con.WriteLn(tens);
  io.con.WriteLn(units);
}

}  // namespace

CaseLineRange ReadCaseLineRange(std::string_view argument) {
  std::vector<long> numbers;
  std::string token;
  auto take = [&] {
    if (token.empty()) return;
    long n = 0;
    if (ValInt(token, &n) != 0) n = 0;
    numbers.push_back(n);
    token.clear();
  };
  for (char c : argument) {
    if (c == ' ' || c == '-') take();
    else token += c;
  }
  take();
  CaseLineRange r;
  if (numbers.empty()) return r;
  if (numbers.size() == 1) {
    r.given_last = numbers[0];
  } else {
    r.given_first = numbers[0];
    r.given_last = numbers[1];
  }
  // Both columns stay on the case line, the first below the last.
  r.first = static_cast<int>(std::clamp<long>(r.given_first, 1, CaseLen));
  r.last = static_cast<int>(std::clamp<long>(r.given_last, 1, CaseLen));
  if (r.first >= r.last) r.first = 1;
  if (r.last <= r.first) r.last = CaseLen;
  return r;
}

ScreenCode ShowCaseLines(PatternEnv& env, std::string_view argument) {
  Io& io = env.io;
  DataState& d = env.data;
  Screen& s = io.con.screen();
  const CaseLineRange range = ReadCaseLineRange(argument);
  io.con.WriteLn(" " + IntStr(range.given_first) + "-" + IntStr(range.given_last));

  const int n = LastLine(d) + 1;
  // While the selection is off every available case counts.
  const CaseScope scope = SelectionScope(env.pat);
  auto selected = [&](int i) { return d.index.Takes(i, scope); };
  bool any = false;
  for (int i = 0; i < n && !any; ++i) any = selected(i);
  if (!any) return ScreenCode::kRedraw;

  const int first_line = std::max<int>(env.call.start_line, 1);
  int cur = 0, step = 1, shown = 0;
  for (;;) {
    // Pass over the cases that are not selected; past an end the walk
    // turns round there by single cases, so it always finds a case.
    while (cur < 0 || cur >= n || !selected(cur)) {
      if (cur < 0 || cur >= n) {
        step = cur < 0 ? 1 : -1;
        cur = cur < 0 ? 0 : n - 1;
        shown = 0;
        continue;
      }
      cur += step;
    }
    if (shown % kRulerEvery == 0) WriteRuler(io, range.first, range.last);
    ++shown;
    ReadCase(d, cur);
    const std::string text = Columns(d, range.first, range.last - range.first + 1);
    io.con.Write(IntStr(cur + 2 - first_line, 4) + "= " + text.substr(0, kPiece));
    for (size_t at = kPiece; at < text.size(); at += kPiece) {
      io.con.WriteLn();
      io.con.Write(std::string(6, ' ') + text.substr(at, kPiece));
    }
    io.con.WriteLn();
    io.con.Write(kViewerPrompt);
    int move = 0;
    while (move == 0) {
      GetKey(io);
      const int code = io.cs.key.last_code;
      if (code == kKeyEsc) return ScreenCode::kRedraw;
      // The letters are the scan codes of the keys they stand for.
      int scan = code < 0 ? -code : 0;
      if (code > 0 && std::string_view("GOIQHP").find(static_cast<char>(code)) != std::string_view::npos)
        scan = code;
      switch (scan) {
        case kScanHome: cur = 0; step = 1; shown = 0; move = 1; break;
        case kScanEnd: cur = n - 1; step = -1; shown = 0; move = 1; break;
        case kScanPgUp: step = -10; move = 2; break;
        case kScanPgDn: step = 10; move = 2; break;
        case kScanUp: step = -1; move = 2; break;
        case kScanDown: step = 1; move = 2; break;
        default: break;
      }
    }
    if (move == 2) cur += step;
    s.GotoXY(1, s.WhereY());
    s.ClrEol();
  }
}

}  // namespace zq

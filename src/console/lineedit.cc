// The single-line editor used for patterns, statements and action arguments.
#include <algorithm>

#include "console/keys.h"
#include "app/run.h"

namespace zq {

namespace {

/// One edit session: where it began, the text and the cursor index.
struct Editor {
  Run& r;
  std::string& text;
  int col0;     // screen column before the first character
  int row0;     // screen row of the line
  int cur = 1;  // cursor index, 1 .. length + 1

  Screen& scr() { return r.con.screen(); }
  /// Width of the window the line is edited in.
  int Width() const { return r.con.screen().win_x2() - r.con.screen().win_x1() + 1; }
  /// Longest text that fits on the row with the cursor behind it.
  size_t MaxLen() const { return static_cast<size_t>(std::max(0, Width() - 1 - col0)); }
  /// Places the screen cursor at the cursor index.
  void Place() { scr().GotoXY(std::min(col0 + cur, Width()), row0); }
  /// Writes the text from the start column, as far as the row holds it.
  void Draw() {
    scr().GotoXY(col0 + 1, row0);
    r.con.Write(std::string_view(text).substr(0, MaxLen()));
  }
  /// Clears the line from the start column and writes the text again.
  void Redraw() {
    scr().GotoXY(col0 + 1, row0);
    scr().ClrEol();
    Draw();
  }
  int Len() const { return static_cast<int>(text.size()); }

  void Insert(char c) {
    if (text.size() >= MaxLen()) {
      r.con.Write("\a");
      return;
    }
    if (cur > Len()) {
      text += c;
      r.con.Write(std::string(1, c));
    } else {
      text.insert(static_cast<size_t>(cur - 1), 1, c);
      Draw();
    }
    ++cur;
    Place();
  }

  void DeleteBefore() {
    if (cur <= 1) return;
    --cur;
    text.erase(static_cast<size_t>(cur - 1), 1);
    Redraw();
    Place();
  }

  /// Handles an extended key; returns the page step (-1 PgUp, +1 PgDn, else 0).
  int Extended(int scan) {
    int step = 0;
    switch (scan) {
      case kScanDel:
        if (cur <= Len()) {
          ++cur;
          DeleteBefore();
        }
        break;
      case kScanIns:
        if (cur <= Len()) {
          if (text.size() >= MaxLen()) {
            r.con.Write("\a");  // the row is full
            break;
          }
          text.insert(static_cast<size_t>(cur - 1), 1, ' ');
          Draw();
        }
        break;
      case kScanUp:
      case kScanDown:
        HistoryStep(r, scan == kScanUp ? -1 : 1);
        text = r.cs.hist.work;
        Redraw();
        cur = Len() + 1;
        break;
      case kScanPgUp: step = -1; break;
      case kScanPgDn: step = 1; break;
      case kScanHome: cur = 1; break;
      case kScanEnd: cur = Len() + 1; break;
      case kScanLeft: if (cur > 1) --cur; break;
      case kScanRight: if (cur <= Len()) ++cur; break;
      default: break;
    }
    Place();
    return step;
  }
};

}  // namespace

void LineEdit(Run& r, uint8_t& key, std::string& text) {
  Screen& s = r.con.screen();
  Editor e{r, text, s.WhereX() - 1, s.WhereY()};
  if (key == 0) {
    HistoryStep(r, 0);
    text = r.cs.hist.work;
    s.GotoXY(e.col0 + 1, e.row0);
    s.ClrEol();
  }
  r.con.Write(std::string_view(text).substr(0, e.MaxLen()));
  e.cur = e.Len() + 1;
  e.Place();
  uint8_t result = 0;
  for (;;) {
    GetKey(r);
    int code = r.cs.key.last_code;
    if (code < 0) {
      if (code == -kScanF1) {
        text.clear();
        result = '?';
        break;
      }
      int step = e.Extended(-code);
      if (step != 0 && r.data.AnzVar > 30) {
        result = step < 0 ? 0 : 255;
        break;
      }
      continue;
    }
    uint8_t c = r.cs.key.last;
    if (c >= 32) {
      e.Insert(static_cast<char>(c));
    } else if (c == 8) {
      e.DeleteBefore();
    } else if (text.empty()) {
      if (c == 13 || c == 27) {
        result = c;
        break;
      }
    } else if (c == 13) {
      text.resize(static_cast<size_t>(e.cur - 1));
      e.Redraw();
      result = 13;
      break;
    } else if (c == 27) {
      bool at_start = e.cur == 1;
      text.clear();
      e.cur = 1;
      e.Redraw();
      e.Place();
      if (at_start) {
        result = 27;
        break;
      }
    }
  }
  key = result;
}

}  // namespace zq

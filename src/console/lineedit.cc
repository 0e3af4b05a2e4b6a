// The single-line editor used for patterns, statements and action arguments.
#include <algorithm>

#include "console/keys.h"
#include "console/io.h"

namespace zq {

namespace {

/// One edit session: where it began, the text and the cursor index.
struct Editor {
  Io& io;
  std::string& text;
  int col0;     // screen column before the first character
  int row0;     // screen row of the line
  int cur = 1;  // cursor index, 1 .. length + 1

  Screen& scr() { return io.con.screen(); }
  /// Width of the window the line is edited in.
  int Width() const { return io.con.screen().win_x2() - io.con.screen().win_x1() + 1; }
  /// Longest text that fits on the row with the cursor behind it.
  size_t MaxLen() const { return static_cast<size_t>(std::max(0, Width() - 1 - col0)); }
  /// Places the screen cursor at the cursor index.
  void Place() { scr().GotoXY(std::min(col0 + cur, Width()), row0); }
  /// Writes the text from the start column, as far as the row holds it.
  void Draw() {
    scr().GotoXY(col0 + 1, row0);
    io.con.Write(std::string_view(text).substr(0, MaxLen()));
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
      io.con.Write("\a");
      return;
    }
    if (cur > Len()) {
      text += c;
      io.con.Write(std::string(1, c));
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
            io.con.Write("\a");  // the row is full
            break;
          }
          text.insert(static_cast<size_t>(cur - 1), 1, ' ');
          Draw();
        }
        break;
      case kScanUp:
      case kScanDown:
        HistoryStep(io, scan == kScanUp ? -1 : 1);
        text = io.cs.hist.work;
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

void LineEdit(Io& io, uint8_t& key, std::string& text, bool page_keys) {
  Screen& s = io.con.screen();
  Editor e{io, text, s.WhereX() - 1, s.WhereY()};
  if (key == kEditFromHistory) {
    HistoryStep(io, 0);
    text = io.cs.hist.work;
    s.GotoXY(e.col0 + 1, e.row0);
    s.ClrEol();
  }
  io.con.Write(std::string_view(text).substr(0, e.MaxLen()));
  e.cur = e.Len() + 1;
  e.Place();
  uint8_t result = 0;
  for (;;) {
    GetKey(io);
    int code = io.cs.key.last_code;
    if (code < 0) {
      if (code == -kScanF1) {
        text.clear();
        result = kEditHelp;
        break;
      }
      int step = e.Extended(-code);
      if (step != 0 && page_keys) {
        result = step < 0 ? kEditPageUp : kEditPageDown;
        break;
      }
      continue;
    }
    uint8_t c = io.cs.key.last;
    if (c >= 32) {
      e.Insert(static_cast<char>(c));
    } else if (c == kKeyBackspace) {
      e.DeleteBefore();
    } else if (text.empty()) {
      if (c == kKeyReturn || c == kKeyEsc) {
        result = c;
        break;
      }
    } else if (c == kKeyReturn) {
      text.resize(static_cast<size_t>(e.cur - 1));
      e.Redraw();
      result = kEditAccept;
      break;
    } else if (c == kKeyEsc) {
      bool at_start = e.cur == 1;
      text.clear();
      e.cur = 1;
      e.Redraw();
      e.Place();
      if (at_start) {
        result = kEditEscape;
        break;
      }
    }
  }
  key = result;
}

}  // namespace zq

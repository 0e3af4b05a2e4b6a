// The single-line editor used for patterns, statements and action arguments.
#include <algorithm>
#include <utility>

#include "console/keys.h"
#include "console/io.h"

namespace zq {

namespace {

/// One edit session: where it began, the text, the cursor index and the
/// part of the text the row shows. A text longer than the row scrolls
/// sideways so that the cursor stays in view.
struct Editor {
  Io& io;
  std::string& text;
  int col0;       // screen column before the first character
  int row0;       // screen row of the line
  int cur = 1;    // cursor index, 1 .. length + 1
  int first = 0;  // index of the first character shown

  Screen& scr() { return io.con.screen(); }
  /// Right edge of the window the line is edited in.
  int Right() const { return io.con.screen().win_x2() - io.con.screen().win_x1() + 1; }
  /// Columns the row holds characters in. The last column takes the cursor
  /// only: a character there would move on to the next row.
  int Span() const { return std::max(0, Right() - 1 - col0); }
  int Len() const { return static_cast<int>(text.size()); }
  /// Places the screen cursor at the cursor index.
  void Place() { scr().GotoXY(std::min(col0 + 1 + cur - 1 - first, Right()), row0); }
  /// Moves the shown part so that the cursor is in view; true when it moved.
  /// A text that fits is shown from its start; a longer one keeps the
  /// cursor on a column that shows a character.
  bool Follow() {
    const int old = first;
    const int span = Span();
    if (Len() <= span) {
      first = 0;
    } else {
      const int shown = std::max(1, span);
      if (cur - 1 < first) first = cur - 1;
      if (cur - 1 > first + shown - 1) first = cur - 1 - (shown - 1);
      first = std::clamp(first, 0, Len() + 1 - shown);
    }
    return first != old;
  }
  /// Writes the shown part of the text from the start column.
  void Draw() {
    scr().GotoXY(col0 + 1, row0);
    if (first < Len()) io.con.Write(std::string_view(text).substr(first, Span()));
  }
  /// Clears the line from the start column and writes the text again.
  void Redraw() {
    scr().GotoXY(col0 + 1, row0);
    scr().ClrEol();
    Draw();
  }
  /// Shows the text afresh after a change: the part in view, the cursor.
  void Show() {
    Follow();
    Redraw();
    Place();
  }
  /// The text gives way to another one, with the cursor behind it.
  void Replace(std::string s) {
    text = std::move(s);
    cur = Len() + 1;
    Show();
  }

  /// True (with the bell) when the text cannot take one more character.
  bool Full() {
    if (Len() < kEditMax) return false;
    io.con.Write("\a");
    return true;
  }

  void Insert(char c) {
    if (Full()) return;
    text.insert(static_cast<size_t>(cur - 1), 1, c);
    ++cur;
    if (cur - 1 == Len() && !Follow()) {
      // Appended in view: only the new character is written.
      io.con.Write(std::string(1, c));
      Place();
      return;
    }
    Show();
  }

  void DeleteBefore() {
    if (cur <= 1) return;
    --cur;
    text.erase(static_cast<size_t>(cur - 1), 1);
    Show();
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
        if (cur <= Len() && !Full()) {
          text.insert(static_cast<size_t>(cur - 1), 1, ' ');
          Show();
        }
        break;
      case kScanUp:
      case kScanDown:
        HistoryStep(io, scan == kScanUp ? -1 : 1);
        Replace(io.cs.hist.work);
        break;
      case kScanPgUp: step = -1; break;
      case kScanPgDn: step = 1; break;
      case kScanHome: cur = 1; break;
      case kScanEnd: cur = Len() + 1; break;
      case kScanLeft: if (cur > 1) --cur; break;
      case kScanRight: if (cur <= Len()) ++cur; break;
      default: break;
    }
    if (Follow()) Redraw();
    Place();
    return step;
  }
};

}  // namespace

void LineEdit(Io& io, uint8_t& key, std::string& text, EditPaging paging) {
  Screen& s = io.con.screen();
  Editor e{io, text, s.WhereX() - 1, s.WhereY()};
  if (key == kEditFromHistory) {
    HistoryStep(io, 0);
    text = io.cs.hist.work;
    s.GotoXY(e.col0 + 1, e.row0);
    s.ClrEol();
  }
  e.cur = e.Len() + 1;
  if (e.Follow()) {
    e.Redraw();
  } else {
    e.Draw();
  }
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
      if (step != 0 && paging == EditPaging::kEndsEdit) {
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
      // The accepted line stands from its start; the cursor behind what
      // the row shows of it.
      text.resize(static_cast<size_t>(e.cur - 1));
      e.first = 0;
      e.Redraw();
      result = kEditAccept;
      break;
    } else if (c == kKeyEsc) {
      bool at_start = e.cur == 1;
      e.Replace({});
      if (at_start) {
        result = kEditEscape;
        break;
      }
    }
  }
  key = result;
}

}  // namespace zq

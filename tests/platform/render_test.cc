// The renderer: what it sends for a screen and for changes of it.
#include "platform/renderer.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/cp437.h"
#include "platform/vt_model.h"

namespace zq {
namespace {

using test::VtModel;

/// SGR foreground, background and blink of a console attribute.
VtModel::Cell Expected(const Cell& c) {
  static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  int f = c.attr & 0x0F;
  return {Cp437ToUnicode(c.ch), f < 8 ? 30 + kAnsi[f] : 90 + kAnsi[f - 8],
          40 + kAnsi[(c.attr >> 4) & 7], (c.attr & 0x80) != 0};
}

/// Checks that the terminal model shows the visible part of the screen.
void ExpectShows(VtModel& vt, const Screen& s, int cols = 80, int rows = 25) {
  for (int r = 1; r <= std::min(rows, s.rows()); ++r)
    for (int c = 1; c <= std::min(cols, 80); ++c) {
      VtModel::Cell want = Expected(s.At(r, c)), got = vt.At(r, c);
      ASSERT_EQ(got.ch, want.ch) << "row " << r << " col " << c;
      ASSERT_EQ(got.fg, want.fg) << "row " << r << " col " << c;
      ASSERT_EQ(got.bg, want.bg) << "row " << r << " col " << c;
      ASSERT_EQ(got.blink, want.blink) << "row " << r << " col " << c;
    }
  if (s.cursor_row() <= rows && s.cursor_col() <= cols) {
    EXPECT_TRUE(vt.cursor_visible());
    EXPECT_EQ(vt.row(), s.cursor_row());
    EXPECT_EQ(vt.col(), s.cursor_col());
  } else {
    EXPECT_FALSE(vt.cursor_visible());
  }
}

TEST(Renderer, FirstFrameClearsAndDrawsEverything) {
  Screen s;
  s.Write("Muster: ");
  Renderer r;
  std::string f = r.Frame(s);
  EXPECT_EQ(f.rfind("\x1b[0m\x1b[H\x1b[2J\x1b[0;37;40m", 0), 0u);
  VtModel vt(80, 25);
  vt.Feed(f);
  ExpectShows(vt, s);
  // Nothing changed: nothing to send.
  EXPECT_EQ(r.Frame(s), "");
  // After Invalidate everything is sent again.
  r.Invalidate();
  EXPECT_EQ(r.Frame(s), f);
}

TEST(Renderer, SendsOnlyTheChangedCells) {
  Screen s;
  s.Write("Muster: ");
  Renderer r;
  r.Frame(s);
  // A character typed at the cursor: the character and nothing else.
  s.Write("a");
  EXPECT_EQ(r.Frame(s), "a");
  // One cell far away: a move there, the character, a move back.
  s.GotoXY(40, 10);
  s.Write("x");
  s.GotoXY(10, 1);
  EXPECT_EQ(r.Frame(s), "\x1b[10;40Hx\x1b[1;10H");
  // Two changes close together on one row are joined by rewriting the gap.
  s.GotoXY(1, 5);
  s.Write("ab");
  s.GotoXY(4, 5);
  s.Write("d");
  EXPECT_EQ(r.Frame(s), "\x1b[5Hab d");
  // Changes far apart on one row: a forward move between them.
  s.GotoXY(1, 6);
  s.Write("a");
  s.GotoXY(30, 6);
  s.Write("b");
  EXPECT_EQ(r.Frame(s), "\r\na\x1b[28Cb");
}

TEST(Renderer, ColoursAndBlink) {
  struct Case {
    const char* what;
    Attr attr;
    const char* sgr;  // sent after the normal attribute
  } cases[] = {
      {"bright white", 0x0F, "\x1b[97m"},
      {"blinking bright white", 0x8F, "\x1b[97;5m"},
      {"blue background", 0x17, "\x1b[44m"},
      {"yellow on red", 0x4E, "\x1b[93;41m"},
      {"brown on cyan", 0x36, "\x1b[33;46m"},
      {"dark grey", 0x08, "\x1b[90m"},
      {"blinking red on green", 0xA4, "\x1b[31;42;5m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    Renderer r;
    r.Frame(s);
    s.SetAttr(c.attr);
    s.Write("X");
    s.SetAttr(kNormalAttr);
    s.Write("Y");
    std::string back = std::string("\x1b[") + ((c.attr & 0x0F) != 7 ? "37" : "") +
                       ((c.attr & 0x0F) != 7 && (c.attr & 0x70) ? ";" : "") +
                       ((c.attr & 0x70) ? "40" : "") +
                       ((c.attr & 0x80) ? ((c.attr & 0x7F) != 7 ? ";25" : "25") : "") + "m";
    EXPECT_EQ(r.Frame(s), std::string(c.sgr) + "X" + back + "Y");
  }
}

TEST(Renderer, Cp437BecomesUtf8) {
  Screen s;
  s.Write("\xC9\xCD\xBB \xB3\xC4\xC5 \x84\x94\x81\xE1 \xDB\xB0 \x10\x7F");
  Renderer r;
  std::string f = r.Frame(s);
  EXPECT_NE(f.find("\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 \xE2\x94\x82\xE2\x94\x80\xE2\x94\xBC "
                   "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F \xE2\x96\x88\xE2\x96\x91 \xE2\x96\xBA\xE2\x8C\x82"),
            std::string::npos);
  VtModel vt(80, 25);
  vt.Feed(f);
  ExpectShows(vt, s);
}

TEST(Renderer, SmallWindowGetsWhatFits) {
  Screen s;
  for (int i = 1; i <= 25; ++i) s.WriteLn(std::string(79, static_cast<char>('A' + i % 26)));
  s.GotoXY(70, 22);
  Renderer r;
  r.SetSize(60, 20);
  VtModel vt(60, 20);  // throws on any write outside
  vt.Feed(r.Frame(s));
  ExpectShows(vt, s, 60, 20);
  s.GotoXY(5, 5);
  vt.Feed(r.Frame(s));
  ExpectShows(vt, s, 60, 20);
  // A change of size draws everything again.
  r.SetSize(80, 25);
  VtModel big(80, 25);
  big.Feed(r.Frame(s));
  ExpectShows(big, s);
}

TEST(Renderer, ShowsTheRowsBelowTheTop) {
  Screen s(50);
  for (int r = 1; r <= 50; ++r) {
    s.GotoXY(1, r);
    s.Write("Zeile " + std::to_string(r));
  }
  s.GotoXY(3, 30);
  Renderer rd;
  rd.SetSize(80, 25);
  rd.SetTop(25);
  VtModel vt(80, 25);
  vt.Feed(rd.Frame(s));
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 8; ++c)
      ASSERT_EQ(vt.At(r, c).ch, Expected(s.At(r + 25, c)).ch) << r << " " << c;
  EXPECT_TRUE(vt.cursor_visible());
  EXPECT_EQ(vt.row(), 5);
  EXPECT_EQ(vt.col(), 3);
  // A change below the top reaches its row; back at the top, all is drawn again.
  s.GotoXY(1, 50);
  s.Write("x");
  vt.Feed(rd.Frame(s));
  EXPECT_EQ(vt.At(25, 1).ch, U'x');
  rd.SetTop(0);
  vt.Feed(rd.Frame(s));
  ExpectShows(vt, s);
}

TEST(Renderer, BellsAndModeChange) {
  Screen s;
  Renderer r;
  r.Frame(s);
  s.Write("\a\a");
  EXPECT_EQ(r.Frame(s), "\a");
  EXPECT_EQ(r.Frame(s), "");
  s.SetMode(50);
  s.GotoXY(1, 50);
  s.Write("unten");
  r.SetSize(80, 50);
  VtModel vt(80, 50);
  vt.Feed(r.Frame(s));
  ExpectShows(vt, s, 80, 50);
}

// Random edits with random colours, windows and scrolling: after every frame
// the terminal shows exactly the screen.
TEST(Renderer, RandomEditsAlwaysShowTheScreen) {
  std::mt19937 rng(42);
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  Screen s;
  Renderer r;
  VtModel vt(80, 25);
  for (int step = 0; step < 400; ++step) {
    int n = pick(1, 6);
    for (int k = 0; k < n; ++k) {
      switch (pick(0, 5)) {
        case 0: s.GotoXY(pick(1, 80), pick(1, 25)); break;
        case 1: s.SetAttr(static_cast<Attr>(pick(0, 255))); break;
        case 2: {
          std::string t;
          for (int i = pick(1, 30); i > 0; --i) t += static_cast<char>(pick(0, 4) ? pick(32, 255) : ' ');
          s.Write(t);
          break;
        }
        case 3: s.ClrEol(); break;
        case 4: s.WriteLn("zeile"); break;
        case 5:
          if (pick(0, 9) == 0) s.ResetWindow();
          else if (pick(0, 9) == 0) s.ClrScr();
          break;
      }
    }
    ASSERT_NO_THROW(vt.Feed(r.Frame(s))) << "step " << step;
    ExpectShows(vt, s);
    if (HasFatalFailure()) FAIL() << "step " << step;
  }
}

}  // namespace
}  // namespace zq

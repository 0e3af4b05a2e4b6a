// Screen model: console writing, windows, scrolling and modes.
#include "platform/screen.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

TEST(ScreenTest, ControlCharactersActLikeTheConsole) {
  struct Case {
    const char* what;
    std::string text;
    std::string row1, row2;
    int col, row, bells;
  };
  const Case cases[] = {
      {"plain", "abc", "abc", "", 4, 1, 0},
      {"CR returns to column 1", "abc\rX", "Xbc", "", 2, 1, 0},
      {"LF keeps the column", "ab\ncd", "ab", "  cd", 5, 2, 0},
      {"BS moves left, erases nothing", "abc\b\bX", "aXc", "", 3, 1, 0},
      {"BS stops at the left edge", "\b\bX", "X", "", 2, 1, 0},
      {"BEL is counted, not drawn", "a\ab\a", "ab", "", 3, 1, 2},
      {"other control bytes are drawn", std::string("\x01\x1A\t", 3), "\x01\x1A\t", "", 4, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen s;
    s.Write(c.text);
    EXPECT_EQ(s.RowTrimmed(1), c.row1);
    EXPECT_EQ(s.RowTrimmed(2), c.row2);
    EXPECT_EQ(s.WhereX(), c.col);
    EXPECT_EQ(s.WhereY(), c.row);
    EXPECT_EQ(s.TakeBells(), c.bells);
    EXPECT_EQ(s.TakeBells(), 0);
    // The running count of the terminal is not reset by taking the bells.
    EXPECT_EQ(s.bells_rung(), c.bells);
  }
}

TEST(ScreenTest, WrapsAtRightEdgeAndScrollsAtBottom) {
  Screen s;
  s.GotoXY(79, 1);
  s.Write("xyz");
  EXPECT_EQ(s.At(1, 79).ch, 'x');
  EXPECT_EQ(s.At(1, 80).ch, 'y');
  EXPECT_EQ(s.RowTrimmed(2), "z");

  // Filling row 25 to its last column scrolls at once, as the console does.
  s.GotoXY(1, 25);
  s.Write("last");
  s.TextBackground(kBlue);
  s.WriteLn();
  EXPECT_EQ(s.RowTrimmed(24), "last");
  EXPECT_EQ(s.RowTrimmed(1), "z");  // row 2 moved up
  EXPECT_EQ(s.At(25, 1).attr, 0x17);  // new row cleared with the current attribute
  EXPECT_EQ(s.WhereY(), 25);
}

TEST(ScreenTest, WindowConfinesWritingScrollingAndClearing) {
  Screen s;
  for (int y = 1; y <= 25; ++y) {
    s.GotoXY(1, y);
    s.Write(std::string(80, '.'));
  }
  s.SetWindow(11, 6, 20, 8);  // 10 columns, 3 rows
  EXPECT_EQ(s.WhereX(), 1);
  EXPECT_EQ(s.WhereY(), 1);
  EXPECT_EQ(s.cursor_col(), 11);
  EXPECT_EQ(s.cursor_row(), 6);
  s.ClrScr();
  s.Write("0123456789ABC\r\nline3\r\nline4");
  // Row 6 scrolled out of the window; nothing outside it moved.
  EXPECT_EQ(s.RowText(6).substr(10, 10), "ABC       ");
  EXPECT_EQ(s.RowText(7).substr(10, 10), "line3     ");
  EXPECT_EQ(s.RowText(8).substr(10, 10), "line4     ");
  EXPECT_EQ(s.RowText(6).substr(0, 10), "..........");
  EXPECT_EQ(s.RowText(6).substr(20), std::string(60, '.'));
  EXPECT_EQ(s.RowTrimmed(5), std::string(80, '.'));
  EXPECT_EQ(s.RowTrimmed(9), std::string(80, '.'));

  // Clear to end of line stops at the window's right edge.
  s.GotoXY(3, 2);
  s.ClrEol();
  EXPECT_EQ(s.RowText(7).substr(10, 11), "li        .");
  EXPECT_EQ(s.WhereX(), 3);

  // BS stops at the window's left edge; addressing outside the window is ignored.
  s.GotoXY(1, 1);
  s.Write("\b");
  EXPECT_EQ(s.WhereX(), 1);
  s.GotoXY(11, 1);
  s.GotoXY(1, 4);
  EXPECT_EQ(s.WhereX(), 1);
  EXPECT_EQ(s.WhereY(), 1);

  s.ResetWindow();
  EXPECT_EQ(s.cursor_col(), 1);
  EXPECT_EQ(s.win_x2(), 80);
  EXPECT_EQ(s.win_y2(), 25);
}

TEST(ScreenTest, ImpossibleWindowIsIgnored) {
  Screen s;
  s.SetWindow(10, 5, 9, 6);
  s.SetWindow(1, 1, 81, 25);
  s.SetWindow(1, 1, 80, 26);
  EXPECT_EQ(s.win_x1(), 1);
  EXPECT_EQ(s.win_y2(), 25);
}

TEST(ScreenTest, AttributesAndColours) {
  Screen s;
  s.TextColor(kWhite, Screen::Blink::kOn);
  s.TextBackground(kRed);
  EXPECT_EQ(s.attr(), 0xCF);
  s.TextColor(kYellow);
  EXPECT_EQ(s.attr(), 0x4E);
  s.Write("A");
  EXPECT_EQ(s.At(1, 1), (Cell{'A', 0x4E}));
  s.GotoXY(1, 1);
  s.TextBackground(kBlack);
  s.ClrEol();
  EXPECT_EQ(s.At(1, 80), (Cell{' ', 0x0E}));
}

TEST(ScreenTest, FiftyRowMode) {
  Screen s;
  s.TextColor(kWhite);
  s.Write("x");
  s.SetMode(50);
  EXPECT_EQ(s.rows(), 50);
  EXPECT_EQ(s.win_y2(), 50);
  EXPECT_EQ(s.attr(), kNormalAttr);
  EXPECT_EQ(s.RowTrimmed(1), "");
  s.GotoXY(1, 50);
  s.Write("bottom\r\n");
  EXPECT_EQ(s.RowTrimmed(49), "bottom");
  EXPECT_EQ(s.WhereY(), 50);
  s.GotoXY(1, 26);
  EXPECT_EQ(s.WhereY(), 26);
  s.SetMode(25);
  EXPECT_EQ(s.rows(), 25);
  s.GotoXY(1, 26);
  EXPECT_EQ(s.WhereY(), 1);
  EXPECT_EQ(s.At(26, 1).ch, ' ');  // outside: a blank cell
}

TEST(ScreenTest, PutDrawsWithoutMovingWrappingOrScrolling) {
  Screen s(50);
  s.SetWindow(71, 45, 80, 50);
  s.GotoXY(2, 3);
  // The last cell of the window and of the screen: nothing scrolls.
  s.Put(1, 6, "0123456789xyz");
  s.Put(1, 1, "a\r\nb");
  EXPECT_EQ(s.RowText(50).substr(70), "0123456789");
  EXPECT_EQ(s.RowText(45).substr(70, 4), "a\r\nb");
  EXPECT_EQ(s.RowText(44), std::string(80, ' '));
  EXPECT_EQ(s.WhereX(), 2);
  EXPECT_EQ(s.WhereY(), 3);
  // Outside the window: nothing.
  s.Put(1, 7, "q");
  s.Put(11, 1, "q");
  for (int r = 1; r <= 50; ++r) EXPECT_EQ(s.RowText(r).find('q'), std::string::npos) << r;
}

}  // namespace
}  // namespace zq

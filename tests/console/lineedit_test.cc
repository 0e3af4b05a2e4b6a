#include <gtest/gtest.h>

#include "console/keys.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

/// Edits after the prompt "Muster: " with the given start key and text.
struct Edit {
  explicit Edit(std::string_view keys, uint8_t start = 255, std::string given = {})
      : h(keys), key(start), text(std::move(given)) {
    h.run.con.Write("Muster: ");
  }
  void Run() { LineEdit(h.run.io, key, text, PagingOf(page_keys)); }
  Harness h;
  uint8_t key;
  std::string text;
  bool page_keys = false;  // the variable overview has pages
};

TEST(LineEdit, EditingKeysTable) {
  struct Case {
    const char* keys;
    const char* text;  // accepted text
    const char* row;   // screen row 1 afterwards
  } cases[] = {
      {"abc{Enter}", "abc", "Muster: abc"},
      // Return with the cursor inside keeps only what stands before it.
      {"abcdef{Left}{Left}{Enter}", "abcd", "Muster: abcd"},
      {"abcdef{Home}{Right}{Enter}", "a", "Muster: a"},
      // Insert only: a character typed inside the text goes before the cursor.
      {"ac{Left}b{End}{Enter}", "abc", "Muster: abc"},
      {"abcd{Home}{Right}{Del}{End}{Enter}", "acd", "Muster: acd"},
      {"ab{Del}{Enter}", "ab", "Muster: ab"},  // Del behind the text: nothing
      {"abc{Home}{Ins}x{End}{Enter}", "x abc", "Muster: x abc"},
      {"abc{Ins}{Enter}", "abc", "Muster: abc"},  // Ins behind the text: nothing
      {"abc{Left}{BS}{End}{Enter}", "ac", "Muster: ac"},
      {"ab{Home}{BS}{End}{Enter}", "ab", "Muster: ab"},
      {"{Tab}a{Tab}b{Enter}", "ab", "Muster: ab"},  // other control keys ignored
      {"a{Right}{Right}{Left}{Left}{Left}b{End}{Enter}", "ba", "Muster: ba"},
      // Esc on a non-empty line empties it and keeps editing.
      {"abc{Esc}xy{Enter}", "xy", "Muster: xy"},
      // Return at position 1 of a non-empty line accepts nothing.
      {"abc{Home}{Enter}", "", "Muster:"},
      // Code page 437 letters are characters like any other.
      {"M{#132}nner{Enter}", "M\x84nner", "Muster: M\x84nner"},
  };
  for (const Case& c : cases) {
    Edit e(c.keys);
    e.Run();
    EXPECT_EQ(e.key, 13) << c.keys;
    EXPECT_EQ(e.text, c.text) << c.keys;
    EXPECT_EQ(e.h.Row(1), c.row) << c.keys;
    EXPECT_EQ(e.h.term.pending(), 0u) << c.keys;
  }
}

TEST(LineEdit, ScreenCursorFollowsTheCursorIndex) {
  Edit e("abcd{Left}{Left}x");
  EXPECT_THROW(e.Run(), InputEnded);
  EXPECT_EQ(e.h.Row(1), "Muster: abxcd");
  EXPECT_EQ(e.h.run.con.screen().cursor_col(), 12);  // on the 'c'
}

TEST(LineEdit, EscLeavesOnEmptyLineOrAtPositionOne) {
  struct Case {
    const char* keys;
    size_t left;  // keys left unread
  } cases[] = {
      {"{Esc}", 0},
      {"abc{Esc}{Esc}", 0},
      {"abc{Home}{Esc}x", 1},
  };
  for (const Case& c : cases) {
    Edit e(c.keys);
    e.Run();
    EXPECT_EQ(e.key, 27) << c.keys;
    EXPECT_EQ(e.text, "") << c.keys;
    EXPECT_EQ(e.h.Row(1), "Muster:") << c.keys;
    EXPECT_EQ(e.h.term.pending(), c.left) << c.keys;
  }
}

TEST(LineEdit, FirstEscClearsTheLineOnTheScreen) {
  Edit e("abc{Esc}");
  EXPECT_THROW(e.Run(), InputEnded);
  EXPECT_EQ(e.h.Row(1), "Muster:");
}

TEST(LineEdit, ReturnOnEmptyLine) {
  Edit e("{Enter}");
  e.Run();
  EXPECT_EQ(e.key, 13);
  EXPECT_EQ(e.text, "");
}

TEST(LineEdit, F1GivesQuestionMarkWithEmptyText) {
  Edit e("abc{F1}");
  e.Run();
  EXPECT_EQ(e.key, '?');
  EXPECT_EQ(e.text, "");
}

TEST(LineEdit, PageKeysLeaveOnlyWhileTheOverviewPages) {
  Edit off("{PgUp}{PgDn}x{Enter}");
  off.page_keys = false;
  off.Run();
  EXPECT_EQ(off.key, 13);
  EXPECT_EQ(off.text, "x");

  Edit up("ab{PgUp}");
  up.page_keys = true;
  up.Run();
  EXPECT_EQ(up.key, 0);

  Edit down("{PgDn}");
  down.page_keys = true;
  down.Run();
  EXPECT_EQ(down.key, 255);
}

TEST(LineEdit, GivenTextIsShownAndEdited) {
  Edit e("BC{Enter}", 'A', "A");
  e.Run();
  EXPECT_EQ(e.text, "ABC");
  EXPECT_EQ(e.h.Row(1), "Muster: ABC");
}

TEST(LineEdit, StartKeyZeroLoadsTheHistoryAndClearsTheLine) {
  Edit e("{Enter}", 0);
  zq::Run& r = e.h.run;
  r.cs.hist.kept = "ALTER";
  AddToHistory(r.io, HistoryKind::kAction, r.st.separator);
  r.cs.hist.kept = "ALTER / SEX";
  AddToHistory(r.io, HistoryKind::kAction, r.st.separator);
  r.con.Write("rest");
  r.con.screen().GotoXY(9, 1);
  e.Run();
  // Step 0 right after an addition wraps forwards to the oldest entry.
  EXPECT_EQ(e.text, "ALTER");
  EXPECT_EQ(e.h.Row(1), "Muster: ALTER");
}

TEST(LineEdit, UpAndDownBrowseTheHistory) {
  Edit e("x{Up}{Up}{Up}{Down}{Enter}");
  zq::Run& r = e.h.run;
  for (const char* p : {"EINS", "ZWEI LANG", "DREI"}) {
    r.cs.hist.kept = p;
    AddToHistory(r.io, HistoryKind::kAction, r.st.separator);
  }
  e.Run();
  // Up: DREI, ZWEI LANG, EINS; Down: ZWEI LANG.
  EXPECT_EQ(e.text, "ZWEI LANG");
  EXPECT_EQ(e.h.Row(1), "Muster: ZWEI LANG");
}

/// Edits from column 70 of row 5: ten columns show characters, the last
/// one takes the cursor only.
struct NarrowEdit {
  explicit NarrowEdit(std::string_view keys) : h(keys) { h.run.con.screen().GotoXY(70, 5); }
  void Run() { LineEdit(h.run.io, key, text, EditPaging::kOff); }
  /// What row 5 shows from column 70 on.
  std::string Shown() const { return h.Row(5).size() > 69 ? h.Row(5).substr(69) : ""; }
  int Col() const { return h.run.con.screen().cursor_col(); }
  Harness h;
  uint8_t key = 255;
  std::string text;
};

TEST(LineEdit, TextLongerThanTheRowScrollsAndIsKeptWhole) {
  NarrowEdit e("abcdefghijklmno{Enter}");
  e.Run();
  EXPECT_EQ(e.text, "abcdefghijklmno");
  EXPECT_EQ(e.h.run.con.screen().TakeBells(), 0);
  // Accepted, the line stands from its start, as far as the row holds it.
  EXPECT_EQ(e.Shown(), "abcdefghij");
  EXPECT_EQ(e.h.Row(6), "");

  struct Case {
    const char* keys;  // the keys end inside the editor
    const char* shown;
    int col;  // screen cursor
  } cases[] = {
      {"abcdefghij", "abcdefghij", 80},            // fits: the cursor on the last column
      {"abcdefghijk", "cdefghijk", 79},            // one more: the text moves left
      {"abcdefghijklmno", "ghijklmno", 79},
      {"abcdefghijklmno{Home}", "abcdefghij", 70},
      {"abcdefghijklmno{Home}{End}", "ghijklmno", 79},
      {"abcdefghijklmno{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}{Left}",
       "fghijklmno", 70},                          // the cursor on the f
      {"abcdefghijklmno{Home}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}{Right}"
       "{Right}", "bcdefghijk", 79},               // the cursor on the k
      {"abcdefghijklmno{BS}{BS}{BS}{BS}{BS}", "abcdefghij", 80},  // fits again
  };
  for (const Case& c : cases) {
    NarrowEdit n(c.keys);
    EXPECT_THROW(n.Run(), InputEnded) << c.keys;
    EXPECT_EQ(n.Shown(), c.shown) << c.keys;
    EXPECT_EQ(n.Col(), c.col) << c.keys;
    EXPECT_EQ(n.h.Row(6), "") << c.keys;
  }
}

TEST(LineEdit, EditingKeysWorkOnTheWholeScrolledText) {
  struct Case {
    const char* keys;
    const char* text;
  } cases[] = {
      {"abcdefghijklmno{Home}{Del}{End}{Enter}", "bcdefghijklmno"},
      {"abcdefghijklmno{Home}{Ins}{End}{Enter}", " abcdefghijklmno"},
      {"abcdefghijklmno{Home}{Right}X{End}{Enter}", "aXbcdefghijklmno"},
      {"abcdefghijklmno{Left}{Left}{Left}{BS}{End}{Enter}", "abcdefghijkmno"},
      // Return keeps what stands before the cursor, also when it is out of view.
      {"abcdefghijklmno{Home}{Right}{Right}{Right}{Enter}", "abc"},
      {"abcdefghijklmno{Esc}xy{Enter}", "xy"},
  };
  for (const Case& c : cases) {
    NarrowEdit e(c.keys);
    e.Run();
    EXPECT_EQ(e.text, c.text) << c.keys;
    EXPECT_EQ(e.Shown(), std::string(c.text).substr(0, 10)) << c.keys;
    EXPECT_EQ(e.h.term.pending(), 0u) << c.keys;
  }
}

TEST(LineEdit, LongHistoryTextAndGivenTextShowTheirEnd) {
  NarrowEdit e("{Up}");
  zq::Run& r = e.h.run;
  r.cs.hist.kept = "GESCHL,ALTER,BILDUNG";
  AddToHistory(r.io, HistoryKind::kAction, r.st.separator);
  EXPECT_THROW(e.Run(), InputEnded);
  EXPECT_EQ(e.text, "GESCHL,ALTER,BILDUNG");
  EXPECT_EQ(e.Shown(), "R,BILDUNG");  // the cursor behind it, in view
  EXPECT_EQ(e.Col(), 79);

  NarrowEdit g("X{Enter}");
  g.text = "0123456789012";
  g.Run();
  EXPECT_EQ(g.text, "0123456789012X");
  EXPECT_EQ(g.Shown(), "0123456789");
}

TEST(LineEdit, OnlyTheLineLengthRingsTheBell) {
  const std::string full(kEditMax, 'a');
  NarrowEdit e(full + "bc{Home}{Ins}{End}{Enter}");
  e.Run();
  EXPECT_EQ(e.text, full);
  EXPECT_EQ(e.h.run.con.screen().TakeBells(), 3);  // b, c and the Ins

  // In a window the row ends at the window's right edge.
  Harness w("abcdefgh{Home}{Ins}{End}{Enter}");
  w.run.con.screen().SetWindow(41, 1, 60, 10);
  w.run.con.screen().GotoXY(15, 2);
  uint8_t key = 255;
  std::string text;
  LineEdit(w.run.io, key, text, EditPaging::kOff);
  EXPECT_EQ(text, " abcdefgh");
  EXPECT_EQ(w.Row(2), std::string(54, ' ') + " abcd");
  EXPECT_EQ(w.run.con.screen().TakeBells(), 0);
}

}  // namespace
}  // namespace zq

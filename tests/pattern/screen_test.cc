// The pattern screen: selection header, pattern display, the variable
// overview with paging and sort orders, and the page pause.
#include "pattern/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/strings.h"
#include "pattern/fixture.h"

namespace zq {
namespace {

using test::Harness;

TEST(SelectionHeader, Variants) {
  struct Case {
    const char* what;
    int16_t filter_col;
    // The sign picks the text after "Vgge:": 0 gives "alle", -1 gives "ausgewaehlte" with the
    // count from AnzVgge, and 1 leaves it blank.
    int8_t sta;
    // Zero shows "keine", a positive length "ein" and a negative one "aus", so the sign acts as
    // the switch: 8 is on, -8 is off.
    int16_t trf;
    char missing;
    bool missing_on;
    std::string row;
  };
  const Case cases[] = {
      {"all cases", 0, 0, 0, ' ', false, "D.DAT   12 Vgge: alle. \\TFM: keine. FMW: ( ) aus"},
      {"filter, selection", 5, -1, 8, '9', true,
       "D.DAT (5=AB)   12 Vgge: ausgewaehlte 7. \\TFM: ein. FMW: (9) ein"},
      {"selection being counted", 0, 1, -8, '9', false, "D.DAT   12 Vgge: . \\TFM: aus. FMW: (9) aus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    // Row 1 is compared as a whole below, so the case fails if any of this text survives the
    // header.
    h.run.con.Write("old text");
    h.run.data.name = "D.DAT";
    h.run.core.call.filter_col = c.filter_col;
    // Set in every case, so the first and third rows also check that filter_col 0 alone hides the
    // filter.
    h.run.core.call.filter_value = "AB";
    h.run.data.EliMax = 12;
    h.run.pat.EliSta = c.sta;
    h.run.pat.AnzVgge = 7;
    h.run.st.TrfLge = c.trf;
    h.run.pat.missing.code = c.missing;
    h.run.pat.missing.on = c.missing_on;
    ShowSelection(h.run.penv, {h.run.st.TrfLge, h.run.st.separator});
    EXPECT_EQ(h.Row(1), c.row);
  }
}

TEST(PatternDisplay, GroupsItemsPrefixesAndThirdVariableValue) {
  struct Case {
    const char* line;
    bool alt;
    // With 1 the parentheses after the third variable hold its current value; with -1 they stay
    // empty, the view of all values together.
    int8_t dri_var;
    std::string shown;
  };
  const Case cases[] = {
      {"", false, 1, "KEIN Muster definiert !"},
      {"ORT:GESCHLECHT/BERUF", false, 1, "ORT(002) => GESCHLECHT -> BERUF"},
      {"ORT:GESCHLECHT/BERUF", false, -1, "ORT() => GESCHLECHT -> BERUF"},
      {"ORT:GESCHLECHT", false, 1, "ORT(002) => GESCHLECHT"},
      {"GESCHLECHT,ALTER/BERUF", false, 1, "GESCHLECHT, ALTER -> BERUF"},
      {"GESCHLECHT+ALTER|BERUF", true, 1, "GESCHLECHT+ ALTER -> BERUF"},
      {"12-15,7", false, 1, "12-15, 7"},
      {"12~15+7", true, 1, "12~15+ 7"},
      {"(3,2)BERUF", false, 1, "(3,2) BERUF"},
      {"[3+2]BERUF", true, 1, "[3,2] BERUF"},
      {"(2)ORT:GESCHLECHT/(4)BERUF", false, 1, "(2,0) ORT(002) => GESCHLECHT -> (4,0) BERUF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Harness h;
    test::SetVariables(h.run, test::kVars);
    // Must come before Compile, because these lines are written with the other signs: + | ~ and [
    // ] in place of , / - and ( ).
    if (c.alt) test::AltSyntax(h.run);
    // The empty line is not compiled, so the display meets a run without a pattern and has to say
    // so.
    if (*c.line) {
      ASSERT_EQ(test::Compile(h.run, c.line), 0);
    }
    // ORT is three columns wide and leads the stored pattern, so its value is the first three
    // characters of entry MusVon. Entry 2 gives "002"; reading entry 1 by mistake would show
    // "001".
    test::PutStore(h.run, {{"0011x", 1}, {"002xx", 1}});
    h.run.pat.MusVon = 2;
    h.run.pat.DriVar = c.dri_var;
    ShowCurrentPattern(h.run.penv);
    EXPECT_EQ(h.Row(1), c.shown);
  }
}

// One entry of the variable overview, 26 characters.
std::string Entry(int start, int len, int number, const std::string& name) {
  // The name field is always 8 wide: GESCHLECHT is cut to GESCHLEC, ORT is filled up with blanks.
  // The widths add up as 1+3+2+1+4+2+8+5 = 26.
  std::string n = name.substr(0, 8);
  n.resize(8, ' ');
  return "[" + IntStr(start, 3) + IntStr(len, 2) + "]" + IntStr(number, 4) + "= " + n + "     ";
}

// A row of the overview from its three entries (the next column starts on
// the last blank of the one before).
std::string OverviewRow(const std::string& a, const std::string& b, const std::string& c) {
  // An empty argument stands for a free place. The first two entries give 25 characters each, so
  // the third begins at offset 50. The result is trimmed because Row returns its text without
  // trailing blanks.
  std::string blank(26, ' ');
  return TrimmedCopy((a.empty() ? blank : a).substr(0, 25) + (b.empty() ? blank : b).substr(0, 25) +
                     (c.empty() ? blank : c));
}

TEST(VariableOverview, SevenVariablesInThreeRows) {
  Harness h("x");
  test::SetVariables(h.run, test::kVars);
  ShowVariables(h.run.penv, true, false);
  // The entries run down the columns, not across: seven variables need three rows, so row 3 holds
  // numbers 1, 4 and 7, and the last column has one entry.
  EXPECT_EQ(h.Row(3), OverviewRow(Entry(1, 1, 1, "GESCHLECHT"), Entry(5, 2, 4, "BERUF"),
                                  Entry(11, 1, 7, "FRAGE2")));
  EXPECT_EQ(h.Row(4), OverviewRow(Entry(2, 2, 2, "ALTER"), Entry(7, 3, 5, "ORT"), ""));
  EXPECT_EQ(h.Row(5), OverviewRow(Entry(4, 1, 3, "ALTERSGR"), Entry(10, 1, 6, "FRAGE1"), ""));
  EXPECT_EQ(h.Row(6), "Fuer   7 Variable:" + std::string(14, ' ') + "Abfolge: Ctrl-BILD");
  EXPECT_EQ(h.Row(7), "Hilfe/Info: (F1)");
  EXPECT_EQ(h.Row(8), "RET / ESC, Variable:");
  // The cursor must end where the input begins, at column 26 of the prompt row; that row moves
  // with the number of variable rows above it.
  EXPECT_EQ(h.run.con.screen().WhereX(), 26);
  EXPECT_EQ(h.run.con.screen().WhereY(), 8);
  // The key that ended the overview is left for the line editor.
  EXPECT_EQ(h.run.cs.key.preset, 'x');
}

TEST(VariableOverview, HistoryHintAndNoVariables) {
  // No keys are queued, so an attempt to read one would end the test with InputEnded.
  Harness h;
  h.run.cs.hist.newest = 1;
  h.run.cs.hist.entry[1] = " ALTER";
  ShowVariables(h.run.penv, false, false);
  EXPECT_EQ(h.Row(4), "Hilfe/Info: (F1)");
  EXPECT_EQ(h.Row(5), "RET / ESC, Spalten:" + std::string(41, ' ') + "edieren mit PFEIL");
  EXPECT_EQ(h.run.con.screen().WhereX(), 26);
  EXPECT_EQ(h.run.con.screen().WhereY(), 5);
}

TEST(VariableOverview, PendingPatternErrorSkipsTheKeysAndClearsTheInputLine) {
  Harness h("x");
  test::SetVariables(h.run, test::kVars);
  // Fills columns 26 to 75 of the row where the prompt for seven variables will stand, as an
  // earlier input would; the prompt must be alone there afterwards.
  h.run.con.screen().GotoXY(26, 8);
  h.run.con.Write(std::string(50, '#'));
  ShowVariables(h.run.penv, true, true);  // pattern error 101 shown
  // The queued x is still unread, which shows that the key loop was skipped.
  EXPECT_EQ(h.term.pending(), 1u);
  EXPECT_EQ(h.Row(8), "RET / ESC, Variable:");
}

// The variables V01..Vnn, each one column wide at its own number.
std::vector<test::Var> Numbered(int n) {
  std::vector<test::Var> v;
  // Adding 100 and dropping the first digit keeps the leading zero: 7 becomes 107, then "07",
  // giving V07. Names stay distinct up to n = 99.
  for (int k = 1; k <= n; ++k) v.push_back({"V" + IntStr(100 + k).substr(1), k, 1});
  return v;
}

// The first variable shown in the overview's first column.
std::string FirstShown(const Harness& h) { return h.Row(3).substr(13, 3); }

TEST(VariableOverview, PagingThroughFortyFiveVariables) {
  {
    // Keys run out inside the overview: the hints of the key loop are visible.
    Harness h;
    test::SetVariables(h.run, Numbered(45));
    EXPECT_THROW(ShowVariables(h.run.penv, true, false), InputEnded);
    EXPECT_EQ(h.Row(13), "Fuer  45 Variable:" + std::string(14, ' ') + "Abfolge: Ctrl-BILD" +
                             std::string(12, ' ') + "Blaettern: BILD");
    EXPECT_EQ(FirstShown(h), "V01");
    // Ten rows of three columns make a page of 30, so V30 closes the first page. The 16 characters
    // reach just to the end of the name, since Row drops the blanks behind it.
    EXPECT_EQ(h.Row(12).substr(50, 16), Entry(30, 1, 30, "V30").substr(0, 16));
  }
  Harness h;
  test::SetVariables(h.run, Numbered(45));

  struct Step {
    const char* key;
    int scroll;
  };
  // A page key moves by one column of 10. The scroll is held between 0 and 45 - 30 = 15, so the
  // second page down stops at 15 instead of 20, and page up from 5 stops at 0.
  const Step steps[] = {{"{PgDn}", 10}, {"{PgDn}", 15}, {"{PgDn}", 15}, {"{PgUp}", 5},
                        {"{PgUp}", 0},  {"{PgUp}", 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    // The x ends the overview; without it the key loop would run out of input and throw. One
    // harness serves all steps, so each starts from the scroll the last one left.
    h.term.AddKeys(std::string(s.key) + "x");
    ShowVariables(h.run.penv, true, false);
    EXPECT_EQ(h.run.pat.scroll, s.scroll);
    EXPECT_EQ(FirstShown(h), "V" + IntStr(101 + s.scroll).substr(1));
    // Once a key has ended the overview, the paging hint seen above is gone from this row.
    EXPECT_EQ(h.Row(13), "Fuer  45 Variable:" + std::string(14, ' ') + "Abfolge: Ctrl-BILD");
  }
  // The scroll position is kept between prompts.
  h.term.AddKeys("{PgDn}{PgDn}x");
  ShowVariables(h.run.penv, true, false);
  h.term.AddKeys("x");
  ShowVariables(h.run.penv, true, false);
  EXPECT_EQ(FirstShown(h), "V16");
  EXPECT_EQ(h.Row(12).substr(50, 16), Entry(45, 1, 45, "V45").substr(0, 16));
}

TEST(VariableOverview, SortOrdersCycleAndMoveWholeSlots) {
  Harness h;
  test::SetVariables(h.run, {{"zeta", 5, 1}, {"ALPHA", 9, 2}, {"Mu", 1, 3}});
  auto names = [&] {
    std::string s;
    for (int k = 1; k <= h.run.data.AnzVar; ++k)
      s += h.run.data.var[k].name + "/" + std::to_string(h.run.data.var[k].number) + "/" +
           std::to_string(h.run.data.var[k].start) + " ";
    return s;
  };
  // In turn by name, by start column and by number. The third is the initial order, so three key
  // presses come full circle and the second key can be checked against the same list.
  const char* orders[] = {"ALPHA/2/9 Mu/3/1 zeta/1/5 ", "Mu/3/1 zeta/1/5 ALPHA/2/9 ",
                          "zeta/1/5 ALPHA/2/9 Mu/3/1 "};
  for (const char* key : {"{C-PgUp}", "{C-PgDn}"}) {
    for (const char* want : orders) {
      h.term.AddKeys(std::string(key) + "x");
      ShowVariables(h.run.penv, true, false);
      // Name, number and start are compared together, so a sort that moved the names but left the
      // other fields in place would fail.
      EXPECT_EQ(names(), want) << key;
    }
  }
  // The overview shows the new order.
  h.term.AddKeys("{C-PgDn}x");
  ShowVariables(h.run.penv, true, false);
  EXPECT_EQ(h.Row(3), OverviewRow(Entry(9, 2, 2, "ALPHA"), Entry(1, 3, 3, "Mu"),
                                  Entry(5, 1, 1, "zeta")));
  EXPECT_EQ(h.run.pat.sort_order, 1);
  // A reference by number still finds the variable.
  ASSERT_EQ(test::Compile(h.run, "$1"), 0);
  // Items holds a slot index, not a variable number: after the sort by name, number 1 sits in slot
  // 3, and "$1" must lead there.
  EXPECT_EQ(h.run.data.var[h.run.pat.cp.Items[1]].name, "zeta");
}

TEST(PagePause, TwentyRowsThenAPause) {
  Harness h("{Enter}");
  test::SetVariables(h.run, test::kVars);
  h.run.pat.page_lines = 0;
  // These calls just count up page_lines and return 13, the code of Return, without reading the
  // queued key or writing the heading.
  for (int i = 1; i <= 20; ++i) ASSERT_EQ(PagePause(h.run.io, h.run.pat, "Kopf"), 13) << i;
  EXPECT_EQ(h.Screen(), "");
  h.run.con.Write("Zeile 20");
  EXPECT_EQ(PagePause(h.run.io, h.run.pat, "Kopf"), 13);
  EXPECT_EQ(h.Row(1), "Kopf");
  EXPECT_EQ(h.term.pending(), 0u);
  // The heading's page starts counting at 1, not 0, because the call that paused also stands for
  // the row about to be written. That is why the next loop starts at 2.
  EXPECT_EQ(h.run.pat.page_lines, 1);
  // The next pause comes 20 rows later.
  for (int i = 2; i <= 20; ++i) ASSERT_EQ(PagePause(h.run.io, h.run.pat, "Kopf"), 13) << i;
  h.term.AddKeys("{Esc}");
  EXPECT_EQ(PagePause(h.run.io, h.run.pat, ""), 27);
  // The prompt stands in row 2 since the heading took row 1, and Esc leaves it on the screen.
  EXPECT_EQ(h.Row(2), "(ESC) (Ret) \xAF");
  EXPECT_EQ(h.term.pending(), 0u);
}

TEST(PagePause, AllowedKeysDependOnTheGroups) {
  struct Case {
    const char* line;
    const char* keys;
    int result;
    size_t left;  // keys not read
  };
  // Letters and special keys come back as positive and negative codes. Down is accepted with a
  // single group, Left and Right need a second group, and the page keys need a third variable.
  // Other keys are read and dropped, so "{Right}{PgDn}{Enter}" on one group yields 13.
  const Case cases[] = {
      {"GESCHLECHT", "x{Down}", -80, 0},
      {"GESCHLECHT", "H", 72, 0},
      {"GESCHLECHT", "{Right}{PgDn}{Enter}", 13, 0},
      {"GESCHLECHT/ALTER", "{Right}", -77, 0},
      {"GESCHLECHT/ALTER", "{PgDn}{Left}", -75, 0},
      {"ORT:GESCHLECHT", "{PgDn}", -81, 0},
      {"ORT:GESCHLECHT", "{C-PgUp}", -132, 0},
      {"ORT:GESCHLECHT", "{Right}{Esc}x", 27, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " " + c.keys);
    Harness h(c.keys);
    test::SetVariables(h.run, test::kVars);
    ASSERT_EQ(test::Compile(h.run, c.line), 0);
    // A full page, so the very first call pauses.
    h.run.pat.page_lines = 20;
    EXPECT_EQ(PagePause(h.run.io, h.run.pat, "Kopf"), c.result);
    // Reading stops at the first accepted key: after Esc the x is still waiting.
    EXPECT_EQ(h.term.pending(), c.left);
    // Only Return repeats the heading.
    EXPECT_EQ(h.Row(1), c.result == 13 ? "Kopf" : "(ESC) (Ret) \xAF");
  }
}

TEST(PagePause, OutputToAFileDoesNotStop) {
  Harness h;
  // A named output file turns the pause off: despite the full page the call answers as if Return
  // had been pressed, needs no key and puts no heading on the screen.
  h.run.cs.out.current = "D.ZDP";
  h.run.pat.page_lines = 20;
  EXPECT_EQ(PagePause(h.run.io, h.run.pat, "Kopf"), 13);
  EXPECT_EQ(h.Screen(), "");
}

}  // namespace
}  // namespace zq

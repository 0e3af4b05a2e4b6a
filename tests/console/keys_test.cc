/*
 * Runs the key reader, the prompts and the listing helpers on a harness whose keys are scripted in
 * its constructor and whose screen can be read back. Keys are taken from the script in order, so
 * what one call leaves is what the next one reads, and a used-up script ends a wait with
 * InputEnded. GetKey leaves its result in run.cs.key, and the switches (trace, paging, search)
 * also lie in run.cs, so they are set before the call they affect.
 */
#include "console/keys.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

TEST(Keys, GetKeyOrdinaryAndExtended) {
  Harness h("a{PgDn}{F1}");
  GetKey(h.run.io);
  EXPECT_EQ(h.run.cs.key.last, 'a');
  EXPECT_EQ(h.run.cs.key.last_code, 'a');
  EXPECT_EQ(h.run.cs.key.preset, 'a');
  GetKey(h.run.io);
  // An extended key puts its scan code in last and the negated scan code in last_code and
  // preset_code. The sign tells it from a character of the same number: F1 gives -59, ';' is 59.
  EXPECT_EQ(h.run.cs.key.last, kScanPgDn);
  EXPECT_EQ(h.run.cs.key.last_code, -kScanPgDn);
  EXPECT_EQ(h.run.cs.key.preset_code, -kScanPgDn);
  GetKey(h.run.io);
  EXPECT_EQ(h.run.cs.key.last_code, -59);
  EXPECT_EQ(h.Screen(), "");  // no echo without trace
  EXPECT_THROW(GetKey(h.run.io), InputEnded);
}

TEST(Keys, TraceEchoesExtendedKeysOnTheirOwnLine) {
  Harness h("x{F1}");
  h.run.cs.trace = -1;
  h.run.con.Write("Muster: ");
  GetKey(h.run.io);  // ordinary keys are not echoed
  // The open line "Muster: " stays on row 1: the echo first ends it, prints 59 and its character
  // ';' on row 2, and ends that line too, which puts the cursor on row 3.
  GetKey(h.run.io);
  EXPECT_EQ(h.Row(1), "Muster:");
  EXPECT_EQ(h.run.con.screen().RowText(2).substr(0, 11), "FT= 59 <;> ");
  EXPECT_EQ(h.run.con.screen().cursor_row(), 3);
  EXPECT_EQ(h.run.cs.key.last_code, -59);
  // At the start of a line no empty line is left.
  h.term.AddKeys("{Up}");
  GetKey(h.run.io);
  EXPECT_EQ(h.run.con.screen().RowText(3).substr(0, 11), "FT= 72 <H> ");
  EXPECT_EQ(h.run.cs.key.preset_code, -72);
}

TEST(Keys, WaitKeyWithMarkDiscardsTheWholeKey) {
  Harness h("{Up}z");
  h.run.cs.key.preset = 'Q';
  WaitKeyWithMark(h.run.io);
  EXPECT_EQ(h.Row(1), "\xAF");
  EXPECT_EQ(h.run.cs.key.preset, 'Q');  // the key state is untouched
  GetKey(h.run.io);
  EXPECT_EQ(h.run.cs.key.last, 'z');  // the scan code of Up was consumed too
}

TEST(Keys, PagingPromptsOnlyWhilePagingIsOn) {
  Harness h("k");
  PagePrompt(h.run.io);
  QueryPrompt(h.run.io);
  EXPECT_EQ(h.Screen(), "");
  EXPECT_EQ(h.term.pending(), 1u);

  // While it waits the prompt stands at column 71 of row 25; once answered
  // it is gone and the cursor is back behind the text before it.
  h.run.cs.paging = true;
  h.run.con.Write("Fehler");
  PagePrompt(h.run.io);
  EXPECT_EQ(h.run.cs.key.last, 'k');
  EXPECT_EQ(h.Row(25), "");
  EXPECT_EQ(h.Row(1), "Fehler");
  EXPECT_EQ(h.run.con.screen().WhereX(), 7);
  EXPECT_EQ(h.run.con.screen().WhereY(), 1);
  // With the script used up the prompt is broken off while waiting and stays on the screen, so its
  // place can be checked here.
  EXPECT_THROW(PagePrompt(h.run.io), InputEnded);
  EXPECT_EQ(h.Row(25), std::string(70, ' ') + "weiter \xAF");
  h.run.con.screen().ClrScr();

  h.term.AddKeys("q");
  h.run.con.screen().GotoXY(1, 3);
  QueryPrompt(h.run.io);
  EXPECT_EQ(h.Row(3), " ??? \xAF");
}

TEST(Keys, StopPromptEndsTheLineFirst) {
  Harness h("{Enter}");
  h.run.con.Write("Fehler");
  StopPrompt(h.run.io);
  EXPECT_EQ(h.Screen(), "Fehler\nSTOPP \xAF\n");
}

TEST(Keys, ClearRowsClearsOnlyTheGivenRows) {
  Harness h;
  for (int i = 1; i <= 5; ++i) h.run.con.WriteLn("zeile " + std::to_string(i));
  ClearRows(h.run.io, 2, 4);
  EXPECT_EQ(h.Screen(), "zeile 1\n\n\n\nzeile 5\n");
  EXPECT_EQ(h.run.con.screen().cursor_row(), 2);
  EXPECT_EQ(h.run.con.screen().cursor_col(), 1);
}

TEST(Keys, ListMatchingLinesNumbersCutsAndFilters) {
  Harness h;
  h.fs.Put("HILFE.TXT", "eins\r\n*** erster Kommentar\r\nzwei\r\nxx *** zweiter\r\n");
  h.run.cs.search = "*** ";
  // The numbers count the lines of the file, not the matches, hence 2 and 4.
  ListMatchingLines(h.run.io, "hilfe.txt", 1, 0);
  EXPECT_EQ(h.Screen(), "   2: *** erster Kommentar\n   4: xx *** zweiter\n");

  Harness g;
  g.fs.Put("X.ZSX", "$> Thema eins\r\nnichts\r\n$> Thema zwei mit langem Text\r\n");
  g.run.cs.search = "$> ";
  // -4 leaves out the numbers and starts at column 4, behind "$> "; the 10 cuts "Thema zwei mit
  // langem Text" after "Thema zwei".
  ListMatchingLines(g.run.io, "X.ZSX", -4, 10);
  EXPECT_EQ(g.Screen(), "Thema eins\nThema zwei\n");
}

TEST(Keys, ListMatchingLinesOfAMissingFileShowsNothing) {
  Harness h;
  h.run.cs.search = "a";
  ListMatchingLines(h.run.io, "FEHLT.TXT", 1, 0);
  EXPECT_EQ(h.Screen(), "");
}

TEST(Keys, AskSpecificationEditsBelowTheInputRowAndAppends) {
  Harness h("ALTER  {Enter}");
  std::string line = "LISTE", arg;
  AskSpecification(h.run.io, 19, line, arg, EditPaging::kOff);
  EXPECT_EQ(h.Row(20), "bitte spezifizieren: ALTER");
  EXPECT_EQ(arg, "ALTER");
  EXPECT_EQ(line, "LISTE ALTER");

  // An answer given already, or none given: the line stays.
  Harness g("{Esc}");
  std::string given = "X";
  // This call must leave the Esc unread, since the next one needs it.
  AskSpecification(g.run.io, 19, line, given, EditPaging::kOff);
  EXPECT_EQ(g.Screen(), "");
  std::string none;
  AskSpecification(g.run.io, 19, line, none, EditPaging::kOff);
  EXPECT_EQ(none, "");
  EXPECT_EQ(line, "LISTE ALTER");
}

}  // namespace
}  // namespace zq

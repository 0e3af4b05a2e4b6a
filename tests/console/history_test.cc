/*
 * Tests the store of earlier input lines, a ring of 60 entries numbered from 1. Add puts a text
 * into the kept field and stores it; HistoryStep then moves the cursor and loads an entry of the
 * wanted kind into the work field. An entry is a kind byte, 0 for a pattern or 0xFF for a
 * statement, followed by the text. Statements are also written to the protocol file.
 */
#include <gtest/gtest.h>

#include "console/keys.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

void Add(zq::Run& r, const std::string& text, bool statement = false) {
  r.cs.hist.kept = text;
  AddToHistory(r.io, statement ? HistoryKind::kStatement : HistoryKind::kAction, r.st.separator);
}

TEST(History, EntriesCarryTheirKindAndSkipConsecutiveDuplicates) {
  Harness h;
  zq::Run& r = h.run;
  Add(r, "ALTER");
  Add(r, "ALTER");
  EXPECT_EQ(r.cs.hist.newest, 1);
  Add(r, "SEX");
  Add(r, "ALTER");  // not consecutive: stored again
  EXPECT_EQ(r.cs.hist.newest, 3);
  EXPECT_EQ(r.cs.hist.entry[1], std::string(1, '\0') + "ALTER");
  // One past the newest entry, so that the first step back loads the newest.
  EXPECT_EQ(r.cs.hist.cursor, 4);
  EXPECT_EQ(r.cs.hist.kept, "ALTER");  // the kept text itself stays as typed
}

// A faulty line never reaches the history: the main loop stores only an
// accepted pattern.
TEST(History, NothingIsStoredWithAnEmptyText) {
  Harness h;
  Add(h.run, "");
  EXPECT_EQ(h.run.cs.hist.newest, 0);
}

TEST(History, LongLinesAreCutAndStillCountAsDuplicates) {
  Harness h;
  std::string line(40, 'A');
  Add(h.run, line);
  Add(h.run, line);
  // The comparison has to allow for the cut: the 40 characters typed never equal the 23 stored,
  // and the line would be added again.
  EXPECT_EQ(h.run.cs.hist.newest, 1);
  EXPECT_EQ(h.run.cs.hist.entry[1].size(), static_cast<size_t>(HisLen));
  HistoryStep(h.run.io, -1);
  EXPECT_EQ(h.run.cs.hist.work, std::string(HisLen - 1, 'A'));
}

TEST(History, WrapsAfterHisMaxEntries) {
  Harness h;
  for (int i = 1; i <= HisMax + 1; ++i) Add(h.run, "P" + std::to_string(i));
  // P61 wraps round and replaces P1. From there a step back goes to entry 60, and two steps
  // forward pass P61 to reach P2, now the oldest.
  EXPECT_EQ(h.run.cs.hist.newest, 1);
  EXPECT_EQ(h.run.cs.hist.entry[1].substr(1), "P61");
  EXPECT_EQ(h.run.cs.hist.entry[2].substr(1), "P2");
  HistoryStep(h.run.io, -1);
  EXPECT_EQ(h.run.cs.hist.work, "P61");
  HistoryStep(h.run.io, -1);
  EXPECT_EQ(h.run.cs.hist.work, "P60");
  HistoryStep(h.run.io, 1);
  HistoryStep(h.run.io, 1);
  EXPECT_EQ(h.run.cs.hist.work, "P2");
}

TEST(History, StepsOnlyThroughEntriesOfTheCurrentKind) {
  Harness h;
  zq::Run& r = h.run;
  r.cs.out.protocol_name = "P.ZDP";
  Add(r, "ALTER");
  Add(r, "LISTE 1", true);
  Add(r, "SEX");
  Add(r, "EIN 2", true);
  HistoryStep(r.io, -1);
  EXPECT_EQ(r.cs.hist.work, "SEX");
  HistoryStep(r.io, -1);
  EXPECT_EQ(r.cs.hist.work, "ALTER");
  HistoryStep(r.io, -1);  // wraps round to the newest pattern
  EXPECT_EQ(r.cs.hist.work, "SEX");
  // 255 is the statement kind. Step 0 leaves SEX, entry 3, for the newest statement, entry 4; the
  // step forward then wraps past the pattern in entry 1 to entry 2.
  r.cs.hist.kind = 255;
  HistoryStep(r.io, 0);
  EXPECT_EQ(r.cs.hist.work, "EIN 2");
  HistoryStep(r.io, 1);
  EXPECT_EQ(r.cs.hist.work, "LISTE 1");
}

TEST(History, ActionPromptEditorOffersOnlyStatementLines) {
  // The first Up skips SEX and loads AUS 2, the second skips ALTER and loads EIN 1.
  Harness h("{Up}{Up}{Enter}");
  zq::Run& r = h.run;
  r.cs.out.protocol_name = "P.ZDP";
  Add(r, "EIN 1", true);
  Add(r, "ALTER");
  Add(r, "AUS 2", true);
  Add(r, "SEX");
  r.cs.hist.kind = 255;
  r.con.Write("Aktion: ");
  r.con.screen().ClrEol();
  uint8_t key = 255;
  std::string line;
  LineEdit(r.io, key, line, EditPaging::kOff);
  EXPECT_EQ(key, 13);
  EXPECT_EQ(line, "EIN 1");
  EXPECT_EQ(h.Row(1), "Aktion: EIN 1");
}

// The kept text and the history hold their lengths; the protocol gets the
// statement as it was typed, so that it shows what ran.
TEST(History, KeptTextIsHeldToItsLengthTheProtocolGetsItWhole) {
  Harness h;
  h.run.cs.out.protocol_name = "P.ZDP";
  const std::string line = std::string(KeptLen, 'S') + std::string(10, 'T');
  Add(h.run, line, true);
  EXPECT_EQ(h.run.cs.hist.kept, line.substr(0, KeptLen));
  EXPECT_EQ(h.run.cs.hist.typed, line);
  EXPECT_EQ(h.run.cs.hist.entry[1], "\xFF" + line.substr(0, HisLen - 1));
  EXPECT_EQ(h.fs.Get("P.ZDP"), "\\" + line + "\r\n");
}

TEST(History, EmptyHistoryLoadsAnEmptyText) {
  Harness h;
  // A blank is neither kind byte, so no entry fits. The search has to end all the same, and the
  // old work text must not remain.
  for (auto& e : h.run.cs.hist.entry) e = " ";
  h.run.cs.hist.work = "alt";
  HistoryStep(h.run.io, -1);
  EXPECT_EQ(h.run.cs.hist.work, "");
}

TEST(History, StatementLinesAreLoggedToTheProtocol) {
  Harness h;
  zq::Run& r = h.run;
  r.cs.out.protocol_name = "DATEN.ZDP";
  h.fs.Put("DATEN.ZDP", "alt\r\n");
  // The waiting key and the output to CON have to be the same after the logging as before it.
  r.cs.key.preset = 'x';
  r.con.Write("LISTE 1");
  Add(r, "LISTE 1", true);
  EXPECT_EQ(h.fs.Get("DATEN.ZDP"), "alt\r\n\\LISTE 1\r\n");  // no "<$>" behind a log line
  EXPECT_EQ(r.cs.out.current, "CON");
  EXPECT_FALSE(r.cs.out.file);
  EXPECT_EQ(r.cs.key.preset, 'x');
  // The screen line that showed " ---> *.ZDP" is cleared again.
  EXPECT_EQ(h.Row(1), "");
  EXPECT_EQ(r.cs.hist.entry[1], std::string(1, '\xFF') + "LISTE 1");
  // Pattern lines are not logged.
  Add(r, "ALTER");
  EXPECT_EQ(h.fs.Get("DATEN.ZDP"), "alt\r\n\\LISTE 1\r\n");
}

}  // namespace
}  // namespace zq

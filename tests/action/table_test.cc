// The action table of the settings file: banner lines, entries, and the
// errors that stop the start-up.
#include "action/table.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace zq::test {
namespace {

constexpr const char* kName = "C:\\WORK\\ZELORA-Q.ZSY";

// The F5 lines are shown until the plain star line ends the block; a star right behind the mark
// only hides that one line. Star lines among the entries do not disturb the numbering.
TEST(ActionTable, BannerLinesAndEntries) {
  Harness h;
  h.fs.Put(kName,
           "\xF5 Erste Zeile\r\n"
           "\xF5* versteckt\r\n"
           "\xF5 Zweite\r\n"
           "* danach keine Infozeilen mehr\r\n"
           "\xF5 nicht mehr gezeigt\r\n"
           "$anweis>  $Name    ;\r\n"
           "$00= 75   ENDE;  Programm beenden\r\n"
           "* Kommentar zwischen den Eintraegen\r\n"
           "$01= 10   SEHRLANGERNAME;\r\n"
           "$02= 11   ;\r\n"
           "$03=  0   KEINE;\r\n"
           "$anweis<\r\n"
           "$04= 12   DANACH;\r\n");
  ASSERT_TRUE(ReadActionTable(h.run.io, h.run.core.actions, kName));
  EXPECT_EQ(h.Screen(), "Erste Zeile\nZweite\n");
  const ActionTable& st = h.run.core.actions;
  EXPECT_EQ(st.action_name[0], "ENDE");
  EXPECT_EQ(st.action_slot[0], 75);
  EXPECT_EQ(st.action_name[1], "SEHRLANG");  // cut to 8
  EXPECT_EQ(st.action_slot[2], 0);           // empty name: no slot
  EXPECT_EQ(st.action_slot[3], 0);
  EXPECT_EQ(st.action_name[4], "");          // behind the end marker
}

// The second $ of the marker line fixes where names begin: here at offset 15, after 8 characters
// and 7 blanks. In the entry, 10 characters and the five x also make 15, so ENDE is read.
TEST(ActionTable, NameColumnComesFromTheMarkerLine) {
  Harness h;
  h.fs.Put(kName,
           "$anweis>       $Name;\r\n"
           "$00= 75   xxxxxENDE;\r\n"
           "$anweis<\r\n");
  ASSERT_TRUE(ReadActionTable(h.run.io, h.run.core.actions, kName));
  EXPECT_EQ(h.run.core.actions.action_name[0], "ENDE");
}

TEST(ActionTable, MissingEndMarkerReadsToTheEnd) {
  Harness h;
  h.fs.Put(kName, "$anweis>  $\r\n$00= 75   ENDE;\r\n$01= 10   ALLE;\r\n");
  ASSERT_TRUE(ReadActionTable(h.run.io, h.run.core.actions, kName));
  EXPECT_EQ(h.run.core.actions.action_name[1], "ALLE");
}

TEST(ActionTable, Errors) {
  struct Case {
    std::string entries;
    std::string message;
  };
  const Case cases[] = {
      {"$00= 75   ENDE;\r\n$02= 10   ALLE;\r\n", "Zeile 3 Anweis 2: ALLE eof= FALSE"},
      {"$00= 75   ENDE;\r\n$41= 10   ALLE;\r\n", "Zeile 3 Anweis 0: ALLE eof= FALSE"},
      {"$00= 75   ENDE;\r\n$0x= 10   ALLE;\r\n", "Zeile 3 Anweis 0: ALLE eof= FALSE"},
      {"$00= 7x   ENDE;\r\n", "Zeile 2 Anweis 0: ENDE eof= FALSE"},
      {"$00= 75   ENDE\r\n", "Zeile 2 Anweis 0: ENDE eof= FALSE"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.fs.Put(kName, "$anweis>  $Name    ;\r\n" + c.entries + "$anweis<\r\n");
    EXPECT_FALSE(ReadActionTable(h.run.io, h.run.core.actions, kName)) << c.entries;
    // Drops the leading "Zeile " of the message, which the text before it already supplies.
    EXPECT_EQ(h.Row(1), std::string(" +++ Fehler Datei ") + kName + " in Zeile " +
                            c.message.substr(6))
        << c.entries;
  }
  Harness h;  // a marker line without the name column
  h.fs.Put(kName, "\xF5 Kopf\r\n$anweis> Name\r\n$anweis<\r\n");
  EXPECT_FALSE(ReadActionTable(h.run.io, h.run.core.actions, kName));
  // The banner took row 1, so the message follows on row 2 with the offending line below it.
  EXPECT_EQ(h.Row(2), std::string(" +++ Fehler Datei ") + kName +
                          " in Zeile 2 Anweis 0:  eof= FALSE");
  EXPECT_EQ(h.Row(3), "$anweis> Name");
}

}  // namespace
}  // namespace zq::test

// The help viewer: sections and their directives, pauses, the two topic
// indexes, and the help shown over the screen of a prompt.
#include "help/viewer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "help/recorder.h"
#include "support/harness.h"
#include "support/source_file.h"

namespace zq::test {
namespace {

/// The help file's name.
constexpr const char* kFile = "H.ZSX";

/// A help file of the given lines, CR LF, the call on line 1.
std::string HelpFile(std::initializer_list<std::string> lines) {
  std::string f = "UMF.DAT\r\n";
  for (const std::string& l : lines) f += l + "\r\n";
  return f;
}

/// Rows from..to without trailing blanks.
std::vector<std::string> Rows(const Screen& s, int from, int to) {
  std::vector<std::string> rows;
  for (int y = from; y <= to; ++y) rows.push_back(s.RowTrimmed(y));
  return rows;
}

TEST(HelpViewer, SectionsAndDirectives) {
  // The help starts with a line end: the heading stands on row 2, and the
  // section's first text line beside it.
  struct Case {
    const char* name;
    std::initializer_list<std::string> lines;
    std::string topic;
    std::vector<std::string> rows;  // rows 2.. ; the row after them is empty
  };
  const Case cases[] = {
      {"numbering from 0", {"$>#T", "$# 0", "eins", "zwei", "drei", "$<#T"}, "#T",
       {"Hilfestellung: 1. eins", " 2. zwei", " 3. drei"}},
      {"numbering wider, off, from blanks",
       {"$>#T", "", "$# 98", "a", "b", "$#", "c", "$# 7x", "d", "$#  4", "e", "$# -3", "f"}, "#T",
       {"Hilfestellung:", "99. a", "100. b", "    c", "    d", " 5. e", "    f"}},
      {"an empty line is a bare line end, numbered on",
       {"$>#T", "", "$# 0", "a", "", "b"}, "#T",
       {"Hilfestellung:", " 1. a", "", " 2. b"}},
      {"$& joins with the next line",
       {"$>#T", "", "$&eins", "zwei", "$# 0", "$&drei", "vier"}, "#T",
       {"Hilfestellung:", "    eins    zwei", " 1. drei 2. vier"}},
      {"comments and colours are not shown",
       {"$>#T", "", "$$ Kommentar", "$+", "hell", "$-", "normal"}, "#T",
       {"Hilfestellung:", "    hell", "    normal"}},
      {"the start must begin the line",
       {" $>#T nein", "x$>#T nein", "$>#T", "", "ja", "$<#T", "$>#T", "", "zweiter"}, "#T",
       {"Hilfestellung:", "    ja"}},
      {"the end of the file ends the section", {"$>#T", "", "a", "$<#U", "b"}, "#T",
       {"Hilfestellung:", "    a", "    $<#U", "    b"}},
      {"the section's own name wins over a longer one",
       {"$>$AUSGABE", "", "lang", "$<$AUSGABE", "$>$AUS  kurz erklaert", "", "kurz", "$<$AUS"},
       "$AUS", {"Hilfestellung:", "    kurz"}},
      {"an abbreviated topic finds its section",
       {"$>$AUSGABE", "", "lang", "$<$AUSGABE", "$>$AUS", "", "kurz", "$<$AUS"}, "$AUSG",
       {"Hilfestellung:", "    lang"}},
      {"a topic without a section shows the heading only", {"$>#T", "", "a", "$<#T"}, "#NICHT",
       {"Hilfestellung:"}},
  };
  for (const Case& c : cases) {
    Harness h;
    h.fs.Put(kFile, HelpFile(c.lines));
    EXPECT_EQ(Help(h.run.io, kFile, c.topic), HelpEnd::kDone) << c.name;
    const Screen& s = h.run.con.screen();
    const int last = 1 + static_cast<int>(c.rows.size());
    EXPECT_EQ(h.Row(1), "") << c.name;
    EXPECT_EQ(Rows(s, 2, last), c.rows) << c.name;
    EXPECT_EQ(h.Row(last + 1), "") << c.name;
    // The topic without its first character ends on line 25.
    EXPECT_EQ(h.Row(25), c.topic.substr(1)) << c.name;
    EXPECT_EQ(s.cursor_row(), 25) << c.name;
    EXPECT_EQ(s.cursor_col(), static_cast<int>(c.topic.size())) << c.name;
  }
}

TEST(HelpViewer, MissingFileShowsTheHeadingOnly) {
  Harness h;
  EXPECT_EQ(Help(h.run.io, kFile, "#T"), HelpEnd::kDone);
  EXPECT_EQ(h.Row(2), "Hilfestellung:");
  EXPECT_EQ(h.Row(3), "");
  EXPECT_EQ(h.Row(25), "T");
}

TEST(HelpViewer, HeadingAndHighlightColours) {
  Harness h;
  h.fs.Put(kFile, HelpFile({"$>#T", "", "$+", "hell", "$-", "normal", "$+", "offen"}));
  Screen& s = h.run.con.screen();
  s.TextColor(kYellow);
  s.TextBackground(kBlue);
  Help(h.run.io, kFile, "#T");
  EXPECT_EQ(s.At(2, 1).attr, 0x0F);  // bright white on black
  EXPECT_EQ(s.At(3, 5).attr, 0x0F);
  EXPECT_EQ(s.At(4, 5).attr, kNormalAttr);
  EXPECT_EQ(s.At(5, 5).attr, 0x0F);
  // Left on at the end, the highlight does not reach the topic line or
  // the caller's own output.
  EXPECT_EQ(s.At(25, 1).attr, kNormalAttr);
  EXPECT_EQ(s.attr(), 0x1E);
}

TEST(HelpViewer, PauseShowsTheTopicAndWaitsForAKey) {
  struct Case {
    const char* keys;
    bool paging;
    HelpEnd end;
    std::vector<std::string> rows;  // rows 2..4
  };
  const Case cases[] = {
      {"x", true, HelpEnd::kDone, {"Hilfestellung:    vor", "    nach", ""}},
      {"{Esc}", true, HelpEnd::kEscape, {"Hilfestellung:    vor", "", ""}},
      {"{F1}", true, HelpEnd::kDone, {"Hilfestellung:    vor", "    nach", ""}},
      {"", false, HelpEnd::kDone, {"Hilfestellung:    vor", "    nach", ""}},  // no wait
  };
  for (const Case& c : cases) {
    RecordedRun r(c.keys);
    r.fs.Put(kFile, HelpFile({"$>#EIN.THEMA", "vor", "$*", "nach", "$<#EIN.THEMA"}));
    r.run.cs.paging = c.paging;
    EXPECT_EQ(Help(r.run.io, kFile, "#EIN.THEMA"), c.end) << c.keys;
    EXPECT_EQ(r.term.pending(), 0u) << c.keys;
    const Screen& s = r.run.con.screen();
    EXPECT_EQ(Rows(s, 2, 4), c.rows) << c.keys;
    EXPECT_EQ(RowOf(s, 25), "EIN.THEMA") << c.keys;
    if (!c.paging) continue;
    ASSERT_FALSE(r.term.shown.empty()) << c.keys;
    // While it waits: the topic at column 1 and the prompt at column 71 of
    // line 25; the text so far above it.
    const Screen& at = r.term.shown.front();
    EXPECT_EQ(RowOf(at, 25), "EIN.THEMA" + std::string(61, ' ') + "weiter \xAF") << c.keys;
    EXPECT_EQ(RowOf(at, 2), "Hilfestellung:    vor") << c.keys;
  }
}

TEST(HelpViewer, TextGoesOnWhereItStoodBeforeThePause) {
  // Short text goes on right below the pause, not on line 25.
  Harness h("x");
  h.run.cs.paging = true;
  h.fs.Put(kFile, HelpFile({"$>#T", "", "a", "$*", "b"}));
  Help(h.run.io, kFile, "#T");
  EXPECT_EQ(Rows(h.run.con.screen(), 2, 5),
            (std::vector<std::string>{"Hilfestellung:", "    a", "    b", ""}));

  // Text that reached the bottom goes on there; no line is lost.
  Harness g("x");
  g.run.cs.paging = true;
  std::string f = "UMF.DAT\r\n$>#T\r\n\r\n";
  for (int i = 1; i <= 30; ++i) f += "z" + std::to_string(i) + (i == 24 ? "\r\n$*" : "") + "\r\n";
  g.fs.Put(kFile, f);
  Help(g.run.io, kFile, "#T");
  EXPECT_EQ(g.term.pending(), 0u);
  for (int y = 1; y <= 24; ++y) EXPECT_EQ(g.Row(y), "    z" + std::to_string(y + 6)) << y;
  EXPECT_EQ(g.Row(25), "T");
}

TEST(HelpViewer, TopicIndexes) {
  const std::string file = HelpFile({
      "$> IRGENDWAS  Themen",
      "$+",
      "Themen",
      "$-",
      "$< IRGENDWAS",
      "$> AUFRUF  Aufruf",
      "$< AUFRUF",
      "$>$ENDE  beenden",
      "$<$ENDE",
      "Text mit $> mitten drin und $>$WO",
      "$> ANWEISUNGEN  Aktionen",
  });
  struct Case {
    std::string topic;
    std::vector<std::string> rows;  // rows 2..
  };
  const Case cases[] = {
      {" IRGENDWAS",
       {"Hilfestellung:    Themen", "", "IRGENDWAS  Themen", "AUFRUF  Aufruf",
        "t mit $> mitten drin und $>$WO", "ANWEISUNGEN  Aktionen"}},
      {" ANWEISUNGEN",
       {"Hilfestellung:", "ENDE  beenden", "t mit $> mitten drin und $>$WO"}},
      // Any other topic has no index, whatever its section.
      {" AUFRUF", {"Hilfestellung:"}},
  };
  for (const Case& c : cases) {
    RecordedRun r("x");
    r.fs.Put(kFile, file);
    r.run.cs.paging = true;
    // The index ends with the pause, which had its key.
    EXPECT_EQ(Help(r.run.io, kFile, c.topic),
              c.topic == " AUFRUF" ? HelpEnd::kDone : HelpEnd::kPaused) << c.topic;
    const Screen& s = r.run.con.screen();
    const int last = 1 + static_cast<int>(c.rows.size());
    EXPECT_EQ(Rows(s, 2, last), c.rows) << c.topic;
    EXPECT_EQ(RowOf(s, last + 1), "") << c.topic;
    EXPECT_EQ(RowOf(s, 25), c.topic.substr(1)) << c.topic;
    // The index ends with the pause; the plain topic reads no key.
    const bool index = c.topic != " AUFRUF";
    EXPECT_EQ(r.term.pending(), index ? 0u : 1u) << c.topic;
    if (index) {
      ASSERT_FALSE(r.term.shown.empty());
      EXPECT_NE(RowOf(r.term.shown.back(), 25).find("weiter"), std::string::npos) << c.topic;
    }
  }
}

TEST(HelpViewer, IndexesOfTheInstalledHelpFile) {
  const std::string zsx = SourceFile("share/ZELORA-Q.ZSX");
  Harness h;
  h.fs.Put(kFile, zsx);
  Help(h.run.io, kFile, " IRGENDWAS");
  EXPECT_EQ(Rows(h.run.con.screen(), 2, 20),
            (std::vector<std::string>{"Hilfestellung:    Allgemeine Themen",
                                      "    aufzurufen mit HILFE <thema>:",
                                      "",
                                      "IRGENDWAS  Verzeichnis der allgemeinen Themen",
                                      "ANWEISUNGEN  Verzeichnis der Aktionen",
                                      "AUFRUF  Programmaufruf und Parameter",
                                      "DATEIEN  die Dateien zu einer Eingabedatei",
                                      "BESCHREIBUNG  Aufbau der Datenbeschreibung *.ZDB",
                                      "MUSTER  Aufbau der Musterzeile",
                                      "ANALYSE  die Analysearten",
                                      "FEHLKODE  der Fehlwertkode (keine Angabe)",
                                      "AUSWAHL  die Fallzust\x84nde: ausgew\x84hlt, "
                                      "abgew\x84hlt, entfernt",
                                      "HINTERGRUND  Hintergrundlisten und die Listendatei *.ZSH",
                                      "KOMMENTAR  Kommentare im Protokoll",
                                      "PROTOKOLL  die Protokolldatei *.ZDP",
                                      "VERGLEICH  Vergleiche in Anweisungen",
                                      "TRANSFORMATION  Transformationsanweisungen im Lauf",
                                      "",
                                      ""}));
  // The action index: the action sections' names and titles (more than a
  // screen; the last ones at the bottom), none of the general topics.
  Harness g;
  g.fs.Put(kFile, zsx);
  Help(g.run.io, kFile, " ANWEISUNGEN");
  EXPECT_EQ(g.Row(23), "ZEILEN  Fallzeilen zeigen");
  EXPECT_EQ(g.Row(24), "WENN  Bedingungsanweisung");
  EXPECT_EQ(g.Screen().find("AUFRUF"), std::string::npos);
}

TEST(HelpViewer, EscInTheSectionSkipsTheIndex) {
  Harness h("{Esc}");
  h.run.cs.paging = true;
  h.fs.Put(kFile, HelpFile({"$> IRGENDWAS", "", "a", "$*", "b", "$< IRGENDWAS"}));
  EXPECT_EQ(Help(h.run.io, kFile, " IRGENDWAS"), HelpEnd::kEscape);
  EXPECT_EQ(Rows(h.run.con.screen(), 2, 4), (std::vector<std::string>{"Hilfestellung:", "    a", ""}));
  EXPECT_EQ(h.Row(25), "IRGENDWAS");
}

/// A screen of a prompt: rows 1..n with text, the cursor behind row n.
void PromptScreen(Run& run, int n) {
  for (int y = 1; y <= n; ++y) {
    run.con.screen().GotoXY(1, y);
    run.con.Write("Zeile " + std::to_string(y) + (y == n ? " Eingabe: " : ""));
  }
}

/// A section of n text lines.
std::string Section(int n) {
  std::string f = "UMF.DAT\r\n$>#T\r\n\r\n";
  for (int i = 1; i <= n; ++i) f += "Hilfezeile " + std::to_string(i) + "\r\n";
  return f + "$<#T\r\n";
}

TEST(HelpOverScreen, HelpThatFitsStaysBelowThePrompt) {
  RecordedRun r;
  r.run.cs.paging = true;
  r.fs.Put(kFile, Section(5));
  PromptScreen(r.run, 10);
  EXPECT_EQ(HelpOverScreen(r.run.io, kFile, "#T"), HelpEnd::kDone);
  EXPECT_TRUE(r.term.shown.empty());  // no key read
  const Screen& s = r.run.con.screen();
  EXPECT_EQ(RowOf(s, 1), "Zeile 1");
  EXPECT_EQ(RowOf(s, 10), "Zeile 10 Eingabe:");
  EXPECT_EQ(RowOf(s, 11), "Hilfestellung:");
  EXPECT_EQ(RowOf(s, 16), "    Hilfezeile 5");
  EXPECT_EQ(RowOf(s, 25), "T");
  // A prompt asked again follows the help.
  EXPECT_EQ(s.cursor_row(), 17);
  EXPECT_EQ(s.cursor_col(), 1);
}

TEST(HelpOverScreen, HelpThatScrolledGivesTheScreenBack) {
  // The prompt stands on row 10, the help from row 11: its 15th line
  // scrolls the prompt's rows.
  struct Case {
    const char* keys;
    std::string section;
  };
  std::string paused = Section(20);
  paused.insert(paused.find("Hilfezeile 18"), "$*\r\n");
  const Case cases[] = {
      {"x", Section(20)},       // the last page waits for a key
      {"x{Esc}", paused},       // so it does after a pause
      {"{Esc}", paused},        // Esc at a pause: back at once
      {"{F1}", Section(30)},    // an extended key at the end pause
  };
  for (const Case& c : cases) {
    RecordedRun r(c.keys);
    r.run.cs.paging = true;
    r.fs.Put(kFile, c.section);
    PromptScreen(r.run, 10);
    const Screen before = r.run.con.screen();
    HelpOverScreen(r.run.io, kFile, "#T");
    EXPECT_TRUE(SameCells(r.run.con.screen(), before)) << c.keys;
    EXPECT_EQ(r.run.con.screen().cursor_row(), 10) << c.keys;
    EXPECT_EQ(r.run.con.screen().cursor_col(), before.cursor_col()) << c.keys;
    ASSERT_FALSE(r.term.shown.empty()) << c.keys;
    // Before the screen came back the help stood there, with the topic.
    const Screen& last = r.term.shown.back();
    EXPECT_EQ(RowOf(last, 25).substr(0, 2), "T ") << c.keys;
    EXPECT_NE(RowOf(last, 1), "Zeile 1") << c.keys;
  }
}

TEST(HelpOverScreen, WithoutPagingTheHelpStays) {
  Harness h;
  h.fs.Put(kFile, Section(20));
  PromptScreen(h.run, 10);
  HelpOverScreen(h.run.io, kFile, "#T");
  EXPECT_EQ(h.Row(24), "    Hilfezeile 20");
  EXPECT_EQ(h.Row(25), "T");
}

}  // namespace
}  // namespace zq::test

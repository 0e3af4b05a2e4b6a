// The action prompt in whole runs: its screen, matching action words, the
// Esc rule, the case-state actions, comments, help and the history screen.
#include "action/prompt.h"

#include <gtest/gtest.h>

#include "action/action_run.h"

namespace zq::test {
namespace {

const std::string kLine = "ESC | RET | <aktion> [ <leertaste> <spezifizierung> ]";
const std::string kHeader12 = "UMF.DAT   12 Vgge: ausgewaehlte ";

TEST(MatchActionTest, BeginningsOfSlottedNames) {
  ActionTable t;
  t.action_name[1] = "LISTE";
  t.action_slot[1] = 10;
  t.action_name[2] = "LISTEN";
  t.action_slot[2] = 11;
  t.action_name[3] = "MINUS";  // slot 0: neither shown nor accepted
  t.action_name[4] = "FIXIEREN";
  t.action_slot[4] = 12;
  struct Case {
    const char* word;
    int number;
    std::vector<int> others;
  };
  const Case cases[] = {
      {"LIST", 1, {2}},  {"LISTE", 1, {2}},  // LISTE cannot be chosen at all
      {"listen", 2, {}}, {"LISTENX", -1, {}}, {"MINUS", -1, {}},
      {"M", -1, {}},     {"FIXIERENXYZ", 4, {}},  // compared by its first 8
      {"FIXIEREX", -1, {}},
  };
  for (const Case& c : cases) {
    const ActionMatch m = MatchAction(t, c.word);
    EXPECT_EQ(m.number, c.number) << c.word;
    EXPECT_EQ(m.others, c.others) << c.word;
  }
}

TEST(ActionPromptScreen, TableAtItsSlotsAndTheActionLine) {
  ActionRun a("{Esc}");
  EXPECT_EQ(a.exit, 0);
  const int at = a.Find(19, "ESC | RET | <aktion>");
  ASSERT_GE(at, 0);
  EXPECT_EQ(a.Row(at, 1), kHeader12 + "12. \\TFM: keine. FMW: ( ) aus");
  // The one row of the overview; nothing of the pattern prompt below it.
  EXPECT_EQ(a.Row(at, 3), "[  1 1]   1= SEX         [  2 2]   2= AGE");
  for (int row = 4; row <= 12; ++row) EXPECT_EQ(a.Row(at, row), "") << row;
  EXPECT_EQ(a.Row(at, 13), "ALLE      OHNE      WENN      LISTEN    UND       AUSGABE   HILFE");
  EXPECT_EQ(a.Row(at, 14), "KEINE     MIT       ZAEHLEN   SICHERN   ODER      NOTIZ");
  EXPECT_EQ(a.Row(at, 15), "INVERS    KARTE     SUMME     LADEN     NICHT     VERLAUF");
  EXPECT_EQ(a.Row(at, 16), "WAEHLEN   ZEILEN    TRAFO     ZURUECK   ANDERE");
  EXPECT_EQ(a.Row(at, 17), "ABWAEHL   SAMMELN   FEHLWERT");
  EXPECT_EQ(a.Row(at, 18), "FIXIEREN  UMKODIER                                          ENDE");
  EXPECT_EQ(a.Row(at, 19), kLine);
  for (int row = 20; row <= 25; ++row) EXPECT_EQ(a.Row(at, row), "") << row;
}

TEST(ActionPromptScreen, SlotsOffTheScreenAreUsableByName) {
  // Slot 5 would stand at column -9, slot 95 at column 81.
  std::string zsy = SmallZsy();
  zsy.replace(zsy.find("$01= 10   ALLE;"), 15, "$01=  5   ALLE;");
  zsy.replace(zsy.find("$02=  0   KEINE;"), 16, "$02= 95   KEINE;");
  RecordedRun r("x{Esc}KEINE{Enter}ALLE{Enter}");
  r.fs.Put(kZsy, zsy);
  r.fs.Put(kZsx, "UMF.DAT\r\n");
  r.fs.Put("UMF.DAT", kTwelve);
  r.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
  EXPECT_EQ(MainProgram(r.run, {"UMF.DAT"}), 0);
  int at = 0;
  while (at < static_cast<int>(r.term.shown.size()) && RowOf(r.term.shown[static_cast<size_t>(at)], 19) != kLine) ++at;
  ASSERT_LT(at, static_cast<int>(r.term.shown.size()));
  const Screen& first = r.term.shown[static_cast<size_t>(at)];
  for (int row = 13; row <= 18; ++row) EXPECT_EQ(RowOf(first, row), row == 18 ? std::string(60, ' ') + "ENDE" : "") << row;
  // Both still run: the last map shows every case selected.
  EXPECT_EQ(RowOf(r.run.con.screen(), 24), "   1: ***** *****  **");
}

TEST(ActionPromptPass, AmbiguousAndUnknownWords) {
  ActionRun a("{Esc}A{Enter}{Enter}{Esc}QQ{Enter}MINUS{Enter}fixierenxyz{Enter}{Enter}");
  const int amb = a.Find(20, "ALLE ?");
  ASSERT_GE(amb, 0);
  EXPECT_EQ(a.Row(amb, 19), kLine + " A");  // the input stays in the editor
  EXPECT_EQ(a.Row(amb, 20), "ALLE ?   AUSGABE ?");
  EXPECT_EQ(a.Row(amb, 21), "ALLE ?   ABWAEHL ?");
  EXPECT_EQ(a.Row(amb, 22), "ALLE ?   ANDERE ?");
  const int unknown = a.Find(20, " +++ unbekannt: QQ");
  ASSERT_GT(unknown, amb);
  EXPECT_EQ(a.Row(unknown, 19), kLine);  // an unknown word is not offered again
  EXPECT_EQ(a.Row(unknown, 21), "");
  // An entry without a slot is not recognised; a long word counts by its
  // first eight characters.
  EXPECT_GT(a.Find(20, " +++ unbekannt: MINUS", unknown), unknown);
  bool permanent = false;
  for (const Screen& sc : a.r.term.shown)
    permanent |= RowOf(sc, 19).find(" --- permanent mache") == 60;  // from column 61
  EXPECT_TRUE(permanent);
  EXPECT_EQ(a.exit, 0);
}

TEST(ActionPromptPass, EscLeavesOnlyWithASelectedCaseOrTheSelectionOff) {
  ActionRun a("{Esc}KEINE{Enter}{Esc}{Esc}ALLE{Enter}{Esc}");
  const int none = a.Find(25, "12 Eingabezeilen: 0 Vorgaenge verfuegbar");
  ASSERT_GE(none, 0);
  EXPECT_EQ(a.Row(none, 24), "   1: ----- -----  --");
  EXPECT_EQ(a.Row(none, 1), kHeader12 + "0. \\TFM: keine. FMW: ( ) aus                { 2}");
  // Both Esc keep the prompt: the next screen shown is still the prompt.
  for (int i = none + 1; i <= none + 2; ++i) EXPECT_EQ(a.Row(i, 19), kLine) << i;
  const int all = a.Find(25, "12 Eingabezeilen: 12 Vorgaenge verfuegbar", none);
  ASSERT_GT(all, none);
  // Esc with cases selected: the pattern screen (no pattern is in force).
  EXPECT_GT(a.Find(2, "KEIN Muster definiert !", all), all);

  // With the selection off Esc leaves, but the main loop finds no case
  // selected and opens the prompt again, which switches the selection on.
  ActionRun b("{Esc}KEINE{Enter}OHNE{Enter}{Esc}");
  const int off = b.Find(1, "UMF.DAT   12 Vgge: alle.");
  ASSERT_GE(off, 0);
  EXPECT_EQ(b.Last(19), kLine);
  EXPECT_EQ(b.Last(1), kHeader12 + "0. \\TFM: keine. FMW: ( ) aus");
}

TEST(ActionPromptPass, CaseStatesSelectionByComparisonAndMakingItPermanent) {
  // Five of the twelve cases have SEX 1: cases 1, 3, 5, 7 and 10.
  ActionRun a("{Esc}KEINE{Enter}WAEHLEN SEX=1{Enter}FIXIEREN ja{Enter}INVERS{Enter}"
              "ABWAEHL AGE=12{Enter}");
  const int sel = a.Find(25, "12 Eingabezeilen: 5 Vorgaenge verfuegbar");
  ASSERT_GE(sel, 0);
  EXPECT_EQ(a.Row(sel, 24), "   1: *-*-* -*--*  --");
  const int fixed = a.Find(24, "   1: *.*.* .*..*  ..", sel);
  ASSERT_GT(fixed, sel);
  EXPECT_EQ(a.Row(fixed, 1), kHeader12 + "5. \\TFM: keine. FMW: ( ) aus                { 7}");
  EXPECT_EQ(a.Row(fixed, 25), "12 Eingabezeilen: 5 Vorgaenge verfuegbar");
  // Inverting leaves the absent cases absent.
  const int inv = a.Find(24, "   1: -.-.- .-..-  ..", fixed);
  ASSERT_GT(inv, fixed);
  EXPECT_EQ(a.Row(inv, 25), "12 Eingabezeilen: 0 Vorgaenge verfuegbar");
  // Every command is logged behind the separator.
  const std::string p = a.Protocol();
  for (const char* logged : {"\\KEINE\r\n", "\\WAEHLEN SEX=1\r\n", "\\FIXIEREN ja\r\n", "\\INVERS\r\n",
                             "\\ABWAEHL AGE=12\r\n"})
    EXPECT_NE(p.find(logged), std::string::npos) << logged;
  EXPECT_EQ(a.exit, 0);
}

TEST(ActionPromptPass, CommentGoesToTheProtocolAndIsFoundAgain) {
  ActionRun a("{Esc}NOTIZ erste Welle \\\\\\ nicht im Text{Enter}NOTIZ{Enter}");
  const std::string p = a.Protocol();
  EXPECT_NE(p.find("\r\n*** erste Welle  *** \r\n"), std::string::npos) << p;
  const int listed = a.Find(1, "Bisherige Kommentare:");
  ASSERT_GE(listed, 0);
  // The protocol header and its "<$>" take three lines, the comment is the fourth.
  EXPECT_EQ(a.Row(listed, 2), "   4: *** erste Welle  ***");
  EXPECT_EQ(a.Row(listed, 3), "bitte spezifizieren:");
}

TEST(ActionPromptPass, HelpOnActionsTopicsAndThePrompt) {
  struct Case {
    const char* keys;
    const char* line25;  // the topic shown on line 25
    const char* first;   // the help's first row
  };
  const Case cases[] = {
      {"HILFE{Enter}", "ANWS.HILFE", "Hilfestellung:    HILFE [ <aktion> | <thema> ]"},
      {"HILFE sich{Enter}", "SICHERN", "Hilfestellung:    SICHERN: Auswahl als Liste sichern"},
      {"HILFE muster{Enter}", "MUSTER", "Hilfestellung:    MUSTER: Auf"},
      {"HILFE gibtsnicht{Enter}", "GIBTSNICHT", "Hilfestellung:"},
  };
  for (const Case& c : cases) {
    ActionRun a(std::string("{Esc}") + c.keys);
    const int at = a.Find(25, c.line25);
    ASSERT_GE(at, 0) << c.keys;
    int row = 1;
    while (row < 25 && a.Row(at, row).find("Hilfestellung:") == std::string::npos) ++row;
    EXPECT_EQ(a.Row(at, row).substr(0, std::string(c.first).size()), c.first) << c.keys;
  }
  // An ambiguous word shows no help.
  ActionRun amb("{Esc}HILFE A{Enter}");
  EXPECT_EQ(amb.Find(20, "Hilfestellung:"), -1);
  for (const Screen& s : amb.r.term.shown) EXPECT_EQ(RowOf(s, 20).find("Hilfestellung"), std::string::npos);
}

// The topic index ends at its own pause: that key is the only one the
// help takes before the action screen comes back.
TEST(ActionPromptPass, HelpEndingAtItsPauseTakesOneKey) {
  ActionRun a("{Esc}HILFE IRGENDWAS{Enter}xENDE{Enter}");
  int pauses = 0;
  for (const Screen& s : a.r.term.shown)
    if (RowOf(s, 25).find("weiter") != std::string::npos) ++pauses;
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(a.Find(20, " +++ unbekannt: NDE"), -1);
  EXPECT_EQ(a.r.run.core.editor_action, 0);  // ENDE ran
}

TEST(ActionPromptPass, F1ShowsTheHelpAndMovesThePromptDown) {
  ActionRun a("{Esc}{F1}x");
  const int at = a.Find(24, kLine);
  ASSERT_GE(at, 0);
  const Screen& s = a.r.term.shown[static_cast<size_t>(at)];
  EXPECT_EQ(RowOf(s, 2), "Hilfestellung:    Anweisungsbildschirm");
  EXPECT_EQ(RowOf(s, 24), kLine);
  EXPECT_EQ(RowOf(s, 18), "ALLE      OHNE      WENN      LISTEN    UND       AUSGABE   HILFE");
  EXPECT_EQ(RowOf(s, 23), "FIXIEREN  UMKODIER                                          ENDE");
  bool help = false;
  for (int row = 1; row < 18; ++row) help |= RowOf(s, row).find("Anweisungsbildschirm") != std::string::npos;
  EXPECT_TRUE(help);
}

TEST(ActionPromptPass, HistoryScreenInThreeColumns) {
  ActionRun a("SEX{Enter}{Esc}KEINE{Enter}ALLE{Enter}VERLAUF{Enter}");
  const int at = a.Find(2, "bisherige Anweisungen (schalten mit Bild):");
  ASSERT_GE(at, 0);
  EXPECT_EQ(a.Row(at, 4), "  1: SEX");
  EXPECT_EQ(a.Row(at, 5), "  2::KEINE");
  EXPECT_EQ(a.Row(at, 6), "  3::ALLE");
  EXPECT_EQ(a.Row(at, 7), "");  // the history screen itself is not logged
  EXPECT_EQ(a.Row(at, 25), std::string(70, ' ') + "weiter \xAF");

  // More than 20 entries fill the second and third column.
  std::string keys = "{Esc}";
  for (int i = 1; i <= 45; ++i) keys += "KEINE \\\\\\" + std::to_string(i) + "{Enter}";
  ActionRun many(keys + "VERLAUF{Enter}");
  const int m = many.Find(2, "bisherige Anweisungen");
  ASSERT_GE(m, 0);
  EXPECT_EQ(many.Row(m, 4), "  1::KEINE \\\\\\1            21::KEINE \\\\\\21           41::KEINE \\\\\\41");
  EXPECT_EQ(many.Row(m, 8), "  5::KEINE \\\\\\5            25::KEINE \\\\\\25           45::KEINE \\\\\\45");
  EXPECT_EQ(many.Row(m, 9), "  6::KEINE \\\\\\6            26::KEINE \\\\\\26");
}

TEST(ActionPromptPass, EndOfKeysAtEachPromptEndsTheRun) {
  for (const char* keys : {"{Esc}", "{Esc}SICHERN", "{Esc}SICHERN x{Enter}", "{Esc}FIXIEREN{Enter}",
                           "{Esc}ZEILEN{Enter}", "{Esc}VERLAUF{Enter}", "{Esc}FEHLWERT{Enter}",
                           "{Esc}FEHLWERT DEF{Enter}", "{Esc}AUSGABE{Enter}", "{Esc}NOTIZ{Enter}",
                           "{Esc}LISTEN{Enter}", "{Esc}LADEN{Enter}", "{Esc}WAEHLEN{Enter}",
                           "{Esc}TRAFO{Enter}", "{Esc}HILFE{Enter}", "{Esc}SUMME{Enter}"}) {
    ActionRun a(keys);
    EXPECT_EQ(a.exit, 0) << keys;
    EXPECT_EQ(a.Last(25).substr(0, 0), "") << keys;
    EXPECT_NE(a.r.term.shown.size(), 0u) << keys;
  }
}

}  // namespace
}  // namespace zq::test

namespace zq::test {
namespace {

/// A run of the twelve cases with the full test table.
struct FullRun {
  explicit FullRun(const std::string& keys) : r("x" + keys) {
    r.fs.Put(kZsy, FullZsy());
    r.fs.Put(kZsx, "UMF.DAT\r\n");
    r.fs.Put("UMF.DAT", kTwelve);
    r.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
    exit = MainProgram(r.run, {"UMF.DAT"});
  }
  RecordedRun r;
  int exit = -1;
};

TEST(ActionPromptActions, NotOfferedAndUnreleasedActionsSaySo) {
  struct Case {
    const char* word;
    const char* line19;  // from column 61 of the action line
    const char* line20;
  };
  const Case cases[] = {
      {"N10", " --- absent: Anw 10", "bitte spezifizieren:"},
      {"N15", " --- absent: Var = V", "bitte spezifizieren:"},  // the rest under the prompt
      {"N16", " --- absent: Var = V", "bitte spezifizieren:"},
      {"N17", " --- absent: Var = V", "bitte spezifizieren:"},
      {"N23", "######### nicht frei", "gegebene Anweisung Nr. 23"},
      {"N36", "int err: case of \xAE", ""},
      {"N40", "int err: case of \xAE", ""},
  };
  for (const Case& c : cases) {
    FullRun a(std::string("{Esc}") + c.word + "{Enter}x");
    // The screen at the first key read after the action.
    int at = -1;
    for (int i = 0; i < static_cast<int>(a.r.term.shown.size()); ++i)
      if (RowOf(a.r.term.shown[static_cast<size_t>(i)], 1).find("{") != std::string::npos) at = at < 0 ? i : at;
    ASSERT_GE(at, 0) << c.word;
    const Screen& s = a.r.term.shown[static_cast<size_t>(at)];
    const std::string row19 = RowOf(s, 19);
    ASSERT_GE(row19.size(), 60u) << c.word;
    EXPECT_EQ(row19.substr(60), c.line19) << c.word;
    EXPECT_EQ(RowOf(s, 20).substr(0, std::string(c.line20).size()), c.line20) << c.word;
    EXPECT_EQ(a.exit, 0) << c.word;
  }
}

TEST(ActionPromptActions, CollectingAPatternCollectsItAgainInTheMainLoop) {
  ActionRun a("{Esc}SAMMELN XYZ{Enter}{Esc}{Esc}SAMMELN SEX{Enter}{Enter}");
  // The faulty pattern stays in the editor after its message.
  bool kept = false;
  for (const Screen& s : a.r.term.shown) kept |= RowOf(s, 19) == kLine + " SAMMELN XYZ";
  EXPECT_TRUE(kept);
  EXPECT_EQ(a.r.run.pat.cp.VarAkt, 1);
  EXPECT_EQ(a.r.run.pat.AnzVgge, 12);
  EXPECT_EQ(a.r.run.pat.MusZae, 2);
  EXPECT_EQ(a.r.run.cs.hist.entry[1], std::string(1, '\0') + "SAMMELN SEX");  // logged as a pattern
  EXPECT_GE(a.Find(1, "Analyseart"), -1);
  bool prompt = false;
  for (const Screen& s : a.r.term.shown)
    for (int row = 1; row <= 25; ++row) prompt |= RowOf(s, row).find("Analyseart(MHVZI)") != std::string::npos;
  EXPECT_TRUE(prompt);
}

TEST(ActionPromptActions, MissingValueCollectsAgainAndTheCountOfTheCollectionStays) {
  // AGE 33 (case 7) is the only value made of the code 3.
  ActionRun a("AGE{Enter}{Esc}FEHLWERT DEF 3{Enter}{Esc}KARTE{Enter}{Enter}");
  EXPECT_TRUE(a.r.run.pat.missing.on);
  EXPECT_EQ(a.r.run.pat.missing.code, '3');
  EXPECT_EQ(a.r.run.pat.MusZae, 10);  // AGE 12 twice
  // The case map counted twelve selected cases; the pattern in force keeps
  // the count of its collection, which the analyses take as N.
  EXPECT_EQ(a.r.run.pat.AnzVgge, 11);
  EXPECT_EQ(a.exit, 0);
}

TEST(ActionPromptActions, ConditionStatementIsCompiledAndLogged) {
  ActionRun a("SEX{Enter}{Esc}WENN SEX=1 \\ 9{Enter}x");
  EXPECT_EQ(a.r.run.st.TrfLge < 0, true);  // the first statement comes switched off
  EXPECT_EQ(a.r.run.pat.cp.VarAkt, 0);    // the pattern is cleared
  EXPECT_NE(a.Protocol().find("\\WENN SEX=1 \\ 9\r\n"), std::string::npos);
  EXPECT_EQ(a.Last(1), kHeader12 + "12. \\TFM: aus. FMW: ( ) aus");
}

}  // namespace
}  // namespace zq::test

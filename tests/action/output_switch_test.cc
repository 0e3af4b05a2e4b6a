// The output switch as headless dialogues.
#include "action/output_switch.h"

#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

// The action screen as the switch finds it: a header on row 1, the action
// line on row 19 and the cursor at its column 61; a protocol file and a
// settings file with the printer sequences.
void Prepare(Harness& h) {
  h.run.cs.paging = true;
  h.run.cs.input_row = 19;
  h.run.cs.out.protocol_name = "D.ZDP";
  h.run.cs.out.banner = "ZQ-TEST";
  h.run.cs.out.data_name = "D.DAT";
  h.run.cs.out.settings_name = "S.ZSY";
  // The old content serves as a marker: it must survive a mere switch and be gone once the
  // protocol is renewed.
  h.fs.Put("D.ZDP", "alt\r\n");
  h.fs.Put("S.ZSY", "* Drucker\r\n## 027\r\n#I INIT\r\n#p NEU\r\n##\r\n");
  Screen& s = h.run.con.screen();
  s.GotoXY(1, 1);
  // Fills row 1 exactly: 19 characters, 57 dots and the 4 of "{11}" make 80. The dots let a test
  // see which columns a later write covers.
  h.run.con.Write("D.DAT  4 Vgge: alle" + std::string(57, '.') + "{11}");
  s.GotoXY(61, 19);
}

// Modes 0 and 1 go to the printer, 2 and 3 to the file, and a switch keeps the odd or even half:
// DR takes 3 to 1, DATEI takes 0 to 2. WIN and DOS set the representation and also move to the
// file, so DOS takes 1 to 3. One letter is too short and is refused.
TEST(OutputSwitch, WordsSwitchModeAndRepresentation) {
  struct Case {
    const char* argument;
    int mode;
    int kod_art;
    int mode_after;
    int kod_art_after;
    bool refused;  // " ??? " and a key
  };
  const Case cases[] = {
      {"DR", 2, -1, 0, -1, false},
      {"drucker", 3, 1, 1, 1, false},
      {"DR", 0, -1, 0, -1, false},
      {"DATEI", 0, -1, 2, -1, false},
      {"dat", 1, -1, 3, -1, false},
      {"DATEI", 3, -1, 3, -1, false},
      {"WI", 0, 1, 2, -1, false},
      {"DOS", 1, -1, 3, 1, false},
      {"do", 2, -1, 2, 1, false},
      {"  WIN ", 2, 1, 2, -1, false},
      // Neither a beginning of DRUCKER nor of DATEI: nothing changes.
      {"ER", 2, -1, 2, -1, false},
      {"EI", 0, -1, 0, -1, false},
      {"D", 2, -1, 2, -1, true},
      {"W", 0, 1, 0, 1, true},
      {"XY", 2, -1, 2, -1, true},
      {"DRUCKERX", 2, -1, 2, -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    // Only a refusal waits for a key. The other rows get none, so an unexpected read would throw
    // InputEnded instead of passing unnoticed.
    Harness h(c.refused ? "x" : "");
    Prepare(h);
    h.run.cs.out.mode = static_cast<int8_t>(c.mode);
    h.run.cs.out.KodArt = static_cast<int8_t>(c.kod_art);
    std::string command = std::string("AUSGABE ") + c.argument;
    EXPECT_EQ(OutputSwitchAction(h.run.io, command, c.argument), ScreenCode::kRedraw);
    EXPECT_EQ(h.run.cs.out.mode, c.mode_after);
    EXPECT_EQ(h.run.cs.out.KodArt, c.kod_art_after);
    EXPECT_EQ(h.Row(19) == std::string(60, ' ') + " ??? \xAF", c.refused);
    EXPECT_EQ(h.Row(25), "umschalten: DATEI | DRUCKER | NEUBESCHREIBEN DATEI | WIN | DOS");
    // Switching only changes settings: the protocol keeps its bytes and no printer file comes into
    // being, even for the rows that select the printer.
    EXPECT_EQ(h.fs.Get("D.ZDP"), "alt\r\n");
    EXPECT_FALSE(h.fs.Exists("PRN"));
    EXPECT_EQ(h.term.pending(), 0u);
  }
}

// The trace level is a signed byte: a number outside it is refused rather
// than wrapped (255 once became -1).
TEST(OutputSwitch, NumberSetsTheTraceLevel) {
  struct Case {
    const char* argument;
    int trace;
    bool refused;
  };
  // Both ends of the range and their outer neighbours: 127 and -128 are taken, 128 and -129
  // refused. The preset 5 occurs in no argument, so finding it afterwards means that the level was
  // left untouched.
  const Case cases[] = {
      {"1", 1, false},   {"-1", -1, false},  {"0", 0, false},    {"127", 127, false},
      {"-128", -128, false}, {"128", 5, true}, {"255", 5, true}, {"-129", 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    Harness h(c.refused ? "x" : "");
    Prepare(h);
    h.run.cs.trace = 5;
    std::string command = std::string("AUSGABE ") + c.argument;
    EXPECT_EQ(OutputSwitchAction(h.run.io, command, c.argument), ScreenCode::kRedraw);
    EXPECT_EQ(h.run.cs.trace, c.trace);
    EXPECT_EQ(h.run.cs.out.mode, 2);
    EXPECT_EQ(h.Row(19) == std::string(60, ' ') + " ??? \xAF", c.refused);
    EXPECT_EQ(h.term.pending(), 0u);
  }
}

// The channel in force is shown in brackets, with the representation added only for the file.
// Enter alone goes back and changes nothing; an answer such as "dat" is carried out like an
// argument, here taking mode 0 to 2.
TEST(OutputSwitch, WithoutArgumentShowsModeAndTraceLevel) {
  struct Case {
    int mode;
    int kod_art;
    const char* keys;
    const char* shown;
    ScreenCode result;
    int mode_after;
  };
  const Case cases[] = {
      {2, -1, "{Enter}", " (DATEI WIN)", ScreenCode::kBack, 2},
      {3, 1, "{Enter}", " (DATEI DOS)", ScreenCode::kBack, 3},
      {1, -1, "{Enter}", " (DRUCKER)", ScreenCode::kBack, 1},
      {0, -1, "dat{Enter}", " (DRUCKER)", ScreenCode::kRedraw, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Harness h(c.keys);
    Prepare(h);
    h.run.cs.out.mode = static_cast<int8_t>(c.mode);
    h.run.cs.out.KodArt = static_cast<int8_t>(c.kod_art);
    h.run.cs.trace = -1;
    std::string command = "AUSGABE";
    EXPECT_EQ(OutputSwitchAction(h.run.io, command, ""), c.result);
    EXPECT_EQ(h.run.cs.out.mode, c.mode_after);
    EXPECT_EQ(h.Row(19), std::string(60, ' ') + c.shown);
    // Of the 57 dots 51 remain in front and 2 behind, so the trace level takes columns 71 to 74,
    // "-1" padded with two blanks, and the text around it stays.
    EXPECT_EQ(h.Row(1), "D.DAT  4 Vgge: alle" + std::string(51, '.') + "-1  ..{11}");
    // The command grows by the answer only when there was one.
    EXPECT_EQ(command, c.result == ScreenCode::kBack ? "AUSGABE" : "AUSGABE dat");
    EXPECT_EQ(h.term.pending(), 0u);
  }
}

TEST(OutputSwitch, RenewWritesTheProtocolAnew) {
  for (int mode : {2, 3}) {
    SCOPED_TRACE(mode);
    Harness h;
    Prepare(h);
    h.run.cs.out.mode = static_cast<int8_t>(mode);
    std::string command = "AUSGABE NEU";
    EXPECT_EQ(OutputSwitchAction(h.run.io, command, "NEU"), ScreenCode::kRedraw);
    // The file is replaced, not appended to: "alt" is gone and the two header lines are all it
    // holds. The 26 blanks fill the 26 characters of the title up to column 52, ahead of the
    // bracketed time.
    EXPECT_EQ(h.fs.Get("D.ZDP"), "ZQ-TEST\r\nProtokoll fuer Datei D.DAT" + std::string(26, ' ') +
                                     " [ 1. 2.2003,09:05] \r\n");
    EXPECT_EQ(h.run.cs.out.mode, mode);
    // Renewing writes through another channel for a moment, so output must be back on the console
    // afterwards while the chosen mode stays.
    EXPECT_EQ(h.run.cs.out.current, "CON");
    EXPECT_FALSE(h.fs.Exists("PRN"));
  }
}

TEST(OutputSwitch, RenewOnThePrinterSendsItsSequence) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Harness h;
    Prepare(h);
    h.fs.Put("PRN", "vorher");
    h.run.cs.out.mode = static_cast<int8_t>(mode);
    std::string command = "AUSGABE neubeschreiben";
    EXPECT_EQ(OutputSwitchAction(h.run.io, command, "neubeschreiben"), ScreenCode::kRedraw);
    // The printer is appended to, so "vorher" stays in front. Then come character 27 (0x1B) and
    // the text of the "#p" entry; the "#I" entry is not sent.
    EXPECT_EQ(h.fs.Get("PRN"), "vorher\x1BNEU");
    EXPECT_EQ(h.run.cs.out.mode, mode);
    EXPECT_EQ(h.run.cs.out.current, "CON");
    EXPECT_EQ(h.run.cs.out.file, nullptr);
    EXPECT_EQ(h.fs.Get("D.ZDP"), "alt\r\n");
  }
}

// The empty argument runs out of keys at the argument prompt, "D" and "255" at the key awaited
// after a refusal. In each case InputEnded must reach the caller rather than end as a screen code.
TEST(OutputSwitch, EndOfKeysEndsTheAction) {
  for (const char* argument : {"", "D", "255"}) {
    SCOPED_TRACE(argument);
    Harness h;
    Prepare(h);
    std::string command = "AUSGABE";
    EXPECT_THROW(OutputSwitchAction(h.run.io, command, argument), InputEnded);
  }
}

}  // namespace
}  // namespace zq

// The missing-value action as headless dialogues.
#include "action/missing.h"

#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

// The action screen as the action finds it: the action line on row 19 and
// the cursor at its column 61.
void Prepare(Harness& h) {
  h.run.cs.paging = true;
  // With the action line here, " neu: " appears on row 19, the argument prompt on row 20 and a
  // refusal on row 21; the tests below read exactly these rows.
  h.run.cs.input_row = 19;
  h.run.con.screen().GotoXY(61, 19);
}

// The blank is named in words and gets no Ascii number, since it could not be seen. Other codes
// are shown as unsigned bytes: '\xFE' must give 254, not the -2 a signed char would yield.
TEST(MissingValue, CurrentCodeText) {
  struct Case {
    MissingCode m;
    const char* text;
  };
  const Case cases[] = {
      {{' ', false}, "derzeitig:   <leertaste> unwirksam"},
      {{' ', true}, "derzeitig:   <leertaste> wirksam"},
      {{'9', true}, "derzeitig: 9 (Ascii= 57) wirksam"},
      {{'\xFE', false}, "derzeitig: \xFE (Ascii= 254) unwirksam"},
  };
  for (const Case& c : cases) EXPECT_EQ(MissingCodeText(c.m), c.text);
}

// Each row starts from its own code and on/off state, so the table shows what a word leaves alone:
// EIN and AUS change only the state, while LEER and a definition set the code and switch it on. A
// word that is not recognised changes neither and returns kRedraw.
TEST(MissingValue, WordsAndCharacters) {
  struct Case {
    const char* argument;
    const char* keys;  // answers to the argument prompt ("bitte spezifizieren: ") and " neu: "
    MissingCode before;
    ScreenCode result;
    MissingCode after;
    bool asked;  // " neu: " was shown
  };
  const Case cases[] = {
      {"EIN", "", {'9', false}, ScreenCode::kLeave, {'9', true}, false},
      {"e", "", {'9', false}, ScreenCode::kLeave, {'9', true}, false},
      {"aus", "", {'9', true}, ScreenCode::kLeave, {'9', false}, false},
      {"LEER", "", {'9', false}, ScreenCode::kLeave, {' ', true}, false},
      {"l", "", {'9', false}, ScreenCode::kLeave, {' ', true}, false},
      {"DEF 9", "", {' ', false}, ScreenCode::kLeave, {'9', true}, false},
      {"definier  x", "", {' ', false}, ScreenCode::kLeave, {'x', true}, false},
      {"DEF", "7", {' ', false}, ScreenCode::kLeave, {'7', true}, true},
      {"D", "{#128}", {' ', false}, ScreenCode::kLeave, {'\x80', true}, true},
      {"DEF", "{#254}", {' ', false}, ScreenCode::kLeave, {'\xFE', true}, true},
      {"DEF", "{Esc}", {'9', false}, ScreenCode::kBack, {'9', false}, true},
      // The full word is no beginning of "DEFINIER".
      {"DEFINIEREN 9", "", {' ', false}, ScreenCode::kRedraw, {' ', false}, false},
      {"EINS", "", {'9', false}, ScreenCode::kRedraw, {'9', false}, false},
      {"", "{Enter}", {'9', false}, ScreenCode::kBack, {'9', false}, false},
      {"", "def 5{Enter}", {' ', false}, ScreenCode::kLeave, {'5', true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    Harness h(c.keys);
    Prepare(h);
    MissingCode m = c.before;
    std::string command = std::string("FEHLWERT") + (*c.argument ? " " : "") + c.argument;
    EXPECT_EQ(MissingValueAction(h.run.io, m, command, c.argument), c.result);
    EXPECT_EQ(m.code, c.after.code);
    EXPECT_EQ(m.on, c.after.on);
    EXPECT_EQ(h.Row(24), "EIN | AUS | LEER | DEFINIEREN |");
    // This row describes the code as it was on entry, hence the comparison with the state before,
    // even where the action changes it.
    EXPECT_EQ(h.Row(25), MissingCodeText(c.before));
    // The cursor starts at column 61, where the prompt's leading blank goes, so "neu:" stands
    // after 61 blanks. Comparing with the flag also proves that the prompt stays away when the
    // argument already held the character.
    EXPECT_EQ(h.Row(19) == std::string(61, ' ') + "neu:", c.asked);
    // No key may be left over: an action that skipped a prompt would leave its answer unread.
    EXPECT_EQ(h.term.pending(), 0u);
  }
}

// The command is passed by reference and comes back completed with a blank and the answer, so the
// caller holds the line as if it had been typed in full.
TEST(MissingValue, AnswerToTheArgumentPromptIsAppended) {
  Harness h("aus{Enter}");
  Prepare(h);
  MissingCode m{'9', true};
  std::string command = "FEHLWERT";
  EXPECT_EQ(MissingValueAction(h.run.io, m, command, ""), ScreenCode::kLeave);
  EXPECT_EQ(command, "FEHLWERT aus");
  EXPECT_EQ(h.Row(20), "bitte spezifizieren: aus");
}

// A refused character asks " neu: " again (once it repeated the action
// with the same action argument and never read a key); Esc there goes back.
TEST(MissingValue, RefusedCharacterAsksAgain) {
  struct Case {
    const char* argument;
    const char* keys;
    const char* message;  // row 21 after the last refusal
    ScreenCode result;
    MissingCode after;
  };
  // The message gives the character and its code; an extended key has a negative code, F1 being
  // -59, and a blank in the character's place. In "{F1}{Tab}q" two refusals share row 21: if the
  // first were not cleared, its tail would turn the 9 of Tab into 959.
  const Case cases[] = {
      {"DEF", "{#127}{Esc}", "+++ als Fehlwert nicht zulaessig: \x7F 127", ScreenCode::kBack, {'9', false}},
      {"DEF", "{#255}Z", "+++ als Fehlwert nicht zulaessig: \xFF 255", ScreenCode::kLeave, {'Z', true}},
      {"DEF", "{F1}{Tab}q", "+++ als Fehlwert nicht zulaessig:   9", ScreenCode::kLeave, {'q', true}},
      {"DEF", "{F1}{Esc}", "+++ als Fehlwert nicht zulaessig:   -59", ScreenCode::kBack, {'9', false}},
      // A refused character in the action argument itself asks at once.
      {"DEF \x7F", "{Esc}", "+++ als Fehlwert nicht zulaessig: \x7F 127", ScreenCode::kBack, {'9', false}},
      {"DEF \xFF", "!", "+++ als Fehlwert nicht zulaessig: \xFF 255", ScreenCode::kLeave, {'!', true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Harness h(c.keys);
    Prepare(h);
    // Starts switched off, so an accepted character shows in both fields, while Esc after a
    // refusal must leave '9' and off as they were.
    MissingCode m{'9', false};
    std::string command = "FEHLWERT";
    EXPECT_EQ(MissingValueAction(h.run.io, m, command, c.argument), c.result);
    EXPECT_EQ(h.Row(21), c.message);
    EXPECT_EQ(h.Row(19), std::string(61, ' ') + "neu:");
    EXPECT_EQ(m.code, c.after.code);
    EXPECT_EQ(m.on, c.after.on);
    EXPECT_EQ(h.term.pending(), 0u);
  }
}

// The three arguments run out of keys at different reads: the argument prompt, the first " neu: ",
// and the " neu: " that follows a refusal. InputEnded has to pass through each of them; a loop
// that swallowed it would ask for ever.
TEST(MissingValue, EndOfKeysEndsTheAction) {
  for (const char* argument : {"", "DEF", "DEF \x7F"}) {
    SCOPED_TRACE(argument);
    Harness h;
    Prepare(h);
    MissingCode m;
    std::string command = "FEHLWERT";
    EXPECT_THROW(MissingValueAction(h.run.io, m, command, argument), InputEnded);
  }
}

}  // namespace
}  // namespace zq

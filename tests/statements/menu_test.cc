// The transformation menu, the statement overview and the internal dump as
// headless dialogues.
#include "statements/menu.h"

#include <gtest/gtest.h>

#include <string>

#include "base/strings.h"
#include "statements/code.h"
#include "statements/records.h"
#include "statements/env.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Code;
using test::Cond;
using test::Count;
using test::Harness;

const std::string kOn = "\xAF";    // switch mark of a statement that is on
const std::string kMark = "\xAF";  // the prompt mark

// Three statements: 1 and 3 on, 2 off.
Code Three() {
  Code c;
  c.Add(Cond(1, {{1, 1}}, "1", 2, "Y"))
      .Add(Count(1, {20, 2}, {{10, 3}}, "0"), true)
      .Add(Cond(1, {{2, 1}}, "1", 3, "Z"));
  return c;
}

// The action screen as the menu finds it: paging, the action line on row 19
// and the cursor at its column 61.
void Prepare(Harness& h) {
  h.run.cs.paging = true;
  h.run.cs.input_row = 19;
  h.run.cs.out.protocol_name = "D.ZDP";
  h.run.con.screen().GotoXY(61, 19);
}

TEST(TransformationMenu, WordsArePrefixesInOrder) {
  struct Case {
    const char* argument;
    const char* keys;  // the answer to the argument prompt ("bitte spezifizieren: "), a key after " ??? "
    bool on_before;
    bool redraw;
    int sign_after;  // of TrfLge
    const char* logged;  // protocol line, empty: nothing logged
  };
  const Case cases[] = {
      {"EIN", "", false, true, 1, "\\TRAFO EIN\r\n"},
      {"e", "", false, true, 1, "\\TRAFO e\r\n"},
      {"AUS", "", true, false, -1, "\\TRAFO AUS\r\n"},
      {"A", "", true, false, -1, "\\TRAFO A\r\n"},
      {"au weg", "", true, false, -1, "\\TRAFO au weg\r\n"},
      {"EINS", "x", false, true, -1, ""},
      {" EIN", "x", false, true, -1, ""},
      {"AUSX", "x", true, true, 1, ""},
      {"", "{Enter}", false, false, -1, ""},
      {"", "ein{Enter}", false, true, 1, "\\TRAFO ein\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    Harness h(c.keys);
    Prepare(h);
    Code code = Three();
    code.st.TrfLge = static_cast<int16_t>(c.on_before ? code.end : -code.end);
    std::string command = std::string("TRAFO") + (*c.argument ? " " : "") + c.argument;
    StatementEnv env{h.run.penv, code.st};
    EXPECT_EQ(TransformationMenu(env, command, c.argument), c.redraw);
    EXPECT_EQ(code.st.TrfLge, c.sign_after * code.end);
    EXPECT_EQ(h.fs.Get("D.ZDP"), c.logged);
    if (*c.logged) {
      EXPECT_EQ(h.run.cs.hist.entry[h.run.cs.hist.newest], "\xFF" + command);
    }
    EXPECT_EQ(h.Row(24), "EIN | AUS | UEBERSICHT | LOESCHEN | INTERN      |");
    EXPECT_EQ(h.term.pending(), 0u);
  }
}

TEST(TransformationMenu, UnknownWordAsksAtTheCursor) {
  Harness h("x");
  Prepare(h);
  Code code = Three();
  std::string command = "TRAFO WAS";
  StatementEnv env{h.run.penv, code.st};
  EXPECT_TRUE(TransformationMenu(env, command, "WAS"));
  EXPECT_EQ(h.Row(19), std::string(60, ' ') + " ??? " + kMark);
}

TEST(TransformationMenu, DeleteAllAsksFirst) {
  for (const char* key : {"j", "J", "n", "{Esc}"}) {
    SCOPED_TRACE(key);
    Harness h(key);
    Prepare(h);
    Code code = Three();
    std::string command = "TRAFO LOESCHEN";
    StatementEnv env{h.run.penv, code.st};
    EXPECT_FALSE(TransformationMenu(env, command, "l"));
    EXPECT_EQ(h.Row(20), "wirklich ?");
    const bool yes = key[0] == 'j' || key[0] == 'J';
    EXPECT_EQ(code.st.TrfLge, yes ? 0 : code.end);
    EXPECT_EQ(h.fs.Get("D.ZDP"), "");
  }
}

TEST(TransformationMenu, SeparatorStatement) {
  struct Case {
    char separator;
    const char* argument;
    char after;
    bool error;
  };
  const Case cases[] = {
      {'\\', "\\ /", '/', false}, {'\\', "\\x|", '|', false}, {'/', "/ \\", '\\', false},
      {'\\', "\\ x", '\\', true}, {'\\', "\\/", '\\', true},  {'\\', "\\", '\\', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    Harness h("x");
    Prepare(h);
    h.run.con.screen().GotoXY(1, 19);
    StatementState st;
    st.separator = c.separator;
    std::string command = std::string("TRAFO ") + c.argument;
    StatementEnv env{h.run.penv, st};
    EXPECT_TRUE(TransformationMenu(env, command, c.argument));
    EXPECT_EQ(st.separator, c.after);
    EXPECT_EQ(h.Row(19), c.error ? " +++ nicht eines von: !\"$%&/\\| ??? " + kMark : "");
    EXPECT_EQ(h.term.pending(), c.error ? 0u : 1u);
  }
}

// The dump, then the list over its closing row, each closed by "<".
TEST(TransformationMenu, InternalDumpAndList) {
  Harness h("xx");
  Prepare(h);
  Code code = Three();
  code.st.code[32] = 7;  // the last record's final byte is not 0
  std::string command = "TRAFO I";
  StatementEnv env{h.run.penv, code.st};
  EXPECT_TRUE(TransformationMenu(env, command, "I"));
  EXPECT_EQ(h.Screen(),
            std::string("TraFoAnw intern, TrfLge= 32\n") +
                " 1:[ 10  1  1]   1   1   1  49   2   1  89   0\n"
                " 2:[ -9 11  1]  20   2  10   3   1  48   0\n"
                " 3:[ 10  1  1]   2   1   1  49   3   1  90   7 ?#?\n" +
                " 1: " + kOn + " Bed 1 = 1 \\ 2 = Y\n" +
                " 2:   Zae 20-21 : 10-12 = 0\n" +
                " 3: " + kOn + " Bed 2 = 1 \\ 3 = Z\n" + "<\n");
  EXPECT_EQ(h.term.pending(), 0u);

  Harness off("x");
  StatementState none;
  DumpStatements(off.run.io, none);
  EXPECT_EQ(off.Screen(), "TraFoAnw intern, TrfLge= 0\n<\n");
}

const std::string kPrompt = "Schalten Transformation <NR> sonst alle | AUS | EIN | INVERTIEREN";

TEST(StatementOverview, NumbersInvertAndDelete) {
  // Deleting statement 2 of three leaves 1 and 3, renumbered, switches kept.
  Harness h("-2{Enter}{Enter}");
  Prepare(h);
  Code code = Three();
  code.st.TrfLge = static_cast<int16_t>(-code.end);
  std::string command = "TRAFO U";
  StatementEnv env{h.run.penv, code.st};
  EXPECT_TRUE(TransformationMenu(env, command, "U"));
  Code left;
  left.Add(Cond(1, {{1, 1}}, "1", 2, "Y")).Add(Cond(1, {{2, 1}}, "1", 3, "Z"));
  EXPECT_EQ(code.st.TrfLge, -left.end);
  EXPECT_EQ(code.st.code, left.st.code);
  EXPECT_EQ(h.Screen(), kPrompt + "\n\n" + " 1: " + kOn + " Bed 1 = 1 \\ 2 = Y\n" + " 2: " +
                            kOn + " Bed 2 = 1 \\ 3 = Z\n");

  Harness inv("1{Enter}3{Enter}{Enter}");
  Code c = Three();
  StatementOverview(inv.run.io, c.st);
  EXPECT_EQ(inv.Row(3), " 1:   Bed 1 = 1 \\ 2 = Y");
  EXPECT_EQ(inv.Row(5), " 3:   Bed 2 = 1 \\ 3 = Z");
  EXPECT_EQ(c.st.TrfLge, c.end);

  // The last statement deleted leaves TrfLge 0.
  Harness last("-1{Enter}-1{Enter}-1{Enter}{Enter}");
  Code all = Three();
  StatementOverview(last.run.io, all.st);
  EXPECT_EQ(all.st.TrfLge, 0);
  EXPECT_EQ(last.Screen(), kPrompt + "\n");
}

// Thirty statements, each comparing its own column: more than one screen.
Code Thirty() {
  Code c;
  for (int k = 1; k <= 30; ++k) c.Add(Cond(1, {{k, 1}}, "1", 2, "Y"));
  return c;
}

std::string Listed(int k) { return IntStr(k, 2) + ": " + kOn + " Bed " + std::to_string(k) + " = 1 \\ 2 = Y"; }

const std::string kPause = "(ESC) (Ret) " + kMark;

// More statements than fit: the overview stops at a full page; Return
// shows the next page from row 3, Esc goes to the prompt at once; every
// statement can be switched by number.
TEST(StatementOverview, MoreThanFitArePaged) {
  Harness first("");
  Code a = Thirty();
  EXPECT_THROW(StatementOverview(first.run.io, a.st), InputEnded);
  EXPECT_EQ(first.Row(1), "");
  EXPECT_EQ(first.Row(3), Listed(1));
  EXPECT_EQ(first.Row(24), Listed(22));
  EXPECT_EQ(first.Row(25), kPause);

  Harness next("{Enter}23{Enter}");
  Code b = Thirty();
  EXPECT_THROW(StatementOverview(next.run.io, b.st), InputEnded);
  EXPECT_EQ(next.Row(3), Listed(1));  // the list again after the switch
  EXPECT_EQ(next.Row(25), kPause);
  EXPECT_LT(SignedByte(b.st.code[static_cast<size_t>(RecordStarts(b.st)[22])]), 0);
  Harness page("{Enter}");
  Code c = Thirty();
  EXPECT_THROW(StatementOverview(page.run.io, c.st), InputEnded);
  EXPECT_EQ(page.Screen(), kPrompt + "\n\n" + [] {
    std::string rows;
    for (int k = 23; k <= 30; ++k) rows += Listed(k) + "\n";
    return rows;
  }());

  Harness esc("{Esc}");
  Code d = Thirty();
  EXPECT_THROW(StatementOverview(esc.run.io, d.st), InputEnded);
  EXPECT_EQ(esc.Row(1), kPrompt);
  EXPECT_EQ(esc.Row(24), Listed(22));
  EXPECT_EQ(esc.Row(25), "");
}

// The dump and the list after it are paged alike.
TEST(TransformationMenu, InternalDumpAndListArePaged) {
  Harness h("{Enter}x{Enter}");
  Prepare(h);
  Code code = Thirty();
  std::string command = "TRAFO I";
  StatementEnv env{h.run.penv, code.st};
  EXPECT_THROW(TransformationMenu(env, command, "I"), InputEnded);
  // The second page of the list, below nothing else.
  std::string rows;
  for (int k = 18; k <= 30; ++k) rows += Listed(k) + "\n";
  EXPECT_EQ(h.Screen(), rows + "<\n");

  Harness dump("");
  Prepare(dump);
  Code d = Thirty();
  StatementEnv denv{dump.run.penv, d.st};
  EXPECT_THROW(TransformationMenu(denv, command, "I"), InputEnded);
  EXPECT_EQ(dump.Row(1), "TraFoAnw intern, TrfLge= " + std::to_string(d.end));
  EXPECT_EQ(dump.Row(24).substr(0, 4), "23:[");
  EXPECT_EQ(dump.Row(25), kPause);
}

TEST(StatementOverview, WordsSwitchAllAndNeedTheFullWord) {
  struct Case {
    const char* input;
    const char* marks;  // switch marks of the three statements after it, ' ' or 'o'
  };
  const Case cases[] = {
      {"INVERTIEREN", " o "}, {"invertieren!", " o "}, {"AUS", "   "}, {"ausschalten", "   "},
      {"EIN", "ooo"},         {"ein", "ooo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Harness h(std::string(c.input) + "{Enter}{Enter}");
    Code code = Three();
    StatementOverview(h.run.io, code.st);
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(h.Row(3 + k).substr(4, 1), c.marks[k] == 'o' ? kOn : " ") << k;
    EXPECT_EQ(code.st.TrfLge, code.end);
  }
}

TEST(StatementOverview, RejectedInputs) {
  for (const char* input : {"AU", "INVERT", "E", "0", "4", "-4", "x", "2x"}) {
    SCOPED_TRACE(input);
    Harness h(std::string(input) + "{Enter}");
    h.run.cs.paging = true;
    Code code = Three();
    const Code before = code;
    EXPECT_THROW(StatementOverview(h.run.io, code.st), InputEnded);
    EXPECT_EQ(h.Row(1), kPrompt + " " + input + " ??? " + kMark);
    EXPECT_EQ(code.st.code, before.st.code);
  }
}

}  // namespace
}  // namespace zq

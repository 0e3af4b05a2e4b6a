// The analysis-type prompt and the dispatch with its output routing.
#include "analysis/prompt.h"

#include <gtest/gtest.h>

#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "app/step.h"
#include "console/keys.h"
#include "console/output.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

// Plays scripted keys into the analysis-type prompt and runs Dispatch, then compares screen rows,
// key state and protocol bytes. The prompt tests read back ana.current, the choice, and
// cs.key.last, the key that ended the prompt. The dispatch tests skip the prompt: they fill a
// small store, set ana.current and put the letter into cs.key.preset, whose case decides whether
// the result stays on the screen or goes to the protocol. Most cases build a new Harness, because
// the choice and the key fields outlive a call.
const std::string kFullHint = "(Esc) (Ret) (<\xC4\xC4) ";

TEST(AnalysisPromptTest, ShortHintUntilAnAnalysisWasChosen) {
  Harness h("h");
  AnalysisPrompt(h.run.io, h.run.ana, "MHVZ");
  EXPECT_EQ(h.Row(1), "Hilfe/Info: (F1) (Esc) (Ret)  Analyseart(MHVZ): h");
  EXPECT_EQ(h.run.ana.current, 'H');
  // The choice is stored in upper case, but the key keeps the case it was typed in; Dispatch needs
  // that case for its output routing.
  EXPECT_EQ(h.run.cs.key.last, 'h');

  // The same Harness goes on, so ana.current still holds 'H' from the first call. That brings the
  // full hint and the "(H)" into the row, and Esc ends the prompt without clearing the choice.
  h.term.AddKeys("{Esc}");
  AnalysisPrompt(h.run.io, h.run.ana, "MHVZ");
  EXPECT_EQ(h.Row(1), "Hilfe/Info: (F1) " + kFullHint + " Analyseart(MHVZ): (H)");
  EXPECT_EQ(h.run.cs.key.last, 27);
  EXPECT_EQ(h.run.ana.current, 'H');
}

TEST(AnalysisPromptTest, KeyHintBuiltFromTheDisplayCharacter) {
  Harness h;
  EXPECT_EQ(KeyHint(h.run.io), kFullHint);
  // A hint that is already set is returned as it stands instead of being built again.
  h.run.cs.key_hint = "(Esc) (Ret) (<==) ";
  EXPECT_EQ(KeyHint(h.run.io), "(Esc) (Ret) (<==) ");
}

TEST(AnalysisPromptTest, LettersNotOfferedAreIgnored) {
  // With only a first group X is not offered: the prompt comes again.
  Harness h("x1{Enter}");
  AnalysisPrompt(h.run.io, h.run.ana, "MHVZ");
  EXPECT_EQ(h.run.ana.current, 0);
  EXPECT_EQ(h.run.cs.key.last, 13);
  EXPECT_EQ(h.Row(1), "Hilfe/Info: (F1) (Esc) (Ret)  Analyseart(MHVZ):");
  // No key left over means that "x" and "1" were read and passed over, and that Enter, the third
  // key, ended the prompt.
  EXPECT_EQ(h.term.pending(), 0u);
}

TEST(AnalysisPromptTest, TestModuleLetterIsAcceptedUnshown) {
  Harness h("@");
  AnalysisPrompt(h.run.io, h.run.ana, "MHVZ");
  EXPECT_EQ(h.run.ana.current, '@');
  EXPECT_EQ(h.Row(1), "Hilfe/Info: (F1) (Esc) (Ret)  Analyseart(MHVZ): @");
}

TEST(AnalysisPromptTest, EndKeys) {
  struct Case {
    const char* keys;
    int last;
  };
  // Each entry is a single key that must end the prompt by itself. The letters are offered in the
  // list below, and 'y' shows again that the typed case is kept.
  const Case cases[] = {{"{Esc}", 27}, {"{Enter}", 13}, {"{BS}", 8}, {"K", 'K'}, {"y", 'y'}};
  for (const Case& c : cases) {
    Harness h(c.keys);
    AnalysisPrompt(h.run.io, h.run.ana, "AMHVZIXRSKY");
    EXPECT_EQ(h.run.cs.key.last, c.last) << c.keys;
    EXPECT_EQ(h.term.pending(), 0u) << c.keys;
  }
}

TEST(AnalysisPromptTest, HelpAndOtherExtendedKeysShowThePromptAgain) {
  Harness h("{F1}{PgDn}{Up}{Enter}");
  h.run.ana.current = 'M';
  AnalysisPrompt(h.run.io, h.run.ana, "AMHVZ");
  EXPECT_EQ(h.run.cs.key.last, 13);
  EXPECT_EQ(h.run.ana.current, 'M');
  EXPECT_EQ(h.Row(1), "Hilfe/Info: (F1) " + kFullHint + " Analyseart(AMHVZ): (M)");
  // The prompt is drawn again on row 1 after each extended key; an empty row 2 shows that it does
  // not move down the screen.
  EXPECT_EQ(h.Row(2), "");
}

TEST(AnalysisPromptTest, F1ShowsTheHelpTopicAndKeepsTheState) {
  Harness h("{F1}{Esc}");
  std::string shown;
  // The ";" after each topic makes a second call visible: two calls would give the topic twice,
  // and the comparison below would fail.
  h.run.cs.help = [&shown](std::string_view topic) { shown += std::string(topic) + ";"; };
  h.run.ana.current = 'H';
  AnalysisPrompt(h.run.io, h.run.ana, "MHVZ");
  EXPECT_EQ(shown, "#ZEIFPRZA.001;");
  EXPECT_EQ(h.run.ana.current, 'H');
  EXPECT_EQ(h.run.cs.key.last, 27);
}

TEST(AnalysisPromptTest, ExtendedKeysGoToTheStepping) {
  // The stepping gets the scan code; 255 and 0 end the prompt, any other
  // result shows it again.
  struct Case {
    int result;
    const char* keys;
    int end;
    int calls;
  };
  // In the third case the hook returns 81, which is neither 255 nor 0, so the prompt comes again
  // and Enter ends it with 13. The first two end on the hook's result, without a further key.
  const Case cases[] = {{255, "{PgDn}", 255, 1}, {0, "{Down}", 0, 1}, {81, "{PgDn}{Enter}", 13, 1}};
  for (const Case& c : cases) {
    Harness h(c.keys);
    int calls = 0, scan = 0;
    h.run.step_hook = [&](int key) {
      ++calls;
      scan = key;
      return c.result;
    };
    h.run.ana.current = 'H';
    AnalysisPromptStepping(h.run, "MHVZ");
    EXPECT_EQ(calls, c.calls) << c.keys;
    EXPECT_TRUE(scan == 81 || scan == 80) << c.keys;
    EXPECT_EQ(h.run.cs.key.last, c.end) << c.keys;
    // The end key is also left in preset, the field from which Dispatch takes its letter.
    EXPECT_EQ(h.run.cs.key.preset, c.end) << c.keys;
  }

  // Without a current analysis the stepping is not asked.
  Harness h("{PgDn}{Esc}");
  int calls = 0;
  // Counts the call and returns 255. Were the hook asked, the prompt would end with 255 and leave
  // Esc unread, so both checks below would fail.
  h.run.step_hook = [&calls](int) { return ++calls, 255; };
  AnalysisPromptStepping(h.run, "MHVZ");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(h.run.cs.key.last, 27);
}

TEST(DispatchTest, NothingChosenRunsNothing) {
  // Backspace before any analysis: the main loop reruns with key 254.
  Harness h;
  test::SetStore(h.run, 1, 0, {{"1", 2}});
  h.run.cs.key.preset = 254;
  Dispatch(h.run);
  EXPECT_EQ(h.Screen(), "");
  EXPECT_EQ(h.run.cs.key.preset, 254);
  EXPECT_EQ(h.run.cs.key.last, 254);
}

TEST(DispatchTest, LowerCaseLetterKeepsTheOutputOnTheScreen) {
  Harness h;
  h.run.cs.out.protocol_name = "DATA.ZDP";
  test::SetStore(h.run, 1, 0, {{"1", 1}, {"2", 1}});
  h.run.ana.current = 'H';
  h.run.freq.chart_mode = 0;
  h.run.cs.key.preset = 'h';
  Dispatch(h.run);
  EXPECT_FALSE(h.fs.Exists("DATA.ZDP"));
  EXPECT_EQ(h.Row(2), "V");
  // Two entries with a count of 1 each make a total of 2, hence 50.0 percent for the first.
  EXPECT_EQ(h.Row(4).substr(0, 18), "  1:   1  50.0  1 ");
  EXPECT_EQ(h.run.cs.key.preset, 'h');
  EXPECT_EQ(h.run.cs.key.last_code, 'h');
}

TEST(DispatchTest, UpperCaseLetterSendsTheResultToTheProtocol) {
  Harness h;
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.fs.Put("DATA.ZDP", "old\r\n");
  // Counts 1 and 3 give the figures expected below: shares 1/4 and 3/4, a mean of (1*1 + 2*3) / 4
  // = 1.75 and a variance of 0.25 * 0.75 = 0.1875, shown as 0.188. The running sums are 1, 4
  // upwards and 4, 3 downwards.
  test::SetStore(h.run, 1, 0, {{"1", 1}, {"2", 3}});
  h.run.ana.current = 'H';
  h.run.freq.chart_mode = -25;
  h.run.cs.key.preset = 'H';
  Dispatch(h.run);
  EXPECT_EQ(h.Row(1), " ---> *.ZDP");
  // File display characters while bound to the file: bar '|', symbol '#'.
  EXPECT_EQ(h.fs.Get("DATA.ZDP"),
            std::string("old\r\n") +
            "\r\n"
            "V\r\n"
            "     Anz    %   inc  dec  inc%  dec% MW Vz=0.188 M3=-0.094 M4=0.082\r\n"
            "  1:   1  25.0    1    4  25.0 100.0  1|#\r\n"
            "  2:   3  75.0    4    3 100.0  75.0  2|###\r\n" +
            "Su:    4 100.0" + std::string(24, ' ') + "7 AriMi= 1.75 (StPFeh= 0.2) \r\n" +
            "<$>\r\n");
  EXPECT_EQ(h.run.cs.out.current, "CON");
  EXPECT_EQ(h.run.cs.key.preset, 'H');
  // The bar is the screen's character again, no longer the '|' used in the file, so the display
  // characters are switched back together with the output.
  EXPECT_EQ(Disp(h.run.io, 18), '\xB3');
}

TEST(DispatchTest, ResultStaysOnTheScreenWhenTheProtocolIsNotWritten) {
  // A protocol written anew gets only its header; a protocol that cannot be
  // opened gets nothing. Either way the result is on the screen and no end
  // mark follows it.
  const std::string header = "Zelora-Q 1.0\r\nProtokoll fuer Datei DATA.DAT" +
                             std::string(26, ' ') + " [ 1. 2.2003,09:05] \r\n";
  struct Case {
    int8_t mode;
    int fail;
    std::string routing, file;
    int end;
  };
  const Case cases[] = {
      {-2, 0, " ---> *.ZDPDATA.ZDP NEU", header, 'H'},
      {2, 5, " ---> *.ZDP+++ Mehrfachzugriff (#5) \xAF", "", 0},
  };
  for (const Case& c : cases) {
    Harness h("{Enter}");
    h.run.cs.out.banner = "Zelora-Q 1.0";
    h.run.cs.out.data_name = "DATA.DAT";
    h.run.cs.out.protocol_name = "DATA.ZDP";
    h.run.cs.out.mode = c.mode;
    if (c.fail) h.fs.FailOpen("DATA.ZDP", c.fail);
    test::SetStore(h.run, 1, 0, {{"1", 1}, {"3", 1}});
    h.run.ana.current = 'H';
    h.run.freq.chart_mode = 0;
    h.run.cs.key.preset = 'H';
    Dispatch(h.run);
    EXPECT_EQ(h.Row(1), c.routing) << int{c.mode};
    // The routing message takes row 1, which puts the table one row lower than in the lower-case
    // test, where "V" stands on row 2.
    EXPECT_EQ(h.Row(3), "V") << int{c.mode};
    EXPECT_EQ(h.Row(8).substr(0, 14), "mW:    2 100.0") << int{c.mode};
    if (c.fail) h.fs.FailOpen("DATA.ZDP", 0);
    EXPECT_EQ(h.fs.Get("DATA.ZDP"), c.file) << int{c.mode};
    EXPECT_EQ(h.run.cs.out.current, "CON");
    // Mode -2 has turned into 2 after the protocol was made anew, so a further result would not
    // start the file again; the failed open leaves 2 as it was.
    EXPECT_EQ(h.run.cs.out.mode, 2);
    EXPECT_EQ(h.run.cs.key.last, c.end) << int{c.mode};
  }
}

TEST(DispatchTest, LettersWithoutAnAnalysisRunNothing) {
  // A std::string is used because a loop over the bare literal would also visit its terminating
  // zero. Both letters are upper case, so the missing file shows that the routing does not start
  // without an analysis.
  for (char letter : std::string("BQ")) {
    Harness h;
    h.run.cs.out.protocol_name = "DATA.ZDP";
    test::SetStore(h.run, 1, 1, {{"12", 1}});
    h.run.ana.current = letter;
    h.run.cs.key.preset = static_cast<uint8_t>(letter);
    Dispatch(h.run);
    EXPECT_EQ(h.Screen(), "") << letter;
    EXPECT_FALSE(h.fs.Exists("DATA.ZDP")) << letter;
    EXPECT_EQ(h.run.cs.key.preset, static_cast<uint8_t>(letter));
  }
}

TEST(DispatchTest, DefaultsOfTheStartUp) {
  Harness h;
  // Each field set here gets a value other than its default, so one that SetAnalysisDefaults
  // leaves out fails its check below.
  h.run.freq.chart_mode = 5;
  h.run.rank = {-2, "ab"};
  h.run.scatter.mode = -3;
  h.run.icor.view = 3;
  h.run.xtab.view = 7;
  h.run.pairs.mode = 0;
  h.run.ana.current = 'H';
  SetAnalysisDefaults(h.run);
  EXPECT_EQ(h.run.freq.chart_mode, -2);
  EXPECT_EQ(h.run.rank.ModMuM, 1);
  EXPECT_EQ(h.run.rank.criterion, "1");
  EXPECT_EQ(h.run.scatter.mode, 1);
  EXPECT_EQ(h.run.icor.view, 1);
  EXPECT_EQ(h.run.xtab.view, 2);
  EXPECT_EQ(h.run.pairs.mode, 1);
  EXPECT_EQ(h.run.ana.current, 0);
  EXPECT_EQ(h.run.cs.key_hint, kFullHint);
}

}  // namespace
}  // namespace zq

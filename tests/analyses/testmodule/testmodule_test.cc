// The test module "@": its screen, the comparison-kind prompt after
// Backspace, and what the prompt hands on to the ranking.
#include "analyses/testmodule/testmodule.h"

#include <gtest/gtest.h>

#include "analyses/ranking/fixture.h"

namespace zq {
namespace {

using test::Harness;
using test::RunLetter;
using test::SetColumnStore;

const std::string kBanner = " --------- dies ist procedure ZeA0testModul; ---------";

TEST(TestModuleTest, ClearsTheScreenShowsPatternAndBannerAndWaits) {
  Harness h("q");
  SetColumnStore(h.run, 5, 3, test::kEightFiveNine);
  h.run.cs.paging = true;
  h.run.con.Write("old text");
  h.run.con.screen().GotoXY(1, 24);
  h.run.con.Write("more old text");
  RunLetter(h, '@', '@');
  EXPECT_EQ(h.Screen(), "5-7\n\n" + kBanner + "\n");
  EXPECT_EQ(h.run.cs.key.last, 'q');  // the key of the pause ends it
  EXPECT_TRUE(h.fs.Get("DATA.ZDP").empty());
}

TEST(TestModuleTest, WithoutPatternAndWithoutPaging) {
  Harness h;
  h.run.cs.paging = false;
  RunLetter(h, '@', '@');
  EXPECT_EQ(h.Screen(), "KEIN Muster definiert !\n\n" + kBanner + "\n");
  EXPECT_EQ(h.run.cs.key.last, '@');
}

TEST(TestModuleTest, PauseShowsWeiter) {
  Harness h;
  SetColumnStore(h.run, 5, 3, test::kEightFiveNine);
  h.run.cs.paging = true;
  EXPECT_THROW(RunLetter(h, '@', '@'), InputEnded);
  EXPECT_EQ(h.Row(25), std::string(70, ' ') + "weiter \xAF");
}

TEST(ComparisonKindPromptTest, AnswersAndWhatTheyKeep) {
  struct Case {
    std::string keys;
    int8_t before;
    int8_t after;
    std::string crit;
  };
  const Case cases[] = {
      {"{Enter}{Enter}", 1, 1, "1"},            // both kept
      {"{Enter}{Enter}", -2, -2, "1"},          // Return keeps the table too
      {"#2{Enter}", 2, -1, "2"},                // "#" and the chart
      {"={Enter}", -2, 1, "1"},
      {"x={Esc}", -1, 1, "1"},                  // x asks again; Esc keeps the criterion
      {"{Esc}", -2, -2, "1"},
      {"{Down}", -2, -2, "1"},
      {"#{Home}{Enter}", 1, -1, "1"},           // an extended key inside the edit is ignored
      {"{Enter}12345678901234567890{Enter}", 1, 1, "123456789012345"},
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    SetColumnStore(h.run, 5, 3, test::kEightFiveNine);
    h.run.cs.paging = true;
    h.run.rank.ModMuM = c.before;
    RunLetter(h, '@', 254);
    EXPECT_EQ(h.run.rank.ModMuM, c.after) << c.keys;
    EXPECT_EQ(h.run.rank.criterion, c.crit) << c.keys;
    // The module only asks: no banner, no pause.
    EXPECT_EQ(h.Screen().find("dies ist"), std::string::npos) << c.keys;
    EXPECT_EQ(h.Screen().find("weiter"), std::string::npos) << c.keys;
  }
}

TEST(ComparisonKindPromptTest, PromptTexts) {
  Harness h("{Enter}");
  h.run.rank.ModMuM = -2;
  h.run.rank.criterion = "ab";
  EXPECT_THROW(RunLetter(h, '@', 254), InputEnded);
  EXPECT_EQ(h.Row(1), "(ESC)  Vergleichsart: #    Neu: #   Zaehl-Kriterium: ab    Neu:");
}

TEST(ComparisonKindPromptTest, TheRankingCountsWhatThePromptSet) {
  // "#" and "2" after the table had been chosen in Z: the elements that
  // differ from "2" (blanks too), drawn as a chart.
  Harness h("#2{Enter}");
  SetColumnStore(h.run, 1, 2, {{"2 ", 3}, {"12", 1}});
  h.run.rank.ModMuM = 2;
  RunLetter(h, '@', 254);
  h.run.con.screen().ClrScr();
  RunLetter(h, 'Z', 'z');
  EXPECT_EQ(h.Row(3).substr(0, 26), "Rg  Var   Anz  rel\xB3Krit #2");
  EXPECT_EQ(h.Row(4).substr(0, 19), " 2.     1:  1 25.0\xB3");
  EXPECT_EQ(h.Row(5).substr(0, 19), " 1.     2:  3 75.0\xB3");
}

}  // namespace
}  // namespace zq

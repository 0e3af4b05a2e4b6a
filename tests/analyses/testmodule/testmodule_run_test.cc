// The test module in whole runs: it is accepted though not offered, and it
// leaves the analysis to repeat after the next pattern as it was.
#include <gtest/gtest.h>

#include "app/fixture.h"

namespace zq::test {
namespace {

TEST(TestModuleRun, IsNotRepeatedAfterTheNextPattern) {
  // "@" before any other analysis: the next pattern brings the prompt,
  // without a message and without clearing the screen.
  Harness h("xSEX{Enter}@{Enter}{Enter}AGE{Enter}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.ana.preselected, 0);
  EXPECT_FALSE(Shows(h, "vorang Ausw")) << h.Screen();
  EXPECT_FALSE(Shows(h, "dies ist procedure")) << h.Screen();
  EXPECT_TRUE(Shows(h, "Analyseart(MHVZI): (@)")) << h.Screen();
}

TEST(TestModuleRun, KeepsTheAnalysisRememberedBefore) {
  // H, then "@": the next pattern runs H again.
  Harness h("xSEX{Enter}h@{Enter}{Enter}AGE{Enter}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.ana.preselected, 'h');
  EXPECT_EQ(h.run.ana.current, 'H');
  EXPECT_TRUE(Shows(h, "AriMi= 19.75")) << h.Screen();
  EXPECT_TRUE(Shows(h, "Analyseart(MHVZI): (H)")) << h.Screen();
}

TEST(TestModuleRun, BackspaceSetsTheCriterionOfTheRanking) {
  // "@", Backspace, "#" and "2": Z counts the cases of SEX other than 2.
  Harness h("xSEX{Enter}@{Enter}{BS}#2{Enter}z");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.rank.ModMuM, -1);
  EXPECT_EQ(h.run.rank.criterion, "2");
  EXPECT_TRUE(Shows(h, "Rg  Var   Anz  rel\xB3Krit #2")) << h.Screen();
  EXPECT_TRUE(Shows(h, " 1.   SEX:  2 50.0\xB3\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB\xDB"))
      << h.Screen();
}

}  // namespace
}  // namespace zq::test

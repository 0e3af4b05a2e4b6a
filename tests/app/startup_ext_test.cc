// The extended build: its start banner with the limits, and its limits in
// the trace output of the run initialisation.
#include <gtest/gtest.h>

#include "app/fixture.h"

namespace zq::test {
namespace {

TEST(ExtendedStart, BannerShowsTheLimitsAndWaitsForAKey) {
  Harness h("x");
  UnitInit(h.run);
  EXPECT_EQ(h.term.pending(), 0u);  // the key was taken
  EXPECT_EQ(h.Screen(), "Zelora-Q  Version 1.0  vom 22.12.2026\n");
  EXPECT_EQ(h.run.con.screen().attr(), kNormalAttr);
}

TEST(ExtendedStart, BannerBeforeTheKey) {
  Harness h;  // no key: the banner stays as it is when the keys end
  EXPECT_THROW(UnitInit(h.run), InputEnded);
  EXPECT_EQ(h.Row(2), "Zelora-Q  Version 1.0  vom 22.12.2026");
  EXPECT_EQ(h.Row(3), "Erweiterte Ausgabe fuer grosse Fallzahlen");
  EXPECT_EQ(h.Row(4), "Maximal: 3113 Vgge, 12 Var, 11 Lge Muster.");
  EXPECT_EQ(h.Row(5), "Auf geht's:");
  EXPECT_EQ(h.run.con.screen().At(2, 1).attr, 0x70);  // black on light grey
}

TEST(ExtendedStart, TraceShowsTheExtendedLimits) {
  Harness h("x{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  Install(h);
  Start(h, {"UMF.DAT", "/@@"});
  ASSERT_EQ(h.run.pat.AnzVgge, 4) << h.Screen();
  h.run.con.screen().ClrScr();
  InitRun(h.run);
  EXPECT_EQ(h.Row(5), "PufMax=      511");
  EXPECT_EQ(h.Row(6), "VarMax=       12");
  EXPECT_EQ(h.Row(7), "VarMux=       12");
  EXPECT_EQ(h.Row(8), "MusMux=       11");
  EXPECT_EQ(h.Row(9), "MusMax=     3113");
  EXPECT_EQ(h.Row(10), "EliMax=        4");
}

TEST(ExtendedStart, KeptPatternTextIsCutToItsLength) {
  const std::string pattern = "SEX ,  AGE ,  SEX ,  AGE ,  SEX ,  AGE ,  SEX ,  AGE";
  Harness h("xx" + pattern + "{Enter}");  // one key for the banner, one for the start
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.cs.hist.kept, pattern.substr(0, 48)) << h.Screen();
}

}  // namespace
}  // namespace zq::test

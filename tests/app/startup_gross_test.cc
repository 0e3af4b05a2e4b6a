// The large edition: its start banner with the limits, --version, and its
// limits in the trace output of the run initialisation.
#include <gtest/gtest.h>

#include "app/command_help.h"
#include "app/fixture.h"

namespace zq::test {
namespace {

TEST(GrossStart, BannerShowsTheLimitsAndWaitsForAKey) {
  Harness before;  // no key: the banner stays as it is when the keys end
  EXPECT_THROW(UnitInit(before.run), InputEnded);
  EXPECT_EQ(before.Row(2), "Zelora-Q  Version 1.0  vom 22.12.2026");
  EXPECT_EQ(before.Row(3), "Grosse Ausgabe fuer viele Variable und grosse Fallzahlen");
  EXPECT_EQ(before.Row(4), "Maximal: 9999 Vgge, 128 Var, 64 Lge Muster.");
  EXPECT_EQ(before.Row(5), "Auf geht's:");
  EXPECT_EQ(before.run.con.screen().At(2, 1).attr, 0x70);  // black on light grey

  Harness h("x");
  UnitInit(h.run);
  EXPECT_EQ(h.term.pending(), 0u);  // the key was taken
  EXPECT_EQ(h.Screen(), "Zelora-Q  Version 1.0  vom 22.12.2026\n");
  EXPECT_EQ(h.run.con.screen().attr(), kNormalAttr);
}

TEST(GrossStart, VersionNamesTheEdition) {
  EXPECT_EQ(VersionText(), "Zelora-Q  Version 1.0  vom 22.12.2026\n"
                           "Grosse Ausgabe fuer viele Variable und grosse Fallzahlen\n");
}

TEST(GrossStart, TraceShowsTheLargeLimits) {
  Harness h("x{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  Install(h);
  Start(h, {"UMF.DAT", "/@@"});
  ASSERT_EQ(h.run.pat.AnzVgge, 4) << h.Screen();
  h.run.con.screen().ClrScr();
  InitRun(h.run);
  EXPECT_EQ(h.Row(5), "PufMax=     1024");
  EXPECT_EQ(h.Row(6), "VarMax=      128");
  EXPECT_EQ(h.Row(7), "VarMux=       64");
  EXPECT_EQ(h.Row(8), "MusMux=       64");
  EXPECT_EQ(h.Row(9), "MusMax=     9999");
  EXPECT_EQ(h.Row(10), "EliMax=        4");
  EXPECT_EQ(h.Row(11), "HisMax=       60");
}

TEST(GrossStart, KeptPatternTextIsCutToItsLength) {
  std::string pattern = "AGE=";
  for (int v = 99; v >= 70; --v) pattern += std::to_string(v);
  pattern += "12";
  Harness h("xx" + pattern + "{Enter}N");  // one key for the banner, one for the start
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.cs.hist.kept, pattern.substr(0, 64)) << h.Screen();
}

}  // namespace
}  // namespace zq::test

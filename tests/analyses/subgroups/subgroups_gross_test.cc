// Analysis V at the large edition's 9999 cases: four-digit subgroup counts,
// the variation and the sum of two-digit codes keep apart from their
// neighbours, on the screen and in the protocol file.
#include "analyses/subgroups/subgroups.h"

#include <gtest/gtest.h>

#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

// 5000 cases of the code 18 in group 1, 4999 of the code 89 in group 2.
const test::Rows kTwoAges = {{"118", 5000}, {"289", 4999}};

void RunV(Harness& h, uint8_t key) {
  test::SetStore(h.run, 1, 2, kTwoAges);
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'V';
  h.run.cs.key.preset = key;
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

TEST(SubgroupsGrossTest, TwoGroupsOnTheScreen) {
  Harness h;
  RunV(h, 'v');
  EXPECT_EQ(h.Screen(),
            "\n"
            "V -> W\n"
            "      Muster  Anz   rel   Variation    Summe  Min   AriMi  Max  StPFeh  Varianz\n"
            "   ges:  9999 100.0 12601239.62   534911   18   53.50   89    0.36  1260.25\n"
            "  1.       1 5000  50.0        0.00    90000   18   18.00   18    0.00     0.00\n"
            "  2.       2 4999  50.0        0.00   444911   89   89.00   89    0.00     0.00\n"
            "Summe SgVariationen:         0.00\n"
            "Diff GesVar-SgVar:    12601239.62     EtaQu: 1.0000 <-- (rPbis:  1.0000)\xFD\n"
            "MiWe-Diff fuer 2 Subgruppen:\n");
}

// The moments on the screen: no free column for the wider fields, so the
// sum stays in the file and the counts and the variation keep apart.
TEST(SubgroupsGrossTest, MomentsOnTheScreen) {
  Harness h;
  h.run.sub.moments = true;
  RunV(h, 'v');
  EXPECT_EQ(h.Screen(),
            "\n"
            "V -> W\n"
            "      Muster  Anz   rel   Variation  Min   AriMi  Max  StPFeh    Mom3    Mom4\n"
            "   ges:  9999 100.0 12601239.62   18   53.50   89    0.36    8.95 999999#\n"
            "  1.       1 5000  50.0        0.00   18   18.00   18    0.00    0.00    0.00\n"
            "  2.       2 4999  50.0        0.00   89   89.00   89    0.00    0.00    0.00\n"
            "Summe SgVariationen:         0.00\n"
            "Diff GesVar-SgVar:    12601239.62     EtaQu: 1.0000 <-- (rPbis:  1.0000)\xFD\n"
            "MiWe-Diff fuer 2 Subgruppen:\n");
}

// Two-digit codes at both ends of each part: a variation of 11 characters
// beside four-digit counts, lower and upper part.
TEST(SubgroupsGrossTest, DichotomousMomentsOnTheScreen) {
  Harness h;
  test::SetStore(h.run, 1, 2, {{"100", 2500}, {"199", 2500}, {"200", 2500}, {"299", 2499}});
  h.run.sub.moments = true;
  h.run.sub.dichotomous = true;
  h.run.ana.current = 'V';
  h.run.cs.key.preset = 'v';
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
  EXPECT_EQ(h.Screen(),
            "\n"
            "V -> W\n"
            " Anz   rel   AriMi     Var'ion \xB3 Muster \xB3 Anz   rel   AriMi     Var'ion   EtaQu\n"
            "5000  50.0   49.50 12251250.00 \xB3  1     \xB3"
            "4999  50.0   49.49 12248799.26  0.0000\n"
            "9999 100.0   49.50 24500049.50 \xB3  2     \xB3   0   0.0\n");
}

TEST(SubgroupsGrossTest, MomentsIntoTheProtocolFile) {
  Harness h;
  h.run.sub.moments = true;
  RunV(h, 'V');
  const std::string f = h.fs.Get("DATA.ZDP");
  EXPECT_NE(f.find("\r\n      Muster  Anz   rel   Variation    Summe  Min   AriMi  Max  StPFeh  "
                   "Varianz  StdAbw   Mom3   Mom4\r\n"
                   "   ges:  9999 100.0 12601239.62   534911   18   53.50   89    0.36  "
                   "1260.25   35.50"),
            std::string::npos)
      << f;
}

}  // namespace
}  // namespace zq

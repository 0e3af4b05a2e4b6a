// Analysis R at the large edition's 9999 cases: the pair counts of up to
// 49985001 pairs and their difference stay whole in their fields.
#include "analyses/rankcompare/rankcompare.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;

// R into the protocol file; its lines after the pattern display.
std::string RunRToFile(const Rows& rows, int w1, int w2) {
  Harness h;
  test::SetStore(h.run, w1, w2, rows);
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'R';
  h.run.cs.key.preset = 'R';
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
  return h.fs.Get("DATA.ZDP");
}

TEST(RankCompareGrossTest, AllPairsDiscordant) {
  // 9998 distinct patterns, X ascending and Y descending, the first one
  // twice: 9999 cases, P = 49985001, every pair but one discordant.
  Rows rows;
  for (int x = 0; x < 9998; ++x) {
    char s[12];
    std::snprintf(s, sizeof s, "%04d%04d", x, 9997 - x);
    rows.push_back({s, x == 0 ? 2 : 1});
  }
  EXPECT_EQ(RunRToFile(rows, 4, 4),
            "V -> W\r\n"
            " 49985001 Rangvergleiche bezueglich V(X) und W(Y): \r\n"
            "davon konkordant:         0     gebunden bezueglich Var X:        0\r\n"
            "      diskordant:  49985000              bezueglich Var Y:        0\r\n"
            "Unterschied:      -49985000              bezueglich beide:        1\r\n"
            " 99% entscheidbar: 49985000     Gamma= -1.0000     Tau-a=    -1.0000\r\n"
            "<$>\r\n");
}

TEST(RankCompareGrossTest, TwoCellsOfHalfTheCases) {
  // 5000 and 4999 cases: 24995000 concordant pairs, the ties within the
  // two patterns 24990001.
  EXPECT_EQ(RunRToFile({{"11", 5000}, {"22", 4999}}, 1, 1),
            "V -> W\r\n"
            " 49985001 Rangvergleiche bezueglich V(X) und W(Y): \r\n"
            "davon konkordant:  24995000     gebunden bezueglich Var X:        0\r\n"
            "      diskordant:         0              bezueglich Var Y:        0\r\n"
            "Unterschied:       24995000              bezueglich beide: 24990001\r\n"
            " 50% entscheidbar: 24995000     Gamma=  1.0000     Tau-a=     0.5001\r\n"
            "<$>\r\n");
}

}  // namespace
}  // namespace zq

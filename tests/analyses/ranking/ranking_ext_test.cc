// The ranking at the extended limits: sums beyond 16 bits.
#include <gtest/gtest.h>

#include "analyses/ranking/fixture.h"

namespace zq {
namespace {

TEST(RankingExtTest, ElevenColumnsOfAFullStore) {
  // 11 elements x 3113 cases = 34243 counted cases, more than 16 bits hold.
  test::Harness h;
  test::SetColumnStore(h.run, 1, 11, {{"11111111111", 3000}, {"11111111110", 113}});
  ASSERT_EQ(h.run.pat.AnzVgge, MusMax);
  test::RunLetter(h, 'Z', 'Z');
  const std::string f = h.fs.Get("DATA.ZDP");
  EXPECT_NE(f.find(" 1.     1:3113100.0|"), std::string::npos) << f;
  EXPECT_NE(f.find("11.    11:3000 96.4|"), std::string::npos) << f;
  EXPECT_NE(f.find("   Su:  34130      AriMi: Variab= 3102.73 (99.67%)  Vgge= 10.96\r\n"),
            std::string::npos)
      << f;
  EXPECT_NE(f.find("Konk= 10  Disk= 0  Bind= 45  Gamma=  1.00  Tau-a=  0.18"), std::string::npos)
      << f;

  test::Harness all;
  test::SetColumnStore(all.run, 1, 11, {{"11111111111", MusMax}});
  test::RunLetter(all, 'Z', 'Z');
  EXPECT_NE(all.fs.Get("DATA.ZDP").find("   Su:  34243      AriMi: Variab= 3113.00 (100.00%)"),
            std::string::npos);
}

}  // namespace
}  // namespace zq

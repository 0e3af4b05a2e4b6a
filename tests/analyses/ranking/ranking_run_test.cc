// The ranking in a whole run with a third variable: a page key at the
// pause ranks the next value's cases.
#include <gtest/gtest.h>

#include "app/fixture.h"

namespace zq::test {
namespace {

TEST(RankingRun, PageDownAtThePauseRanksTheNextValue) {
  // T = 1: two cases with ones in all 21 columns; T = 2: two of three.
  // The collection shows all values first, the first page key value 1.
  Harness h("xT:2-22{Enter}z{PgDn}{PgDn}");
  Install(h);
  const std::string ones(21, '1'), zeros(21, '0');
  h.fs.Put("UMF.DAT", "1" + ones + "\r\n2" + ones + "\r\n1" + ones + "\r\n2" + zeros + "\r\n2" +
                          ones + "\r\n");
  h.fs.Put("UMF.ZDB", "* 0 Test\r\n1:T\r\n");
  Go(h, {"UMF.DAT"});
  const std::string s = h.Screen();
  EXPECT_NE(s.find(" 1.     2:  2 66.7"), std::string::npos) << s;
  EXPECT_EQ(s.find("100.0"), std::string::npos) << s;  // value 1 is gone
  EXPECT_EQ(s.find("Su:"), std::string::npos) << s;    // the keys end at its pause
  EXPECT_EQ(h.run.pat.AnzVgge, 3);
  EXPECT_EQ(h.run.pat.MusVon, 2);
}

}  // namespace
}  // namespace zq::test

// Analysis Y at the large edition's 9999 cases: four-digit cells, column
// totals and per-mille values of 1000 stand apart from their neighbours.
#include "analyses/crosstabscreen/crosstabscreen.h"

#include <gtest/gtest.h>

#include "analyses/crosstabscreen/fixture.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;

const Rows kFull = {{"1a", 5000}, {"1b", 1}, {"2a", 4000}, {"2b", 998}};

TEST(CrosstabScreenGrossTest, FileFormOfFourDigitCells) {
  Harness h("AS{Esc}");
  test::SetStore(h.run, 1, 1, kFull);
  EXPECT_TRUE(test::RunY(h));
  const std::string f = h.fs.Get("DATA.ZDP");
  EXPECT_NE(f.find("\r\n"
                   "abs Ha    1    2   Zs\r\n"
                   "     a 5000 4000 9000\r\n"
                   "     b    1  998  999\r\n"
                   "    Ss 5001 4998 9999\r\n"),
            std::string::npos)
      << f;
  // Column shares: 1000 beside 1000 no longer runs together.
  EXPECT_NE(f.find("\r\n"
                   "spa re    1    2   Zs\r\n"
                   "     a 1000  800    -\r\n"
                   "     b    -  200    -\r\n"
                   "    Ss 5001 4998 9999\r\n"),
            std::string::npos)
      << f;
}

TEST(CrosstabScreenGrossTest, FramedTilesOnTheScreen) {
  // A 2 x 2 table: framed tiles of 23 columns, three a band.
  Harness h("a");
  test::SetStore(h.run, 1, 1, kFull);
  EXPECT_FALSE(test::RunY(h));
  const std::string V = "\xB3";
  EXPECT_EQ(h.Row(4), V + "abs Ha    1    2   Zs" + V + V + "spa re    1    2   Zs" + V + V +
                          "zei re    1    2   Zs" + V);
  EXPECT_EQ(h.Row(5), V + "     a 5000 4000 9000" + V + V + "     a 1000  800    -" + V + V +
                          "     a  556  444 9000" + V);
  EXPECT_EQ(h.Row(7), V + "    Ss 5001 4998 9999" + V + V + "    Ss 5001 4998 9999" + V + V +
                          "    Ss    -    - 9999" + V);
}

}  // namespace
}  // namespace zq

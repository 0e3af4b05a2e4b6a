// The crosstab X at the large edition's 9999 cases: the absolute view of
// four-digit cells and the rank comparison of two columns, whose pair
// counts reach eight digits.
#include "analyses/crosstab/crosstab.h"

#include <gtest/gtest.h>

#include "analyses/crosstab/fixture.h"

namespace zq {
namespace {

TEST(CrosstabGrossTest, TwoColumnsOfHalfTheCasesIntoTheFile) {
  // Column 1 holds 5000 cases in row b, column 2 4999 in row a: every
  // pair across the columns is discordant.
  test::Harness h("AD{Esc}");
  test::SetStore(h.run, 1, 1, {{"1b", 5000}, {"2a", 4999}});
  test::RunX(h);
  const std::string f = h.fs.Get("DATA.ZDP");
  const std::string sep = "       +----+----+--- ";
  EXPECT_NE(f.find("abs Hfgktn: V -> W\r\n"
                   "abs H:     1    2   Zs\r\n" + sep + "\r\n" +
                   "     a |    |4999|4999\r\n" + sep + "\r\n" +
                   "     b |5000|    |5000\r\n" + sep + "\r\n" +
                   "    Ss  5000 4999 9999\r\n"
                   "    BF     0    0 4999 Summe BeobachtungsFehler Spalten: 0, Lambda= 1.0000\r\n"),
            std::string::npos)
      << f;
  EXPECT_NE(f.find("\r\nRangvergleich: konkord  diskord      Diff    Summe     Gamma N*(N-1)/2   Tau-a \r\n"
                   "                     0 24995000 -24995000 24995000   -1.0000 49985001   -0.5001\r\n"
                   "<$>\r\n"),
            std::string::npos)
      << f;
}

TEST(CrosstabGrossTest, CellListOfLargeDeviationsIntoTheFile) {
  // All cases on the diagonal: differences of 2499.75, squares of seven
  // digits before the point, terms of four.
  test::Harness h("I{Esc}");
  test::SetStore(h.run, 1, 1, {{"1a", 5000}, {"2b", 4999}});
  test::RunX(h);
  const std::string f = h.fs.Get("DATA.ZDP");
  EXPECT_NE(f.find("Beob - Erwart Hfgktn: V -> W\r\n"
                   "       Muster   Ss <-rel beob   rel-> Zs relGes  erwart     Diff        quadr   .../erw\r\n"
                   "Spa-Sg: 1\r\n"
                   "   1.       a 5000 100.0 5000 100.0 5000   50.0 2500.25  2499.75 6248749.9375 2499.2500\r\n"
                   "   2.       b 5000   0.0    0   0.0 4999    0.0 2499.75 -2499.75 6248749.9375 2499.7500\r\n"
                   "Spa-Sg: 2\r\n"
                   "   3.       a 4999   0.0    0   0.0 5000    0.0 2499.75 -2499.75 6248749.9375 2499.7500\r\n"
                   "   4.       b 4999 100.0 4999 100.0 4999   50.0 2499.25  2499.75 6248749.9375 2500.2500\r\n"
                   "       Summen:           9999             100.0 9999.00     0.00              9999.0000\r\n"),
            std::string::npos)
      << f;
}

TEST(CrosstabGrossTest, CellListOfLargeDeviationsOnTheScreen) {
  // The screen row has no free column for the wider figures: the square of
  // the difference stays in the file.
  test::Harness h("i{Esc}");
  test::SetStore(h.run, 1, 1, {{"1a", 5000}, {"2b", 4999}});
  test::RunX(h);
  EXPECT_NE(h.Screen().find(
                "\n       Muster   Ss <-rel beob   rel-> Zs relGes  erwart     Diff   .../erw\n"
                "Spa-Sg: 1\n"
                "   1.       a 5000 100.0 5000 100.0 5000   50.0 2500.25  2499.75 2499.2500\n"
                "   2.       b 5000   0.0    0   0.0 4999    0.0 2499.75 -2499.75 2499.7500\n"
                "Spa-Sg: 2\n"
                "   3.       a 4999   0.0    0   0.0 5000    0.0 2499.75 -2499.75 2499.7500\n"
                "   4.       b 4999 100.0 4999 100.0 4999   50.0 2499.25  2499.75 2500.2500\n"
                "       Summen:           9999             100.0 9999.00     0.00 9999.0000\n"
                "ChiQu= 9999.00 "),
            std::string::npos)
      << h.Screen();
}

}  // namespace
}  // namespace zq

// Analysis Z at the large edition's 9999 cases: four-digit element counts
// keep their column, and the rows keep within the 79 columns of a screen row.
#include "analyses/ranking/ranking.h"

#include <gtest/gtest.h>

#include "analyses/ranking/fixture.h"

namespace zq {
namespace {

using test::Harness;
using test::RunLetter;
using test::SetColumnStore;

const std::string kSep = "\xB3";  // display character 18 on the screen
const std::string kBlock = "Rg  Var   Anz  rel";

std::string Bar(int n) { return std::string(static_cast<size_t>(n), '\xDB'); }

TEST(RankingGrossTest, FourDigitCountsOnTheScreen) {
  // Columns 5 to 7 over 9999 cases: 5000, 9999 and 4999 ones.
  Harness h;
  SetColumnStore(h.run, 5, 3, {{"110", 5000}, {"011", 4999}});
  RunLetter(h, 'Z', 'z');
  const std::string c5 = "    5:5000 50.0" + kSep + Bar(12) + std::string(8, ' ');
  const std::string c6 = "    6:9999100.0" + kSep + Bar(18) + "->";
  const std::string c7 = "    7:4999 50.0" + kSep + Bar(12);
  EXPECT_EQ(h.Screen(),
            "\n"
            "5-7\n" +
                kBlock + kSep + "Krit =1" + std::string(13, ' ') + kBlock + "\n" +
                " 2." + c5 + " 1." + c6 + "\n" +
                " 1." + c6 + " 2." + c5.substr(0, c5.size() - 8) + "\n" +
                " 3." + c7 + std::string(8, ' ') + " 3." + c7 + "\n" +
                "   Su:  19998      AriMi: Variab= 6666.00 (66.67%)  Vgge= 2.00\n" +
                std::string(19, ' ') +
                "Konk= 2  Disk= 1  Bind= 0  Gamma=  0.33  Tau-a=  0.33\n");
}

TEST(RankingGrossTest, ItemLabelsOfFiveCharactersInTheFile) {
  // Items mode: the label of a variable is its first five characters.
  Harness h;
  test::SetStore(h.run, 1, 0, {{"1", 9999}});
  h.run.data.var[1].name = "GESCHLECHT";
  h.run.rank.ModMuM = 2;
  RunLetter(h, 'Z', 'Z');
  const std::string f = h.fs.Get("DATA.ZDP");
  const std::string rest(21, ' ');
  EXPECT_NE(f.find("\r\n" + kBlock + " Krit =1" + std::string(13, ' ') + kBlock + "\r\n" +
                   " 1.GESCH:9999100.0" + rest + " 1.GESCH:9999100.0" + rest + "\r\n" +
                   "   Su:   9999"),
            std::string::npos)
      << f;
}

}  // namespace
}  // namespace zq

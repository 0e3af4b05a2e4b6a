// Analysis K at the large edition's 9999 cases: the variation of three-digit
// codes and the modal count of four digits stay whole in the measures block,
// and the corner diagram keeps its place beside the wider columns.
#include "analyses/pairs/pairs.h"

#include <gtest/gtest.h>

#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "support/harness.h"

namespace zq {
namespace {

TEST(PairsGrossTest, MeasuresBlockOfThreeDigitCodesIntoTheFile) {
  // 5000 cases of (0, 0) and 4999 of (999, 999).
  test::Harness h;
  test::SetStore(h.run, 3, 3, {{"  0  0", 5000}, {"999999", 4999}});
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'K';
  h.run.pairs.mode = 1;
  h.run.cs.key.preset = 'K';
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
  const std::string f = h.fs.Get("DATA.ZDP");
  const std::string w12(12, ' ');
  EXPECT_NE(f.find("V -> Wgueltige Messwertpaare: 9999, Modalhaeufigkeit: 5000\r\n"
                   "                 V (X)            W (Y) \r\n"
                   "Min:                0                0    Eck-Koordinaten: \r\n"
                   "Max:              999              999\r\n"
                   "Range:            999              999       [  0,999]   |   [999,999] \r\n"
                   "Summe:        4994001          4994001       " +
                   std::string(11, '-') + "   " + std::string(11, '-') + "\r\n" +
                   std::string(45, ' ') + "[  0,  0]   +   [999,999]  Regg \r\n" +
                   "Arimi:         499.45           499.45       "),
            std::string::npos)
      << f;
  EXPECT_NE(f.find("\r\nVa'tion: 2494752974.8     2494752974.8       [  0,  0]   |   [999,  0] \r\n"
                   "Varianz:    249500.25        249500.25    \r\n"),
            std::string::npos)
      << f;
}

}  // namespace
}  // namespace zq

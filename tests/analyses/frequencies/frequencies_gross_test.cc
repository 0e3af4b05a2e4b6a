// Analysis H at the large edition's 9999 cases: row numbers of four digits,
// the count, the cumulative columns and the sum of 9999 times the code 9999
// stay whole, and the chart's rows keep within 79 columns.
#include "analyses/frequencies/frequencies.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

const std::string kTableHeading =
    "      Anz    %     MW     MW-AM       DifQu    Anz*Dif     Anz*DifQu   z-norm";

void RunH(Harness& h, int8_t mode, uint8_t key) {
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'H';
  h.run.freq.chart_mode = mode;
  h.run.cs.key.preset = key;
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

TEST(FrequencyGrossTest, AllCasesOfTheLargestCodeIntoTheFile) {
  Harness h;
  test::SetStore(h.run, 4, 0, {{"9999", 9999}});
  RunH(h, 0, 'H');
  EXPECT_EQ(h.fs.Get("DATA.ZDP"),
            "\r\nV\r\n" + kTableHeading + "\r\n" +
                "   1:9999 100.0  9999      0.00        0.00       0.00         0.000      -.-\r\n"
                "Su:  9999    99980001      ----        ----       0.00         0.000     ----\r\n"
                "mW:  9999 100.0    AM=  9999.00      Varianz und StdAbw:       0.000    0.000\r\n" +
                std::string(16, ' ') + "   StPFeh= 0.000   Mom3= 0.000   Mom4= 0.000\r\n"
                "<$>\r\n");
}

TEST(FrequencyGrossTest, ChartRowOfAllCasesOnTheScreen) {
  // 2 percent a symbol: 50 symbols, cut to the room of 35 beside the label.
  Harness h;
  test::SetStore(h.run, 4, 0, {{"9999", 9999}});
  RunH(h, -2, 'h');
  EXPECT_EQ(h.Screen(),
            "\n"
            "V\n"
            "      Anz    %   inc  dec  inc%  dec%    MW Vz=0.000 M3=0.000 M4=0.000\n"
            "   1:9999 100.0 9999 9999 100.0 100.0  9999\xB3" + std::string(32, '\xDB') + " ->\n" +
                "Su:  9999 100.0" + std::string(18, ' ') + "  99980001 AriMi= 9999.00 (StPFeh= 0.0)\n");
}

TEST(FrequencyGrossTest, NineThousandNineHundredNinetyEightRows) {
  // The codes 0000 to 9997, the first one twice.
  test::Rows rows;
  for (int x = 0; x < 9998; ++x) {
    char s[8];
    std::snprintf(s, sizeof s, "%04d", x);
    rows.push_back({s, x == 0 ? 2 : 1});
  }
  Harness h;
  test::SetStore(h.run, 4, 0, rows);
  RunH(h, -2, 'H');
  const std::string f = h.fs.Get("DATA.ZDP");
  EXPECT_NE(f.find("\r\n   1:   2   0.0    2 9999   0.0 100.0  0000|\r\n"
                   "   2:   1   0.0    3 9997   0.0 100.0  0001|\r\n"),
            std::string::npos)
      << f.substr(0, 400);
  EXPECT_NE(f.find("\r\n9998:   1   0.0 9999    1 100.0   0.0  9997|\r\n"
                   "Su:  9999 100.0"),
            std::string::npos);
}

}  // namespace
}  // namespace zq

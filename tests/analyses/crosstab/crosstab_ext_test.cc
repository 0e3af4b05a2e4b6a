// The crosstab X at the extended limits: a file shows every column of a
// wide table.
#include "analyses/crosstab/crosstab.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "analyses/crosstab/fixture.h"

namespace zq {
namespace {

TEST(CrosstabWideExtTest, ThreeHundredColumnsIntoTheFile) {
  test::Rows rows;
  for (int j = 0; j < 300; ++j) {
    char s[8];
    std::snprintf(s, sizeof s, "%03d", j);
    rows.push_back({s, 1});
  }
  test::Harness h("A{Esc}");
  test::SetStore(h.run, 3, 0, rows);
  test::RunX(h);
  const std::string file = h.fs.Get("DATA.ZDP");
  // Heading, row and footer lines carry all 300 columns.
  std::string heading = "abs H: ";
  for (int j = 0; j < 300; ++j) {
    char s[8];
    std::snprintf(s, sizeof s, "  %03d", j);
    heading += s;
  }
  EXPECT_NE(file.find("\r\n" + heading + "   Zs\r\n"), std::string::npos);
  std::string foot = "    Ss ";
  for (int j = 0; j < 300; ++j) foot += "    1";
  EXPECT_NE(file.find("\r\n" + foot + "  300\r\n"), std::string::npos);
  EXPECT_EQ(h.Row(2), " +++ Diese 300-Spa x 1-Zei-Ktb ist KEINE Ktb! +++");
}

}  // namespace
}  // namespace zq

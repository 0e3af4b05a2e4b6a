// The case listing A at the large edition's 9999 cases: four-digit case
// numbers on the screen keep the rows within 79 columns under the ruler.
#include "pattern/listing.h"

#include <gtest/gtest.h>

#include <string>

#include "app/dispatch.h"
#include "pattern/fixture.h"

namespace zq {
namespace {

using test::Harness;

TEST(CaseListingGross, FourDigitCaseNumbersOnTheScreen) {
  // 9999 cases of 101 characters; ALTER (columns 2-3) is 01 in cases 1,
  // 999, 1000 and 9999.
  const std::string text = [] {
    std::string t;
    for (int k = 0; k < 10; ++k) t += "ABCDEFGHIJ";
    return t;
  }();
  std::vector<std::string> lines;
  for (int i = 1; i <= 9999; ++i) {
    const bool hit = i == 1 || i == 999 || i == 1000 || i == 9999;
    lines.push_back(std::string(hit ? "101" : "102") + text);
  }
  Harness h("{Enter}{Enter}{Enter}{Enter}");
  test::SetVariables(h.run, test::kVars);
  test::SetData(h, lines);
  ASSERT_EQ(h.run.data.EliMax, 9999);
  ASSERT_EQ(test::CompileWithComparison(h.run, "ALTER=01"), 0);
  ListCases(h.run, Target::kScreen);
  // The window: columns 1 to 74 of each case.
  const std::string shown = ("101" + text).substr(0, 74);
  EXPECT_EQ(h.Screen(), "     -|" + std::string(72, '-') + "\n" +
                            "   1=" + shown + "\n" +
                            " 999=" + shown + "\n" +
                            "1000=" + shown + "\n" +
                            "9999=" + shown + "\n" +
                            "4 Vorgaenge nachgewiesen\n");
}

}  // namespace
}  // namespace zq

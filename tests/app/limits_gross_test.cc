// The large edition's limits at their value and one past it: 9999 and
// 10000 lines, 128 and 129 variables, and the rest of the table.
#include "app/limits_cases.h"

namespace zq::test {
namespace {

TEST(Limits, GrossBuildHoldsEachLimitAndNoMore) {
  ASSERT_EQ(kEdition, Edition::kGross);
  ASSERT_EQ(MusMax, 9999);
  ASSERT_EQ(VarMax, 128);
  CheckLimits();
}

}  // namespace
}  // namespace zq::test

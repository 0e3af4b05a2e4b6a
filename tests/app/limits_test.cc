// The standard build's limits at their value and one past it.
#include "app/limits_cases.h"

namespace zq::test {
namespace {

TEST(Limits, StandardBuildHoldsEachLimitAndNoMore) {
  ASSERT_EQ(kEdition, Edition::kStandard);
  CheckLimits();
}

}  // namespace
}  // namespace zq::test

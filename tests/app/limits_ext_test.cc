// The extended build's limits at their value and one past it.
#include "app/limits_cases.h"

namespace zq::test {
namespace {

TEST(Limits, ExtendedBuildHoldsEachLimitAndNoMore) {
  ASSERT_EQ(kEdition, Edition::kExtended);
  CheckLimits();
}

}  // namespace
}  // namespace zq::test

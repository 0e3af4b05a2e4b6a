// Whole runs of the extended build on its large sample with random key
// scripts.
#include "app/robust_run.h"

namespace zq::test {
namespace {

const Sample kLarge = {"GROSS",
                       {"LFDNR", "REGION", "GESCHL", "ALTER", "ALTGR", "BILDUNG", "ERWERB",
                        "EINKOMM", "HHGROE", "LEBZUF", "alter", "E", "XYZ"}};

TEST(CoreRobustExtended, RandomKeysOnTheLargeSampleAlwaysEndTheRun) { RobustRuns(kLarge, 3202, 9); }

}  // namespace
}  // namespace zq::test

// Whole runs of the large edition on its study sample (9999 cases, 63
// variables) with random key scripts.
#include "app/robust_run.h"

namespace zq::test {
namespace {

const Sample kStudy = {"STUDIE",
                       {"LFDNR", "REGION", "ALTER", "ALTGR", "EINKOMM", "HHGROE", "KINDER",
                        "ZUF01", "ZUF10", "ZUF", "MED8", "VERTR05", "EINST12", "GESUND1",
                        "LEBZUF", "PUNKTE", "STUNDEN", "INTERV", "zuf01", "E", "XYZ"}};

TEST(CoreRobustGross, RandomKeysOnTheStudyAlwaysEndTheRun) { RobustRuns(kStudy, 3303, 60); }

}  // namespace
}  // namespace zq::test

// Whole runs on the survey sample with random key scripts.
#include "app/robust_run.h"

namespace zq::test {
namespace {

const Sample kSurvey = {"UMFRAGE",
                        {"LFDNR", "GESCHL", "ALTER", "ALTGR", "BILDUNG", "EINKOMM", "WOHNORT",
                         "ERWERB", "ZUF1", "ZUF6", "ZUF", "MED2", "MED", "PUNKTE", "LEBZUF",
                         "geschl", "ALT", "E", "XYZ"}};

TEST(CoreRobust, RandomKeysOnTheSurveyAlwaysEndTheRun) { RobustRuns(kSurvey, 3101, 150); }

}  // namespace
}  // namespace zq::test

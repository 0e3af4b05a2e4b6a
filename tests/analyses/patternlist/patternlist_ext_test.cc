// Analysis M in the extended edition: the large sample lists every case.
#include <gtest/gtest.h>

#include <cstdlib>

#include "analyses/patternlist/sample_list.h"

namespace zq {
namespace {

TEST(PatternListDialogueExtended, LargeSampleListsEveryCase) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  // A key for the limits of the banner, one for the start-up's pause.
  test::ExpectWholeList("GROSS", " xLFDNR{Enter}M", {{1, 4}});
  test::ExpectWholeList("GROSS", " xLFDNR,LEBZUF{Enter}M", {{1, 4}, {16, 2}});
}

}  // namespace
}  // namespace zq

/*
 * Checks that a history entry of 24 bytes, one of them the kind byte, gives back the first 23
 * characters of a longer pattern.
 */
#include <gtest/gtest.h>

#include "console/keys.h"
#include "support/harness.h"

namespace zq {
namespace {

TEST(HistoryExtended, ThirtyCharacterPatternKeepsItsFirst23) {
  test::Harness h;
  ASSERT_EQ(HisLen, 24);
  std::string pattern = "ALTER SEX BERUF / EINKOMMEN AB";
  ASSERT_EQ(pattern.size(), 30u);
  h.run.cs.hist.kept = pattern;
  AddToHistory(h.run.io, HistoryKind::kAction, h.run.st.separator);
  HistoryStep(h.run.io, -1);
  EXPECT_EQ(h.run.cs.hist.work, pattern.substr(0, 23));
}

}  // namespace
}  // namespace zq

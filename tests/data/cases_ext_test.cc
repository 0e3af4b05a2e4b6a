// The extended build indexes up to 3113 cases.
#include <gtest/gtest.h>

#include <string>

#include "data/cases.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

// Indexes a file of 3114 numbered lines, one more than MusMax, first past the limit and then
// exactly up to it.
TEST(IndexLinesExtended, HoldsThirtyOneHundredThirteenCases) {
  ASSERT_EQ(MusMax, 3113);
  std::string bytes;
  for (int i = 1; i <= 3114; ++i) bytes += std::to_string(i) + "\r\n";
  int io = 0;
  {
    Harness h;
    h.fs.Put("D.DAT", bytes);
    h.run.data.file = h.fs.Open("D.DAT", OpenMode::kRead, &io);
    const IndexResult got = IndexLines(h.run.data, 1, 65000);
    EXPECT_EQ(got.lines, 0);
    EXPECT_TRUE(got.overflow);
  }
  {
    Harness h;
    h.fs.Put("D.DAT", bytes);
    h.run.data.file = h.fs.Open("D.DAT", OpenMode::kRead, &io);
    EXPECT_EQ(IndexLines(h.run.data, 1, 3113).lines, 3113);
    ReadCase(h.run.data, 3112);
    EXPECT_EQ(h.run.data.line.substr(0, 5), "3113 ");
  }
}

}  // namespace
}  // namespace zq

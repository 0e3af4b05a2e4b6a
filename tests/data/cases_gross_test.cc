// The case map at the large edition's 9999 lines: the numbers of its last
// rows keep their four columns, the count line follows the map.
#include "data/cases.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/harness.h"

namespace zq {
namespace {

TEST(ShowCaseMapGross, NineThousandNineHundredNinetyNineLines) {
  test::Harness h;
  h.run.data.EliMax = 9999;
  // Every case available but the last one, which is set aside.
  std::vector<int32_t> index;
  for (int i = 0; i < 9999; ++i) index.push_back(i < 9998 ? 1 + 5 * i : -(1 + 5 * i));
  index.push_back(5 * 9999 + 1);
  h.run.data.index = CaseIndex::FromSigned(std::move(index));
  EXPECT_EQ(ShowCaseMap(h.run.io, h.run.data), 9998);
  // A blank after every fifth mark, two after every tenth, counted from case 1.
  EXPECT_EQ(h.Row(23), "9901: ***** *****  ***** *****  ***** 9926: *****  ***** *****  ***** *****");
  EXPECT_EQ(h.Row(24), "9951: ***** *****  ***** *****  ***** 9976: *****  ***** *****  ***** ***-");
  EXPECT_EQ(h.Row(25), "9999 Eingabezeilen: 9998 Vorgaenge verfuegbar");
}

}  // namespace
}  // namespace zq

// Bounded real output: width rules, cut decimals, nines and "#".
#include "numeric/realout.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace zq {
namespace {

struct Case {
  double x;
  int w, d;
  const char* text;
};

TEST(BoundedRealTest, FitsCutsOrOverflows) {
  const Case cases[] = {
      {2.0, 8, 2, "    2.00"},       // fits, right-aligned
      {12.125, 5, 3, "12.12"},       // decimals cut, not rounded again
      {9.996, 4, 3, "9.99"},         // cut one decimal: 9.996 -> 9.99
      {123456.78, 6, 2, "99999#"},   // does not fit even without decimals
      {-123456.78, 6, 2, "-9999#"},  // negative overflow keeps the sign
      {0.75, 0, 3, "0.750"},         // shortest form
      {-0.249366, 0, 3, "-0.249"},
      {1e12, 0, 3, "10000000000#"},  // 13 or more characters: 11 and "#"
      {1234567890.5, 0, 2, "1234567890.#"},  // 13 characters
      {123456789.5, 0, 2, "123456789.50"},   // 12 characters stay whole
      {12345678.5, 0, 2, "12345678.50"},  // 11 characters stay whole
  };
  for (const Case& c : cases)
    EXPECT_EQ(BoundedReal(c.x, c.w, c.d), c.text) << c.x << " (" << c.w << "," << c.d << ")";
}

TEST(BoundedRealTest, WritesToTheOutputChannel) {
  test::Harness h;
  WriteBoundedReal(h.run.io, 0.5, 6, 2);
  EXPECT_EQ(h.Row(1), "  0.50");
}

}  // namespace
}  // namespace zq

// Analysis V in the extended build, whose pattern strings are cut at 11
// characters: fields behind the stored string are short or empty, and the
// table reads only what was stored.
#include <gtest/gtest.h>

#include <string>

#include "app/dispatch.h"
#include "pattern/fixture.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;

void RunV(Harness& h) {
  h.run.pat.MusVon = 1;
  h.run.pat.MusBis = h.run.pat.MusZae;
  h.run.ana.current = 'V';
  h.run.cs.key.preset = 'v';
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

TEST(SubgroupsExtTest, FieldsBehindTheStoredPattern) {
  static_assert(MusMux == 11);
  // A, B, C and D take 14 columns: C keeps 3 of its 4 characters, D none.
  const std::string kHeading =
      "            Anz   rel  Variation Summe  Min   AriMi  Max  StPFeh  Varianz";
  Harness h;
  test::SetVariables(h.run, {{"A", 1, 4}, {"B", 5, 4}, {"C", 9, 4}, {"D", 13, 2}});
  test::SetData(h, {"00010002000312", "00030004000534"});
  ASSERT_EQ(test::Compile(h.run, "A,B,C,D"), 0);
  test::Collect(h.run);
  RunV(h);
  EXPECT_EQ(h.Row(3), kHeading);
  EXPECT_EQ(h.Row(4), "        A:    2 100.0       2.00     4    1    2.00    3    0.71     1.00");
  EXPECT_EQ(h.Row(6), "        C:    2 100.0       0.00     0    0    0.00    0    0.00     0.00");
  EXPECT_EQ(h.Row(7), "        D:    0   0.0 --- keine gueltigen Messwerte ---");

  // A second group behind the stored string: no valid value at all.
  h.run.con.screen().ClrScr();
  ASSERT_EQ(test::Compile(h.run, "A,B,C/D"), 0);
  test::Collect(h.run);
  RunV(h);
  EXPECT_EQ(h.Row(4), "   ges:    0   0.0 --- keine gueltigen Messwerte ---");
  EXPECT_EQ(h.Row(5), "");
}

}  // namespace
}  // namespace zq

// Analysis I against the extended limits: a column item split into single
// columns while the variable table has room for them, and refused when not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/intercorr/fixture.h"
#include "analyses/intercorr/pairs.h"

namespace zq {
namespace {

using test::Harness;

// Three described variables and a first group of one column item, columns
// 21-25; store rows of five single-column codes.
void FiveColumns(Harness& h, int anz_var) {
  auto& r = h.run;
  test::SetGroup(r, {"A", "B", "C"}, {{"12345", 2}, {"21354", 1}, {"33312", 1}, {"1x111", 1}});
  r.data.AnzVar = static_cast<int16_t>(anz_var);
  auto& cp = r.pat.cp;
  cp = CompiledPattern{};
  cp.VarAkt = 1;
  cp.Items[1] = -1;
  cp.FirstCount = 1;
  cp.FirstStart = 1;
  cp.FirstWidth = 5;
  cp.SecondStart = 6;
  cp.TotalWidth = 5;
  r.data.var[anz_var + 1] = {"", 21, 5, 0};
}

TEST(IntercorrExt, ColumnItemOfFiveColumnsGivesTenPairs) {
  // 3 + 5 <= 12: five single columns 21..25 and 10 pairs.
  Harness h("{Esc}");
  FiveColumns(h, 3);
  std::vector<CorrItem> items;
  ASSERT_EQ(PrepareItems(h.run.data, h.run.pat.cp, &items), ItemsFault::kNone);
  ASSERT_EQ(items.size(), 5u);
  EXPECT_EQ(items[0].label, "  21 ");
  EXPECT_EQ(items[4].label, "  25 ");
  const auto recs = CorrelatePairs(EntriesOf(h.run.pat.store, 1, 4), items);
  ASSERT_EQ(recs.size(), 10u);
  // Lower triangle row by row: (21,22), (21,23), (22,23), (21,24), ...
  EXPECT_EQ(recs[2].x_label + recs[2].y_label, "  22   23 ");
  EXPECT_EQ(recs[9].x_label + recs[9].y_label, "  24   25 ");
  EXPECT_EQ(recs[0].n, 4);  // the letter in column 22 leaves a case out
  EXPECT_EQ(recs[1].n, 5);

  // The same as a dialogue: the matrix of the five columns.
  Harness d("{Esc}");
  FiveColumns(d, 3);
  test::RunI(d.run, 'i');
  EXPECT_NE(d.Screen().find("\n  25 \xB3"), std::string::npos) << d.Screen();
  // The split stays in the run: the pattern now holds the five columns.
  EXPECT_EQ(d.run.pat.cp.FirstCount, 5);
  EXPECT_EQ(d.run.pat.cp.VarAkt, 5);
}

TEST(IntercorrExt, ColumnItemBeyondTheVariableTableIsRefused) {
  // 8 + 5 > 12.
  Harness h("m");
  FiveColumns(h, 8);
  test::RunI(h.run, 'i');
  EXPECT_EQ(h.Row(3), "+++ IntKor: zu viele SpaPos");
  EXPECT_EQ(h.run.con.screen().TakeBells(), 1);
  EXPECT_EQ(h.run.pat.cp.FirstCount, 1);  // the pattern is left as it was
}

}  // namespace
}  // namespace zq

// The numbers of the ranking: elements, counts, ranks and the pairs.
#include "analyses/ranking/count.h"

#include <gtest/gtest.h>

#include <vector>

#include "analyses/ranking/fixture.h"
#include "pattern/range.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetColumnStore;
using test::SetStore;

// Counts in element order, so position i belongs to the i-th column or item, whatever its rank.
std::vector<long> Counts(const RankingTable& t) {
  std::vector<long> c;
  for (const Element& e : t.elements) c.push_back(e.count);
  return c;
}

std::vector<int> Ranks(const RankingTable& t) {
  std::vector<int> c;
  for (const Element& e : t.elements) c.push_back(e.rank);
  return c;
}

// The range is taken from the pattern state at the time of the call, so a test must set MusVon and
// MusBis before it calls this.
RankingTable Rank(const Run& r, Comparison comparison, const std::string& crit) {
  const PatternState& p = r.pat;
  return RankElements(CurrentRange(p), r.data, comparison, crit);
}

TEST(RankingCountTest, ColumnsCountedRankedAndCompared) {
  Harness h;
  SetColumnStore(h.run, 5, 3, test::kEightFiveNine);
  const RankingTable t = Rank(h.run, Comparison::kEquals, "1");
  EXPECT_EQ(t.mode, ElementMode::kColumns);
  EXPECT_EQ(Counts(t), (std::vector<long>{8, 5, 9}));
  EXPECT_EQ(Ranks(t), (std::vector<int>{2, 3, 1}));
  // by_rank is the inverse of the ranks: place by place it holds the index, from 0, into elements.
  EXPECT_EQ(t.by_rank, (std::vector<int>{2, 0, 1}));  // columns 7, 5, 6
  EXPECT_EQ(t.elements[2].label, "7");
  EXPECT_EQ(t.total, 22);
  EXPECT_EQ(t.N, 10);
  // Element pairs are taken in column order and a falling count is concordant: 8 to 5 falls, while
  // 8 to 9 and 5 to 9 rise. With no ties gamma and tau-a agree: (1 - 2) / 3.
  EXPECT_EQ(t.Konk, 1);
  EXPECT_EQ(t.Disk, 2);
  EXPECT_EQ(t.Bind, 0);
  EXPECT_NEAR(Gamma(t), -1.0 / 3, 1e-12);
  EXPECT_NEAR(TauA(t), -1.0 / 3, 1e-12);
}

TEST(RankingCountTest, CriterionAndComparison) {
  // Blanks are elements that differ from "1"; a two-character criterion
  // never equals a one-column element.
  struct Case {
    Comparison comparison;
    std::string crit;
    std::vector<long> counts;
    std::vector<int> ranks;
    long konk, disk, bind;
  };
  // Traced for = "1": column 1 has it in "1 1" and "111", 2 + 1 = 3 cases, column 2 only in "111",
  // column 3 again in 3. Equal counts still get different ranks, the earlier column first, yet
  // their pair goes to bind.
  const Case cases[] = {
      {Comparison::kEquals, "1", {3, 1, 3}, {1, 3, 2}, 1, 1, 1},
      {Comparison::kDiffers, "1", {1, 3, 1}, {2, 1, 3}, 1, 1, 1},
      {Comparison::kEquals, "11", {0, 0, 0}, {1, 2, 3}, 0, 0, 3},
      {Comparison::kDiffers, "11", {4, 4, 4}, {1, 2, 3}, 0, 0, 3},
      {Comparison::kEquals, " ", {1, 3, 0}, {2, 1, 3}, 2, 1, 0},
  };
  for (const Case& c : cases) {
    Harness h;
    // The count -1 enters by its magnitude, so the store stands for 4 cases, as the row # "11"
    // shows.
    SetColumnStore(h.run, 1, 3, {{"1 1", 2}, {"111", 1}, {"  0", -1}});
    const RankingTable t = Rank(h.run, c.comparison, c.crit);
    const std::string what = std::string(c.comparison == Comparison::kDiffers ? "#" : "=") + c.crit;
    EXPECT_EQ(Counts(t), c.counts) << what;
    EXPECT_EQ(Ranks(t), c.ranks) << what;
    EXPECT_EQ(t.Konk, c.konk) << what;
    EXPECT_EQ(t.Disk, c.disk) << what;
    EXPECT_EQ(t.Bind, c.bind) << what;
  }
}

TEST(RankingCountTest, ItemsAreTheElementsOfTheFirstGroup) {
  // A variable, a column range and a single column: each one element with
  // its own field of the pattern string, labelled by name or columns.
  Harness h;
  zq::Run& r = h.run;
  SetStore(r, 2, 0, {{"AB1234x", 3}, {"AB9994y", 1}, {"CD123 x", 2}});
  r.data.var[1] = {"GESCHLECHT", 10, 2, 1};
  r.data.AnzVar = 1;
  // These two entries lie past AnzVar and describe the items without a name: the labels checked
  // below show that item -2 uses var[3] and item -3 uses var[4].
  r.data.var[3] = {"", 120, 4, 0};
  r.data.var[4] = {"", 9, 1, 0};
  auto& cp = r.pat.cp;
  cp.VarAkt = 3;
  cp.FirstCount = 3;
  cp.Items[1] = 1;
  cp.Items[2] = -2;
  cp.Items[3] = -3;
  // The field widths 2 + 4 + 1 make up the whole string, so "AB1234x" splits into "AB", "1234" and
  // "x".
  cp.FirstWidth = 7;
  cp.TotalWidth = 7;
  // "AB" is found in 3 + 1 cases, "x" in 3 + 2. "1234" matches the first entry alone, since a
  // field has to equal the criterion in full.
  for (const auto& [crit, counts] : std::vector<std::pair<std::string, std::vector<long>>>{
           {"AB", {4, 0, 0}}, {"1234", {0, 3, 0}}, {"x", {0, 0, 5}}}) {
    const RankingTable t = Rank(r, Comparison::kEquals, crit);
    EXPECT_EQ(t.mode, ElementMode::kItems);
    EXPECT_EQ(Counts(t), counts) << crit;
  }
  const RankingTable t = Rank(r, Comparison::kEquals, "x");
  // A name is cut to five characters; a column range shows start and length, a single column its
  // start alone.
  EXPECT_EQ(t.elements[0].label, "GESCH");
  EXPECT_EQ(t.elements[1].label, "120,4");
  EXPECT_EQ(t.elements[2].label, "9");
}

TEST(RankingCountTest, RangeOfTheThirdVariableValue) {
  // Only the entries MusVon..MusBis count; the element positions start
  // behind the third variable.
  Harness h;
  zq::Run& r = h.run;
  SetColumnStore(r, 5, 2, {{"111", 3}, {"210", 2}, {"201", 4}, {"311", 5}});
  auto& cp = r.pat.cp;
  cp.VarAkt = 2;
  cp.DriVarCount = 1;
  cp.DriVarWidth = 1;
  cp.Items[1] = -1;
  cp.Items[2] = -2;
  r.data.var[1] = {"", 1, 1, 0};
  r.data.var[2] = {"", 5, 2, 0};
  // Position 1 of the string holds the third variable, so the first group starts at 2. Read from
  // position 1, the counts would come out as 0 and 2.
  cp.FirstStart = 2;
  cp.TotalWidth = 3;
  r.pat.MusVon = 2;
  r.pat.MusBis = 3;
  r.pat.AnzVgge = 6;
  const RankingTable t = Rank(r, Comparison::kEquals, "1");
  EXPECT_EQ(t.mode, ElementMode::kColumns);
  // Entries 2 and 3 without their first character are "10" with 2 cases and "01" with 4; the outer
  // entries, which also contain "1", add nothing.
  EXPECT_EQ(Counts(t), (std::vector<long>{2, 4}));
  EXPECT_EQ(t.elements[0].label, "5");
  EXPECT_EQ(t.N, 6);
}

TEST(RankingCountTest, NoElementsWithASecondGroup) {
  Harness h;
  SetStore(h.run, 1, 1, {{"11", 2}, {"12", 1}});
  const RankingTable t = Rank(h.run, Comparison::kEquals, "1");
  // A second group is no error here: the table comes back with mode kNone, no elements and zero
  // sums.
  EXPECT_EQ(t.mode, ElementMode::kNone);
  EXPECT_TRUE(t.elements.empty());
  EXPECT_EQ(t.total, 0);
  EXPECT_EQ(t.Konk + t.Disk + t.Bind, 0);
}

TEST(RankingCountTest, ElementsPastTheStoredStringAreEmpty) {
  // A column item wider than the stored pattern strings: the columns that
  // were cut off hold nothing, so they never equal and always differ.
  Harness h;
  SetColumnStore(h.run, 1, 5, {{"111", 2}, {"101", 1}});
  EXPECT_EQ(Counts(Rank(h.run, Comparison::kEquals, "1")), (std::vector<long>{3, 2, 3, 0, 0}));
  EXPECT_EQ(Counts(Rank(h.run, Comparison::kDiffers, "1")), (std::vector<long>{0, 1, 0, 3, 3}));
  // The cut-off columns 4 and 5 do not count as blanks either, so a blank criterion finds nothing
  // in them.
  EXPECT_EQ(Counts(Rank(h.run, Comparison::kEquals, " ")), (std::vector<long>{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zq

// The numbers of the subgroup comparison, checked against plain formulas on
// small stores: subgroups and their runs, eta squared, the point-biserial
// correlation, the marks of the mean comparison, the cuts and the value
// fields without a second group.
#include "analyses/subgroups/compare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/fixture.h"
#include "pattern/fixture.h"
#include "pattern/range.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetStore;

/// Values with their counts, for the plain formulas.
struct Sample {
  std::vector<double> x;
  void Add(double v, int count = 1) { x.insert(x.end(), count, v); }
  double Mean() const {
    double s = 0;
    for (double v : x) s += v;
    return s / x.size();
  }
  double Variation() const {
    double m = Mean(), s = 0;
    for (double v : x) s += (v - m) * (v - m);
    return s;
  }
};

GroupComparison Compare(Harness& h) {
  const PatternState& p = h.run.pat;
  return CompareSubgroups(CurrentRange(p));
}

CutTable Cuts(Harness& h) {
  const PatternState& p = h.run.pat;
  return CutSubgroups(CurrentRange(p));
}

TEST(CompareSubgroupsTest, TwoGroupsApartGiveEtaAndRpbisOne) {
  Harness h;
  SetStore(h.run, 1, 1, {{"11", 2}, {"33", 2}});
  const GroupComparison g = Compare(h);
  EXPECT_DOUBLE_EQ(g.total.ss, 4);
  ASSERT_EQ(g.groups.size(), 2u);
  EXPECT_EQ(g.groups[0].text, "1");
  EXPECT_EQ(g.groups[1].text, "3");
  EXPECT_DOUBLE_EQ(g.groups[0].u.ss, 0);
  EXPECT_DOUBLE_EQ(g.groups[1].u.ss, 0);
  EXPECT_DOUBLE_EQ(g.sum_variation, 0);
  ASSERT_TRUE(g.has_eta);
  EXPECT_DOUBLE_EQ(g.diff, 4);
  EXPECT_DOUBLE_EQ(g.eta, 1);
  ASSERT_TRUE(g.has_rpbis);
  EXPECT_NEAR(g.rpbis, 1, 1e-12);
  // No spread inside the groups: no standard error, nothing compared.
  EXPECT_TRUE(g.compared);
  EXPECT_TRUE(g.differences.empty());
}

// The point-biserial correlation is the plain correlation of the group
// (0 or 1) with the value over the valid cases; cases without a value must
// not count, or the value leaves -1..1.
TEST(CompareSubgroupsTest, RpbisIsTheCorrelationOverValidCases) {
  struct Case {
    Rows rows;
    std::vector<std::pair<int, double>> valid;  // group (0, 1), value
  };
  const Case cases[] = {
      {{{"1 ", 1}, {"11", 2}, {"3 ", 1}, {"33", 2}}, {{0, 1}, {0, 1}, {1, 3}, {1, 3}}},
      {{{"1 ", 3}, {"11", 1}, {"12", 2}, {"2x", 1}, {"23", 1}, {"25", 3}},
       {{0, 1}, {0, 2}, {0, 2}, {1, 3}, {1, 5}, {1, 5}, {1, 5}}},
      {{{"a4", 2}, {"a5", 1}, {"b ", 4}, {"b2", 1}}, {{0, 4}, {0, 4}, {0, 5}, {1, 2}}},
  };
  for (const Case& c : cases) {
    Harness h;
    SetStore(h.run, 1, 1, c.rows);
    const GroupComparison g = Compare(h);
    double n = 0, sg = 0, sy = 0;
    for (auto [grp, y] : c.valid) n += 1, sg += grp, sy += y;
    double cov = 0, vg = 0, vy = 0;
    for (auto [grp, y] : c.valid) {
      cov += (grp - sg / n) * (y - sy / n);
      vg += (grp - sg / n) * (grp - sg / n);
      vy += (y - sy / n) * (y - sy / n);
    }
    ASSERT_TRUE(g.has_rpbis) << c.rows[0].first;
    EXPECT_NEAR(g.rpbis, cov / std::sqrt(vg * vy), 1e-12) << c.rows[0].first;
    EXPECT_LE(std::fabs(g.rpbis), 1 + 1e-12);
  }
}

TEST(CompareSubgroupsTest, EtaIsTheShareBetweenGroups) {
  // Groups 1: 2, 4, 4; 2: 5, 9; 3: 1 (one case).
  Harness h;
  SetStore(h.run, 1, 1, {{"12", 1}, {"14", 2}, {"25", 1}, {"29", 1}, {"31", 1}});
  const GroupComparison g = Compare(h);
  Sample all, a, b;
  for (double v : {2, 4, 4}) a.Add(v), all.Add(v);
  for (double v : {5, 9}) b.Add(v), all.Add(v);
  all.Add(1);
  ASSERT_EQ(g.groups.size(), 3u);
  EXPECT_NEAR(g.sum_variation, a.Variation() + b.Variation(), 1e-12);
  EXPECT_NEAR(g.diff, all.Variation() - a.Variation() - b.Variation(), 1e-12);
  EXPECT_NEAR(g.eta, g.diff / all.Variation(), 1e-12);
  EXPECT_FALSE(g.has_rpbis);
  EXPECT_EQ(g.groups[2].u.n, 1);
  EXPECT_DOUBLE_EQ(g.groups[2].u.se, 0);
}

TEST(CompareSubgroupsTest, NoSubgroupWithOneFirstGroupValueOrNoValidValue) {
  Harness one;
  SetStore(one.run, 1, 1, {{"11", 2}, {"13", 1}});
  GroupComparison g = Compare(one);
  EXPECT_TRUE(g.groups.empty());
  EXPECT_FALSE(g.has_eta);

  Harness none;
  SetStore(none.run, 1, 1, {{"1a", 2}, {"2 ", 1}});
  g = Compare(none);
  EXPECT_EQ(g.total.n, 0);
  EXPECT_TRUE(g.groups.empty());

  // All values equal: subgroups, but no variation to share.
  Harness flat;
  SetStore(flat.run, 1, 1, {{"15", 2}, {"25", 1}});
  g = Compare(flat);
  EXPECT_EQ(g.groups.size(), 2u);
  EXPECT_FALSE(g.has_eta);
  EXPECT_FALSE(g.has_rpbis);
}

// Group a: 0 and 2 (mean 1), group b: m - 1 and m + 1 (mean m), both with
// the standard error 1 / sqrt 2; the intervals mean +- k se lie apart when
// m - 1 > 2 k / sqrt 2. Group c has one case and is not compared.
TEST(CompareSubgroupsTest, MeanMarksByStandardErrors) {
  const std::pair<int, char> cases[] = {{8, '*'}, {6, '+'}, {5, '='}, {3, '-'}, {2, 0}};
  for (auto [m, mark] : cases) {
    Harness h;
    SetStore(h.run, 1, 1,
             {{"a0", 1}, {"a2", 1}, {"b" + std::to_string(m - 1), 1},
              {"b" + std::to_string(m + 1), 1}, {"c5", 1}});
    const GroupComparison g = Compare(h);
    ASSERT_TRUE(g.compared);
    if (mark == 0) {
      EXPECT_TRUE(g.differences.empty()) << m;
      continue;
    }
    ASSERT_EQ(g.differences.size(), 1u) << m;
    EXPECT_EQ(g.differences[0].i, 1);
    EXPECT_EQ(g.differences[0].j, 2);
    EXPECT_EQ(g.differences[0].mark, mark) << m;
  }
}

// 300 subgroups: every one is listed, the count does not wrap, and neither
// the comparison of means nor an rPbis (which needs exactly two) is made.
TEST(CompareSubgroupsTest, ThreeHundredSubgroups) {
  Rows rows;
  for (int i = 0; i < 300; ++i) rows.push_back({std::to_string(100 + i) + std::to_string(i % 7), 1});
  rows.push_back({"3990", 1});  // group 300 gets a second case
  Harness h;
  SetStore(h.run, 3, 1, rows);
  const GroupComparison g = Compare(h);
  EXPECT_EQ(g.groups.size(), 300u);
  EXPECT_EQ(g.groups.back().text, "399");
  EXPECT_EQ(g.groups.back().u.n, 2);
  EXPECT_TRUE(g.has_eta);
  EXPECT_FALSE(g.has_rpbis);
  EXPECT_FALSE(g.compared);
  EXPECT_TRUE(g.differences.empty());
}

// In the view of one third-variable value the runs end at the range's end,
// not in the entries of the next value behind it.
TEST(CompareSubgroupsTest, RunsStopAtTheEndOfTheValueShown) {
  Harness h;
  zq::Run& r = h.run;
  SetStore(r, 1, 1, {});
  auto& cp = r.pat.cp;
  cp.DriVarCount = 1;
  cp.DriVarWidth = 1;
  cp.FirstStart = 2;
  cp.SecondStart = 3;
  cp.TotalWidth = 3;
  const Rows rows = {{"1a1", 1}, {"1b3", 1}, {"2b5", 1}, {"2b7", 1}};
  for (size_t i = 0; i < rows.size(); ++i) {
    r.pat.store[i + 1].s = rows[i].first;
    r.pat.store[i + 1].count = static_cast<int16_t>(rows[i].second);
  }
  r.pat.store[5].s = "\xFF";
  r.pat.MusZae = 4;
  r.pat.MusVon = 1;
  r.pat.MusBis = 2;
  const GroupComparison g = Compare(h);
  ASSERT_EQ(g.groups.size(), 2u);
  EXPECT_EQ(g.groups[1].to, 2);
  EXPECT_EQ(g.groups[1].u.n, 1);
  EXPECT_DOUBLE_EQ(g.groups[1].u.mean, 3);
  EXPECT_EQ(Cuts(h).cuts.back().last, 2);

  // Value 2 alone: one first-group text over the whole range, no subgroup.
  r.pat.MusVon = 3;
  r.pat.MusBis = 4;
  EXPECT_TRUE(Compare(h).groups.empty());
  EXPECT_TRUE(Cuts(h).cuts.empty());
  EXPECT_EQ(r.pat.store[5].s, "\xFF");  // the end mark stays
}

// A range that starts further up the store: the subgroups and cuts number
// their entries from 1 in the range, and the entries before it count for
// nothing.
TEST(CompareSubgroupsTest, PositionsCountInTheRange) {
  Harness h;
  SetStore(h.run, 1, 1, {{"19", 9}, {"11", 1}, {"13", 1}, {"25", 2}});
  h.run.pat.MusVon = 2;
  const GroupComparison g = Compare(h);
  ASSERT_EQ(g.groups.size(), 2u);
  EXPECT_EQ(g.total.n, 4);
  EXPECT_EQ(g.groups[0].from, 1);
  EXPECT_EQ(g.groups[0].to, 2);
  EXPECT_EQ(g.groups[1].from, 3);
  EXPECT_DOUBLE_EQ(g.groups[0].u.mean, 2);
  const CutTable t = Cuts(h);
  ASSERT_EQ(t.cuts.size(), 2u);
  EXPECT_EQ(t.cuts[0].last, 2);
  EXPECT_EQ(t.cuts[0].lower.n, 2);
  EXPECT_EQ(t.cuts[0].upper.n, 2);
}

// Ordered values 1, 2, 3: cuts 1 | 2-3, 1-2 | 3, and 1-3 | nothing.
TEST(CutSubgroupsTest, LowerAndUpperPartAtEachCut) {
  Harness h;
  SetStore(h.run, 1, 1, {{"11", 1}, {"14", 1}, {"2 ", 2}, {"22", 1}, {"26", 2}, {"35", 1}});
  const CutTable t = Cuts(h);
  ASSERT_EQ(t.cuts.size(), 3u);
  Sample all;
  for (double v : {1, 4, 2, 6, 6, 5}) all.Add(v);
  EXPECT_NEAR(t.total.ss, all.Variation(), 1e-12);
  const std::vector<std::vector<double>> lower = {{1, 4}, {1, 4, 2, 6, 6}, {1, 4, 2, 6, 6, 5}};
  const std::vector<std::vector<double>> upper = {{2, 6, 6, 5}, {5}, {}};
  const char* texts[] = {"1", "2", "3"};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const Cut& c = t.cuts[k];
    Sample lo, up;
    for (double v : lower[k]) lo.Add(v);
    for (double v : upper[k]) up.Add(v);
    EXPECT_EQ(c.text, texts[k]);
    EXPECT_EQ(c.lower.n, static_cast<int>(lo.x.size()));
    EXPECT_NEAR(c.lower.mean, lo.Mean(), 1e-12);
    EXPECT_NEAR(c.lower.ss, lo.Variation(), 1e-9);
    EXPECT_NEAR(c.lower.variance, lo.Variation() / lo.x.size(), 1e-9);
    EXPECT_EQ(c.upper.n, static_cast<int>(up.x.size()));
    if (up.x.empty()) {
      EXPECT_FALSE(c.has_eta);
      continue;
    }
    EXPECT_NEAR(c.upper.mean, up.Mean(), 1e-12);
    EXPECT_NEAR(c.upper.ss, up.Variation(), 1e-9);
    ASSERT_TRUE(c.has_eta);
    EXPECT_NEAR(c.eta, (all.Variation() - lo.Variation() - up.Variation()) / all.Variation(),
                1e-12);
  }
  EXPECT_EQ(t.cuts[1].last, 5);
  EXPECT_DOUBLE_EQ(t.cuts[1].upper.ss, 0);  // one case: no spread
}

TEST(CutSubgroupsTest, NoCutForOneValueAndNoEtaWithoutVariation) {
  Harness one;
  SetStore(one.run, 1, 1, {{"11", 2}, {"13", 1}});
  EXPECT_TRUE(Cuts(one).cuts.empty());

  Harness flat;
  SetStore(flat.run, 1, 1, {{"14", 2}, {"24", 1}});
  const CutTable t = Cuts(flat);
  ASSERT_EQ(t.cuts.size(), 2u);
  EXPECT_FALSE(t.cuts[0].has_eta);
  EXPECT_EQ(t.cuts[0].upper.n, 1);
}

// Without a second group: a lone column-position item is split into its
// columns, other patterns give one field per item with its label.
TEST(FirstGroupFieldsTest, ColumnsAndItemLabels) {
  struct Case {
    std::string line;
    bool columns;
    std::vector<ValueField> fields;
  };
  const Case cases[] = {
      {"7-9", true, {{7, "", 1, 1}, {8, "", 2, 1}, {9, "", 3, 1}}},
      {"T:12", true, {{12, "", 2, 1}}},
      {"GESCHLECHT,ALTER,10-12,7,ORT", false,
       {{0, "GESCH", 1, 1}, {0, "ALTER", 2, 2}, {0, "10,3", 4, 3}, {0, "7", 7, 1},
        {0, "ORT", 8, 3}}},
      {"T:200-203,ORT", false, {{0, "200,4", 2, 4}, {0, "ORT", 6, 3}}},
      {"T:ALTER,BERUF/ORT", false, {{0, "ALTER", 2, 2}, {0, "BERUF", 4, 2}}},
  };
  for (const Case& c : cases) {
    Harness h;
    auto vars = test::kVars;
    vars.push_back({"T", 20, 1});
    test::SetVariables(h.run, vars);
    ASSERT_EQ(test::Compile(h.run, c.line), 0) << c.line;
    const FieldList list = FirstGroupFields(h.run.data, h.run.pat.cp);
    EXPECT_EQ(list.columns, c.columns) << c.line;
    ASSERT_EQ(list.fields.size(), c.fields.size()) << c.line;
    for (size_t i = 0; i < c.fields.size(); ++i) {
      EXPECT_EQ(list.fields[i].column, c.fields[i].column) << c.line << " " << i;
      EXPECT_EQ(list.fields[i].label, c.fields[i].label) << c.line << " " << i;
      EXPECT_EQ(list.fields[i].start, c.fields[i].start) << c.line << " " << i;
      EXPECT_EQ(list.fields[i].width, c.fields[i].width) << c.line << " " << i;
    }
  }
}

}  // namespace
}  // namespace zq

// The pairs of the intercorrelation matrix as pure functions: the texts of
// r, the labels, the records against plain formulas, the orders of the
// tables and the preparation of the first group.
#include "analyses/intercorr/pairs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "analyses/intercorr/fixture.h"
#include "base/numbers.h"
#include "numeric/numeric.h"
#include "pattern/compiler.h"
#include "pattern/range.h"

namespace zq {
namespace {

using test::CorrRows;
using test::Harness;
using test::SetGroup;

TEST(IntercorrText, RTextAndDisplayForm) {
  struct Case {
    double r;
    const char* text;     // the record text, which sorts as r
    const char* display;  // the 5 characters of matrix and table
  };
  const Case cases[] = {
      {0.4524, "+0.452", "+.452"},
      {-0.4526, " 0.547", "-.453"},
      {-0.452, " 0.548", "-.452"},
      {0, " 1.000", " .000"},
      {0.0004, "+0.000", " .000"},
      {1, "+1.000", "+1.00"},
      {-0.9997, " 0.000", "-1.00"},
      {-1, " 0.000", "-1.00"},
      {-0.001, " 0.999", "-.001"},
      // Rounding just beyond the ends stays at the ends.
      {-1.0000000001, " 0.000", "-1.00"},
      {1.0000000001, "+1.000", "+1.00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RText(c.r), c.text) << c.r;
    EXPECT_EQ(DisplayR(RText(c.r)), c.display) << c.r;
  }
  EXPECT_EQ(DisplayR(kRNone), "?.???");
  EXPECT_EQ(DisplayR(kRTooFew), "?.???");
}

TEST(IntercorrText, LabelsAndCounts) {
  struct Case {
    Variable v;
    bool variable;
    const char* label;
  };
  const Case cases[] = {
      {{"ALTERSGR", 1, 2, 1}, true, "ALTER"},
      {{"SEX", 1, 1, 1}, true, "SEX  "},
      {{"", 23, 1, 0}, false, "  23 "},
      {{"", 23, 2, 0}, false, " 23,2"},
      {{"", 23, 10, 0}, false, "23,10"},
      {{"", 123, 10, 0}, false, "123,1"},
      {{"", 1234, 3, 0}, false, "234,3"},
      {{"", 200, 1, 0}, false, " 200 "},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemLabel(c.v, c.variable ? ItemKind::kVariable : ItemKind::kColumn), c.label) << c.label;

  EXPECT_EQ(CountText(0, 40), "   -");
  EXPECT_EQ(CountText(40, 40), "    ");  // every case has valid codes
  EXPECT_EQ(CountText(39, 40), "  39");
}

// r, means and standard errors of one pair by the textbook formulas over
// the single cases.
struct Plain {
  int n = 0;
  double mx = 0, my = 0, vx = 0, vy = 0, r = 0;
};

Plain PlainPair(const std::vector<std::pair<int, int>>& xy) {
  Plain p;
  p.n = static_cast<int>(xy.size());
  for (auto [x, y] : xy) p.mx += x, p.my += y;
  p.mx /= p.n;
  p.my /= p.n;
  double sxy = 0;
  for (auto [x, y] : xy) {
    p.vx += (x - p.mx) * (x - p.mx);
    p.vy += (y - p.my) * (y - p.my);
    sxy += (x - p.mx) * (y - p.my);
  }
  p.r = sxy / std::sqrt(p.vx * p.vy);
  p.vx /= p.n;
  p.vy /= p.n;
  return p;
}

TEST(IntercorrPairs, RecordsAgainstPlainFormulas) {
  // A, B, C; the letter in B leaves that pattern out of the pairs with B.
  Harness h;
  SetGroup(h.run, {"A", "B", "C"},
           {{"123", 2}, {"315", 1}, {"2x1", 1}, {"407", 3}});
  std::vector<CorrItem> items;
  ASSERT_EQ(PrepareItems(h.run.data, h.run.pat.cp, &items), ItemsFault::kNone);
  ASSERT_EQ(items.size(), 3u);
  auto& st = h.run.pat.store;
  const std::vector<PairRecord> recs = CorrelatePairs(EntriesOf(st, 1, 4), items);

  // Cases expanded by hand: (A, B), (A, C), (B, C) in generation order.
  const std::vector<std::vector<std::pair<int, int>>> cases = {
      {{1, 2}, {1, 2}, {3, 1}, {4, 0}, {4, 0}, {4, 0}},
      {{1, 3}, {1, 3}, {3, 5}, {2, 1}, {4, 7}, {4, 7}, {4, 7}},
      {{2, 3}, {2, 3}, {1, 5}, {0, 7}, {0, 7}, {0, 7}},
  };
  const char* labels[][2] = {{"A    ", "B    "}, {"A    ", "C    "}, {"B    ", "C    "}};
  ASSERT_EQ(recs.size(), 3u);
  for (size_t k = 0; k < recs.size(); ++k) {
    const Plain p = PlainPair(cases[k]);
    const PairRecord& rec = recs[k];
    EXPECT_EQ(rec.number, static_cast<int>(k) + 1);
    EXPECT_EQ(rec.x_label, labels[k][0]);
    EXPECT_EQ(rec.y_label, labels[k][1]);
    EXPECT_EQ(rec.n, p.n) << k;
    EXPECT_NEAR(rec.block.r, p.r, 1e-12) << k;
    EXPECT_EQ(rec.r_text, RText(p.r)) << k;
    EXPECT_EQ(rec.mean_x, RealStr(p.mx, 6, 2)) << k;
    EXPECT_EQ(rec.mean_y, RealStr(p.my, 6, 2)) << k;
    EXPECT_EQ(rec.se_x, RealStr(std::sqrt(p.vx / p.n), 6, 2)) << k;
    EXPECT_EQ(rec.se_y, RealStr(std::sqrt(p.vy / p.n), 6, 2)) << k;
  }

  // Every field as the shared pair routines give it for the pair.
  for (const PairRecord& rec : recs) {
    CompiledPattern cp = h.run.pat.cp;
    cp.FirstStart = static_cast<uint8_t>(items[rec.x].start);
    cp.FirstWidth = static_cast<uint8_t>(items[rec.x].width);
    cp.SecondStart = static_cast<uint8_t>(items[rec.y].start);
    cp.SecondWidth = static_cast<uint8_t>(items[rec.y].width);
    PairBlock b = PairSums(EntriesOf(st, 1, 4), cp);
    PairVariances(EntriesOf(st, 1, 4), cp, b);
    PairCovariance(EntriesOf(st, 1, 4), cp, b);
    const PairBlock& got = rec.block;
    EXPECT_EQ(std::tie(got.n, got.sum_x, got.sum_y, got.modal, got.min_x, got.max_x, got.min_y,
                       got.max_y, got.range_x, got.range_y),
              std::tie(b.n, b.sum_x, b.sum_y, b.modal, b.min_x, b.max_x, b.min_y, b.max_y,
                       b.range_x, b.range_y));
    const double want[] = {b.mean_x, b.mean_y, b.sxx, b.syy, b.var_x, b.var_y, b.sd_x, b.sd_y,
                           b.sxy, b.cov, b.slope_yx, b.icpt_yx, b.slope_xy, b.icpt_xy, b.zsum, b.r};
    const double have[] = {got.mean_x, got.mean_y, got.sxx, got.syy, got.var_x, got.var_y,
                           got.sd_x, got.sd_y, got.sxy, got.cov, got.slope_yx, got.icpt_yx,
                           got.slope_xy, got.icpt_xy, got.zsum, got.r};
    for (size_t f = 0; f < std::size(want); ++f) EXPECT_DOUBLE_EQ(have[f], want[f]) << f;
  }
}

TEST(IntercorrPairs, PairsWithoutR) {
  // B is constant; C is valid in one pattern only (n = 1); D never (n = 0).
  Harness h;
  SetGroup(h.run, {"A", "B", "C", "D"}, {{"15x ", 2}, {"25x ", 1}, {"357 ", 1}});
  std::vector<CorrItem> items;
  ASSERT_EQ(PrepareItems(h.run.data, h.run.pat.cp, &items), ItemsFault::kNone);
  const std::vector<PairRecord> recs = CorrelatePairs(EntriesOf(h.run.pat.store, 1, 3), items);
  ASSERT_EQ(recs.size(), 6u);
  const PairRecord& ab = recs[0];  // (A, B): a constant variable
  EXPECT_EQ(ab.n, 4);
  EXPECT_EQ(ab.r_text, "????? ");
  EXPECT_FALSE(ab.has_r);
  EXPECT_EQ(ab.mean_y, "  5.00");
  EXPECT_EQ(ab.se_y, "  0.00");
  const PairRecord& ac = recs[1];  // (A, C): one valid case
  EXPECT_EQ(ac.n, 1);
  EXPECT_EQ(ac.r_text, "  .///");
  EXPECT_EQ(ac.mean_x, "  3.00");
  EXPECT_EQ(ac.mean_y, "  7.00");
  EXPECT_EQ(ac.se_x, "");
  EXPECT_EQ(ac.se_y, "");
  const PairRecord& ad = recs[3];  // (A, D): none
  EXPECT_EQ(ad.x_label + ad.y_label, "A    D    ");
  EXPECT_EQ(ad.n, 0);
  EXPECT_EQ(ad.r_text, "  .///");
  EXPECT_EQ(ad.mean_x, "  -.--");
  EXPECT_EQ(ad.se_y, "  -.--");
}

TEST(IntercorrPairs, SortedOrderPutsBothKindsOfMissingRLast) {
  auto rec = [](const char* x, std::string r_text, int number) {
    PairRecord p;
    p.x_label = x;
    p.y_label = "Y    ";
    p.r_text = std::move(r_text);
    p.number = number;
    return p;
  };
  const std::vector<PairRecord> recs = {
      rec("A    ", std::string(kRTooFew), 1), rec("B    ", RText(0.3), 2),
      rec("C    ", RText(-0.1), 3),          rec("D    ", std::string(kRNone), 4),
      rec("E    ", RText(0), 5),             rec("F    ", RText(-0.8), 6),
      rec("G    ", RText(1), 7),
  };
  EXPECT_EQ(OrderByR(recs), (std::vector<int>{5, 2, 4, 1, 6, 0, 3}));
  // By labels: x, then y, then count and pair number.
  std::vector<PairRecord> same = {rec("B    ", RText(0.1), 1), rec("A    ", RText(0.2), 2),
                                  rec("A    ", RText(0.3), 3)};
  same[1].n = 9;
  same[2].n = 4;
  EXPECT_EQ(OrderByLabels(same), (std::vector<int>{2, 1, 0}));
}

// A first group of one column item of the given length behind d third
// variables (columns 1..d) and AnzVar described variables.
void ColumnItem(Harness& h, int anz_var, int d, int len) {
  auto& r = h.run;
  r.data.AnzVar = static_cast<int16_t>(anz_var);
  for (int k = 1; k <= anz_var; ++k) r.data.var[k] = {"V", static_cast<int16_t>(k), 1, 0};
  auto& cp = r.pat.cp;
  cp = CompiledPattern{};
  for (int k = 1; k <= d; ++k) cp.Items[k] = 1;
  cp.DriVarCount = static_cast<uint8_t>(d);
  cp.Items[d + 1] = static_cast<int16_t>(-(d + 1));
  r.data.var[anz_var + d + 1] = {"", 40, static_cast<uint8_t>(len), 0};
  cp.FirstCount = 1;
  cp.VarAkt = static_cast<uint8_t>(d + 1);
  cp.DriVarWidth = static_cast<uint8_t>(d);
  cp.FirstStart = static_cast<uint8_t>(d + 1);
  cp.FirstWidth = static_cast<uint8_t>(len);
}

TEST(IntercorrItems, RefusalsAndTheSplitOfAColumnItem) {
  std::vector<CorrItem> items;
  {
    Harness h;  // a second group
    SetGroup(h.run, {"A", "B"}, {});
    h.run.pat.cp.FirstCount = 1;
    h.run.pat.cp.SecondCount = 1;
    EXPECT_EQ(PrepareItems(h.run.data, h.run.pat.cp, &items), ItemsFault::kSecondGroup);
  }
  {
    Harness h;  // one variable
    SetGroup(h.run, {"A"}, {});
    EXPECT_EQ(PrepareItems(h.run.data, h.run.pat.cp, &items), ItemsFault::kOneVariable);
  }
  {
    Harness h;  // a third variable only
    SetGroup(h.run, {"A"}, {});
    h.run.pat.cp.DriVarCount = 1;
    h.run.pat.cp.FirstCount = 0;
    EXPECT_EQ(PrepareItems(h.run.data, h.run.pat.cp, &items), ItemsFault::kTooFew);
  }
  struct Case {
    int anz_var, d, len;
    ItemsFault fault;
  };
  const Case cases[] = {
      {0, 0, 1, ItemsFault::kTooFew},           // one column: one item
      {0, 0, VarMux, ItemsFault::kNone},         // the whole item list
      {1, 1, VarMux - 1, ItemsFault::kNone},
      {1, 1, VarMux, ItemsFault::kTooManyColumns},  // beyond the item list
      {2, 0, 100, ItemsFault::kTooManyColumns},     // fits the variable table, not the list
      {VarMax - 30, 0, 31, ItemsFault::kTooManyColumns},  // beyond the variable table
      {VarMax - 30, 0, 30, ItemsFault::kNone},
  };
  for (const Case& c : cases) {
    Harness h;
    ColumnItem(h, c.anz_var, c.d, c.len);
    // Read only, the items are those of the split, and nothing is split.
    std::vector<CorrItem> read;
    EXPECT_EQ(ItemsOf(h.run.data, h.run.pat.cp, &read), c.fault);
    EXPECT_EQ(h.run.pat.cp.FirstCount, 1);
    EXPECT_EQ(h.run.pat.cp.VarAkt, c.d + 1);
    EXPECT_EQ(PrepareItems(h.run.data, h.run.pat.cp, &items), c.fault)
        << c.anz_var << " " << c.d << " " << c.len;
    ASSERT_EQ(read.size(), items.size());
    for (size_t t = 0; t < read.size(); ++t) {
      EXPECT_EQ(read[t].label, items[t].label);
      EXPECT_EQ(read[t].start, items[t].start);
      EXPECT_EQ(read[t].width, items[t].width);
    }
    if (c.fault != ItemsFault::kNone) continue;
    ASSERT_EQ(static_cast<int>(items.size()), c.len);
    EXPECT_EQ(h.run.pat.cp.FirstCount, c.len);
    EXPECT_EQ(h.run.pat.cp.VarAkt, c.d + c.len);
    // Single columns 40, 41, ... at their places of the pattern string.
    for (int t = 0; t < c.len; ++t) {
      EXPECT_EQ(items[t].start, c.d + 1 + t);
      EXPECT_EQ(items[t].width, 1);
      EXPECT_EQ(items[t].label, ItemLabel(Variable{"", static_cast<int16_t>(40 + t), 1, 0}, ItemKind::kColumn));
      const Variable& v = h.run.data.var[ItemSlot(h.run.data, h.run.pat.cp, c.d + 1 + t)];
      EXPECT_EQ(v.start, 40 + t);
      EXPECT_EQ(v.len, 1);
    }
  }
}

}  // namespace
}  // namespace zq

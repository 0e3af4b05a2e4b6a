// Number conversions of codes and the univariate and pair routines, checked
// against values worked out by hand.
#include "base/numbers.h"
#include "numeric/numeric.h"
#include "pattern/range.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/harness.h"

namespace zq {
namespace {

// A code is read as a signed 16-bit number. Leading blanks are skipped, but a trailing blank makes
// the code invalid. Decimal input outside -32768..32767 is refused, while hex input may fill all
// 16 bits and is then taken as signed: $FFFF is 65535 - 65536 = -1. The hex limit is on the value,
// not on the digits, so $0001F passes and $10000 does not.
TEST(CodeConversionTest, IntegerCodes) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"7", true, 7},        {" 7", true, 7},       {"7 ", false, 0},     {"", false, 0},
      {"  ", false, 0},      {"-3", true, -3},      {"+5", true, 5},      {"+", false, 0},
      {"$1F", true, 31},     {"$ff", true, 255},    {"$FFFF", true, -1},  {"$", false, 0},
      {"$10000", false, 0},  {"$0001F", true, 31},  {"-$1", false, 0},     {"A", false, 0},      {"1.5", false, 0},
      {"32767", true, 32767}, {"-32768", true, -32768}, {"32768", false, 0}, {"99999", false, 0},
  };
  for (const Case& c : cases) {
    // The start value 1234 is no expected result in the table, so a conversion that reports
    // success without storing a number fails the check below.
    int16_t v = 1234;
    EXPECT_EQ(CodeToInt(c.text, &v), c.ok) << '"' << c.text << '"';
    // After a refused code the content of v is left open; only the return value counts.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

// Blanks follow the same rule as for integers, but hex codes are refused here. A point needs a
// digit on at least one side, and an exponent needs digits after the e.
TEST(CodeConversionTest, RealCodes) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"7", true, 7},     {" 7", true, 7},     {"7 ", false, 0},  {"", false, 0},
      {"   ", false, 0},  {"1.5", true, 1.5},  {"-.5", true, -0.5}, {"+2", true, 2},
      {"1e2", true, 100}, {"2E-1", true, 0.2}, {"1e", false, 0},  {".", false, 0},
      {"-", false, 0},    {"1,5", false, 0},   {"$1F", false, 0}, {"x", false, 0},
  };
  for (const Case& c : cases) {
    double v = 1234;
    EXPECT_EQ(CodeToReal(c.text, &v), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

// The start counts from 1: start 2 and width 3 give characters 2 to 4. Start 4 and width 3 would
// reach character 6, so only "45" is left; a start behind the last character gives an empty field.
TEST(FieldOfTest, CutsAtTheEndOfTheString) {
  EXPECT_EQ(FieldOf("12345", 2, 3), "234");
  EXPECT_EQ(FieldOf("12345", 4, 3), "45");
  EXPECT_EQ(FieldOf("12", 3, 1), "");
  EXPECT_EQ(FieldOf("12", 1, 0), "");
}

// Fills store entries 1..n with the given strings and counts.
void Fill(Run& r, const std::vector<std::pair<std::string, int>>& rows) {
  // Counted up before its first use, so entry 0 of the store is never touched and i ends as the
  // number of rows.
  int i = 0;
  for (const auto& [s, c] : rows) {
    ++i;
    r.pat.store[i].s = s;
    r.pat.store[i].count = static_cast<int16_t>(c);
  }
  // An end mark stands behind the last row, so the store needs room for one entry more than there
  // are rows. A second, shorter Fill leaves old entries behind this mark.
  r.pat.store[i + 1].s = "\xFF";
  r.pat.MusZae = static_cast<int16_t>(i);
  r.pat.MusVon = 1;
  r.pat.MusBis = static_cast<int16_t>(i);
}

// The value field starts at column 1 of each entry, and the moments are taken over the range that
// Fill has set.
UnivariateBlock Univariate(const Run& r, int width) {
  return UnivariateMoments(CurrentRange(r.pat).entries, 1, width);
}

// The counts of store entries 1..MusZae.
std::vector<int16_t> Counts(const Run& r) {
  std::vector<int16_t> c;
  for (int i = 1; i <= r.pat.MusZae; ++i) c.push_back(r.pat.store[i].count);
  return c;
}

TEST(UnivariateTest, TwoValuesWithCounts) {
  test::Harness h;
  zq::Run& r = h.run;
  // 7 three times, 9 once; "x" is no number and stays out of every sum.
  Fill(r, {{"7", 3}, {"9", 1}, {"x", 2}});
  const UnivariateBlock u = Univariate(r, 1);
  EXPECT_EQ(u.n, 4);
  EXPECT_EQ(u.k, 2);
  EXPECT_DOUBLE_EQ(u.sum, 30);
  EXPECT_DOUBLE_EQ(u.mean, 7.5);
  EXPECT_DOUBLE_EQ(u.min, 7);
  EXPECT_DOUBLE_EQ(u.max, 9);
  // The squared deviations are weighted by the counts: 3 * 0.25 + 1 * 2.25 = 3. The variance
  // divides by n, not by n - 1: 3 / 4 = 0.75.
  EXPECT_DOUBLE_EQ(u.ss, 3.0);
  EXPECT_DOUBLE_EQ(u.variance, 0.75);
  EXPECT_NEAR(u.sd, 0.8660254, 1e-7);
  EXPECT_DOUBLE_EQ(u.m3, 0.75);    // (3 * -0.125 + 3.375) / 4
  EXPECT_DOUBLE_EQ(u.m4, 1.3125);  // (3 * 0.0625 + 5.0625) / 4
  // The standard error is sd / sqrt(n) = 0.8660254 / 2.
  EXPECT_NEAR(u.se, 0.4330127, 1e-7);
  // The store is left as it was.
  EXPECT_EQ(Counts(r), (std::vector<int16_t>{3, 1, 2}));
}

TEST(UnivariateTest, SingleValueHasNoSpread) {
  test::Harness h;
  zq::Run& r = h.run;
  Fill(r, {{" 5", 4}});
  r.pat.store[1].count = -4;  // a negative count is taken by its magnitude
  const UnivariateBlock u = Univariate(r, 2);
  EXPECT_EQ(u.n, 4);
  EXPECT_EQ(u.k, 1);
  EXPECT_DOUBLE_EQ(u.mean, 5);
  EXPECT_EQ(u.variance, 0);
  EXPECT_EQ(u.sd, 0);
  EXPECT_EQ(u.m3, 0);
  EXPECT_EQ(u.m4, 0);
  EXPECT_EQ(u.se, 0);
  EXPECT_EQ(r.pat.store[1].count, -4);  // the store is left as it was
}

TEST(UnivariateTest, NoValidValue) {
  test::Harness h;
  zq::Run& r = h.run;
  Fill(r, {{"a", 1}, {" ", 2}});
  const UnivariateBlock u = Univariate(r, 1);
  EXPECT_EQ(u.n, 0);
  EXPECT_EQ(u.mean, 0);
  // With no valid value the extremes keep their start marks, so a caller has to look at n before
  // using them.
  EXPECT_DOUBLE_EQ(u.min, 32555);
  EXPECT_DOUBLE_EQ(u.max, -32555);
}

TEST(UnivariateTest, ExtremesBeyondTheStartMarks) {
  // Values all above 32555 or all below -32555 still give their own
  // minimum and maximum.
  struct Case {
    std::vector<std::pair<std::string, int>> rows;
    double min, max;
  };
  const std::vector<Case> cases = {
      {{{"40000", 2}, {"50000", 1}}, 40000, 50000},
      {{{"-50000", 1}, {"-40000", 3}}, -50000, -40000},
      {{{"    3", 1}, {"   -2", 1}}, -2, 3},
      {{{"1e9", 1}, {"x", 4}}, 1e9, 1e9},
  };
  for (const Case& c : cases) {
    test::Harness h;
    Fill(h.run, c.rows);
    // Width 6 covers the longest text, "-50000"; the shorter ones are cut at their end and still
    // read as numbers.
    const UnivariateBlock u = Univariate(h.run, 6);
    EXPECT_DOUBLE_EQ(u.min, c.min) << c.rows[0].first;
    EXPECT_DOUBLE_EQ(u.max, c.max) << c.rows[0].first;
  }
}

// First group of width w1 at 1, second group of width w2 behind it.
void PairPattern(Run& r, int w1, int w2) {
  auto& cp = r.pat.cp;
  cp.FirstStart = 1;
  cp.FirstWidth = static_cast<uint8_t>(w1);
  // The groups touch without a gap: widths 2 and 1 put x in columns 1-2 and y in column 3, three
  // columns in all.
  cp.SecondStart = static_cast<uint8_t>(w1 + 1);
  cp.SecondWidth = static_cast<uint8_t>(w2);
  cp.TotalWidth = static_cast<uint8_t>(w1 + w2);
}

// The pair routines over the pattern's range.
PairBlock Sums(Run& r) { return PairSums(CurrentRange(r.pat).entries, r.pat.cp); }
// The pair block is filled in steps: the sums give n and the means, and the later routines add
// their results to the same block. The tests keep to the order Sums, Variances, Covariance, Table.
void Variances(Run& r, PairBlock& p) { PairVariances(CurrentRange(r.pat).entries, r.pat.cp, p); }
void Covariance(Run& r, PairBlock& p) { PairCovariance(CurrentRange(r.pat).entries, r.pat.cp, p); }
// Returns the code of the key that ended the output: 27 after Esc, 13 when the table ran through.
int Table(Run& r, const PairBlock& p) {
  Report out(r.io, r.pat.page_lines, r.pat.cp);
  return WritePairTable(out, CurrentRange(r.pat).entries, r.pat.cp, p).Key();
}

TEST(PairTest, SumsVariancesCovarianceAndRegression) {
  test::Harness h;
  zq::Run& r = h.run;
  PairPattern(r, 2, 1);
  // (1,1) twice, (3,5) twice; "7 " is no integer, so (7,1) is left out.
  Fill(r, {{" 11", 2}, {" 35", 2}, {"7 1", 1}});
  PairBlock p = Sums(r);
  EXPECT_EQ(p.n, 4);
  // Each pair counts as often as its entry says: 2 * 1 + 2 * 3 = 8 for x and 2 * 1 + 2 * 5 = 12
  // for y.
  EXPECT_EQ(p.sum_x, 8);
  EXPECT_EQ(p.sum_y, 12);
  EXPECT_EQ(p.modal, 2);
  EXPECT_EQ(p.min_x, 1);
  EXPECT_EQ(p.max_x, 3);
  EXPECT_EQ(p.min_y, 1);
  EXPECT_EQ(p.max_y, 5);
  EXPECT_EQ(p.range_x, 2);
  EXPECT_EQ(p.range_y, 4);
  EXPECT_DOUBLE_EQ(p.mean_x, 2);
  EXPECT_DOUBLE_EQ(p.mean_y, 3);
  EXPECT_EQ(r.pat.store[3].count, 1);  // left out, the store unchanged
  Variances(r, p);
  EXPECT_DOUBLE_EQ(p.sxx, 4);
  EXPECT_DOUBLE_EQ(p.syy, 16);
  EXPECT_DOUBLE_EQ(p.var_x, 1);
  EXPECT_DOUBLE_EQ(p.var_y, 4);
  EXPECT_DOUBLE_EQ(p.sd_x, 1);
  EXPECT_DOUBLE_EQ(p.sd_y, 2);
  Covariance(r, p);
  // Both pairs deviate in the same direction: 2 * (-1 * -2) + 2 * (1 * 2) = 8, and divided by n =
  // 4 the covariance is 2.
  EXPECT_DOUBLE_EQ(p.sxy, 8);
  EXPECT_DOUBLE_EQ(p.cov, 2);
  // slope_yx predicts y from x: sxy / sxx = 8 / 4 = 2, with the intercept 3 - 2 * 2 = -1. slope_xy
  // goes the other way: 8 / 16 = 0.5, with 2 - 0.5 * 3 = 0.5.
  EXPECT_DOUBLE_EQ(p.slope_yx, 2);
  EXPECT_DOUBLE_EQ(p.icpt_yx, -1);
  EXPECT_DOUBLE_EQ(p.slope_xy, 0.5);
  EXPECT_DOUBLE_EQ(p.icpt_xy, 0.5);
  // Every case has a product of z-values of 1, so four cases sum to 4, and r = 4 / 4.
  EXPECT_DOUBLE_EQ(p.zsum, 4);
  EXPECT_DOUBLE_EQ(p.r, 1);
  EXPECT_EQ(h.Screen(), "");  // the sums write nothing
}

TEST(PairTest, NoPairsAndConstantVariable) {
  test::Harness h;
  zq::Run& r = h.run;
  PairPattern(r, 1, 1);
  // One bad field is enough to drop a pair: "a" fails as x in the first entry, the blank as y in
  // the second.
  Fill(r, {{"a1", 3}, {"1 ", 2}});
  PairBlock none = Sums(r);
  EXPECT_EQ(none.n, 0);
  EXPECT_EQ(none.mean_x, 0);
  // The range is 0 although the extremes still hold their start marks, whose difference would be
  // -64000.
  EXPECT_EQ(none.range_x, 0);
  EXPECT_EQ(none.min_x, 32000);
  EXPECT_EQ(none.max_y, -32000);
  // Left out without a mark: the store is not changed.
  EXPECT_EQ(r.pat.store[1].count, 3);
  EXPECT_EQ(r.pat.store[2].count, 2);

  // x constant: z-values of x are 0, the slope of y on x is 0.
  Fill(r, {{"21", 1}, {"23", 1}});
  PairBlock p = Sums(r);
  Variances(r, p);
  Covariance(r, p);
  EXPECT_EQ(p.sxx, 0);
  EXPECT_EQ(p.slope_yx, 0);
  // With slope 0 the intercept is the mean of y, (1 + 3) / 2 = 2.
  EXPECT_DOUBLE_EQ(p.icpt_yx, 2);
  EXPECT_EQ(p.r, 0);
}

TEST(PairTest, ExtremesBeyondTheStartMarks) {
  // Keys above 32000 or below -32000 are 16-bit values like any other.
  test::Harness h;
  zq::Run& r = h.run;
  PairPattern(r, 6, 6);
  // Each text fills both six-column fields, so y is right-aligned behind its blanks. The third
  // entry fails on x, and its count of 5 stays out of n.
  Fill(r, {{"-32100 32500", 1}, {"-32050 32700", 2}, {"    ab     1", 5}});
  const PairBlock p = Sums(r);
  EXPECT_EQ(p.n, 3);
  EXPECT_EQ(p.min_x, -32100);
  EXPECT_EQ(p.max_x, -32050);
  EXPECT_EQ(p.min_y, 32500);
  EXPECT_EQ(p.max_y, 32700);
  EXPECT_EQ(p.range_x, 50);
  EXPECT_EQ(p.range_y, 200);
  EXPECT_EQ(p.sum_x, -32100 - 2 * 32050);
  EXPECT_EQ(p.sum_y, 32500 + 2 * 32700);
}

TEST(PairTest, SumsAreThirtyTwoBit) {
  test::Harness h;
  zq::Run& r = h.run;
  PairPattern(r, 2, 1);
  // A single entry is enough to leave 16 bits: 99 * 3113 = 308187, while the count itself still
  // fits the store's 16-bit field.
  Fill(r, {{"991", 3113}});
  const PairBlock p = Sums(r);
  EXPECT_EQ(p.sum_x, 308187);
  EXPECT_EQ(p.n, 3113);
}

TEST(PairTest, TableOnTheScreen) {
  test::Harness h;
  zq::Run& r = h.run;
  PairPattern(r, 1, 1);
  // These are the pairs (1,1) and (3,5) of the sums test, now in one-column fields. In the table
  // N*MW is 2 * (-1 * -2) = 4 per row; its total 8 over 4 cases gives the 2.00 in the last line.
  Fill(r, {{"11", 2}, {"35", 2}});
  PairBlock p = Sums(r);
  Variances(r, p);
  Covariance(r, p);
  const int key = Table(r, p);
  EXPECT_EQ(h.Screen(),
            "\n"
            "            AM \xB3 SA   2.0000  1.0000  3.0000  2.0000\n"
            "     Anz   MWx   MWy    X-AM   ../SA    Y-AM   ../SA    N*MW   Zx*Zy   N*Zx*Zy\n"
            "  1:   2     1     1   -1.00   -1.00   -2.00   -1.00    4.00   1.000     2.000\n"
            "  2:   2     3     5    1.00    1.00    2.00    1.00    4.00   1.000     2.000\n"
            "Su:    4     8    12    ----    ----    ----    ----    8.00    ----     4.000\n"
            "mW:       2.00  3.00 Kov'z und mittl z-Wert-Prod-Sum:   2.00    ----     1.000\n");
  EXPECT_EQ(key, 13);
}

TEST(PairTest, EscAtThePauseEndsTheTableButNotTheSums) {
  test::Harness h("{Esc}");
  zq::Run& r = h.run;
  PairPattern(r, 1, 1);
  // 25 pairs (x, x): the pause before the 21st row ends the table.
  std::vector<std::pair<std::string, int>> rows;
  // The digits repeat after ten rows, but equal texts stay separate entries, so there are 25 table
  // rows. As x equals y in each of them, r is 1.
  for (int i = 0; i < 25; ++i) rows.push_back({std::string(1, static_cast<char>('0' + i % 10)) +
                                                   static_cast<char>('0' + i % 10), 1});
  Fill(r, rows);
  PairBlock p = Sums(r);
  Variances(r, p);
  Covariance(r, p);
  EXPECT_EQ(Table(r, p), 27);
  // r was complete before the table began, so Esc takes away only the remaining rows and the
  // closing lines.
  EXPECT_DOUBLE_EQ(p.r, 1);
  EXPECT_EQ(h.Screen().find("Su:"), std::string::npos);
}

}  // namespace
}  // namespace zq

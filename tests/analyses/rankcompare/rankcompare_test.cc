// Analysis R: the pair counts against a loop over single cases, gamma,
// tau-a and the decidable share, the result lines and the refusals.
#include "analyses/rankcompare/rankcompare.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "app/fixture.h"
#include "pattern/range.h"
#include "support/harness.h"

namespace zq {
namespace {

using test::Harness;
using test::Rows;
using test::SetStore;

void RunR(Harness& h, uint8_t key) {
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'R';
  h.run.cs.key.preset = key;
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

RankComparison Compare(const Rows& rows, int w1 = 1, int w2 = 1) {
  Harness h;
  SetStore(h.run, w1, w2, rows);
  return CompareRanks(EntriesOf(h.run.pat.store, 1, h.run.pat.MusZae), h.run.pat.cp);
}

TEST(CompareRanksTest, SmallStores) {
  struct Case {
    Rows rows;
    int64_t K, D, TX, TY, TB, P;
    double gamma, tau, share;
  };
  const Case cases[] = {
      // X1Y1 twice, X2Y2 three times.
      {{{"11", 2}, {"22", 3}}, 6, 0, 0, 0, 4, 10, 1, 0.6, 60},
      // X1Y2 and X2Y1: one discordant pair, the difference is -1.
      {{{"12", 1}, {"21", 1}}, 0, 1, 0, 0, 0, 1, -1, -1, 100},
      // Two columns (5, 0) and (0, 5) of a crosstab: 25 concordant of 45.
      {{{"11", 5}, {"22", 5}}, 25, 0, 0, 0, 20, 45, 1, 25.0 / 45, 25.0 / 45 * 100},
      // Only ties: no decidable pair, gamma stays 0.
      {{{"11", 1}, {"12", 1}, {"13", 2}}, 0, 0, 5, 0, 1, 6, 0, 0, 0},
      // Codes compare as texts: "10" < "9 " < "95".
      {{{"109", 1}, {"9 5", 1}, {"953", 1}}, 0, 3, 0, 0, 0, 3, -1, -1, 100},
  };
  for (const Case& c : cases) {
    const int w = static_cast<int>(c.rows[0].first.size()) - 1;
    const RankComparison rc = Compare(c.rows, w == 2 ? 2 : 1, 1);
    const std::string at = c.rows[0].first + "/" + c.rows[1].first;
    EXPECT_EQ(rc.K, c.K) << at;
    EXPECT_EQ(rc.D, c.D) << at;
    EXPECT_EQ(rc.TX, c.TX) << at;
    EXPECT_EQ(rc.TY, c.TY) << at;
    EXPECT_EQ(rc.TB, c.TB) << at;
    EXPECT_EQ(rc.P, c.P) << at;
    EXPECT_DOUBLE_EQ(rc.gamma, c.gamma) << at;
    EXPECT_DOUBLE_EQ(rc.tau_a, c.tau) << at;
    EXPECT_DOUBLE_EQ(rc.share, c.share) << at;
  }
}

TEST(CompareRanksTest, SeededStoreAgainstSingleCases) {
  // Random one-character codes (digits, a blank, a letter), merged into
  // distinct patterns, against a loop over every pair of single cases.
  std::mt19937 gen(61);
  const std::string codes = " 0123456789a";
  std::uniform_int_distribution<int> pick(0, static_cast<int>(codes.size()) - 1), cnt(1, 12);
  std::map<std::string, int> merged;
  for (int i = 0; i < 90; ++i) merged[{codes[pick(gen)], codes[pick(gen)]}] += cnt(gen);
  Rows rows(merged.begin(), merged.end());
  std::vector<std::string> cases;
  for (const auto& [s, c] : rows) cases.insert(cases.end(), c, s);

  int64_t K = 0, D = 0, TX = 0, TY = 0, TB = 0;
  for (size_t i = 0; i < cases.size(); ++i)
    for (size_t j = i + 1; j < cases.size(); ++j) {
      const int dx = (cases[j][0] > cases[i][0]) - (cases[j][0] < cases[i][0]);
      const int dy = (cases[j][1] > cases[i][1]) - (cases[j][1] < cases[i][1]);
      if (dx == 0 && dy == 0) ++TB;
      else if (dx == 0) ++TX;
      else if (dy == 0) ++TY;
      else if (dx == dy) ++K;
      else ++D;
    }
  const RankComparison rc = Compare(rows);
  const int64_t N = static_cast<int64_t>(cases.size());
  EXPECT_EQ(rc.N, N);
  EXPECT_EQ(rc.K, K);
  EXPECT_EQ(rc.D, D);
  EXPECT_EQ(rc.TX, TX);
  EXPECT_EQ(rc.TY, TY);
  EXPECT_EQ(rc.TB, TB);
  EXPECT_EQ(rc.K + rc.D + rc.TX + rc.TY + rc.TB, rc.P);
  EXPECT_EQ(rc.P, N * (N - 1) / 2);
  EXPECT_GT(D, 0);
  EXPECT_DOUBLE_EQ(rc.gamma, static_cast<double>(K - D) / (K + D));
  EXPECT_DOUBLE_EQ(rc.tau_a, static_cast<double>(K - D) / rc.P);
}

TEST(CompareRanksTest, UnmergedStoresAgainstSingleCases) {
  // Entries in no order, the same codes in more than one entry, few codes
  // or many on each side: every kind of tie, against every pair of cases.
  for (unsigned seed = 1; seed <= 24; ++seed) {
    std::mt19937 gen(seed);
    const int x_codes = 1 + static_cast<int>(seed % 6) * 3, y_codes = 1 + static_cast<int>(seed % 5) * 4;
    std::uniform_int_distribution<int> x(0, x_codes - 1), y(0, y_codes - 1), cnt(1, 9);
    Rows rows;
    for (int i = 0; i < 40; ++i) {
      char s[8];
      std::snprintf(s, sizeof s, "%02d%02d", x(gen), y(gen));
      rows.push_back({s, cnt(gen)});
    }
    std::vector<std::string> cases;
    for (const auto& [s, c] : rows) cases.insert(cases.end(), c, s);
    int64_t K = 0, D = 0, TX = 0, TY = 0, TB = 0;
    for (size_t i = 0; i < cases.size(); ++i)
      for (size_t j = i + 1; j < cases.size(); ++j) {
        const int dx = cases[i].compare(0, 2, cases[j], 0, 2), dy = cases[i].compare(2, 2, cases[j], 2, 2);
        if (dx == 0 && dy == 0) ++TB;
        else if (dx == 0) ++TX;
        else if (dy == 0) ++TY;
        else if ((dx < 0) == (dy < 0)) ++K;
        else ++D;
      }
    const RankComparison rc = Compare(rows, 2, 2);
    EXPECT_EQ(rc.N, static_cast<int64_t>(cases.size())) << seed;
    EXPECT_EQ(rc.K, K) << seed;
    EXPECT_EQ(rc.D, D) << seed;
    EXPECT_EQ(rc.TX, TX) << seed;
    EXPECT_EQ(rc.TY, TY) << seed;
    EXPECT_EQ(rc.TB, TB) << seed;
  }
}

TEST(CompareRanksTest, CountsOfTheRangeOnly) {
  // Entries 2..3 of the store; the counts are taken by their magnitude.
  Harness h;
  SetStore(h.run, 1, 1, {{"19", 7}, {"22", -2}, {"33", 1}, {"41", 5}});
  const RankComparison rc = CompareRanks(EntriesOf(h.run.pat.store, 2, 3), h.run.pat.cp);
  EXPECT_EQ(rc.N, 3);
  EXPECT_EQ(rc.K, 2);
  EXPECT_EQ(rc.TB, 1);
  EXPECT_EQ(h.run.pat.store[2].count, -2);
}

TEST(CompareRanksTest, DecidableShareShows100OnlyForAllPairs) {
  // 45 cases with distinct X and Y codes (P = 990), the first 2 * t of them
  // sharing their X code in pairs: t tied pairs.
  const std::pair<int, const char*> cases[] = {{0, "100"}, {4, " 99"}, {5, " 99"}, {9, " 99"}};
  for (auto [ties, shown] : cases) {
    Rows rows;
    for (int i = 0; i < 45; ++i) {
      const int x = i < 2 * ties ? i / 2 * 2 : i;
      char s[8];
      std::snprintf(s, sizeof s, "%02d%02d", x, i);
      rows.push_back({s, 1});
    }
    const RankComparison rc = Compare(rows, 2, 2);
    EXPECT_EQ(rc.P, 990);
    EXPECT_EQ(rc.K + rc.D, 990 - ties);
    const std::vector<std::string> lines = RankLines(rc, "A", "B");
    EXPECT_EQ(lines[4].substr(0, 3), shown) << ties;
  }
}

TEST(RankLinesTest, FiveLines) {
  const RankComparison rc = Compare({{"12", 1}, {"21", 1}});
  EXPECT_EQ(RankLines(rc, "LAENGE", "GEWICHT"),
            (std::vector<std::string>{
                "     1 Rangvergleiche bezueglich LAENGE(X) und GEWICHT(Y): ",
                "davon konkordant:      0     gebunden bezueglich Var X:        0",
                "      diskordant:      1              bezueglich Var Y:        0",
                "Unterschied:          -1              bezueglich beide:        0",
                "100% entscheidbar:     1     Gamma= -1.0000     Tau-a=    -1.0000",
            }));
  const RankComparison tied = Compare({{"11", 3}});
  EXPECT_EQ(RankLines(tied, "V", "W")[4], "  0% entscheidbar:     0     Gamma=  -.----     Tau-a=     0.0000");
}

TEST(RankLinesTest, ThreeHundredCasesGive44850Pairs) {
  const RankComparison rc = Compare({{"11", 100}, {"22", 100}, {"31", 100}});
  EXPECT_EQ(rc.P, 44850);
  EXPECT_EQ(RankLines(rc, "V", "W")[0], " 44850 Rangvergleiche bezueglich V(X) und W(Y): ");
}

TEST(RankDialogueTest, ScreenAndProtocolFile) {
  const Rows rows = {{"11", 2}, {"22", 3}};
  const std::vector<std::string> result = {
      "    10 Rangvergleiche bezueglich V(X) und W(Y): ",
      "davon konkordant:      6     gebunden bezueglich Var X:        0",
      "      diskordant:      0              bezueglich Var Y:        0",
      "Unterschied:           6              bezueglich beide:        4",
      " 60% entscheidbar:     6     Gamma=  1.0000     Tau-a=     0.6000",
  };
  Harness h;
  SetStore(h.run, 1, 1, rows);
  RunR(h, 'r');
  EXPECT_EQ(h.Row(1), "");
  EXPECT_EQ(h.Row(2), "V -> W");
  for (int i = 0; i < 5; ++i) {
    std::string want = result[i];
    while (want.back() == ' ') want.pop_back();
    EXPECT_EQ(h.Row(3 + i), want);
  }
  EXPECT_EQ(h.Row(8), "");
  EXPECT_EQ(h.run.cs.key.last, 'r');

  Harness f;
  SetStore(f.run, 1, 1, rows);
  RunR(f, 'R');
  std::string file = "V -> W\r\n";
  for (const std::string& line : result) file += line + "\r\n";
  EXPECT_EQ(f.fs.Get("DATA.ZDP"), file + "<$>\r\n");
  EXPECT_EQ(f.Row(1), " ---> *.ZDP");
}

TEST(RankDialogueTest, Refusals) {
  // Without a second group: the bell and the message on the screen.
  Harness none;
  SetStore(none.run, 1, 0, {{"1", 2}, {"2", 2}});
  RunR(none, 'R');
  EXPECT_EQ(none.run.con.screen().TakeBells(), 1);
  EXPECT_TRUE(none.Screen().find("+++ keine unabh ; abh Var\n") != std::string::npos) << none.Screen();
  EXPECT_EQ(none.fs.Get("DATA.ZDP"), "V\r\n<$>\r\n");

  // One case: nothing to compare.
  for (const Rows& rows : {Rows{{"12", 1}}, Rows{}}) {
    Harness one;
    SetStore(one.run, 1, 1, rows);
    RunR(one, 'r');
    EXPECT_EQ(one.Row(3), "+++ zum Vergleich braucht man 2 - Anz Vgge nur " +
                              std::to_string(rows.size()));
    EXPECT_EQ(one.Row(4), "");
  }
}

}  // namespace
}  // namespace zq

namespace zq::test {
namespace {

// Third variable T in column 1, X in column 2, Y in column 3.
void InstallRanks(Harness& h) {
  Install(h);
  h.fs.Put("UMF.DAT", "111\r\n122\r\n212\r\n122\r\n221\r\n");
  h.fs.Put("UMF.ZDB", "* 0 Raenge\r\n1:T\r\n2:X\r\n3:Y\r\n");
}

TEST(RankMainLoopTest, StepsThroughTheThirdVariable) {
  // r on all values, PgDn: value 1, PgDn: value 2, R: value 2 to the protocol.
  Harness h("xT:X/Y{Enter}r{PgDn}{PgDn}R");
  InstallRanks(h);
  Go(h, {"UMF.DAT"});
  // All five cases (the head of that run has scrolled off): K 2, D 1, TX
  // 3, TY 3, TB 1 of 10 pairs.
  EXPECT_TRUE(HasRow(h, "Unterschied:           1              bezueglich beide:        1"))
      << h.Screen();
  EXPECT_TRUE(HasRow(h, " 30% entscheidbar:     3     Gamma=  0.3333     Tau-a=     0.1000"));
  EXPECT_TRUE(HasRow(h, "T(1) => X -> Y"));
  EXPECT_TRUE(HasRow(h, "     3 Rangvergleiche bezueglich X(X) und Y(Y):"));
  EXPECT_TRUE(HasRow(h, "davon konkordant:      2     gebunden bezueglich Var X:        0"));
  const std::string file = h.fs.Get("UMF.ZDP");
  EXPECT_NE(file.find("<$>\r\n"
                      "T(2) => X -> Y\r\n"
                      "     1 Rangvergleiche bezueglich X(X) und Y(Y): \r\n"
                      "davon konkordant:      0     gebunden bezueglich Var X:        0\r\n"
                      "      diskordant:      1              bezueglich Var Y:        0\r\n"
                      "Unterschied:          -1              bezueglich beide:        0\r\n"
                      "100% entscheidbar:     1     Gamma= -1.0000     Tau-a=    -1.0000\r\n"
                      "<$>\r\n"),
            std::string::npos)
      << file;
}

TEST(RankMainLoopTest, ThirdVariableWithoutSecondGroup) {
  Harness h("xT:X{Enter}r");
  InstallRanks(h);
  Go(h, {"UMF.DAT"});
  EXPECT_TRUE(HasRow(h, "+++ keine unabh ; abh Var")) << h.Screen();
  EXPECT_GE(h.run.con.screen().bells_rung(), 1);
}

}  // namespace
}  // namespace zq::test

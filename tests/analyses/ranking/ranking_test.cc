// Analysis Z as the dispatcher runs it: the two half tables, the summary,
// the options and criterion prompts, the page pause and the protocol file.
#include "analyses/ranking/ranking.h"

#include <gtest/gtest.h>

#include "analyses/ranking/fixture.h"

namespace zq {
namespace {

using test::Harness;
using test::RunLetter;
using test::SetColumnStore;
using test::SetStore;

const std::string kSep = "\xB3";   // display character 18 on the screen
const std::string kSym = "\xDB";   // display character 13 on the screen
const std::string kBlock = "Rg  Var   Anz  rel";

std::string Bar(int n, const std::string& sym = kSym) {
  std::string s;
  for (int i = 0; i < n; ++i) s += sym;
  return s;
}

// The 20 characters of a bar of n symbols, cut with "->" above 20.
std::string Bar20(int n, const std::string& sym = kSym) {
  if (n > 20) return Bar(18, sym) + "->";
  return Bar(n, sym) + std::string(20 - n, ' ');
}

TEST(RankingTest, ChartOfThreeColumns) {
  Harness h;
  SetColumnStore(h.run, 5, 3, test::kEightFiveNine);
  RunLetter(h, 'Z', 'z');
  // 80 % draws exactly 20 symbols, 90 % is cut to 18 and "->", 50 % is 12.
  const std::string c5 = "     5:  8 80.0" + kSep + Bar20(20);
  const std::string c6 = "     6:  5 50.0" + kSep + Bar20(12);
  const std::string c7 = "     7:  9 90.0" + kSep + Bar20(22);
  EXPECT_EQ(h.Screen(),
            "\n"
            "5-7\n" +
                kBlock + kSep + "Krit =1" + std::string(13, ' ') + kBlock + "\n" +
                " 2." + c5 + " 1." + c7 + "\n" +
                " 3." + c6 + " 2." + c5 + "\n" +
                " 1." + c7 + " 3." + c6.substr(0, c6.size() - 8) + "\n" +
                "   Su:     22      AriMi: Variab= 7.33 (73.33%)  Vgge= 2.20\n" +
                std::string(19, ' ') +
                "Konk= 1  Disk= 2  Bind= 0  Gamma= -0.33  Tau-a= -0.33\n");
  EXPECT_EQ(h.run.cs.key.last, 'z');
}

TEST(RankingTest, TableToTheProtocolFile) {
  // Upper case: the protocol file, no bars, and no page pause for the
  // file's 25 rows.
  Harness h;
  SetColumnStore(h.run, 1, 25, {{std::string(25, '1'), 3}, {std::string(25, '0'), 1}});
  h.run.rank.ModMuM = 2;
  RunLetter(h, 'Z', 'Z');
  EXPECT_EQ(h.Row(1), " ---> *.ZDP");
  const std::string f = h.fs.Get("DATA.ZDP");
  const std::string rest(21, ' ');
  EXPECT_NE(f.find("\r\n1-25\r\n" + kBlock + " Krit =1" + std::string(13, ' ') + kBlock +
                   "\r\n"),
            std::string::npos)
      << f;
  EXPECT_NE(f.find(" 1.     1:  3 75.0" + rest + " 1.     1:  3 75.0" + rest + "\r\n"),
            std::string::npos);
  EXPECT_NE(f.find("25.    25:  3 75.0" + rest + "25.    25:  3 75.0" + rest + "\r\n"),
            std::string::npos);
  EXPECT_NE(f.find("   Su:     75      AriMi: Variab= 3.00 (75.00%)  Vgge= 18.75\r\n" +
                   std::string(19, ' ') + "Konk= 0  Disk= 0  Bind= 300\r\n<$>\r\n"),
            std::string::npos)
      << f;
}

TEST(RankingTest, BarsInTheFileRepresentation) {
  Harness h;
  SetColumnStore(h.run, 5, 3, test::kEightFiveNine);
  h.run.rank.ModMuM = -1;  // the cases without a one
  RunLetter(h, 'Z', 'Z');
  const std::string f = h.fs.Get("DATA.ZDP");
  EXPECT_NE(f.find(kBlock + "|Krit #1"), std::string::npos) << f;
  EXPECT_NE(f.find(" 2.     5:  2 20.0|#####               " + std::string(" 1.     6:  5 50.0|") +
                   Bar20(12, "#") + "\r\n"),
            std::string::npos)
      << f;
}

TEST(RankingTest, HeadingFollowsTheCriterionsLength) {
  // The second block follows the criterion; one of 15 characters leaves no
  // room, and the block follows at once.
  struct Case {
    std::string crit;
    std::string gap;
  };
  const Case cases[] = {{"12", std::string(12, ' ')},
                        {"12345678901234", ""},
                        {"123456789012345", ""}};
  for (const Case& c : cases) {
    Harness h;
    SetColumnStore(h.run, 5, 3, test::kEightFiveNine);
    h.run.rank.criterion = c.crit;
    RunLetter(h, 'Z', 'z');
    EXPECT_EQ(h.Row(3), kBlock + kSep + "Krit =" + c.crit + c.gap + kBlock) << c.crit;
    // Nothing equals the criterion: every pair is tied, no gamma.
    EXPECT_EQ(h.Row(7), "   Su:      0      AriMi: Variab= 0.00 (0.00%)  Vgge= 0.00") << c.crit;
    EXPECT_EQ(h.Row(8), std::string(19, ' ') + "Konk= 0  Disk= 0  Bind= 3") << c.crit;
  }
}

TEST(RankingTest, SecondGroupHasNoElementsAndNoAverages) {
  Harness h;
  SetStore(h.run, 1, 1, {{"11", 2}, {"12", 1}});
  RunLetter(h, 'Z', 'z');
  EXPECT_EQ(h.Screen(), "\nV -> W\n" + kBlock + kSep + "Krit =1" + std::string(13, ' ') +
                            kBlock + "\n" + "   Su:      0\n" + std::string(19, ' ') +
                            "Konk= 0  Disk= 0  Bind= 0\n");
}

TEST(RankingTest, ItemLabels) {
  Harness h;
  zq::Run& r = h.run;
  SetStore(r, 2, 0, {{"1111", 3}, {"0110", 1}});
  r.data.var[1] = {"GESCHLECHT", 10, 2, 1};
  r.data.AnzVar = 1;
  r.data.var[3] = {"", 120, 1, 0};
  r.data.var[4] = {"", 7, 1, 0};
  auto& cp = r.pat.cp;
  cp.VarAkt = 3;
  cp.FirstCount = 3;
  cp.Items[2] = -2;
  cp.Items[3] = -3;
  cp.FirstWidth = cp.TotalWidth = 4;
  r.data.var[3].len = 1;
  r.rank.ModMuM = 2;
  r.rank.criterion = "1";
  RunLetter(h, 'Z', 'z');
  EXPECT_EQ(h.Row(4).substr(0, 18), " 3. GESCH:  0  0.0");
  EXPECT_EQ(h.Row(5).substr(0, 18), " 1.   120:  4100.0");
  EXPECT_EQ(h.Row(6).substr(0, 18), " 2.     7:  3 75.0");
}

TEST(RankingTest, PagePauseEveryTwentyRows) {
  // 25 columns: the pause before row 21 of the table; Return goes on (no
  // heading), Esc or a page key ends the analysis without the summary.
  struct Case {
    std::string key;
    int end;
    bool summary;
  };
  const Case cases[] = {{"{Enter}", 'z', true}, {"{Esc}", 27, false}, {"{Down}", -80, false}};
  for (const Case& c : cases) {
    Harness h(c.key);
    SetColumnStore(h.run, 1, 25, {{std::string(25, '1'), 1}});
    RunLetter(h, 'Z', 'z');
    const std::string s = h.Screen();
    EXPECT_EQ(s.find("Su:") != std::string::npos, c.summary) << c.key << "\n" << s;
    EXPECT_EQ(h.run.cs.key.last_code, c.end) << c.key;
    if (c.summary) {
      EXPECT_NE(s.find("\n25.    25:  1100.0"), std::string::npos) << s;
    } else {
      EXPECT_EQ(s.find("21."), std::string::npos) << c.key;
      EXPECT_EQ(s.find("(ESC) (Ret)"), s.rfind("(ESC) (Ret)")) << c.key;
    }
  }
}

TEST(RankingTest, InvalidDisplayKindShowsOnlyTheGuard) {
  // The options prompt names the magnitude and lets the analysis guard
  // refuse it, with its sign.
  struct Case {
    uint8_t routing;
    std::string screen;
  };
  const Case cases[] = {{'z', "\n### MdMuZa= -3\n"},
                        {254, "(Esc) (Ret) (<\xC4\xC4) ### ModMuM= 3\n\n### MdMuZa= -3\n"}};
  for (const Case& c : cases) {
    Harness h;
    SetColumnStore(h.run, 5, 3, test::kEightFiveNine);
    h.run.rank.ModMuM = -3;
    RunLetter(h, 'Z', c.routing);
    EXPECT_EQ(h.Screen(), c.screen) << int{c.routing};
    EXPECT_EQ(h.run.rank.ModMuM, -3);
  }
}

TEST(RankingOptionsTest, KeysOfTheOptionsPrompt) {
  // Backspace at the analysis prompt (routing key 254) asks first.
  struct Case {
    std::string keys;
    int8_t mode;        // ModMuM before
    int8_t after;       // ModMuM after
    std::string crit;   // criterion after
    bool output;        // the table follows
  };
  const Case cases[] = {
      {"t", 1, 2, "1", true},          // table
      {"T", -1, -2, "1", true},        // the sign stays
      {"g", -2, -1, "1", true},        // chart
      {"gT", 1, 2, "1", true},         // G is not offered with the chart
      {"{BS}", 2, 1, "1", true},       // Backspace switches
      {"{BS}", -1, -2, "1", true},
      {"{Down}{Enter}", 1, 1, "1", true},  // an extended key asks again
      {"{Esc}", -2, -2, "1", false},   // Esc: nothing follows
      {"v#2{Enter}", 2, -2, "2", true},     // criterion prompt
      {"v{Enter}x1{Enter}=12345678901234567{Enter}", -1, 1, "123456789012345", true},
      {"v={Enter}", -1, 1, "1", true},      // "=" alone keeps the criterion
      {"v{Esc}", -2, -2, "1", true},
  };
  for (const Case& c : cases) {
    Harness h(c.keys);
    SetColumnStore(h.run, 5, 3, test::kEightFiveNine);
    h.run.rank.ModMuM = c.mode;
    RunLetter(h, 'Z', 254);
    EXPECT_EQ(h.run.rank.ModMuM, c.after) << c.keys;
    EXPECT_EQ(h.run.rank.criterion, c.crit) << c.keys;
    EXPECT_EQ((h.Screen().find("Konk=") != std::string::npos), c.output) << c.keys << "\n" << h.Screen();
    EXPECT_EQ(h.run.cs.key.last, c.output ? 254 : 27) << c.keys;
  }
}

TEST(RankingOptionsTest, PromptTexts) {
  Harness h("tv");
  SetColumnStore(h.run, 5, 3, test::kEightFiveNine);
  h.run.rank.criterion = "ab";
  h.run.rank.ModMuM = -1;
  RunLetter(h, 'Z', 254);
  EXPECT_EQ(h.Row(1), "(Esc) (Ret) (<\xC4\xC4) (T)abelle (V)ergleichskriterium t");
  Harness v("v");
  SetColumnStore(v.run, 5, 3, test::kEightFiveNine);
  v.run.rank = {-2, "ab"};
  EXPECT_THROW(RunLetter(v, 'Z', 254), InputEnded);
  EXPECT_EQ(v.Row(1), "Vergleichsart alt: #ab    Neu:");
}

}  // namespace
}  // namespace zq

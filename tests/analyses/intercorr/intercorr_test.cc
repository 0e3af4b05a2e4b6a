// Analysis I as whole dialogues: the pair tables, the view prompt and its
// three views on the screen and in the protocol file, the refusals, the
// matrix of more variables than the screen shows, the paged table, and the
// stepping keys it hands back.
#include "analyses/intercorr/intercorr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/intercorr/fixture.h"
#include "analyses/intercorr/views.h"
#include "console/keys.h"
#include "help/recorder.h"

namespace zq {
namespace {

using test::CorrRows;
using test::Harness;
using test::RunI;
using test::SetGroup;

const std::string kPrompt = "(ESC)   (M)atrix   (T)abelle   (S)ortiert \xAF";
const std::string kBar = "\xB3";

TEST(IntercorrDialogue, PairTableMatrixAndTableOnTheScreen) {
  // A letter that is no view shows nothing and asks again.
  Harness h("xt{Esc}");
  SetGroup(h.run, {"A", "B"}, {{"12", 2}, {"35", 1}});
  RunI(h.run, 'i');
  // The result begins on a line of its own.
  EXPECT_EQ(h.Screen(),
            "\n"
            "A, B\n"
            "\n"
            "            AM " + kBar + " SA   1.6667  0.9428  3.0000  1.4142\n"
            "     Anz   MWx   MWy    X-AM   ../SA    Y-AM   ../SA    N*MW   Zx*Zy   N*Zx*Zy\n"
            "  1:   2     1     2   -0.67   -0.71   -1.00   -0.71    1.33   0.500     1.000\n"
            "  2:   1     3     5    1.33    1.41    2.00    1.41    2.67   2.000     2.000\n"
            "Su:    3     5     9    ----    ----    ----    ----    4.00    ----     3.000\n"
            "mW:       1.67  3.00 Kov'z und mittl z-Wert-Prod-Sum:   1.33    ----     1.000\n"
            "\n"
            "Interkorrelations-Matrix:\n"
            "     " + kBar + "A    " + kBar + "\n"
            "B    " + kBar + "+1.00" + kBar + "\n" +
            kPrompt + "t\n"
            "Masszahlen fuer 3 Variablenpaare:\n"
            "       SpaV  ZeiV      KoKo  Anz   AMsp   AMze   SPFs   SPFz\n"
            "\n"
            "   1. [A     B    ]   +1.00        1.67   3.00   0.54   0.82\n"
            "\n" +
            kPrompt + "\n");
  EXPECT_EQ(h.run.cs.key.last, kKeyEsc);
  EXPECT_EQ(h.run.icor.view, 2);  // the next call starts with the table
  // The end mark behind the patterns is untouched.
  EXPECT_EQ(h.run.pat.store[3].s, "\xFF");
}

TEST(IntercorrDialogue, ViewsInUpperCaseGoToTheProtocol) {
  // The pair tables follow the routing of the analysis letter; each view
  // follows its own letter. A letter, a constant C and a pair without
  // valid cases give "?.???".
  test::RecordedRun h("TsM{Esc}{Esc}");
  h.run.cs.out.settings_name = "ZQ.ZSY";
  h.fs.Put("ZQ.ZSY", "## 027\r\n#s=P\r\n#m=M\r\n##\r\n");
  SetGroup(h.run, {"A", "B", "C"}, {{"125", 2}, {"315", 1}, {"2x5", 1}, {"4 5", 1}});
  RunI(h.run, 'i');
  const std::string heading = "       SpaV  ZeiV      KoKo  Anz   AMsp   AMze   SPFs   SPFz\r\n";
  EXPECT_EQ(h.fs.Get("DATA.ZDP"),
            "Masszahlen fuer 5 Variablenpaare: \r\n" + heading +
                "   1. [A     B    ]   -1.00    3   1.67   1.67   0.54   0.27\r\n"
                "   2. [A     C    ]   ?.???        2.20   5.00   0.52   0.00\r\n"
                "   3. [B     C    ]   ?.???    3   1.67   5.00   0.27   0.00\r\n"
                "<$>\r\n"
                "Interkorrelations-Matrix: \r\n"
                "     |A    |B    |\r\n"
                "B    |-1.00|\r\n"
                "C    |?.???|?.???|\r\n"
                "\x1bP<$>\r\n");
  // The first view and the sorted table stay on the screen; the portrait
  // question is asked there.
  const Screen& lq = h.term.shown[h.term.shown.size() - 2];
  const int row = lq.cursor_row();
  EXPECT_EQ(test::RowOf(lq, row), "(L)aengs   (Q)uer \xAF");
  EXPECT_EQ(test::RowOf(lq, row - 1), kPrompt + "M");
  EXPECT_EQ(test::RowOf(lq, row - 8), "sortierte Masszahlen fuer 5 Variablenpaare:");
  EXPECT_EQ(h.run.cs.out.current, "CON");
}

TEST(IntercorrDialogue, UpperCaseLetterSendsThePairTablesToTheProtocol) {
  Harness h("{Esc}");
  SetGroup(h.run, {"A", "B"}, {{"12", 2}, {"35", 1}});
  RunI(h.run, 'I');
  const std::string p = h.fs.Get("DATA.ZDP");
  EXPECT_EQ(p.substr(0, 8), "A, B\r\n\r\n");
  EXPECT_NE(p.find("mW:       1.67  3.00 Kov'z"), std::string::npos) << p;
  // The first view comes on the screen, on a line of its own.
  EXPECT_EQ(p.substr(p.size() - 7), "\r\n<$>\r\n");
  EXPECT_NE(h.Screen().find("\nInterkorrelations-Matrix:\n"), std::string::npos) << h.Screen();
}

TEST(IntercorrDialogue, RefusalsRingAndShowNoView) {
  struct Case {
    std::vector<std::string> names;
    int second;  // 1: the second of two variables is a second group
    int column;  // 1: the one variable is a column item
    const char* message;
  };
  const Case cases[] = {
      {{"A", "B"}, 1, 0, "+++ IntKor: keine abh Var zulaessig"},
      {{"A"}, 0, 0, "+++ IntKor: zuwenig Var"},
      {{"A"}, 0, 1, "+++ mehr Var braucht IntKor ! +++"},  // one column: one item
  };
  for (const Case& c : cases) {
    Harness h("m");
    SetGroup(h.run, c.names, {{"12", 1}});
    if (c.second) {
      h.run.pat.cp.FirstCount = 1;
      h.run.pat.cp.SecondCount = 1;
    }
    if (c.column) {
      h.run.data.AnzVar = 0;
      h.run.pat.cp.Items[1] = -1;
    }
    RunI(h.run, 'i');
    EXPECT_EQ(h.Row(3), c.message);
    EXPECT_EQ(h.run.con.screen().TakeBells(), 1);
    EXPECT_EQ(h.term.pending(), 1u) << "no key is read";
  }
}

TEST(IntercorrDialogue, FourteenVariablesOnTheScreenAndOnTheFile) {
  // m = 14: 12 columns and the hint on the screen; on the file the format
  // letter m for portrait and all 13 columns.
  std::vector<std::string> names;
  for (char c = 'A'; c < 'A' + 14; ++c) names.push_back(std::string(1, c));
  Harness h("ML{Esc}");
  h.run.cs.out.settings_name = "ZQ.ZSY";
  h.fs.Put("ZQ.ZSY", "## 027\r\n#s=P\r\n#m=M\r\n##\r\n");
  SetGroup(h.run, names, {{"12345678901234", 1}, {"23456789012345", 1}, {"34567890123456", 1}});
  h.run.pat.MusZae = 3;
  RunI(h.run, 'i');
  const std::string screen = h.Screen();
  const std::string head = "     " + kBar + "A    " + kBar + "B    " + kBar + "C    " + kBar +
                           "D    " + kBar + "E    " + kBar + "F    " + kBar + "G    " + kBar +
                           "H    " + kBar + "I    " + kBar + "J    " + kBar + "K    " + kBar +
                           "L    " + kBar + "\n";
  const size_t at = screen.find(head);
  ASSERT_NE(at, std::string::npos) << screen;
  // Row N holds 12 of its 13 pairs; the hint follows the last row.
  const std::string last = "N    " + kBar;
  const size_t n = screen.find("\n" + last, at);
  ASSERT_NE(n, std::string::npos);
  const std::string row_n = screen.substr(n + 1, screen.find('\n', n + 1) - n - 1);
  EXPECT_EQ(row_n.size(), 6u + 12 * 6);
  EXPECT_NE(screen.find(row_n + "\n---> zur vollstaendigen Ausgabe benutzen Sie bitte Datei oder "
                                "Drucker !\n"),
            std::string::npos);

  const std::string p = h.fs.Get("DATA.ZDP");
  EXPECT_EQ(p.substr(0, 30), "Interkorrelations-Matrix: \x1bM\r\n") << p;
  EXPECT_NE(p.find("     |A    |B    |C    |D    |E    |F    |G    |H    |I    |J    |K    |L    "
                   "|M    |\r\n"),
            std::string::npos);
  const size_t row = p.find("N    |");
  ASSERT_NE(row, std::string::npos);
  EXPECT_EQ(p.find("\r\n", row) - row, 6u + 13 * 6);
  EXPECT_EQ(p.substr(p.size() - 9), "\r\n\x1bP<$>\r\n");
  EXPECT_EQ(p.find("---> "), std::string::npos);
}

TEST(IntercorrDialogue, KeysAtThePauseOfAPairTable) {
  // 25 patterns: each pair table stops at its pause after 20 rows. Esc ends
  // that table only (no sums), and the next one and the views follow; an
  // arrow key ends all tables, shows no view and is left as the end key.
  CorrRows rows;
  for (int k = 0; k < 25; ++k)
    rows.push_back({std::string(1, static_cast<char>('0' + k / 5)) +
                        static_cast<char>('0' + k % 5) + static_cast<char>('0' + k % 3),
                    1});
  {
    test::RecordedRun h("{Esc}{Esc}{Esc}{Esc}");
    SetGroup(h.run, {"A", "B", "C"}, rows);
    RunI(h.run, 'i');
    int pauses = 0;
    for (const Screen& s : h.term.shown)
      if (test::RowOf(s, s.cursor_row()) == "(ESC) (Ret) \xAF") ++pauses;
    EXPECT_EQ(pauses, 3);
    const Screen& end = h.term.shown.back();
    EXPECT_EQ(test::RowOf(end, end.cursor_row()), kPrompt);
    EXPECT_EQ(h.run.cs.key.last, kKeyEsc);
  }
  {
    test::RecordedRun h("{Down}");
    SetGroup(h.run, {"A", "B", "C"}, rows);
    RunI(h.run, 'i');
    for (const Screen& s : h.term.shown)
      for (int y = 1; y <= s.rows(); ++y) EXPECT_NE(test::RowOf(s, y), "Interkorrelations-Matrix:");
    EXPECT_EQ(h.run.cs.key.last_code, -kScanDown);
    EXPECT_EQ(h.run.icor.view, 1);
    for (int i = 1; i <= 25; ++i) EXPECT_GT(h.run.pat.store[i].count, 0) << i;
  }
}

TEST(IntercorrViews, PrinterLetters) {
  struct Case {
    int key, m;
    char letter;
  };
  const Case cases[] = {
      {'L', 12, 's'}, {'l', 13, 'm'}, {'L', 15, 'm'}, {'L', 16, 'w'}, {'L', 19, 'w'},
      {'L', 20, 'L'}, {'Q', 13, 'M'}, {'q', 29, 'M'}, {'Q', 30, 'W'}, {'Q', 39, 'W'},
      {'Q', 40, 'X'}, {'x', 14, 'x'},
  };
  for (const Case& c : cases) EXPECT_EQ(MatrixPrinterLetter(c.key, c.m), c.letter) << c.m;
}

TEST(IntercorrDialogue, TableOfMorePairsThanAPage) {
  // m = 8: P = 28 lines in pages of 20, by labels. PgDn runs past the end
  // and shows the last 20, Home the first, PgUp stops at the first, another
  // key asks again, End shows the last.
  test::RecordedRun h("t{PgDn}{Home}{PgUp}x{End}{Esc}{Esc}");
  const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F", "G", "H"};
  SetGroup(h.run, names, {{"12345678", 1}, {"21436587", 1}, {"33333334", 2}});
  RunI(h.run, 'i');
  // The first line of each page shown at the paging prompt.
  std::vector<std::string> firsts;
  for (const Screen& s : h.term.shown) {
    if (test::RowOf(s, 24) != "(ESC) Bild rauf/runter \xAF") continue;
    // Cleared, heading, empty row, 20 lines, empty row, the prompt.
    EXPECT_EQ(test::RowOf(s, 1), std::string(kTableHeading));
    EXPECT_EQ(test::RowOf(s, 2), "");
    EXPECT_EQ(test::RowOf(s, 23), "");
    // A page shown again for a key that does nothing is counted once.
    const std::string line = test::RowOf(s, 3).substr(0, 20);
    if (firsts.empty() || firsts.back() != line) firsts.push_back(line);
  }
  const std::string first = "   1. [A     B    ] ", last = "   9. [B     D    ] ";
  EXPECT_EQ(firsts, (std::vector<std::string>{first, last, first, last}));
  const Screen& end = h.term.shown.back();
  EXPECT_EQ(test::RowOf(end, 22).substr(0, 20), "  28. [G     H    ] ");
  EXPECT_EQ(test::RowOf(end, 24), kPrompt);
  EXPECT_EQ(h.run.cs.key.last, kKeyEsc);
}

}  // namespace
}  // namespace zq

// Screens that must not lose or hide what they show, as whole dialogues.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/fixture.h"
#include "support/source_file.h"

namespace zq::test {
namespace {

/// The sample survey without its statement file, with the installed settings.
void InstallSurvey(Harness& h) {
  h.fs.Put(kZsy, SourceFile("share/ZELORA-Q.ZSY"));
  h.fs.Put(kZsx, SourceFile("share/ZELORA-Q.ZSX"));
  h.fs.Put("UMFRAGE.DAT", SourceFile("examples/UMFRAGE.DAT"));
  h.fs.Put("UMFRAGE.ZDB", SourceFile("examples/UMFRAGE.ZDB"));
  h.run.core.program_path = "ZQ";
}

// The missing-value code removes every pattern: the message waits for a key
// before the action screen is drawn anew.
TEST(LostOutput, OnlyMissingValuesWaitsForAKey) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  // Column 36 is blank in every case: only missing values.
  const std::string keys = "xEINKOMM{Enter}h{Esc}FEHLWERT EIN{Enter}{Enter}36{Enter}";
  Harness h(keys);
  InstallSurvey(h);
  Go(h, {"UMFRAGE.DAT"});
  EXPECT_TRUE(HasRow(h, "300 Vgge gelesen, 300 verfuegbar: 36")) << h.Screen();
  EXPECT_TRUE(HasRow(h, "nur Fehlwerte")) << h.Screen();
  EXPECT_TRUE(HasRow(h, "\xAF")) << h.Screen();
  // The key after it is the message's: the action prompt comes next.
  Harness k(keys + "q");
  InstallSurvey(k);
  Go(k, {"UMFRAGE.DAT"});
  EXPECT_FALSE(HasRow(k, "nur Fehlwerte")) << k.Screen();
  EXPECT_TRUE(Shows(k, "ESC | RET | <aktion>")) << k.Screen();
  EXPECT_EQ(k.term.pending(), 0u);
}

/// The row below the one that equals the text; "" (and a failure) when no
/// row does.
std::string RowBelow(const Harness& h, const std::string& text) {
  for (int i = 1; i < h.run.con.screen().rows(); ++i)
    if (h.Row(i) == text) return h.Row(i + 1);
  ADD_FAILURE() << "no row " << text << "\n" << h.Screen();
  return "";
}

// I and Y begin below the analysis prompt, as the other analyses do.
TEST(LostOutput, AnalysesBeginBelowThePrompt) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  Harness i("xALTGR{Enter}i");
  InstallSurvey(i);
  Go(i, {"UMFRAGE.DAT"});
  EXPECT_EQ(RowBelow(i, "Hilfe/Info: (F1) (Esc) (Ret)  Analyseart(MHVZI): i"), "ALTGR");
  EXPECT_TRUE(HasRow(i, "+++ IntKor: zuwenig Var"));

  // Column 36 is blank: a table of one column.
  Harness y("x36/ALTGR{Enter}y");
  InstallSurvey(y);
  Go(y, {"UMFRAGE.DAT"});
  EXPECT_EQ(RowBelow(y, "Hilfe/Info: (F1) (Esc) (Ret)  Analyseart(MHVZIXRSKY): y"),
            "36 -> ALTGR fuer 1x4 ist +++ KEINE +++ Ktb");
}

// V over a value field of five columns: the subgroups say so, and no
// summary is computed from the wide codes.
TEST(LostOutput, WideValueFieldGivesNoStatistics) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  Harness h("xGESCHL/22-26{Enter}V");
  InstallSurvey(h);
  Go(h, {"UMFRAGE.DAT"});
  const std::string wide = " --- Variablen-Feldlaenge > 4\r\n";
  const std::string table =
      "\r\nGESCHL -> 22-26\r\n"
      "      Muster Anz   rel  Variation Summe  Min   AriMi  Max  StPFeh  Varianz  StdAbw   "
      "Mom3   Mom4\r\n"
      "   ges:  300 100.0" + wide +
      "  1.       1 152  50.7" + wide +
      "  2.       2 148  49.3" + wide + "<$>\r\n";
  const std::string file = h.fs.Get("UMFRAGE.ZDP");
  EXPECT_NE(file.find(table), std::string::npos) << file;
  EXPECT_EQ(file.find("SgVariationen"), std::string::npos);
}

// A column item at column 1 stepped left stays there with a bell; it does
// not become a field beyond the case line.
TEST(LostOutput, ColumnItemStopsAtColumnOne) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  Harness h("x1-3{Enter}h{Up}");
  InstallSurvey(h);
  const int bells = h.run.con.screen().bells_rung();
  Go(h, {"UMFRAGE.DAT"});
  EXPECT_FALSE(Shows(h, "255")) << h.Screen();
  EXPECT_EQ(h.run.data.var[static_cast<size_t>(h.run.data.AnzVar + 1)].start, 1);
  EXPECT_GT(h.run.con.screen().bells_rung(), bells);
  EXPECT_EQ(h.fs.Get("UMFRAGE.ZDP").find("255"), std::string::npos);
}

}  // namespace
}  // namespace zq::test

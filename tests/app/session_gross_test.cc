// Whole sessions of the large edition on its study sample at full load:
// every analysis on 9999 cases, many of them on 9999 distinct patterns,
// sent to the protocol; each run ends in order with the protocol closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/fixture.h"
#include "base/command_line.h"
#include "support/source_file.h"

namespace zq::test {
namespace {

/// The study sample with the installed settings.
void InstallStudy(Harness& h) {
  h.fs.Put(kZsy, SourceFile("share/ZELORA-Q.ZSY"));
  h.fs.Put(kZsx, SourceFile("share/ZELORA-Q.ZSX"));
  h.fs.Put("STUDIE.DAT", SourceFile("examples/STUDIE.DAT"));
  h.fs.Put("STUDIE.ZDB", SourceFile("examples/STUDIE.ZDB"));
  h.run.core.program_path = "ZQ";
}

TEST(GrossSession, EveryAnalysisAtFullLoadEndsInOrder) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  struct Case {
    const char* pattern;
    const char* keys;  // upper-case letters send to the protocol
    const char* shows;  // a text the protocol then holds ("" for none)
  };
  // LFDNR makes 9999 distinct patterns; the others group the cases.
  const Case cases[] = {
      {"LFDNR", "M", "Muster wie Eingabe"},
      {"LFDNR", "H", "\r\nLFDNR\r\n"},
      {"GESCHL/LFDNR", "V", "GESCHL -> LFDNR"},
      {"LFDNR/ALTER", "Z", "LFDNR -> ALTER"},
      {"ZUF01-ZUF10", "I", "ZUF01, ZUF02, ZUF03"},
      {"WOHNORT/FAMST", "xDASZGERI", "WOHNORT -> FAMST"},
      {"LFDNR/ALTER", "R", "Rangvergleiche bezueglich LFDNR(X) und ALTER(Y)"},
      {"ALTER/LEBZUF", "S", "Y'="},
      {"ALTER/LEBZUF", "K", "gueltige Messwertpaare: 9999"},
      {"REGION:WOHNORT/FAMST", "Y", "Biv Hf"},
      {"LFDNR/ALTER", "@", ""},
      // 56 variables, a string of 56 characters for each of 9999 cases.
      {"REGION:GESCHL/ZUF01-ZUF10,VERTR01-VERTR10,EINST01-EINST12,GESUND1-GESUND6,MED1-MED8,"
       "ALTGR-WELLE", "H", "REGION"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.keys);
    // The banner's key, the start's key, the pattern, the analysis; then
    // keys through its options and pauses until the keys end the run.
    std::string keys = std::string("xx") + c.pattern + "{Enter}" + c.keys;
    for (int k = 0; k < 12; ++k) keys += "{Enter}x";
    Harness h(keys);
    InstallStudy(h);
    EXPECT_EQ(Go(h, {"STUDIE.DAT"}), kExitOk) << h.Screen();
    EXPECT_FALSE(Shows(h, "Ueberlauf")) << h.Screen();
    const std::string p = h.fs.Get("STUDIE.ZDP");
    const std::string closing = "STUDIE.ZDP abgeschlossen. <$$$>\r\n";
    ASSERT_GE(p.size(), closing.size());
    EXPECT_EQ(p.substr(p.size() - closing.size()), closing);
    EXPECT_NE(p.find(c.shows), std::string::npos) << p.substr(0, 2000);
  }
}

}  // namespace
}  // namespace zq::test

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

TEST(DISABLED_Explore, X) {
  Harness h(getenv("KEYS"));
  InstallSurvey(h);
  Go(h, {"UMFRAGE.DAT"});
  printf("%s\n----pending %zu\n", h.Screen().c_str(), h.term.pending());
}

}  // namespace
}  // namespace zq::test

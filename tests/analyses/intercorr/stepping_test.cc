// Analysis I in whole runs: the stepping keys of its pauses and its view
// prompt reach the third-variable stepping of the main loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fixture.h"
#include "help/recorder.h"
#include "console/keys.h"

namespace zq::test {
namespace {

const std::string kBar = "\xB3";

TEST(IntercorrRun, PgDnAtTheViewPromptShowsTheNextThirdVariableValue) {
  // SEX is the third variable; the first group, columns 2-3, is split into
  // two single columns. All values: r = -0.296; SEX 1: cases 12 and 25
  // (r = 1); SEX 2: 30 and 12 (r = -1).
  RecordedRun h("xSEX:2-3{Enter}i{PgDn}{PgDn}{Esc}");
  h.fs.Put(kZsy, SmallZsy());
  h.fs.Put(kZsx, "UMF.DAT\r\n#HILFE\r\n");
  h.fs.Put("UMF.DAT", kData);
  h.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
  h.run.core.program_path = "ZQ";
  MainProgram(h.run, {"UMF.DAT"});
  // The screens at the three view prompts, in turn.
  const std::string prompt = "(ESC)   (M)atrix   (T)abelle   (S)ortiert \xAF";
  std::vector<std::string> views;
  for (const Screen& sc : h.term.shown) {
    const int y = sc.cursor_row();
    if (RowOf(sc, y) != prompt) continue;
    std::string text;
    for (int k = 1; k <= y; ++k) text += RowOf(sc, k) + "\n";
    if (views.empty() || views.back() != text) views.push_back(text);
  }
  ASSERT_EQ(views.size(), 3u);
  const std::string row = "\n   3 " + kBar;
  EXPECT_NE(views[0].find("SEX() => 2-3\n"), std::string::npos) << views[0];
  EXPECT_NE(views[0].find(row + "-.296" + kBar + "\n"), std::string::npos) << views[0];
  EXPECT_NE(views[1].find("SEX(1) => 2, 3\n"), std::string::npos) << views[1];
  EXPECT_NE(views[1].find(row + "+1.00" + kBar + "\n"), std::string::npos) << views[1];
  EXPECT_NE(views[2].find("SEX(2) => 2, 3\n"), std::string::npos) << views[2];
  EXPECT_NE(views[2].find(row + "-1.00" + kBar + "\n"), std::string::npos) << views[2];
  // The counts are positive again and the end mark stands behind them.
  const auto& p = h.run.pat;
  for (int i = 1; i <= p.MusZae; ++i) EXPECT_GT(p.store[i].count, 0) << i;
  EXPECT_EQ(p.store[p.MusZae + 1].s.substr(0, 1), "\xFF");
}

}  // namespace
}  // namespace zq::test

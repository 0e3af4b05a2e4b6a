// Analysis S at the large edition's 9999 cases: in a file the frequency
// matrix gives four-digit counts room beside each other.
#include "analyses/scatter/scatter.h"

#include <gtest/gtest.h>

#include "analyses/scatter/matrix.h"
#include "analysis/fixture.h"
#include "app/dispatch.h"
#include "base/strings.h"
#include "support/harness.h"

namespace zq {
namespace {

void RunS(test::Harness& h, uint8_t key) {
  test::SetStore(h.run, 1, 1, {{"11", 5000}, {"22", 4999}});
  h.run.cs.out.protocol_name = "DATA.ZDP";
  h.run.ana.current = 'S';
  h.run.scatter.mode = -1;  // the matrix of counts
  h.run.cs.key.preset = key;
  h.run.cs.key.preset_code = 0;
  Dispatch(h.run);
}

// The row of y in the window x = -8..12 with the counts at (1, 1) and
// (2, 2), each cell `cell` wide; the marks of Y' at y = -8 and y = 12.
std::string Row(int y, int cell) {
  std::string line = "  " + IntStr(y, 3) + (y == -8 ? "*" : " ");
  for (int x = -8; x <= 12; ++x) {
    const int c = x == 1 && y == 1 ? 5000 : x == 2 && y == 2 ? 4999 : 0;
    line += c ? IntStr(c, cell) : RightAligned(".", cell);
  }
  return line + (y == 12 ? "*" : " ") + IntStr(y, 3);
}

TEST(ScatterMatrixGross, FourDigitCountsIntoTheFile) {
  test::Harness h;
  RunS(h, 'S');
  std::string head = "      ";
  for (int x = -8; x <= 12; ++x) head += IntStr(x, 5);
  const std::string f = h.fs.Get("DATA.ZDP");
  EXPECT_NE(f.find("V -> W abs Haeufigkeiten fuer 9999 MT (r= 1.00)\r\n" + head + "\r\n"),
            std::string::npos)
      << f;
  EXPECT_NE(f.find("\r\n" + Row(2, 5) + "\r\n" + Row(1, 5) + "\r\n"), std::string::npos) << f;
  EXPECT_NE(f.find("\r\n" + Row(-8, 5) + "\r\n" + head + "\r\n"), std::string::npos) << f;
}

// On the screen 21 cells of five would not fit: the window there is 13
// values wide, Y' marked at its ends.
TEST(ScatterMatrixGross, FourDigitCountsOnTheScreen) {
  test::Harness h;
  RunS(h, 's');
  const std::string head =
      "         -4   -3   -2   -1    0    1    2    3    4    5    6    7    8\n";
  const std::string& s = h.Screen();
  EXPECT_EQ(s.find("V -> W                                 abs Haeufigkeiten fuer 9999 MT "
                   "(r= 1.00)\n" + head +
                   "   12     .    .    .    .    .    .    .    .    .    .    .    .    .  12\n"),
            0u)
      << s;
  EXPECT_NE(s.find(
                "\n    8     .    .    .    .    .    .    .    .    .    .    .    .    .*  8\n"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find(
                "\n    2     .    .    .    .    .    . 4999    .    .    .    .    .    .   2\n"
                "    1     .    .    .    .    . 5000    .    .    .    .    .    .    .   1\n"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find(
                "\n   -4*    .    .    .    .    .    .    .    .    .    .    .    .    .  -4\n"),
            std::string::npos)
      << s;
  EXPECT_NE(s.find(
                "\n   -8     .    .    .    .    .    .    .    .    .    .    .    .    .  -8\n" +
                head),
            std::string::npos)
      << s;
}

}  // namespace
}  // namespace zq

// Analysis S in whole runs of the program: the diagram for all values of a
// third variable and, after PgDn, for one value; the options line after
// Backspace, Esc there, and the matrix sent to the protocol file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fixture.h"
#include "app/mainloop.h"
#include "platform/headless_terminal.h"
#include "support/memory_files.h"

namespace zq {
namespace {

// A scripted terminal that keeps the screen as it was at each key read.
class RecordingTerminal : public HeadlessTerminal {
 public:
  using HeadlessTerminal::HeadlessTerminal;
  void Show(const Screen& screen) override { last_ = screen; }
  int ReadByte() override {
    seen.push_back(last_);
    return HeadlessTerminal::ReadByte();
  }
  std::vector<Screen> seen;  ///< the screen before key byte i was read

 private:
  Screen last_;
};

// T in column 1, X in columns 2-3, Y in column 4.
const std::string kData = "1 11\r\n1 11\r\n1 32\r\n1 53\r\n2 23\r\n2 41\r\n2 41\r\n";

struct Session {
  explicit Session(std::string_view keys) : term(keys), run(term, fs) {
    fs.Put(test::kZsy, test::SmallZsy());
    fs.Put(test::kZsx, "XY.DAT\r\n#HILFE\r\n");
    fs.Put("XY.DAT", kData);
    fs.Put("XY.ZDB", "* 0 Test\r\n1:T\r\n2-3:X\r\n4:Y\r\n");
    run.core.program_path = "ZQ";
    run.cs.clock = [] {
      std::tm t{};
      t.tm_mday = 1; t.tm_mon = 1; t.tm_year = 103; t.tm_hour = 9; t.tm_min = 5;
      return t;
    };
  }
  // Row n of the screen before key byte k, without trailing blanks.
  std::string Row(size_t k, int n) const { return term.seen.at(k).RowTrimmed(n); }

  RecordingTerminal term;
  MemoryFileSystem fs;
  Run run;
};

TEST(ScatterDialogue, StepsOptionsAndProtocol) {
  // Bytes: x 0, "T:X/Y" 1-5, Enter 6, s 7, PgDn 8-9, BS 10, m 11, BS 12,
  // Esc 13, S 14.
  Session s("xT:X/Y{Enter}s{PgDn}{BS}m{BS}{Esc}S");
  EXPECT_EQ(MainProgram(s.run, {"XY.DAT"}), 0);
  ASSERT_EQ(s.term.seen.size(), 16u);
  const std::string prompt = "Hilfe/Info: (F1) (Esc) (Ret) (<\xC4\xC4)  Analyseart(MHVZIXRSKY): (S)";

  // All values: (1,1) x 2, (3,2), (5,3), (2,3), (4,1) x 2.
  EXPECT_EQ(s.Row(8, 1), "T() => X -> Y" + std::string(31, ' ') + "Y'= 0.18 * X[i] + 1.19 (r= 0.30)");
  EXPECT_EQ(s.Row(8, 25), prompt);
  // PgDn: value 1 alone lies on the line y = x / 2 + 1/2.
  EXPECT_EQ(s.Row(10, 1), "T(1) => X -> Y" + std::string(30, ' ') + "Y'= 0.50 * X[i] + 0.50 (r= 1.00)");
  // (1, 1) is also the line's left end; (5, 3) its right end.
  EXPECT_EQ(s.Row(10, 22).substr(0, 5), "  1\xB3*");
  EXPECT_EQ(s.Row(10, 8).substr(0, 3), "  3");
  EXPECT_EQ(s.Row(10, 8)[63], '*');
  // Backspace: the options line of the graphic mode; m gives the matrix of value 1.
  EXPECT_EQ(s.Row(11, 25), "(Esc) (Ret) (<\xC4\xC4) \xB3 Grafik: (n)orm \xB3 (h)aeuf \xB3 sonst: (M)atrix"
                           " (T)abelle \xB3 \xAF");
  EXPECT_EQ(s.Row(12, 1), "T(1) => X -> Y                         abs Haeufigkeiten fuer 4 MT (r= 1.00)");
  EXPECT_EQ(s.Row(12, 2).substr(0, 12), "       -7 -6");
  EXPECT_EQ(s.Row(12, 25), prompt);
  // Backspace and Esc: the options line, then nothing else.
  EXPECT_EQ(s.Row(13, 25).substr(18, 10), "\xB3 Matrix: ");
  EXPECT_EQ(s.Row(14, 24), s.Row(13, 25));
  EXPECT_EQ(s.Row(14, 25), prompt);
  // Two diagrams: 23 mean-line cells, 5 and 3 points, 15 between the stages.
  EXPECT_EQ(s.term.delayed_ms(), (23 + 5 + 15) + (23 + 3 + 15));

  // "S": the matrix of value 1 into the protocol, then the regression line.
  const std::string zdp = s.fs.Get("XY.ZDP");
  const size_t at = zdp.find("\r\nT(1) => X -> Y abs Haeufigkeiten fuer 4 MT (r= 1.00)\r\n");
  ASSERT_NE(at, std::string::npos) << zdp;
  auto right3 = [](int v) {
    const std::string t = std::to_string(v);
    return std::string(3 - t.size(), ' ') + t;
  };
  std::string head = "      ";
  for (int x = -7; x <= 13; ++x) head += right3(x);
  std::string want = "\r\nT(1) => X -> Y abs Haeufigkeiten fuer 4 MT (r= 1.00)\r\n" + head + "\r\n";
  // XF = 1 - 8, YF = 1 - 9; ML = Y'(-7) = -3, MR = Y'(13) = 7.
  for (int y = 12; y >= -8; --y) {
    std::string line = "  " + right3(y) + (y == -3 ? "*" : " ");
    for (int x = -7; x <= 13; ++x)
      line += x == 1 && y == 1 ? "  2" : (x == 3 && y == 2) || (x == 5 && y == 3) ? "  1" : "  .";
    line += (y == 7 ? "*" : " ") + right3(y);
    want += line + "\r\n";
  }
  want += head + "\r\n\r\nY'= 0.50 * X[i] + 0.50 (r= 1.00)\r\n\r\n<$>\r\n";
  EXPECT_EQ(zdp.substr(at, want.size()), want);
}

}  // namespace
}  // namespace zq

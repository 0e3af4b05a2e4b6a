// Analysis S in the large edition, whose 9999 points would take ten seconds
// with a pause after each: the diagram is drawn without the pauses, in one
// frame, and shows what the other editions show once they have drawn it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/fixture.h"
#include "app/mainloop.h"
#include "platform/headless_terminal.h"
#include "support/memory_files.h"

namespace zq {
namespace {

// A scripted terminal that counts the frames shown before each key read.
class FrameCounter : public HeadlessTerminal {
 public:
  using HeadlessTerminal::HeadlessTerminal;
  void Show(const Screen& screen) override {
    ++frames_;
    last = screen;
  }
  int ReadByte() override {
    frames.push_back(frames_);
    frames_ = 0;
    seen.push_back(last);
    return HeadlessTerminal::ReadByte();
  }
  std::vector<int> frames;   ///< frames shown before key byte i was read
  std::vector<Screen> seen;  ///< the screen shown when key byte i was read
  Screen last;               ///< the screen shown last

 private:
  int frames_ = 0;
};

TEST(ScatterGross, DiagramComesInOneFrameWithoutPauses) {
  // The banner's key, the start's key, the pattern, then S.
  FrameCounter term("xxT:X/Y{Enter}s");
  MemoryFileSystem fs;
  zq::Run run(term, fs);
  fs.Put(test::kZsy, test::SmallZsy());
  fs.Put(test::kZsx, "XY.DAT\r\n#HILFE\r\n");
  // T in column 1, X in columns 2-3, Y in column 4.
  fs.Put("XY.DAT", "1 11\r\n1 11\r\n1 32\r\n1 53\r\n2 23\r\n2 41\r\n2 41\r\n");
  fs.Put("XY.ZDB", "* 0 Test\r\n1:T\r\n2-3:X\r\n4:Y\r\n");
  run.core.program_path = "ZQ";
  EXPECT_EQ(MainProgram(run, {"XY.DAT"}), 0);

  EXPECT_EQ(term.delayed_ms(), 0);
  // After the key s the diagram is drawn once, before the end of the keys.
  ASSERT_FALSE(term.frames.empty());
  EXPECT_EQ(term.frames.back(), 1);
  // The diagram of all values, as the other editions leave it (their
  // dialogue test shows its first row and its points the same way).
  const std::string blank = "   \xB3" + std::string(27, ' ') + "\xB3" + std::string(46, ' ') + "\xB3";
  std::vector<std::string> want(25, blank);
  want[0] = "T() => X -> Y" + std::string(31, ' ') + "Y'= 0.18 * X[i] + 1.19 (r= 0.30)";
  want[7] = "  3\xB3" + std::string(14, ' ') + "\xFE" + std::string(12, ' ') + "\xB3" +
            std::string(31, ' ') + "\xFE" + std::string(14, ' ') + "\xB3";
  want[14] = "   \xB3" + std::string(27, ' ') + "\xB3 \xFE" + std::string(29, ' ') + "*" +
             std::string(14, ' ') + "\xB3";
  want[17] = "1.7 " + std::string(27, '\xC4') + "\xC5" + std::string(47, '\xC4');
  want[19] = "   \xB3*" + std::string(26, ' ') + "\xB3" + std::string(46, ' ') + "\xB3";
  want[21] = "  1\xB3\xFE" + std::string(26, ' ') + "\xB3" + std::string(16, ' ') + "\xFE" +
             std::string(29, ' ') + "\xB3";
  want[22] = "   \xC0" + std::string(27, '\xC4') + "\xB3" + std::string(46, '\xC4');
  want[23] = "    1" + std::string(25, ' ') + "2.9" + std::string(44, ' ') + "5";
  want[24] = "Hilfe/Info: (F1) (Esc) (Ret) (<\xC4\xC4)  Analyseart(MHVZIXRSKY): (S)";
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(term.seen.back().RowTrimmed(r), want[r - 1]) << "row " << r;
}

}  // namespace
}  // namespace zq

// Figures of the real terminal's output: bytes sent for one character typed
// in the line editor and for a full redraw. Prints them and checks the goals.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/cp437.h"
#include "platform/headless_terminal.h"
#include "console/keys.h"
#include "platform/renderer.h"
#include "support/memory_files.h"
#include "app/run.h"

namespace zq {
namespace {

/// A scripted keyboard whose screen goes through the renderer; it keeps the
/// size of every frame.
class RenderingTerminal : public HeadlessTerminal {
 public:
  using HeadlessTerminal::HeadlessTerminal;
  void Show(const Screen& screen) override { frames.push_back(renderer.Frame(screen).size()); }
  Renderer renderer;
  std::vector<size_t> frames;
};

TEST(RenderBench, TypingInTheLineEditor) {
  RenderingTerminal term("abc{Left}{Left}x{Enter}");
  MemoryFileSystem fs;
  zq::Run run(term, fs);
  run.con.Write("Muster: ");
  uint8_t key = 255;
  std::string text;
  LineEdit(run.io, key, text, EditPaging::kOff);
  // Frame 0 is the first full frame, then one frame before each further key.
  ASSERT_GE(term.frames.size(), 9u);
  size_t typed = term.frames[1];
  size_t inserted = term.frames[8];  // extended keys read two bytes
  std::printf("[bench] one character typed at the end of the line: %zu bytes\n", typed);
  std::printf("[bench] one character inserted inside the line: %zu bytes\n", inserted);
  EXPECT_LE(typed, 12u);
}

TEST(RenderBench, FullRedraw) {
  // A screen full of text: a heading in bright white, a frame, umlauts.
  Screen s;
  s.TextColor(kWhite);
  s.Write(std::string("H\x84ufigkeiten von GESCHL nach ALTER") + std::string(47, ' '));
  s.TextColor(kLightGray);
  for (int row = 2; row <= 25; ++row) {
    std::string line = row % 2 ? "\xB3 Zeile " : "\xC4\xC4 M\x84nner und Frauen ";
    while (line.size() < 80) line += static_cast<char>("abc\x94\x81 123"[line.size() % 9]);
    s.Write(line);
  }
  s.GotoXY(1, 25);
  // The bound: the UTF-8 text, one colour sequence per run of equal
  // attributes, one cursor move per row.
  size_t text = 0, runs = 0;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      text += Cp437ToUtf8(std::string(1, static_cast<char>(s.At(r, c).ch))).size();
      bool first = r == 1 && c == 1;
      if (first || s.At(r, c).attr != (c > 1 ? s.At(r, c - 1) : s.At(r - 1, 80)).attr) ++runs;
    }
  const size_t kColourSeq = 10, kRowMove = 8;
  size_t bound = text + runs * kColourSeq + 25 * kRowMove;
  Renderer r;
  r.Frame(s);
  r.Invalidate();  // as after a resize: everything again
  size_t full = r.Frame(s).size();
  std::printf("[bench] full redraw: %zu bytes (UTF-8 text %zu, %zu attribute runs, bound %zu)\n",
              full, text, runs, bound);
  EXPECT_LE(full, bound);
}

}  // namespace
}  // namespace zq

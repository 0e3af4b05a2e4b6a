// A small program on the real terminal for the tmux test: it draws frame
// characters, then logs every key it reads until "q", the end of input or a
// termination signal.
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/real_terminal.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: term_probe LOGFILE\n");
    return 2;
  }
  std::FILE* log = std::fopen(argv[1], "w");
  if (!log) return 2;
  std::setvbuf(log, nullptr, _IOLBF, 0);
  zq::RealTerminal term;
  zq::Console con(term);
  zq::Screen& s = con.screen();
  // Frames, rules, blocks and umlauts in code page 437.
  s.WriteLn("\xC9\xCD\xCD\xBB \xDA\xC4\xC2\xBF \xB3\xC5\xB3 \xDB\xB2\xB1\xB0 \x84\x94\x81\xE1\x8E");
  s.TextColor(zq::kWhite, zq::Screen::Blink::kOn);
  s.WriteLn("BEREIT");
  s.TextColor(zq::kLightGray);
  con.Flush();
  std::fprintf(log, "BEREIT\n");
  for (;;) {
    int b;
    try {
      b = con.ReadKeyByte();
      if (b == 0) {
        int scan = con.ReadKeyByte();
        std::fprintf(log, "0 %d\n", scan);
        s.WriteLn("Taste 0 " + std::to_string(scan));
        continue;
      }
    } catch (const zq::InputEnded&) {
      std::fprintf(log, "ENDE\n");
      break;
    }
    std::fprintf(log, "%d\n", b);
    s.WriteLn("Taste " + std::to_string(b));
    if (b == 'q') break;
  }
  con.Flush();
  std::fclose(log);
  return 0;
}

// The key decoder: terminal input bytes to console key bytes.
#include "platform/keydecode.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

/// Key bytes of an extended key.
std::string Scan(int code) { return std::string{'\0', static_cast<char>(code)}; }

TEST(KeyDecoder, EscapeSequencesGiveScanCodes) {
  struct Case {
    const char* seq;
    int scan;
  } cases[] = {
      // F1-F10 plain: xterm/VTE/tmux (SS3 and CSI ~), rxvt, Linux console.
      {"\x1bOP", 59}, {"\x1bOQ", 60}, {"\x1bOR", 61}, {"\x1bOS", 62},
      {"\x1b[11~", 59}, {"\x1b[12~", 60}, {"\x1b[13~", 61}, {"\x1b[14~", 62},
      {"\x1b[[A", 59}, {"\x1b[[B", 60}, {"\x1b[[C", 61}, {"\x1b[[D", 62}, {"\x1b[[E", 63},
      {"\x1b[15~", 63}, {"\x1b[17~", 64}, {"\x1b[18~", 65}, {"\x1b[19~", 66},
      {"\x1b[20~", 67}, {"\x1b[21~", 68},
      // Shift-F1..F10: xterm modifier 2; rxvt and the Linux console as F11-F20.
      {"\x1b[1;2P", 84}, {"\x1b[1;2Q", 85}, {"\x1b[1;2R", 86}, {"\x1b[1;2S", 87},
      {"\x1bO2P", 84}, {"\x1bO1;2Q", 85},
      {"\x1b[15;2~", 88}, {"\x1b[17;2~", 89}, {"\x1b[18;2~", 90}, {"\x1b[19;2~", 91},
      {"\x1b[20;2~", 92}, {"\x1b[21;2~", 93},
      {"\x1b[23~", 84}, {"\x1b[24~", 85}, {"\x1b[25~", 86}, {"\x1b[26~", 87},
      {"\x1b[28~", 88}, {"\x1b[29~", 89}, {"\x1b[31~", 90}, {"\x1b[32~", 91},
      {"\x1b[33~", 92}, {"\x1b[34~", 93}, {"\x1b[23$", 84}, {"\x1b[11$", 84},
      // Ctrl-F1..F10: xterm modifier 5, rxvt "^".
      {"\x1b[1;5P", 94}, {"\x1b[1;5Q", 95}, {"\x1b[1;5R", 96}, {"\x1b[1;5S", 97},
      {"\x1b[15;5~", 98}, {"\x1b[17;5~", 99}, {"\x1b[18;5~", 100}, {"\x1b[19;5~", 101},
      {"\x1b[20;5~", 102}, {"\x1b[21;5~", 103}, {"\x1b[11^", 94}, {"\x1b[21^", 103},
      {"\x1b[1;6P", 94},  // Ctrl-Shift counts as Ctrl
      // Alt-F1..F10: xterm modifier 3 (and Meta 9), Esc prefix of rxvt and tmux.
      {"\x1b[1;3P", 104}, {"\x1b[1;3Q", 105}, {"\x1b[1;3R", 106}, {"\x1b[1;3S", 107},
      {"\x1b[15;3~", 108}, {"\x1b[17;3~", 109}, {"\x1b[18;3~", 110}, {"\x1b[19;3~", 111},
      {"\x1b[20;3~", 112}, {"\x1b[21;3~", 113}, {"\x1b[21;9~", 113},
      {"\x1b\x1bOP", 104}, {"\x1b\x1b[21~", 113}, {"\x1b\x1b[[A", 104},
      // Cursor block: CSI and SS3 letters, CSI numbers (xterm, rxvt, Linux).
      {"\x1b[A", 72}, {"\x1b[B", 80}, {"\x1b[C", 77}, {"\x1b[D", 75},
      {"\x1bOA", 72}, {"\x1bOB", 80}, {"\x1bOC", 77}, {"\x1bOD", 75},
      {"\x1b[H", 71}, {"\x1b[F", 79}, {"\x1bOH", 71}, {"\x1bOF", 79},
      {"\x1b[1~", 71}, {"\x1b[7~", 71}, {"\x1b[4~", 79}, {"\x1b[8~", 79},
      {"\x1b[5~", 73}, {"\x1b[6~", 81}, {"\x1b[2~", 82}, {"\x1b[3~", 83},
      {"\x1b[1;2A", 72},  // Shift adds nothing to the arrows
      // Ctrl-PgUp and Ctrl-PgDn: xterm and rxvt; Ctrl-arrows and Ctrl-Home/End.
      {"\x1b[5;5~", 132}, {"\x1b[6;5~", 118}, {"\x1b[5^", 132}, {"\x1b[6^", 118},
      {"\x1b[1;5D", 115}, {"\x1b[1;5C", 116}, {"\x1bOd", 115}, {"\x1bOc", 116},
      {"\x1b[1;5H", 119}, {"\x1b[1;5F", 117}, {"\x1b[7^", 119}, {"\x1b[8^", 117},
      {"\x1b[Z", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.seq)));
    EXPECT_EQ(DecodeKeys(c.seq), Scan(c.scan));
    // The same sequence arriving byte by byte, followed by a plain key.
    KeyDecoder d;
    for (const char* p = c.seq; *p; ++p) d.Feed(static_cast<uint8_t>(*p));
    d.Feed('x');
    EXPECT_EQ(d.TakeAll(), Scan(c.scan) + "x");
  }
}

TEST(KeyDecoder, PlainKeysAndCharacters) {
  struct Case {
    const char* what;
    std::string in, out;
  } cases[] = {
      {"letters", "abc", "abc"},
      {"Backspace as DEL", "\x7f", "\x08"},
      {"Backspace as BS", "\x08", "\x08"},
      {"Return", "\r", "\r"},
      {"LF of a key file is Return", "a\nb\n", "a\rb\r"},
      {"CR LF is one Return", "\r\n\r\n", "\r\r"},
      {"Tab and Ctrl letters", "\t\x01", "\t\x01"},
      {"umlauts", "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\x84", "\x84\x94\x81\xE1\x8E"},
      {"frame character", "\xE2\x95\x94", "\xC9"},
      {"no code page 437 form: dropped", "a\xE2\x82\xAC" "b", "ab"},
      {"emoji dropped", "\xF0\x9F\x98\x80z", "z"},
      {"malformed UTF-8 dropped", "\xC3z\xFFy", "zy"},
      {"lone Esc", "\x1b", "\x1b"},
      {"two Esc", "\x1b\x1b", "\x1b\x1b"},
      {"Esc then letter (Alt)", "\x1bx", "\x1bx"},
      {"Esc then umlaut", "\x1b\xC3\xA4", "\x1b\x84"},
      {"Esc [ alone", "\x1b[", "\x1b["},
      {"unknown sequence dropped", "\x1b[99~a", "a"},
      {"cursor position report dropped", "\x1b[12;40Ra", "a"},
      {"mouse and focus reports dropped", "\x1b[<0;3;4M\x1b[Ia", "a"},
      {"cut-off sequence dropped", "\x1b[1;5", ""},
      {"sequences back to back", "\x1b[A\x1b[B\x1bOP", Scan(72) + Scan(80) + Scan(59)},
      {"Esc inside a sequence starts anew", "\x1b[1\x1b[A", Scan(72)},
      {"NUL is Ctrl-@", std::string("\0", 1), Scan(3)},
      {"keypad in application mode", "\x1bOM\x1bOq\x1bOk", "\r1+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeKeys(c.in), c.out);
  }
}

TEST(KeyDecoder, TimeoutTellsALoneEscFromASequence) {
  KeyDecoder d;
  d.Feed('\x1b');
  EXPECT_TRUE(d.pending());
  EXPECT_FALSE(d.has_keys());
  d.Timeout();
  EXPECT_FALSE(d.pending());
  EXPECT_EQ(d.Next(), 27);
  EXPECT_EQ(d.Next(), -1);
  // The rest of a sequence in time: one key.
  d.Feed("\x1b[");
  EXPECT_TRUE(d.pending());
  d.Feed("6~");
  EXPECT_EQ(d.Next(), 0);
  EXPECT_EQ(d.Next(), 81);
  // A timeout with nothing pending changes nothing.
  d.Timeout();
  EXPECT_FALSE(d.has_keys());
}

TEST(KeyDecoder, TakeScanTakesOnlyTheNextKey) {
  KeyDecoder d;
  // Plain "CSI 24 ~" is Shift-F2 (scan 85) to the decoder.
  d.Feed("a\x1b[24~");
  EXPECT_FALSE(d.TakeScan(85));  // behind "a"
  EXPECT_EQ(d.Next(), 'a');
  EXPECT_FALSE(d.TakeScan(84));
  EXPECT_TRUE(d.TakeScan(85));
  EXPECT_FALSE(d.has_keys());
  d.Feed("\x1b[23~b");
  EXPECT_TRUE(d.TakeScan(84));
  EXPECT_EQ(d.TakeAll(), "b");
}

}  // namespace
}  // namespace zq

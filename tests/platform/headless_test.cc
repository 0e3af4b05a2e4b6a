// Headless terminal: key script notation and the console on top of it.
#include "platform/headless_terminal.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/console.h"

namespace zq {
namespace {

TEST(KeyScriptTest, Notation) {
  struct Case {
    const char* script;
    // A std::string and not a char pointer, since extended keys contain zero bytes: {F1} is 0
    // followed by 0x3B. The table passes explicit lengths for the same reason.
    std::string keys;
  };
  const Case cases[] = {
      {"ab{Enter}", "ab\r"},
      {"{Esc}{BS}{Tab}", "\x1b\b\t"},
      {"{F1}{F10}", std::string("\0\x3B\0\x44", 4)},
      {"{S-F1}{S-F3}{S-F10}", std::string("\0\x54\0\x56\0\x5D", 6)},
      {"{C-F1}{C-F2}{C-F10}", std::string("\0\x5E\0\x5F\0\x67", 6)},
      {"{A-F1}{A-F2}{A-F10}", std::string("\0\x68\0\x69\0\x71", 6)},
      {"{Home}{Up}{PgUp}{Left}", std::string("\0\x47\0\x48\0\x49\0\x4B", 8)},
      {"{Right}{End}{Down}{PgDn}", std::string("\0\x4D\0\x4F\0\x50\0\x51", 8)},
      {"{Ins}{Del}", std::string("\0\x52\0\x53", 4)},
      {"{C-PgDn}{C-PgUp}", std::string("\0\x76\0\x84", 4)},
      {"{{}x}", "{x}"},
      {"{#0}{#255}", std::string("\0\xFF", 2)},
      {"\xC3\xA4\xC3\x96\xC3\x9F\xE2\x94\x8C", "\x84\x99\xE1\xDA"},  // ä Ö ß ┌
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(ParseKeyScript(c.script), c.keys);
  }
}

TEST(KeyScriptTest, MistakesAreReported) {
  // In order: a function key beyond F10, a missing brace, an unknown modifier, an unknown name, a
  // number too large for a byte, a character without a code page 437 form, and UTF-8 cut off after
  // its first byte.
  for (const char* bad : {"{F11}", "{Enter", "{X-F1}", "{Foo}", "{#256}", "\xE2\x82\xAC", "\xC3"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ParseKeyScript(bad), std::invalid_argument);
  }
}

TEST(ConsoleTest, EndOfInputThrowsOnceThenGivesEsc) {
  // The script yields three bytes: 'a', then 0 and 59 for F1. The fourth read finds nothing left.
  HeadlessTerminal t("a{F1}");
  Console con(t);
  EXPECT_TRUE(con.KeyPressed());
  EXPECT_EQ(con.ReadKeyByte(), 'a');
  EXPECT_EQ(con.ReadKeyByte(), 0);
  EXPECT_EQ(con.ReadKeyByte(), 59);
  EXPECT_FALSE(con.KeyPressed());
  EXPECT_THROW(con.ReadKeyByte(), InputEnded);
  EXPECT_TRUE(con.ended());
  EXPECT_EQ(con.ReadKeyByte(), 27);
  EXPECT_EQ(con.ReadKeyByte(), 27);
  t.AddKeys("b");
  EXPECT_FALSE(con.KeyPressed());  // the run has ended for good
}

TEST(ConsoleTest, DelaysAddUp) {
  HeadlessTerminal t;
  Console con(t);
  con.Delay(300);
  con.Delay(50);
  EXPECT_EQ(t.delayed_ms(), 350);
  t.AddKeys("x{Up}");
  // One byte for x and two for the arrow key: pending counts bytes, not keys.
  EXPECT_EQ(t.pending(), 3u);
}

/// Records what the console shows and when.
class RecordingTerminal : public Terminal {
 public:
  // Gives -1 until Show has been called, so a console that read before showing the screen would
  // not get 'k'.
  int ReadByte() override { return shown.empty() ? -1 : 'k'; }
  bool KeyWaiting() override { return false; }
  void Show(const Screen& s) override { shown.push_back(s.RowTrimmed(1)); }
  void Delay(int) override {}
  std::vector<std::string> shown;
};

TEST(ConsoleTest, ShowsTheScreenBeforeEachWait) {
  RecordingTerminal t;
  Console con(t);
  con.Write("prompt");
  EXPECT_EQ(con.ReadKeyByte(), 'k');
  // One read causes exactly one Show; Write alone adds none.
  ASSERT_EQ(t.shown.size(), 1u);
  EXPECT_EQ(t.shown[0], "prompt");
}

}  // namespace
}  // namespace zq

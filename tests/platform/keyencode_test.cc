// Key bytes written back as terminal input: every key the decoder gives
// comes back as the same key, whatever key follows it; the recording
// terminal writes the keys the program reads.
#include "platform/keyencode.h"

#include <gtest/gtest.h>

#include "support/memory_files.h"
#include "platform/headless_terminal.h"
#include "platform/key_recorder.h"
#include "platform/keydecode.h"

namespace zq {
namespace {

/// The terminal bytes of a string of key bytes.
std::string Encode(std::string_view keys) {
  KeyEncoder e;
  std::string out;
  for (char c : keys) out += e.Put(static_cast<uint8_t>(c));
  return out;
}

/// Every key a terminal can give: the characters the decoder passes on and
/// every extended key of the decoded xterm, rxvt and console sequences.
std::vector<std::string> AllKeys() {
  std::vector<std::string> keys;
  for (int c = 1; c < 256; ++c)
    if (c != 10 && c != 127) keys.emplace_back(1, static_cast<char>(c));  // LF and DEL read as CR, BS
  for (int scan = 0; scan < 256; ++scan)
    if (!ScanSequence(scan).empty()) keys.push_back(std::string(1, '\0') + static_cast<char>(scan));
  return keys;
}

TEST(KeyEncoder, EveryKeyComesBackWhateverFollows) {
  const std::vector<std::string> keys = AllKeys();
  // Each pair of keys, so that no key's bytes join the next key's.
  for (const std::string& a : keys) {
    for (const std::string& b : keys) {
      const std::string both = a + b;
      ASSERT_EQ(DecodeKeys(Encode(both)), both)
          << "keys " << static_cast<int>(static_cast<uint8_t>(a.back())) << " then "
          << static_cast<int>(static_cast<uint8_t>(b.back()));
    }
  }
}

TEST(KeyEncoder, KnowsTheKeysOfTheTerminals) {
  // The function keys with their modifiers, the cursor block plain, with
  // Ctrl and with Alt, Shift-Tab and Ctrl-@.
  std::vector<int> scans = {3, 15, 71, 72, 73, 75, 77, 79, 80, 81, 82, 83, 115, 116, 117, 118,
                            119, 132, 141, 145, 146, 147, 151, 152, 153, 155, 157, 159, 160, 161,
                            162, 163};
  for (int s = 59; s <= 68; ++s) scans.push_back(s);    // F1..F10
  for (int s = 84; s <= 113; ++s) scans.push_back(s);   // Shift, Ctrl, Alt F1..F10
  for (int s = 133; s <= 140; ++s) scans.push_back(s);  // F11, F12 and modified
  for (int s : scans) EXPECT_FALSE(ScanSequence(s).empty()) << s;
  EXPECT_EQ(ScanSequence(59), "\x1bOP");
  EXPECT_EQ(ScanSequence(81), "\x1b[6~");
  EXPECT_EQ(ScanSequence(133), "\x1b[23;1~");  // not "\x1b[23~", Shift-F1 of rxvt
  EXPECT_TRUE(ScanSequence(1).empty());
}

TEST(KeyDecoder, KeyByItsCode) {
  // CSI code u: Esc alone even before "[" or "O"; unmodified only.
  EXPECT_EQ(DecodeKeys("\x1b[27u[A"), "\x1b[A");
  EXPECT_EQ(DecodeKeys("\x1b[27uO"), "\x1bO");
  EXPECT_EQ(DecodeKeys("\x1b[13u\x1b[127u\x1b[97;1u"), "\r\x08" "a");
  EXPECT_EQ(DecodeKeys("\x1b[97;5u"), "");
  EXPECT_EQ(DecodeKeys("\x1b[0u\x1b[300u"), "");
}

TEST(KeyRecorder, AppendsTheKeysReadAsTerminalInput) {
  const std::string script = "a{Esc}[{PgDn}\xC3\xA4{Enter}{F1}O";
  HeadlessTerminal term(script);
  MemoryFileSystem fs;
  fs.Put("KEYS", "alt");
  int io = 0;
  std::unique_ptr<File> file = fs.Open("KEYS", OpenMode::kAppend, &io);
  ASSERT_TRUE(file);
  KeyRecorder rec(term, *file);
  std::string read;
  for (int b; (b = rec.ReadByte()) >= 0;) read += static_cast<char>(b);
  EXPECT_EQ(read, std::string("a\x1b[\0\x51\x84\r\0\x3bO", 10));
  const std::string recorded = fs.Get("KEYS");
  ASSERT_EQ(recorded.substr(0, 3), "alt");
  EXPECT_EQ(DecodeKeys(recorded.substr(3)), read);
  EXPECT_FALSE(rec.failed());
}

}  // namespace
}  // namespace zq

// The scan for line ends: the first carriage return, line feed or Ctrl-Z
// from a position on, past runs of text of any length and alignment, with
// other control codes and bytes above 127 taken as data.
#include "data/line_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace zq {
namespace {

TEST(FindLineControl, FirstLineEndOrCtrlZ) {
  struct Case {
    std::string text;
    size_t from;
    size_t found;
  };
  const std::string run(19, 'a');
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 0, 3},                        // none: the size
      {"abc", 3, 3},
      {"\r", 0, 0},
      {"ab\ncd", 0, 2},
      {"ab\ncd", 3, 5},                     // from behind the line feed
      {"ab\x1A" "cd", 0, 2},
      {run + "\r\n", 0, 19},                // past two blocks of eight
      {run + "\r\n", 5, 19},                // from a place off the blocks
      {run + "\r\n", 19, 19},
      {run + "\r\n", 20, 20},
      {"\t\x01\x19\x1B\x1F \x7F\x80\x9B\xFF" + run + "\n", 0, 29},  // control codes and high bytes are data
      {"abcdefg\x01\rxyz", 0, 8},           // a code below Ctrl-Z that is data, then the line end
      {"abcdefgh\x1A", 0, 8},               // Ctrl-Z right behind a block of eight
      {std::string("\x1A\r", 2), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " from " + std::to_string(c.from));
    EXPECT_EQ(FindLineControl(c.text, c.from), c.found);
  }
}

// Every place in a long run: the first control byte is found wherever it
// stands relative to the blocks of eight.
TEST(FindLineControl, AtEveryPlace) {
  for (const char control : {'\r', '\n', '\x1A'}) {
    for (size_t at = 0; at < 40; ++at) {
      std::string text(48, '\xE4');
      text[at] = control;
      if (at + 3 < text.size()) text[at + 3] = '\r';  // a later one is not taken
      for (size_t from = 0; from <= at; from += 3) EXPECT_EQ(FindLineControl(text, from), at) << at;
    }
  }
}

}  // namespace
}  // namespace zq

// Lines longer than the screen row at the action prompt and at the prompts
// of its actions are taken whole: the command and its logging, the
// argument asked for at "bitte spezifizieren:", a list description.
#include <gtest/gtest.h>

#include <string>

#include "action/action_run.h"
#include "base/limits.h"

namespace zq::test {
namespace {

/// n characters of text: words, digits and blanks.
std::string Text(size_t n) {
  std::string t;
  for (int i = 1; t.size() < n; ++i) t += "Welle" + std::to_string(i) + " ";
  t.resize(n);
  t.back() = 'X';  // the last character shows
  return t;
}

TEST(LongInput, ActionLineIsTakenWholeAndLoggedWhole) {
  // Ten of the twelve ages, the last ones behind the end of the row: only
  // the cases aged 18 and 44 stay selected.
  const std::string command =
      "ABWAEHL AGE=123025415033271960 \\\\\\ alle ausser den Altersstufen 18 und 44";
  ASSERT_GT(command.size(), static_cast<size_t>(KeptLen));
  ActionRun a("{Esc}" + command + "{Enter}");
  EXPECT_GE(a.Find(25, "12 Eingabezeilen: 2 Vorgaenge verfuegbar"), 0);
  EXPECT_EQ(a.Find(25, "12 Eingabezeilen: 6 Vorgaenge verfuegbar"), -1);
  // The protocol shows what ran, comment and all; the history keeps its part.
  EXPECT_NE(a.Protocol().find("\\" + command + "\r\n"), std::string::npos) << a.Protocol();
  const HistoryState& hist = a.r.run.cs.hist;
  EXPECT_EQ(hist.kept, command.substr(0, KeptLen));
  EXPECT_EQ(hist.entry[hist.newest], "\xFF" + command.substr(0, HisLen - 1));
}

TEST(LongInput, CommentAndArgumentPromptTakeWholeLines) {
  const std::string text = Text(120);
  // Given on the action line, and asked for by "bitte spezifizieren:".
  for (const std::string& keys : {"{Esc}NOTIZ " + text + "{Enter}", "{Esc}NOTIZ{Enter}" + text + "{Enter}"}) {
    ActionRun a(keys);
    EXPECT_NE(a.Protocol().find("\r\n*** " + text + " *** \r\n"), std::string::npos) << a.Protocol();
  }
}

TEST(LongInput, ListDescriptionFillsItsRecordText) {
  const std::string text = Text(120);
  ActionRun a("{Esc}SICHERN lang{Enter}" + text + "{Enter}");
  const ListState& l = a.r.run.core.lists;
  const std::string file = a.r.fs.Get("UMF.ZSH");
  ASSERT_GE(file.size(), static_cast<size_t>(l.offset + l.record_size));
  // Bytes 23 to 127 hold the first 105 characters, byte 128 the mark.
  const std::string record = file.substr(static_cast<size_t>(l.offset), 128);
  EXPECT_EQ(record, "[        lang] [  12] " + text.substr(0, 105) + "+");
}

}  // namespace
}  // namespace zq::test

// The call of a run taken apart: its words, the parse of each word, the
// description file a word names, and the cases the call leaves.
#include "app/call.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/call_cases.h"

namespace zq {
namespace {

TEST(CallWords, SplitAtBlanks) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(CallWords(""), Words{});
  EXPECT_EQ(CallWords("   "), Words{});
  EXPECT_EQ(CallWords("UMF.DAT"), Words{"UMF.DAT"});
  EXPECT_EQ(CallWords(" UMF.DAT  3,2 /@ "), (Words{"UMF.DAT", "3,2", "/@"}));
}

// Each call: the words after the data file, then what it asks for or the
// word it is refused at.
TEST(ParseCall, Words) {
  struct Case {
    std::vector<std::string> after;
    std::string refused;  // the wrong word; empty: accepted
    int start;
    int count;
    int col;
    std::string value;
    int trace;
    std::string description;
  };
  const Case cases[] = {
      {{}, "", 1, 65000, 0, "", 0, ""},
      {{"3,2"}, "", 3, 2, 0, "", 0, ""},
      {{"12,0"}, "", 12, 65000, 0, "", 0, ""},                      // a count of 0: no limit
      {{"2,32767"}, "", 2, 32767, 0, "", 0, ""},
      {{"2,32768"}, "", 2, 65000, 0, "", 0, ""},                    // above 32767: no limit
      {{"2,-4"}, "", 2, 65000, 0, "", 0, ""},                       // below 1: no limit
      {{"1,3", "2"}, "", 2, 3, 0, "", 0, ""},                // a start line alone keeps the count
      {{"1,3", "2,0"}, "", 2, 65000, 0, "", 0, ""},                 // the last count given decides
      {{"255"}, "", 255, 65000, 0, "", 0, ""},
      {{"5=ABCDEFGHIJK"}, "", 1, 65000, 5, "ABCDEFGHI", 0, ""},  // the value holds 9 characters
      {{"3=a=b"}, "", 1, 65000, 3, "a=b", 0, ""},
      {{"254=X"}, "", 1, 65000, 254, "X", 0, ""},
      {{"/@"}, "", 1, 65000, 0, "", -1, ""},
      {{"/@", "/@@"}, "", 1, 65000, 0, "", 1, ""},
      {{"alt.zdb"}, "", 1, 65000, 0, "", 0, "alt.zdb"},
      {{"alt.zdb", "NEU.ZDB"}, "", 1, 65000, 0, "", 0, "NEU.ZDB"},
      {{"5="}, "5=", 1, 65000, 0, "", 0, ""},
      {{"=A"}, "=A", 1, 65000, 0, "", 0, ""},
      {{",7"}, ",7", 1, 65000, 0, "", 0, ""},
      {{"7,"}, "7,", 1, 65000, 0, "", 0, ""},
      {{"x=1"}, "x=1", 1, 65000, 0, "", 0, ""},
      {{"0=1"}, "0=1", 1, 65000, 0, "", 0, ""},                        // no column 0
      {{"255=1"}, "255=1", 1, 65000, 0, "", 0, ""},                    // nor one behind the case line
      {{"2,x"}, "2,x", 1, 65000, 0, "", 0, ""},
      {{"2,3,4"}, "2,3,4", 1, 65000, 0, "", 0, ""},
      {{"0"}, "0", 1, 65000, 0, "", 0, ""},                            // no line 0
      {{"256"}, "256", 1, 65000, 0, "", 0, ""},                        // the start line holds 1..255
      {{"256,1"}, "256,1", 1, 65000, 0, "", 0, ""},
      {{"/@@@"}, "/@@@", 1, 65000, 0, "", 0, ""},
      {{"NOFILE.ZDB"}, "NOFILE.ZDB", 1, 65000, 0, "", 0, ""},          // nothing there by that name
      {{"3,2", "x", "5="}, "x", 1, 65000, 0, "", 0, ""},               // the first wrong word is told
  };
  const std::set<std::string> there = {"alt.zdb", "NEU.ZDB"};
  const NameExists exists = [&there](const std::string& name) { return there.count(name) > 0; };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"umf.dat"};
    words.insert(words.end(), c.after.begin(), c.after.end());
    const std::string what = ::testing::PrintToString(c.after);
    const std::variant<Call, CallError> parsed = ParseCall(words, exists);
    if (!c.refused.empty()) {
      ASSERT_TRUE(std::holds_alternative<CallError>(parsed)) << what;
      EXPECT_EQ(std::get<CallError>(parsed).word, c.refused) << what;
      continue;
    }
    ASSERT_TRUE(std::holds_alternative<Call>(parsed)) << what;
    const Call& call = std::get<Call>(parsed);
    EXPECT_EQ(call.input_name, "umf.dat") << what;
    EXPECT_EQ(call.filter.start_line, c.start) << what;
    EXPECT_EQ(call.filter.line_count, c.count) << what;
    EXPECT_EQ(call.filter.filter_col, c.col) << what;
    EXPECT_EQ(call.filter.filter_value, c.value) << what;
    EXPECT_EQ(call.trace, c.trace) << what;
    EXPECT_EQ(call.description, c.description) << what;
  }
}

TEST(ParseCall, NoWordsNameNoFile) {
  const std::variant<Call, CallError> parsed = ParseCall({}, [](const std::string&) { return true; });
  ASSERT_TRUE(std::holds_alternative<Call>(parsed));
  EXPECT_EQ(std::get<Call>(parsed).input_name, "");
}

TEST(DescriptionNameOf, Forms) {
  struct Case {
    std::string word, shown, typed;
    bool valid;
  };
  const Case cases[] = {
      {"alt", "ALT.ZDB", "alt.ZDB", true},           // no type: .ZDB
      {"alt.zdb", "ALT.ZDB", "alt.zdb", true},
      {"Alt.Txt", "ALT.TXT", "Alt.Txt", true},       // a type given stays
      {"ABCDEFGH", "ABCDEFGH.ZDB", "ABCDEFGH.ZDB", true},
      {"ABCDEFGHI", "ABCDEFGHI.ZDB", "ABCDEFGHI.ZDB", false},  // 9 characters
      {".zdb", ".ZDB", ".zdb", false},               // no name before the "."
      {"daten/alt", "DATEN/ALT.ZDB", "daten/alt.ZDB", true},
      {"d.x/alt", "D.X/ALT.ZDB", "d.x/alt.ZDB", true},  // a "." of the folder is not the type's
      {"C:\\WORK\\ALT", "C:\\WORK\\ALT.ZDB", "C:\\WORK\\ALT.ZDB", true},
      {"daten/", "DATEN/.ZDB", "daten/.ZDB", false},
  };
  for (const Case& c : cases) {
    const DescriptionName n = DescriptionNameOf(c.word);
    EXPECT_EQ(n.shown, c.shown) << c.word;
    EXPECT_EQ(n.typed, c.typed) << c.word;
    EXPECT_EQ(n.valid, c.valid) << c.word;
  }
}

// The index entries of a run's lines: 0 marks a line that is no case. The
// filter's answers are given per line ('+' passes), and the lines it is
// asked for are checked.
TEST(ApplyCallFilter, Cases) {
  struct Case {
    int lines;
    int start;
    int col;               // 0: no column filter
    std::string passes;    // per line: '+' passes the filter
    std::string kept;      // per index entry: '+' still a case
    int available;
    std::vector<int> asked;
  };
  const Case cases[] = {
      {5, 1, 0, "", "+++++++", 5, {}},
      {5, 3, 0, "", "--+++++", 3, {}},
      {5, 5, 0, "", "----+++", 1, {}},
      {5, 6, 0, "", "-----++", 0, {}},     // start line behind the last line: no case
      {5, 9, 0, "", "-----++", 0, {}},     // and not a negative count
      {0, 1, 0, "", "+++++++", 0, {}},
      {5, 1, 7, "+-+-+", "+-+-+++", 3, {0, 1, 2, 3, 4}},
      {5, 2, 7, "+-+-+", "--+-+++", 2, {1, 2, 3, 4}},  // asked from the start line on
      {5, 1, 7, "-----", "-----++", 0, {0, 1, 2, 3, 4}},
      {5, 7, 7, "+++++", "-----++", 0, {}},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> offsets(7);
    for (size_t i = 0; i < offsets.size(); ++i) offsets[i] = static_cast<int32_t>(10 * (i + 1));
    CaseIndex lines_index = CaseIndex::FromSigned(offsets);
    CallFilter call;
    call.start_line = static_cast<uint8_t>(c.start);
    call.filter_col = static_cast<int16_t>(c.col);
    call.filter_value = "1";
    std::vector<int> asked;
    const int available = ApplyCallFilter(lines_index, c.lines, call, [&](int i) {
      asked.push_back(i);
      return c.passes.at(static_cast<size_t>(i)) == '+';
    });
    const std::string what = "lines " + std::to_string(c.lines) + " start " + std::to_string(c.start) +
                             " col " + std::to_string(c.col);
    EXPECT_EQ(available, c.available) << what;
    EXPECT_EQ(asked, c.asked) << what;
    const std::vector<int32_t>& index = lines_index.Signed();
    std::string kept;
    for (size_t i = 0; i < index.size(); ++i) {
      kept += index[i] != 0 ? '+' : '-';
      if (index[i] != 0) {
        EXPECT_EQ(index[i], static_cast<int32_t>(10 * (i + 1))) << what;  // a kept entry is untouched
      }
    }
    EXPECT_EQ(kept, c.kept) << what;
  }
}

}  // namespace
}  // namespace zq

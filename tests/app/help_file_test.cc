// The installed call and help file read against the installed settings
// file: every offered action has its section, every general topic can be
// reached with HILFE, the sections fit the screen, and both files are code
// page 437 text with CR LF line ends.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "action/table.h"
#include "base/strings.h"
#include "help/viewer.h"
#include "support/harness.h"
#include "support/source_file.h"

namespace zq::test {
namespace {

constexpr const char* kZsyFile = "ZELORA-Q.ZSY";
constexpr const char* kZsxFile = "ZELORA-Q.ZSX";

/// The lines of a CR LF text (the line ends dropped).
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  if (at < text.size()) lines.push_back(text.substr(at));
  return lines;
}

/// A section of the help file: its topic and the lines between its marks.
struct Section {
  std::string topic;
  std::vector<std::string> body;
  bool closed = false;  ///< an end line "$<" + topic follows
};

/// The sections in file order. The topic runs from the third character of
/// the start line up to the first blank after its first character.
std::vector<Section> Sections(const std::string& zsx) {
  std::vector<Section> all;
  Section* open = nullptr;
  for (const std::string& l : Lines(zsx)) {
    if (open == nullptr && l.starts_with("$>")) {
      const size_t blank = l.find(' ', 3);
      all.push_back({l.substr(2, blank == std::string::npos ? std::string::npos : blank - 2), {}});
      open = &all.back();
    } else if (open != nullptr && l == "$<" + open->topic) {
      open->closed = true;
      open = nullptr;
    } else if (open != nullptr) {
      open->body.push_back(l);
    }
  }
  return all;
}

/// The action table of the installed settings file.
ActionTable InstalledTable() {
  Harness h;
  h.fs.Put(kZsyFile, SourceFile("share/ZELORA-Q.ZSY"));
  ActionTable t;
  EXPECT_TRUE(ReadActionTable(h.run.io, t, kZsyFile));
  return t;
}

TEST(InstalledHelpFile, EveryOfferedActionAndEveryTopicIsReachable) {
  const ActionTable t = InstalledTable();
  std::map<std::string, Section> by_topic;
  for (const Section& s : Sections(SourceFile("share/ZELORA-Q.ZSX"))) {
    EXPECT_TRUE(s.closed) << s.topic;
    EXPECT_TRUE(by_topic.emplace(s.topic, s).second) << "twice: " << s.topic;
    // Fixed topics begin with "#"; the two indexes list the others.
    EXPECT_TRUE(s.topic[0] == '#' || s.topic[0] == ' ' || s.topic[0] == '$') << s.topic;
    if (s.topic[0] == ' ') {
      // HILFE <word> shows an action's section whenever the word begins an
      // action's name: a general topic must not.
      const ActionMatch m = MatchAction(t, s.topic.substr(1));
      EXPECT_LT(m.number, 0) << s.topic << " is taken for the action "
                             << (m.number >= 0 ? t.action_name[static_cast<size_t>(m.number)] : "");
    }
    if (s.topic[0] == '$') {
      const ActionMatch m = MatchAction(t, s.topic.substr(1));
      ASSERT_GE(m.number, 0) << "no offered action " << s.topic;
      EXPECT_EQ("$" + UpperCase(t.action_name[static_cast<size_t>(m.number)]), s.topic);
    }
  }
  int offered = 0;
  for (int k = 0; k < kActionCount; ++k) {
    if (t.action_slot[static_cast<size_t>(k)] == 0) continue;
    ++offered;
    const std::string topic = "$" + UpperCase(t.action_name[static_cast<size_t>(k)]);
    const auto s = by_topic.find(topic);
    ASSERT_TRUE(s != by_topic.end()) << "no section " << topic;
    // A heading "NAME: ..." and a text that says more than one line.
    ASSERT_GE(s->second.body.size(), 6u) << topic;
    EXPECT_EQ(s->second.body[1].rfind(topic.substr(1) + ": ", 0), 0u) << topic;
  }
  EXPECT_GT(offered, 0);
  for (const char* fixed : {"#VARUEB.F1", "#ZEIFPRZA.001", "#ANWS.F1", "#ANWS.HILFE", " IRGENDWAS",
                            " ANWEISUNGEN"})
    EXPECT_TRUE(by_topic.contains(fixed)) << fixed;
}

TEST(InstalledHelpFile, SectionsFitTheScreen) {
  // A text line is shown behind 4 blanks, the first one behind
  // "Hilfestellung:" too; a stretch up to a pause (or the end, where the
  // help waits for a key) must stay on the 24 rows above the status line.
  for (const Section& s : Sections(SourceFile("share/ZELORA-Q.ZSX"))) {
    bool first = true;
    int stretch = 1;  // the row of "Hilfestellung:"
    for (const std::string& l : s.body) {
      const std::string head = l.substr(0, 2);
      if (head == "$$" || head == "$+" || head == "$-" || head == "$#") continue;
      if (head == "$*") {
        stretch = 0;
        continue;
      }
      EXPECT_LE(l.size(), first ? 80u - 18u : 76u) << s.topic << ": " << l;
      if (!first) ++stretch;
      first = false;
    }
    EXPECT_LE(stretch, 23) << s.topic;
  }
  // F1 at the action prompt shows its help from the top of a clear screen
  // and draws the table from row 18 on: the help must end above it.
  Harness h;
  h.fs.Put(kZsxFile, SourceFile("share/ZELORA-Q.ZSX"));
  Help(h.run.io, kZsxFile, "#ANWS.F1");
  EXPECT_EQ(h.Row(2), "Hilfestellung:    Anweisungsbildschirm");
  for (int row = 18; row < 25; ++row) EXPECT_EQ(h.Row(row), "") << row;
}

TEST(InstalledSettingsFiles, CodePage437WithCrLfLineEnds) {
  // UTF-8 forms of the umlauts, sharp s and the angle quotes: a file saved
  // by an editor in the wrong code page.
  const std::vector<std::string> utf8 = {"\xC3\x84", "\xC3\x96", "\xC3\x9C", "\xC3\xA4",
                                         "\xC3\xB6", "\xC3\xBC", "\xC3\x9F", "\xC2\xAB",
                                         "\xC2\xBB"};
  for (const char* name : {"share/ZELORA-Q.ZSY", "share/ZELORA-Q.ZSX"}) {
    const std::string f = SourceFile(name);
    ASSERT_GE(f.size(), 2u) << name;
    EXPECT_EQ(f.substr(f.size() - 2), "\r\n") << name;
    for (size_t i = 0; i < f.size(); ++i) {
      if (f[i] == '\n') {
        EXPECT_TRUE(i > 0 && f[i - 1] == '\r') << name << ": lone LF at " << i;
      } else if (f[i] == '\r') {
        EXPECT_TRUE(i + 1 < f.size() && f[i + 1] == '\n') << name << ": lone CR at " << i;
      }
    }
    for (const std::string& u : utf8) EXPECT_EQ(f.find(u), std::string::npos) << name;
    // The umlauts are there, in code page 437 (a-umlaut 0x84).
    EXPECT_NE(f.find('\x84'), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace zq::test

// Whole runs through the main loop: the opening, the pattern prompt, the
// collection, the analysis prompt and run, and the end of the run.
#include "base/command_line.h"
#include "app/mainloop.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/limits.h"
#include "console/keys.h"
#include "app/fixture.h"
#include "app/listfile.h"
#include "data/listfile.h"
#include "data/lists.h"
#include "help/recorder.h"
#include "support/memory_files.h"

namespace zq::test {
namespace {

/// A list file whose header holds 3 lists, the count written as "003   " so
/// that a rewrite (which right-aligns it) shows.
std::string ListFileWithThreeLists() {
  std::string head = FormatListHeader({148, 20, 4, 0});
  head.replace(30, 6, "003   ");
  std::string lists;
  for (const char* name : {"1", "2", "3"}) lists += FormatListRecord(ListName(name), 4, "", "++++");
  return head + std::string(20, '\0') + lists;
}

/// The protocol of a fresh run before anything is sent to it.
const std::string kProtocolStart =
    "Zelora-Q  Version 1.0  vom 22.12.2026\r\n"
    "Protokoll fuer Datei UMF.DAT                           [ 1. 2.2003,09:05] \r\n"
    "<$>\r\n";

/// Number of the screen row that holds the text, 0 if none.
int RowOf(const Harness& h, const std::string& text) {
  for (int i = 1; i <= h.run.con.screen().rows(); ++i)
    if (h.Row(i) == text) return i;
  return 0;
}

TEST(MainLoop, EscAtTheStartEndsAtOnce) {
  Harness h("{Esc}");
  Install(h);
  h.fs.Put("UMF.ZSH", ListFileWithThreeLists());
  EXPECT_EQ(Go(h, {"UMF.DAT"}), 0);
  int begin = RowOf(h, "Beginn Auswertung (AnyKey oder Esc) \xAF");
  ASSERT_GT(begin, 0) << h.Screen();
  EXPECT_EQ(h.Row(begin + 1), "--- Ende Zelora-Q ---");
  EXPECT_EQ(h.fs.Get("UMF.ZDP"), kProtocolStart);           // no closing line
  EXPECT_EQ(h.fs.Get("UMF.ZSH"), ListFileWithThreeLists());  // header not rewritten
  EXPECT_FALSE(h.run.core.lists.file);                        // but closed (lock released)
  EXPECT_EQ(h.run.con.screen().attr(), kDarkGray);
}

// Wherever the keys run out, the run ends through the end sequence.
TEST(MainLoop, EndOfKeysAtEachPromptClosesTheRun) {
  const char* scripts[] = {
      "x",                      // variable overview of the pattern prompt
      "xSE",                    // inside the line editor
      "x{Esc}",                 // Esc at the pattern prompt, back at the pattern screen
      "xSEX{Enter}",            // analysis-type prompt
      "xSEX{Enter}h",           // after an analysis
      "xSEX{Enter}{BS}",        // Backspace before any analysis was chosen
      "xZZZ{Enter}",            // pause of a pattern error
      "xSEX=9{Enter}",          // nothing collected
      "x{Enter}",               // empty pattern line
  };
  for (const char* keys : scripts) {
    Harness h(keys);
    Install(h);
    h.fs.Put("UMF.ZSH", ListFileWithThreeLists());
    EXPECT_EQ(Go(h, {"UMF.DAT"}), 0) << keys;
    std::string p = h.fs.Get("UMF.ZDP");
    const std::string closing = "UMF.ZDP abgeschlossen. <$$$>\r\n";
    ASSERT_GE(p.size(), closing.size()) << keys;
    EXPECT_EQ(p.substr(p.size() - closing.size()), closing) << keys;
    EXPECT_EQ(p.substr(0, kProtocolStart.size()), kProtocolStart) << keys;
    int end = RowOf(h, "--- Ende Zelora-Q ---");
    ASSERT_GT(end, 3) << keys << "\n" << h.Screen();
    EXPECT_EQ(h.Row(end - 1), "") << keys;
    EXPECT_EQ(h.Row(end - 2), "3 Hintergrundlisten") << keys;
    EXPECT_EQ(h.Row(end - 3), " ---> *.ZDP Ausgabe ---> Datei UMF.ZDP (WIN) 2") << keys;
    EXPECT_EQ(h.fs.Get("UMF.ZSH").substr(30, 6), "     3") << keys;
    EXPECT_FALSE(h.run.core.lists.file) << keys;
    EXPECT_FALSE(h.run.data.file) << keys;
  }
}

TEST(MainLoop, NoListsNoListLine) {
  Harness h("x");
  Install(h);
  Go(h, {"UMF.DAT"});
  int end = RowOf(h, "--- Ende Zelora-Q ---");
  ASSERT_GT(end, 2);
  EXPECT_EQ(h.Row(end - 2), " ---> *.ZDP Ausgabe ---> Datei UMF.ZDP (WIN) 2");
  EXPECT_EQ(h.fs.Get("UMF.ZSH").substr(30, 6), "     0");
}

TEST(MainLoop, BackspaceAtTheStartChecksTheRepresentations) {
  Harness h("{BS}");
  Install(h);
  Go(h, {"UMF.DAT"});
  std::string p = h.fs.Get("UMF.ZDP");
  std::string check = "Pruefung Kode-Darstellung fuer KodArt= -1\r\n"
                      "++++ ||-- ++#* - |! >>        (WIN)     \r\n" +
                      kRepr0.substr(0, 40) + "\r\n" + kRepr1.substr(0, 40) + "\r\n<$>\r\n";
  EXPECT_EQ(p.substr(kProtocolStart.size(), check.size()), check);
  EXPECT_TRUE(h.run.core.main_loop_ran);
}

TEST(MainLoop, PatternScreenShowsHeaderPatternAndVariables) {
  Harness h("x");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.Row(1), "UMF.DAT    4 Vgge: ausgewaehlte 4. \\TFM: keine. FMW: ( ) aus");
  EXPECT_EQ(h.Row(2), "KEIN Muster definiert !");
  EXPECT_TRUE(Shows(h, "1= SEX"));
  EXPECT_TRUE(Shows(h, "2= AGE"));
}

TEST(MainLoop, EmptyLineBeforeAnyPatternReturnsToAFreshPatternScreen) {
  Harness h("x{Enter}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.Row(2), "KEIN Muster definiert !");
  EXPECT_FALSE(Shows(h, "Analyseart"));
  EXPECT_EQ(h.run.ana.current, 0);
}

TEST(MainLoop, OfferedLettersFollowThePattern) {
  struct Case {
    std::string pattern;
    std::string prompt;
  };
  const Case cases[] = {
      {"SEX", "Analyseart(MHVZI):"},
      {"SEX=1{Enter}{Enter}", "Analyseart(AMHVZI):"},  // two listed cases confirmed
      {"SEX/AGE", "Analyseart(MHVZIXRSKY):"},
      {"SEX:AGE", "Analyseart(MHVZIXRSKY):"},
  };
  for (const Case& c : cases) {
    Harness h("x" + c.pattern + "{Enter}");
    Install(h);
    Go(h, {"UMF.DAT"});
    EXPECT_TRUE(Shows(h, c.prompt)) << c.pattern << "\n" << h.Screen();
  }
}

TEST(MainLoop, CollectionShowsTheCountsAndKeepsTheStore) {
  Harness h("xAGE{Enter}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.pat.MusZae, 3);  // 12, 25 and 30; 12 twice
  EXPECT_EQ(h.run.pat.MusVon, 1);
  EXPECT_EQ(h.run.pat.MusBis, 3);
  EXPECT_EQ(h.run.pat.store[1].s, "12");
  EXPECT_EQ(h.run.pat.store[1].count, 2);
  EXPECT_EQ(h.run.cs.hist.kept, "AGE");
}

TEST(MainLoop, ComparisonListsTheCasesThenCollects) {
  Harness h("xSEX=1{Enter}{Enter}{Enter}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.pat.cp.TrfVgl, 1);
  EXPECT_TRUE(Shows(h, "2 Vorgaenge nachgewiesen")) << h.Screen();
  EXPECT_TRUE(Shows(h, "Analyseart(AMHVZI):")) << h.Screen();
}

TEST(MainLoop, ComparisonWithoutMatchesCountsNoneAndStillCollects) {
  Harness h("xSEX=9{Enter}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_TRUE(Shows(h, "0 Vorgaenge nachgewiesen")) << h.Screen();
  EXPECT_TRUE(Shows(h, "4 Vgge gelesen, 4 verfuegbar: SEX"));
}

TEST(MainLoop, OperatorNotBehindTheItemsIsPatternError2) {
  Harness h("xSEX AGE=1{Enter}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_TRUE(Shows(h, "Musterfehler 2")) << h.Screen();
  EXPECT_FALSE(Shows(h, "Analyseart"));
}

// After a pattern error the line typed comes back, not a history entry,
// so that it can be mended; the faulty line is neither kept nor added.
TEST(MainLoop, PatternErrorBringsTheLineTypedBackToBeMended) {
  const std::string upto_error = "xSEX,AGE{Enter}{Enter}1-3{Enter}{Enter}2-1{Enter}k";
  Harness h(upto_error);
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.pat.error, 102);
  EXPECT_TRUE(HasRow(h, "RET / ESC, Variable:     2-1")) << h.Screen();
  EXPECT_EQ(h.run.cs.hist.kept, "1-3");
  EXPECT_EQ(h.run.cs.hist.newest, 2);

  // Mended in place, it is accepted and collected.
  Harness mended(upto_error + "{Home}{Del}1{End}{BS}2{Enter}");
  Install(mended);
  Go(mended, {"UMF.DAT"});
  EXPECT_TRUE(Shows(mended, "4 Vgge gelesen, 4 verfuegbar: 1-2")) << mended.Screen();
  EXPECT_EQ(mended.run.cs.hist.kept, "1-2");

  // A faulty comparison brings its line back as well.
  Harness cmp("xSEX<12{Enter}k");
  Install(cmp);
  Go(cmp, {"UMF.DAT"});
  EXPECT_TRUE(HasRow(cmp, "RET / ESC, Variable:     SEX<12")) << cmp.Screen();
}

// A comparison that fails its checks drops its pattern: the store still
// holds the previous collection, and an empty line must not analyse it
// under the new pattern.
TEST(MainLoop, FaultyComparisonLeavesNoPatternToAnalyse) {
  struct Case {
    std::string pattern;
    std::string error;
  };
  const Case cases[] = {
      {"SEX AGE=1", "Musterfehler 2"},   // operator not right behind the items
      {"SEX:AGE=1", "Musterfehler 11"},  // one code for two named variables
  };
  for (const Case& c : cases) {
    // x starts; AGE is collected and counted; Return leads to a new pattern;
    // the faulty pattern, a key at its pause, the history line it brings back
    // is rubbed out and Return pressed on the empty line.
    const std::string upto_error = "xAGE{Enter}h{Enter}" + c.pattern + "{Enter}";
    Harness at_error(upto_error);
    Install(at_error);
    Go(at_error, {"UMF.DAT"});
    EXPECT_TRUE(Shows(at_error, c.error)) << c.pattern << "\n" << at_error.Screen();

    std::string keys = upto_error + "x";
    for (size_t i = 0; i < c.pattern.size(); ++i) keys += "{BS}";
    Harness h(keys + "{Enter}");
    Install(h);
    Go(h, {"UMF.DAT"});
    EXPECT_EQ(h.run.pat.cp.VarAkt, 0) << c.pattern;
    // Back on a fresh pattern screen, not at the analysis prompt.
    EXPECT_EQ(h.Row(2), "KEIN Muster definiert !") << c.pattern << "\n" << h.Screen();
    EXPECT_FALSE(Shows(h, "Analyseart")) << c.pattern;
  }
}

/// Number of the screen row that begins with the text, 0 if none.
int RowStarting(const Harness& h, const std::string& text) {
  for (int i = 1; i <= h.run.con.screen().rows(); ++i)
    if (h.Row(i).rfind(text, 0) == 0) return i;
  return 0;
}

// What follows a pattern error on the pattern screen is written on clean
// rows: the answered pause leaves row 25, and the rows below the input line
// lose the message before the case listing, a new message or the end lines
// are written there.
TEST(MainLoop, RowsBelowTheInputLineAfterAPatternError) {
  const std::string ruler = "    |" + std::string(74, '-');
  const std::string output = " ---> *.ZDP Ausgabe ---> Datei UMF.ZDP (WIN) 2";
  struct Case {
    std::string keys;
    std::vector<std::string> below;  // rows from the one below the input line on
  };
  const Case cases[] = {
      // Keys end in the editor: the end lines over the message.
      {"xZZZ{Enter}k", {output, "3 Hintergrundlisten", "", "--- Ende Zelora-Q ---", ""}},
      {"xSEX<12{Enter}k", {output, "3 Hintergrundlisten", "", "--- Ende Zelora-Q ---", ""}},
      // A comparison after the error: its listing, then the collection.
      {"xZZZ{Enter}k{Esc}SEX=1{Enter}{Enter}{Enter}",
       {ruler, "  1=112", "  3=125", "2 Vorgaenge nachgewiesen",
        "4 Vgge gelesen, 4 verfuegbar: SEX"}},
      // A second error, the keys ending at its pause: only its own message.
      {"xSEX<12{Enter}k{Esc}ZZZ{Enter}",
       {" +++ Musterfehler 101 +++ Variable unbekannt: \xAFZZZ\xAE", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Harness h(c.keys);
    Install(h);
    h.fs.Put("UMF.ZSH", ListFileWithThreeLists());
    Go(h, {"UMF.DAT"});
    const int input = RowStarting(h, "RET / ESC, Variable:");
    ASSERT_GT(input, 0) << h.Screen();
    for (size_t i = 0; i < c.below.size(); ++i)
      EXPECT_EQ(h.Row(input + 1 + static_cast<int>(i)), c.below[i]) << i << "\n" << h.Screen();
    EXPECT_FALSE(Shows(h, "Vergleichs-")) << h.Screen();
  }
  // Answered, the pause is gone while the line is edited again.
  Harness h("xZZZ{Enter}k");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_FALSE(Shows(h, "weiter")) << h.Screen();
}

TEST(MainLoop, AnalysisLetterRunsItAndTheNextPatternRunsItAgain) {
  Harness h("xSEX{Enter}h{Enter}AGE{Enter}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.ana.current, 'H');
  EXPECT_EQ(h.run.ana.preselected, 'h');
  // The frequencies of AGE ran without a letter typed: its values are shown.
  EXPECT_TRUE(Shows(h, "  3:   1  25.0")) << h.Screen();
  EXPECT_TRUE(Shows(h, "Analyseart(MHVZI): (H)"));
  // Lower-case letters keep the output on the screen.
  EXPECT_EQ(h.fs.Get("UMF.ZDP").find("AGE"), std::string::npos);
}

TEST(MainLoop, UpperCaseLetterSendsTheAnalysisToTheProtocol) {
  Harness h("xSEX{Enter}H");
  Install(h);
  Go(h, {"UMF.DAT"});
  std::string p = h.fs.Get("UMF.ZDP");
  std::string rest = p.substr(kProtocolStart.size());
  EXPECT_NE(rest.find("SEX"), std::string::npos) << p;
  EXPECT_NE(rest.find("<$>\r\nUMF.ZDP abgeschlossen. <$$$>\r\n"), std::string::npos) << p;
}

TEST(MainLoop, BackspaceAtTheAnalysisPromptRunsTheAnalysisAgainOnTheScreen) {
  Harness h("xSEX{Enter}H{BS}");
  Install(h);
  Go(h, {"UMF.DAT"});
  std::string p = h.fs.Get("UMF.ZDP");
  // One run went to the protocol; the second one stayed on the screen.
  size_t first = p.find("<$>\r\n", kProtocolStart.size());
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(p.find("<$>\r\n", first + 1), std::string::npos);
}

TEST(MainLoop, PreselectedBivariateAnalysisBecomesFrequenciesWithoutSecondGroup) {
  for (std::string second : {"SEX", "AGE:SEX"}) {
    Harness h("xSEX/AGE{Enter}k{Enter}" + second + "{Enter}");
    Install(h);
    Go(h, {"UMF.DAT"});
    EXPECT_EQ(h.run.ana.current, 'H') << second << "\n" << h.Screen();
    EXPECT_TRUE(Shows(h, "Analyseart(MHVZ") ) << second;
  }
}

// The intercorrelation works on a first group alone, so it stays.
TEST(MainLoop, PreselectedIntercorrelationStaysWithoutSecondGroup) {
  Harness h("xSEX,AGE{Enter}i{Esc}{Enter}AGE,SEX{Enter}{Esc}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.ana.current, 'I') << h.Screen();
  // The matrix of the second pattern came without a letter typed.
  EXPECT_TRUE(HasRow(h, "     \xB3" "AGE  \xB3")) << h.Screen();
}

TEST(MainLoop, PreselectedBivariateAnalysisStaysWithASecondGroup) {
  Harness h("xSEX/AGE{Enter}i{Enter}AGE/SEX{Enter}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.run.ana.current, 'I');
}

TEST(MainLoop, ReturnAtTheAnalysisPromptLeadsToANewPattern) {
  Harness h("xSEX{Enter}{Enter}");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.Row(2), "SEX");  // the pattern screen with the current pattern
}

TEST(MainLoop, FailedStartOnlyWritesTheEndLine) {
  Harness h("x");
  Install(h);
  Go(h, {"NOPE.DAT"});
  EXPECT_FALSE(h.fs.Exists("NOPE.ZDP"));
  int end = RowOf(h, "--- Ende Zelora-Q ---");
  ASSERT_GT(end, 0);
  EXPECT_EQ(h.Row(end - 1), "");
  EXPECT_FALSE(Shows(h, "Ausgabe --->"));
}

TEST(MainLoop, EndOfKeysAtTheInputFilePromptEndsTheRun) {
  Harness h;
  Install(h);
  EXPECT_EQ(Go(h, {}), 0);
  EXPECT_TRUE(Shows(h, "Eingabedatei: UMF.DAT    - sonst \xAE"));
  EXPECT_TRUE(HasRow(h, "--- Ende Zelora-Q ---"));
  EXPECT_FALSE(h.fs.Exists("UMF.ZSH"));
}

}  // namespace
}  // namespace zq::test

namespace zq::test {
namespace {

TEST(MainLoop, RunWithoutDescriptionWorksOnColumns) {
  // Return confirms the missing description, x starts, then a column range.
  Harness h("{Enter}x2-3{Enter}");
  Install(h);
  h.fs.Put("COLS.DAT", kData);
  Go(h, {"COLS.DAT"});
  EXPECT_EQ(h.run.data.AnzVar, 0);
  EXPECT_TRUE(Shows(h, "4 Vgge gelesen, 4 verfuegbar:")) << h.Screen();
  EXPECT_EQ(h.run.pat.MusZae, 3);
}

}  // namespace
}  // namespace zq::test

namespace zq::test {
namespace {

TEST(MainLoop, EndLineNamesTheFileRepresentationOfTheCall) {
  Harness run("{Enter}x");  // the default call taken as it is, then the start
  Install(run, "UMF.DAT &&DOS");
  Go(run, {});
  EXPECT_EQ(run.run.cs.out.KodArt, 1);
  EXPECT_TRUE(Shows(run, " ---> *.ZDP Ausgabe ---> Datei UMF.ZDP (DOS) 2")) << run.Screen();
}

}  // namespace
}  // namespace zq::test

namespace zq::test {
namespace {

/// 25 cases with the ages 10 to 34: a frequency table of AGE needs a page pause.
void InstallManyAges(Harness& h) {
  Install(h);
  std::string data;
  for (int age = 10; age < 35; ++age) data += "1" + std::to_string(age) + "\r\n";
  h.fs.Put("UMF.DAT", data);
}

// An analysis that ends with an extended key hands it to the stepping, whose
// end key decides: 255 runs the analysis again, 0 collects again and then
// runs it, any other key leads back to the analysis prompt.
TEST(MainLoop, ExtendedEndKeyOfAnAnalysisGoesToTheStepping) {
  struct Case {
    std::vector<int> answers;   // end key the stepping gives at each call
    std::vector<int> drivar;    // DriVar seen at each call (1 after a collection)
  };
  const Case cases[] = {
      {{255, 80}, {1, 7}},  // the table again on the same store, then the prompt
      {{0, 80}, {1, 1}},    // collected again, the table again, then the prompt
      {{80}, {1}},          // straight back to the prompt
  };
  for (const Case& c : cases) {
    // Down at the page pause ends each table with an extended key.
    std::string keys = "xAGE{Enter}h";
    for (size_t i = 0; i < c.answers.size(); ++i) keys += "{Down}";
    Harness h(keys);
    InstallManyAges(h);
    std::vector<int> got, drivar;
    h.run.step_hook = [&](int key) {
      zq::Run& r = h.run;
      got.push_back(key);
      drivar.push_back(r.pat.DriVar);
      r.pat.DriVar = 7;  // a collection sets it back to 1
      int answer = c.answers[got.size() - 1];
      // As the stepping does, 255 and 0 remember the analysis.
      if (answer == 255 || answer == 0) r.ana.preselected = static_cast<char>(r.ana.current + 32);
      return answer;
    };
    Go(h, {"UMF.DAT"});
    const std::string what = std::to_string(c.answers[0]);
    EXPECT_EQ(got, std::vector<int>(c.answers.size(), kScanDown)) << what << "\n" << h.Screen();
    EXPECT_EQ(drivar, c.drivar) << what;
    // The last table is on the screen (after a new collection on a cleared
    // one), then the prompt.
    EXPECT_TRUE(Shows(h, " 10:   1")) << what << "\n" << h.Screen();
    EXPECT_TRUE(Shows(h, "Analyseart(MHVZI): (H)")) << what;
  }
}

// After collecting a pattern with a third variable the stepping takes its
// first page-down step at once, with "Q" as the preset key.
TEST(MainLoop, CollectionWithAThirdVariableStepsOnce) {
  Harness h("xSEX:AGE{Enter}");
  Install(h);
  std::vector<std::pair<int, int>> calls;  // key and preset key of each call
  h.run.step_hook = [&](int key) {
    zq::Run& r = h.run;
    calls.emplace_back(key, r.cs.key.preset);
    r.ana.preselected = static_cast<char>(r.ana.current + 32);  // remembers the analysis
    return 255;
  };
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{kScanPgDn, 'Q'}}));
  // No analysis was current, so none runs at once: the prompt comes.
  EXPECT_EQ(h.run.ana.preselected, 0);
  EXPECT_FALSE(Shows(h, "vorang Ausw"));
  EXPECT_TRUE(Shows(h, "Analyseart(MHVZIXRSKY):")) << h.Screen();

  Harness plain("xSEX/AGE{Enter}");  // no third variable: no step
  Install(plain);
  int steps = 0;
  plain.run.step_hook = [&](int) { return ++steps, 255; };
  Go(plain, {"UMF.DAT"});
  EXPECT_EQ(steps, 0);
}

/// The data file of a run whose reads at an offset (the cases) fail, or
/// find the file cut short, while the index is read as it is.
class CaseReadFaults : public FileSystem {
 public:
  enum Fault { kIoError, kCutShort };
  explicit CaseReadFaults(Fault f) : fault_(f) {}
  std::unique_ptr<File> Open(std::string_view name, OpenMode mode, int* io) override {
    std::unique_ptr<File> f = mem.Open(name, mode, io);
    if (!f || name != "UMF.DAT") return f;
    return std::make_unique<Faulty>(std::move(f), fault_);
  }
  bool Exists(std::string_view name) override { return mem.Exists(name); }
  std::string CurrentDir() override { return mem.CurrentDir(); }
  bool Rename(std::string_view from, std::string_view to, int* io) override {
    return mem.Rename(from, to, io);
  }
  bool Remove(std::string_view name, int* io) override { return mem.Remove(name, io); }
  MemoryFileSystem mem;

 private:
  struct Faulty : File {
    Faulty(std::unique_ptr<File> f, Fault fault) : f_(std::move(f)), fault_(fault) {}
    long Read(void* buf, size_t n) override { return f_->Read(buf, n); }
    long ReadAt(void*, size_t, int64_t) override { return fault_ == kIoError ? -1 : 0; }
    bool Write(const void* buf, size_t n) override { return f_->Write(buf, n); }
    bool Seek(int64_t pos) override { return f_->Seek(pos); }
    int64_t Size() override { return f_->Size(); }
    bool Flush() override { return f_->Flush(); }
    bool Lock() override { return f_->Lock(); }
    std::unique_ptr<File> f_;
    Fault fault_;
  };
  Fault fault_;
};

// A case that cannot be read ends the run with a message naming the file;
// a case no longer whole where it was indexed also names its line.
TEST(MainLoop, CaseReadFaultsEndTheRunWithTheirMessage) {
  struct Case {
    CaseReadFaults::Fault fault;
    const char* message;
  };
  const Case cases[] = {
      {CaseReadFaults::kIoError, " +++ E/A-Fehler beim Lesen der Eingabedatei UMF.DAT"},
      {CaseReadFaults::kCutShort,
       " +++ E/A-Fehler beim Lesen der Eingabedatei UMF.DAT: Zeile 1 ist nicht mehr vollstaendig, die Datei "
       "wurde waehrend des Laufs veraendert"},
  };
  for (const Case& c : cases) {
    HeadlessTerminal term("xAGE{Enter}h");
    CaseReadFaults fs(c.fault);
    fs.mem.Put(kZsy, SmallZsy());
    fs.mem.Put(kZsx, "UMF.DAT\r\n#HILFE\r\n");
    fs.mem.Put("UMF.DAT", kData);
    fs.mem.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
    zq::Run run(term, fs);
    EXPECT_EQ(MainProgram(run, {"UMF.DAT"}), kExitIoError);
    std::string screen;
    for (int i = 1; i <= run.con.screen().rows(); ++i) screen += run.con.screen().RowTrimmed(i);
    EXPECT_NE(screen.find(c.message), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Vgge gelesen"), std::string::npos) << "no count of blank cases";
    EXPECT_NE(screen.find("--- Ende Zelora-Q ---"), std::string::npos);
    // The protocol is closed in order.
    const std::string protocol = fs.mem.Get("UMF.ZDP");
    EXPECT_NE(protocol.find("UMF.ZDP abgeschlossen. <$$$>"), std::string::npos) << protocol;
  }
}

// More lines than the store holds: the start-up says so and the run ends.
TEST(MainLoop, TooManyLinesEndTheStart) {
  Harness h("x");
  Install(h);
  std::string many;
  for (int i = 0; i <= MusMax; ++i) many += "112\r\n";
  h.fs.Put("UMF.DAT", many);
  Go(h, {"UMF.DAT"});
  EXPECT_TRUE(HasRow(h, " +++ mehr als " + std::to_string(MusMax) + " Vorgaenge +++ ")) << h.Screen();
  EXPECT_FALSE(Shows(h, "Beginn Auswertung"));
  EXPECT_TRUE(Shows(h, "--- Ende Zelora-Q ---"));
}

// A pattern line longer than the screen row is taken whole: its comparison
// values behind the row's end count, and the protocol quotes it as typed.
TEST(MainLoop, PatternLineLongerThanTheRowIsTakenWhole) {
  std::string pattern = "AGE=";
  for (int v = 99; v >= 70; --v) pattern += std::to_string(v);
  pattern += "12";  // the ages of cases 1 and 4, from column 92 on
  ASSERT_GT(pattern.size(), static_cast<size_t>(KeptLen));
  Harness h("x" + pattern + "{Enter}N");
  Install(h);
  Go(h, {"UMF.DAT"});
  EXPECT_TRUE(Shows(h, "2 Vorgaenge nachgewiesen")) << h.Screen();
  const std::string p = h.fs.Get("UMF.ZDP");
  EXPECT_NE(p.find(" ===> Protokollieren: <" + pattern + "> \r\n"), std::string::npos) << p;
  EXPECT_EQ(h.run.cs.hist.kept, pattern.substr(0, KeptLen));
}

// PgDn leaves the editor to page the overview; the line typed is given up,
// and the screen shows it gone.
TEST(MainLoop, PageKeyInTheEditorTakesTheLineOffTheScreen) {
  std::string zdb = "* 0 Test\r\n";
  for (int k = 1; k <= 31; ++k) zdb += std::to_string(k) + ":V" + std::to_string(k) + "\r\n";
  for (const char* key : {"{PgDn}", "{PgUp}"}) {
    RecordedRun r(std::string("xGES") + key);
    r.fs.Put(kZsy, SmallZsy());
    r.fs.Put(kZsx, "UMF.DAT\r\n");
    r.fs.Put("UMF.DAT", kData);
    r.fs.Put("UMF.ZDB", zdb);
    r.run.core.program_path = "ZQ";
    MainProgram(r.run, {"UMF.DAT"});
    ASSERT_FALSE(r.term.shown.empty());
    // The overview waits for its next key: ten rows, the input on row 15.
    const Screen& s = r.term.shown.back();
    EXPECT_EQ(s.RowTrimmed(13).substr(0, 18), "Fuer  31 Variable:") << key;
    EXPECT_EQ(s.RowTrimmed(15), "RET / ESC, Variable:") << key;
  }
}

// At trace level -1 every extended key is echoed on a line of its own, F1
// at the overview before anything is typed as well as F1 in the editor.
TEST(MainLoop, TraceEchoOfF1StaysAboveTheHelp) {
  const std::string start = "{Enter}{Enter}{Enter}{Enter}";  // the trace pauses
  for (const char* keys : {"{F1}z", "S{F1}z"}) {
    RecordedRun r(start + keys);
    r.fs.Put(kZsy, SmallZsy());
    r.fs.Put(kZsx, "UMF.DAT\r\n$>#VARUEB.F1\r\nHilfe zur Musterzeile\r\n$<#VARUEB.F1\r\n");
    r.fs.Put("UMF.DAT", kData);
    r.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
    r.run.core.program_path = "ZQ";
    MainProgram(r.run, {"UMF.DAT", "/@"});
    ASSERT_FALSE(r.term.shown.empty());
    // The screen as the overview reads the key after the help.
    ASSERT_GE(r.term.shown.size(), 2u) << keys;
    const Screen& s = r.term.shown[r.term.shown.size() - 2];
    EXPECT_EQ(s.RowTrimmed(6), "RET / ESC, Variable:     z") << keys;
    EXPECT_EQ(s.RowTrimmed(7), "FT= 59 <;>") << keys;
    EXPECT_EQ(s.RowTrimmed(9), "Hilfestellung:    Hilfe zur Musterzeile") << keys;
  }
}

}  // namespace
}  // namespace zq::test

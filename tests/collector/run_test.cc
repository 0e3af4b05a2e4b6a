// The main sequence: parameters, the J/N dialogue, the collection and its messages.
#include "collector/run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "fake_fs.h"
#include "temp_dir.h"

namespace fk {
namespace {

const std::string kUsageTail =
    "Fallkorb <eingabe> <ausgabe> [SpaBereich[,Bereich]=<zeichen>] \n"
    "\a\aaktuelle Eingabe: <";
const std::string kHint =
    ">\n\nVerzeichnis (auf LaufWerk) nicht gefunden oder leer ... oder ... \n\n"
    "--- Ende Fallkorb --- \n";
const std::string kBannerLine = std::string(kBanner) + "\n";

// Three input files whose names differ in letter case. The tests expect the order .notiz,
// welle1.dat, WELLE2.DAT, which ignores case: plain byte order would put the upper-case W before
// the lower-case one. Each line is 9 bytes with its CR LF, so the files hold 9, 18 and 9 bytes.
class RunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_.Write("welle1.dat", "0001AB1\r\n0002CD2\r\n");
    data_.Write("WELLE2.DAT", "0003AB3\r\n");
    data_.Write(".notiz", "0004xAB\r\n");
  }
  /// Runs the tool with the parameters and keys, expecting the exit status;
  /// returns everything it wrote.
  std::string Run(std::vector<std::string> args, const std::string& keys, int status = 0) {
    // Once the string is used up, further questions get the end of input, so a short script stops
    // answering midway.
    ScriptKeys k(keys);
    std::ostringstream s;
    Out out(s);
    EXPECT_EQ(RunCollector(args, fs_, k, out), status);
    return s.str();
  }
  std::string In() const { return data_.path(); }
  std::string Out_() const { return out_ / "alle.dat"; }

  TempDir data_;
  TempDir out_;
  FaultyFileSystem fs_;
};

// Five keys are needed: one for the line with the file count, one for "Beginn Sammeln" and one for
// each of the three files. Lower case is enough at the first question because the output does not
// exist yet.
TEST_F(RunTest, CollectsWholeFilesSortedByKey) {
  std::string shown = Run({In(), Out_()}, "jjjjj");
  std::string d = In() + "/";
  // Without a selection the counts are bytes: 9, then 9 + 18 = 27, then 27 + 9 = 36. Short names
  // are padded to eight characters, so welle1 gets two blanks before .dat.
  EXPECT_EQ(shown, kBannerLine + "Sammeln 3 mal *.* nach " + Out_() + " (J/N) \n" +
                       "Beginn Sammeln (J/N) j\n" +
                       "Hinzufuegen   1. " + d + ".notiz (J/N)  gelesen:      9 insgesamt:      9\n" +
                       "Hinzufuegen   2. " + d + "welle1  .dat (J/N)  gelesen:     18 insgesamt:     27\n" +
                       "Hinzufuegen   3. " + d + "WELLE2  .DAT (J/N)  gelesen:      9 insgesamt:     36\n" +
                       "--- Ende Fallkorb --- \n");
  EXPECT_EQ(out_.Read("alle.dat"), "0004xAB\r\n0001AB1\r\n0002CD2\r\n0003AB3\r\n");
}

// With a selection the counts are lines: read in this file, taken from it, and taken in total.
// Columns 5 to 7 run together give "xAB", "AB1", "CD2" and "AB3", so only the CD2 line is dropped.
TEST_F(RunTest, CollectsFilteredLinesWithRunningTotal) {
  std::string shown = Run({In(), Out_(), "5-6,7=AB"}, "JJJJJ");
  std::string d = In() + "/";
  EXPECT_EQ(shown, kBannerLine + "Pruefen Spaltenbereiche 5-6,7=<AB>\n" +
                       "Sammeln 3 mal *.* nach " + Out_() + " (J/N) \n" +
                       "Beginn Sammeln (J/N) J\n" +
                       "Hinzufuegen   1. " + d + ".notiz (J/N)  gel:    1 entn:    1 insg:    1\n" +
                       "Hinzufuegen   2. " + d + "welle1  .dat (J/N)  gel:    2 entn:    1 insg:    2\n" +
                       "Hinzufuegen   3. " + d + "WELLE2  .DAT (J/N)  gel:    1 entn:    1 insg:    3\n" +
                       "--- Ende Fallkorb --- \n");
  EXPECT_EQ(out_.Read("alle.dat"), "0004xAB\r\n0001AB1\r\n0003AB3\r\n");
}

TEST_F(RunTest, SelectionAcrossParametersAndWithoutText) {
  // The parameters are joined with blanks: the text keeps its inner blank.
  data_.Write("z.dat", "A B\r\nAB\r\n");
  // The last two parameters become "1-3=A B". Columns 1 to 3 of the first line are "A B" and
  // match; the second line gives "AB" and does not.
  Run({In() + "/z.*", Out_(), "1-3=A", "B"}, "JJJ");
  EXPECT_EQ(out_.Read("alle.dat"), "A B\r\n");
  // No "=": the text is empty and no line is taken, but the file is created.
  std::string shown = Run({In() + "/z.*", out_ / "leer.dat", "1-3"}, "JJJ");
  EXPECT_NE(shown.find("Pruefen Spaltenbereiche 1-3=<>\n"), std::string::npos);
  EXPECT_NE(shown.find("gel:    2 entn:    0 insg:    0"), std::string::npos);
  EXPECT_TRUE(out_.Exists("leer.dat"));
  EXPECT_EQ(out_.Read("leer.dat"), "");
}

TEST_F(RunTest, AnswerNSkipsAFileAndOnlyEndsItsLine) {
  std::string shown = Run({In(), Out_()}, "JJJNj");
  EXPECT_NE(shown.find("welle1  .dat (J/N) \nHinzufuegen   3."), std::string::npos);
  EXPECT_EQ(out_.Read("alle.dat"), "0004xAB\r\n0003AB3\r\n");
}

TEST_F(RunTest, ExistingOutputIsOverwrittenOnlyAfterUpperCaseJ) {
  // The first key decides. J keys behind a wrong one must not count as a second try, so the run
  // ends with status 0 and the file as it was.
  for (const char* keys : {"jJJJJ", "NJJJJ", "\rJJJJ", ""}) {
    SCOPED_TRACE(keys);
    out_.Write("alle.dat", "alt\r\n");
    std::string shown = Run({In(), Out_()}, keys);
    EXPECT_EQ(shown, kBannerLine + "Sammeln 3 mal *.* nach " + Out_() + "\n" +
                         " +++ existiert bereits - ueberschreiben=J \n" +
                         "--- Ende Fallkorb --- \n");
    EXPECT_EQ(out_.Read("alle.dat"), "alt\r\n");
  }
  std::string shown = Run({In(), Out_()}, "JJJJJ");
  EXPECT_NE(shown.find(" +++ existiert bereits - ueberschreiben=J \nBeginn Sammeln (J/N) J\n"),
            std::string::npos);
  EXPECT_EQ(out_.Read("alle.dat"), "0004xAB\r\n0001AB1\r\n0002CD2\r\n0003AB3\r\n");
}

TEST_F(RunTest, NewOutputAcceptsEitherCaseButNoOtherKey) {
  std::string shown = Run({In(), Out_()}, "x");
  EXPECT_EQ(shown, kBannerLine + "Sammeln 3 mal *.* nach " + Out_() + " (J/N) \n" +
                       "--- Ende Fallkorb --- \n");
  EXPECT_FALSE(out_.Exists("alle.dat"));
  // The answer to "Beginn Sammeln" is echoed, a control key or a lone byte of a
  // character is not.
  struct {
    // The j accepts the new output and the second byte answers "Beginn Sammeln". The file must not
    // be created, also for the sake of the next case: with an existing output the j would already
    // be refused.
    const char* keys;
    const char* line;
  } cases[] = {
      {"jn", "Beginn Sammeln (J/N) n\n"},
      {"j ", "Beginn Sammeln (J/N)  \n"},
      {"j\x1b", "Beginn Sammeln (J/N) \n"},
      {"j\r", "Beginn Sammeln (J/N) \n"},
      {"j\xc3", "Beginn Sammeln (J/N) \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    shown = Run({In(), Out_()}, c.keys);
    EXPECT_NE(shown.find(std::string(" (J/N) \n") + c.line + "--- Ende Fallkorb --- \n"),
              std::string::npos);
    EXPECT_FALSE(out_.Exists("alle.dat"));
  }
}

// Four keys cover the two opening questions, .notiz and welle1.dat. WELLE2.DAT meets the end of
// input and is skipped, while the 27 bytes already copied stay in the output.
TEST_F(RunTest, EndOfInputAnswersEveryQuestionWithN) {
  std::string shown = Run({In(), Out_()}, "JJJJ");
  std::string d = In() + "/";
  EXPECT_NE(shown.find("welle1  .dat (J/N)  gelesen:     18 insgesamt:     27\n"
                       "Hinzufuegen   3. " + d + "WELLE2  .DAT (J/N) \n--- Ende Fallkorb --- \n"),
            std::string::npos);
  EXPECT_EQ(out_.Read("alle.dat"), "0004xAB\r\n0001AB1\r\n0002CD2\r\n");
  // Before "Beginn Sammeln": nothing is created.
  shown = Run({In(), out_ / "neu.dat"}, "J");
  EXPECT_NE(shown.find("Beginn Sammeln (J/N) \n--- Ende Fallkorb --- \n"), std::string::npos);
  EXPECT_FALSE(out_.Exists("neu.dat"));
}

TEST_F(RunTest, OutputInTheCollectedDirectoryIsNotCollectedIntoItself) {
  data_.Write("alle.dat", "alt\r\n");
  // The existing output matches *.* too, but the count stays 3 because it is left out of the list.
  // Collecting it would mean reading the file that is being written.
  std::string shown = Run({In(), data_ / "alle.dat"}, "JJJJJJ");
  EXPECT_NE(shown.find("Sammeln 3 mal"), std::string::npos);
  EXPECT_EQ(data_.Read("alle.dat"), "0004xAB\r\n0001AB1\r\n0002CD2\r\n0003AB3\r\n");
  // A second run over the same directory with a new output there.
  shown = Run({In(), data_ / "neu.dat", "1=0"}, "JJJJJJJ");
  EXPECT_NE(shown.find("Sammeln 4 mal"), std::string::npos);
  EXPECT_EQ(data_.Read("neu.dat"), "0004xAB\r\n" + data_.Read("alle.dat") +
                                       "0001AB1\r\n0002CD2\r\n0003AB3\r\n");
}

TEST_F(RunTest, WrongCallsShowTheUsageAndTouchNothing) {
  struct {
    std::vector<std::string> args;
    // What is written between the banner and the usage. A call without input or output shows
    // nothing here; the others got as far as the range check or the count.
    std::string before_usage;
    std::string call_line;
    int status;  // a faulty call 2, nothing found to collect 1
  } cases[] = {
      {{}, "", " ", 2},
      {{In()}, "", In() + " ", 2},
      {{"", Out_()}, "", " " + Out_(), 2},
      {{In() + "/fehlt", Out_()}, "Sammeln 0 mal *.*\n", In() + "/fehlt " + Out_(), 1},
      {{In() + "/*.xyz", Out_()}, "Sammeln 0 mal *.xyz\n", In() + "/*.xyz " + Out_(), 1},
      {{In(), Out_(), "1-5,7,=AB"},
       "FEHLER: <7,>\nPruefen Spaltenbereiche =<AB>\n", In() + " " + Out_(), 2},
      {{In(), Out_(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16=AB"},
       "FEHLER: mehr als 15 Spaltenbereiche <16>\nPruefen Spaltenbereiche =<AB>\n",
       In() + " " + Out_(), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call_line);
    EXPECT_EQ(Run(c.args, "JJJJ", c.status),
              kBannerLine + c.before_usage + kUsageTail + c.call_line + kHint);
    EXPECT_FALSE(out_.Exists("alle.dat"));
  }
}

TEST_F(RunTest, MoreThan128FilesAreRefused) {
  for (int i = 0; i < 126; ++i) data_.Write("f" + std::to_string(i) + ".dat", "x\r\n");
  EXPECT_EQ(Run({In(), Out_()}, "JJJJ", 1),
            kBannerLine + "Sammeln 129 mal *.*\n" +
                " +++ mehr als 128 Dateien - nichts gesammelt, bitte das Dateimuster enger fassen \n" +
                "--- Ende Fallkorb --- \n");
  EXPECT_FALSE(out_.Exists("alle.dat"));
  // 128 are fine.
  std::filesystem::remove(data_ / "f0.dat");
  // Two keys open the collection and the end of input then declines each file, so all 128
  // questions appear without a copy. The number is right-aligned to three places.
  EXPECT_NE(Run({In(), Out_()}, "JJ").find("Hinzufuegen 128. "), std::string::npos);
}

TEST_F(RunTest, IoErrorEndsTheToolWithItsMessage) {
  // The failure hits the second file: .notiz is already copied, the error follows the open
  // question, and the run ends before WELLE2.DAT is offered.
  fs_.failing_read = In() + "/welle1.dat";
  std::string shown = Run({In(), Out_()}, "JJJJJ", 3);
  EXPECT_NE(shown.find("welle1  .dat (J/N) \n +++ E/A-Fehler 5 (Lese- oder Schreibfehler des "
                       "Geraets): " + In() + "/welle1.dat\n--- Ende Fallkorb --- \n"),
            std::string::npos);
  EXPECT_EQ(shown.find("Hinzufuegen   3."), std::string::npos);
  // An output that cannot be created.
  shown = Run({In(), out_ / "fehlt/alle.dat"}, "JJ", 3);
  // The output is opened after "Beginn Sammeln" is accepted and before the first file is offered,
  // so its error comes directly behind the echoed J.
  EXPECT_NE(shown.find("Beginn Sammeln (J/N) J\n +++ E/A-Fehler 2 (Datei nicht gefunden): " +
                       out_.path() + "/fehlt/alle.dat\n--- Ende Fallkorb --- \n"),
            std::string::npos);
}

// Two names the 8+3 fields would show alike are each shown as they are, so
// that the answer is for a known file.
TEST_F(RunTest, LongNamesAreShownAsTheyAre) {
  data_.Write("verylongname.dat", "0005AB5\r\n");
  data_.Write("verylongXYZ.dat", "0006AB6\r\n");
  std::string shown = Run({In(), Out_()}, "JJNNNNN");
  std::string d = In() + "/";
  EXPECT_NE(shown.find(d + "verylongname.dat (J/N)"), std::string::npos) << shown;
  EXPECT_NE(shown.find(d + "verylongXYZ.dat (J/N)"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("verylong.dat"), std::string::npos) << shown;
  EXPECT_NE(shown.find(d + "welle1  .dat (J/N)"), std::string::npos);  // a short name as before
}

// An output name that is a pipe (or a device, a folder) is never emptied
// or written to, nor waited for.
TEST_F(RunTest, AnOutputThatIsNoFileIsRefused) {
  // Nothing reads from the pipe, so opening it for writing in blocking mode would hang the test.
  // The refusal still ends with status 0.
  ASSERT_EQ(::mkfifo(Out_().c_str(), 0600), 0);
  std::string shown = Run({In(), Out_()}, "JJ");
  EXPECT_NE(shown.find(" +++ " + Out_() + " ist keine Datei, sondern eine Pipe (FIFO) - nichts gesammelt \n"
                       "--- Ende Fallkorb --- \n"),
            std::string::npos)
      << shown;
  EXPECT_EQ(shown.find("Hinzufuegen"), std::string::npos);
}

// The input directory as typed wins; else one that differs in letter case
// only is taken, and of several the start says which.
TEST_F(RunTest, TheInputDirectoryAsTypedWinsOverCaseTwins) {
  // These cases need a file system that tells upper from lower case. With only Welle there, the
  // typed welle is resolved to it without a notice.
  data_.Write("Welle/a.dat", "0007AB7\r\n");
  std::string shown = Run({In() + "/welle", Out_()}, "JJJ");
  EXPECT_NE(shown.find("Sammeln 1 mal *.*"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Hinzufuegen   1. " + In() + "/Welle/a       .dat (J/N)"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Verzeichnisse passen"), std::string::npos);

  data_.Write("WELLE/b.dat", "0008AB8\r\n");
  data_.Write("welle/c.dat", "0009AB9\r\n");
  shown = Run({In() + "/welle", Out_()}, "JJJ");  // there as typed
  EXPECT_NE(shown.find(In() + "/welle/c       .dat (J/N)"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("Verzeichnisse passen"), std::string::npos);
  // No directory is spelled wELLE, but three differ from it only in case. WELLE is taken, the
  // first of them in byte order.
  shown = Run({In() + "/wELLE", Out_()}, "JJJ");
  EXPECT_NE(shown.find(" +++ 3 Verzeichnisse passen zu " + In() + "/wELLE/, genommen: " + In() + "/WELLE/\n"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find(In() + "/WELLE/b       .dat (J/N)"), std::string::npos) << shown;
}

TEST_F(RunTest, ShortCopyIsMarkedAndTheNextFileFollows) {
  // Room for 12 bytes in all: .notiz uses 9, welle1.dat gets the remaining 3 of its 18, WELLE2.DAT
  // none. Unlike a failed read, a short copy does not end the run.
  fs_.write_budget = 12;
  // The output lacks bytes: the status tells an I/O error.
  std::string shown = Run({In(), Out_()}, "JJJJJ", 3);
  EXPECT_NE(shown.find(".notiz (J/N)  gelesen:      9 insgesamt:      9\n"), std::string::npos);
  EXPECT_NE(shown.find("welle1  .dat (J/N)  ###  gelesen:      3 insgesamt:     12\n"),
            std::string::npos);
  EXPECT_NE(shown.find("WELLE2  .DAT (J/N)  ###  gelesen:      0 insgesamt:     12\n"),
            std::string::npos);
}

TEST_F(RunTest, DosSpellingOfPaths) {
  // "\" separates like "/", and a drive prefix is kept for display but not opened.
  std::string dos = "C:" + In();
  for (char& c : dos)
    if (c == '/') c = '\\';
  std::string out_dos = "D:" + Out_();
  // The pattern matches both names regardless of case, but not .notiz. Messages repeat the paths
  // as typed, while the output is found below under its plain path without the D: prefix.
  std::string shown = Run({dos + "\\WELLE?.*", out_dos}, "JJJJ");
  EXPECT_NE(shown.find("Sammeln 2 mal WELLE?.* nach " + out_dos + " (J/N) "), std::string::npos);
  EXPECT_NE(shown.find("Hinzufuegen   1. " + dos + "\\welle1  .dat (J/N)  gelesen:"),
            std::string::npos);
  EXPECT_EQ(out_.Read("alle.dat"), "0001AB1\r\n0002CD2\r\n0003AB3\r\n");
}

}  // namespace
}  // namespace fk

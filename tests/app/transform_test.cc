// Statements in the run: the offer of NAME.ZDA at the start, the
// transformed copy NAME.ZDT that then is the input file, its failures, and
// the statements applied to every case read while they are switched on.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/command_line.h"
#include "app/fixture.h"
#include "base/strings.h"
#include "data/cases.h"
#include "statements/code.h"
#include "statements/copy.h"
#include "statements/runner.h"
#include "support/counting_file.h"
#include "support/source_file.h"
#include "support/memory_files.h"

namespace zq::test {
namespace {

// ---------------------------------------------------------------------------
// The copy, line by line

/// Column 4 becomes M when column 1 is 1, else W; column 5 the number of
/// ones in columns 1-3. Both write past the end of the fixture's lines.
Code MarkAndCount() {
  return Code().Add(Cond(1, {{1, 1}}, "1", 4, "M", 4, "W")).Add(Count(1, {5, 1}, {{1, 3}}, "1"));
}

CallFilter Call(int start = 1, int count = 65000, int col = 0, std::string value = {}) {
  CallFilter c;
  c.start_line = static_cast<uint8_t>(start);
  c.line_count = static_cast<uint16_t>(count);
  c.filter_col = static_cast<int16_t>(col);
  c.filter_value = std::move(value);
  return c;
}

/// Copies data through the code in memory; the copy's bytes and the count
/// (with the count of the call's own cases in *called).
std::pair<std::string, int> CopyOf(const Code& code, const CallFilter& call,
                                   const std::string& data, int* called = nullptr) {
  MemoryFileSystem m;
  m.Put("D", data);
  int io = 0;
  auto in = m.Open("D", OpenMode::kRead, &io);
  auto out = m.Open("C", OpenMode::kRewrite, &io);
  const CopyResult r = WriteTransformedCopy(code.st, call, *in, *out);
  EXPECT_TRUE(r.ok());
  out.reset();
  if (called) *called = r.called;
  return {m.Get("C"), r.cases};
}

TEST(TransformedCopy, LinesKeptDroppedAndTransformed) {
  const std::string wide(65535, 'x');  // its CR LF straddles two reads
  const std::string long_line = "1" + std::string(299, 'y');
  struct Case {
    const char* what;
    Code code;
    CallFilter call;
    std::string in, out;
    int cases;
    int called = -1;  // the call's own cases, -1: all of them
  };
  const Case cases[] = {
      {"each line end as read", MarkAndCount(), Call(), "112\r\n230\n125\r212",
       "112M2\r\n230W0\n125M1\r212W1", 4},
      {"CR LF across two reads", MarkAndCount(), Call(), wide + "\r\n1\r\n",
       "xxxW0" + wide.substr(5) + "\r\n1  M1\r\n", 2},
      {"an empty line is a case", MarkAndCount(), Call(), "\r\n112\r\n", "   W0\r\n112M2\r\n", 2},
      {"lines before the start line unchanged", MarkAndCount(), Call(3),
       "112\r\n230\r\n125\r\n", "112\r\n230\r\n125M1\r\n", 1},
      // The filter reads the line as it is in the file (column 4 is past its
      // end, so blank), not as the statements leave it.
      {"the filter drops lines", MarkAndCount(), Call(1, 65000, 3, "0 "),
       "112\r\n230\r\n125\r\n212\r\n", "230W0\r\n", 1},
      // The copy is whole; the line count only limits the run's own cases.
      {"lines past the count are copied", MarkAndCount(), Call(2, 2),
       "112\r\n230\r\n125\r\n212\r\n", "112\r\n230W0\r\n125M1\r\n212W1\r\n", 3, 2},
      {"the filter past the count", MarkAndCount(), Call(2, 2, 1, "2"),
       "112\r\n230\r\n125\r\n212\r\n222\r\n", "112\r\n230W0\r\n212W1\r\n222W0\r\n", 3, 1},
      {"no case of the call's lines passes", MarkAndCount(), Call(1, 2, 1, "2"),
       "112\r\n125\r\n212\r\n", "212W1\r\n", 1, 0},
      {"a Ctrl-Z closing the text is kept", MarkAndCount(), Call(), "112\r\n230\x1A\x1A rest",
       "112M2\r\n230W0\x1A\x1A rest", 2},
      {"a Ctrl-Z past the count", MarkAndCount(), Call(1, 1), "112\r\n230\x1A rest",
       "112M2\r\n230W0\x1A rest", 2, 1},
      {"a Ctrl-Z after the last line end", MarkAndCount(), Call(), "112\r\n\x1A",
       "112M2\r\n\x1A", 1},
      {"bytes past column 254 unchanged", MarkAndCount(), Call(), long_line + "\r\n",
       "1yyM1" + long_line.substr(5) + "\r\n", 1},
      // Blanks written past the end are not added; blanks of the line stay.
      {"blanks past the end", Code().Add(Cond(2, {{1, 1}}, "9", 3, "   ")), Call(),
       "12\r\n12  \r\n", "12\r\n12  \r\n", 2},
      {"an empty file", MarkAndCount(), Call(), "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int called = 0;
    const auto [bytes, count] = CopyOf(c.code, c.call, c.in, &called);
    EXPECT_EQ(bytes, c.out);
    EXPECT_EQ(count, c.cases);
    EXPECT_EQ(called, c.called < 0 ? c.cases : c.called);
  }
}

/// A file whose reads or writes fail.
struct BrokenFile : File {
  bool read_fails = false;
  long Read(void*, size_t) override { return read_fails ? -1 : 0; }
  bool Write(const void*, size_t) override { return false; }
  bool Seek(int64_t) override { return true; }
  int64_t Size() override { return 0; }
  bool Flush() override { return true; }
  bool Lock() override { return true; }
};

TEST(TransformedCopy, ReadAndWriteFailuresAreReported) {
  MemoryFileSystem m;
  m.Put("D", "112\r\n");
  int io = 0;
  BrokenFile broken;
  auto in = m.Open("D", OpenMode::kRead, &io);
  CopyResult r = WriteTransformedCopy(MarkAndCount().st, Call(), *in, broken);
  EXPECT_TRUE(r.write_failed);
  EXPECT_FALSE(r.ok());
  broken.read_fails = true;
  auto out = m.Open("C", OpenMode::kRewrite, &io);
  r = WriteTransformedCopy(MarkAndCount().st, Call(), broken, *out);
  EXPECT_TRUE(r.read_failed);
  EXPECT_FALSE(r.ok());
}

/// The case lines of a data file as the case reader gives them, with the
/// statements applied while reading or not.
std::vector<std::string> CasesRead(const std::string& data, const StatementState* st) {
  MemoryFileSystem m;
  m.Put("D", data);
  DataState d;
  int io = 0;
  d.file = m.Open("D", OpenMode::kRead, &io);
  if (st) d.transform = [st](std::string& line) {
    RunStatements(*st, line);
    return true;
  };
  const int n = IndexLines(d, 1, 65000).lines;
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    ReadCase(d, i);
    lines.push_back(d.line);
  }
  return lines;
}

// The copy holds what the same statements give when the cases are read:
// short lines are transformed as padded, results past their end are kept.
TEST(TransformedCopy, HoldsWhatReadingWithTheStatementsGives) {
  Code code;
  code.Add(Cond(1, {{1, 2}}, "1223", 30, "AB", 40, "XY"))  // whole form, alternative
      .Add(Cond(-2, {{3, 4}}, "5", 50, "n"))                // element-wise, 4 results
      .Add(Count(4, {60, 2}, {{1, 20}}, "4"))               // digits greater than 4
      .Add(Sum({70, 3}, {74, 1}, {76, 3}, 2, {{1, 10}}))    // sum, count, mean of 2-digit chunks
      .Add(Cond(1, {{80, 1}}, " ", 250, "END"));            // clipped at column 254
  std::mt19937 rng(20261222);
  std::string data;
  for (int i = 0; i < 300; ++i) {
    const int len = static_cast<int>(rng() % 90) + (i % 50 == 0 ? 260 : 0);
    std::string line;
    for (int k = 0; k < len; ++k) line += " 0123456789"[rng() % 11];
    data += line + (i % 3 == 0 ? "\n" : "\r\n");
  }
  const std::pair<std::string, int> copy = CopyOf(code, Call(), data);
  EXPECT_EQ(copy.second, 300);
  EXPECT_EQ(CasesRead(copy.first, nullptr), CasesRead(data, &code.st));
}

// ---------------------------------------------------------------------------
// The offer at the start and the copy as the input file

/// The statement file of the fixture's data: SEX 1 gives M in column 4,
/// else W; column 5 counts the ones in columns 1-3.
const std::string kZda =
    "UMF.ZDA  Testanweisungen\r\n"
    "\\\\ Geschlecht als Buchstabe\r\n"
    "\\BEDINGUNG SEX=1\\4=M\\4=W\r\n"
    "\\ZAEHLEN 5:1-3=1\r\n";
/// The data file transformed by kZda.
const std::string kZdt = "112M2\r\n230W0\r\n125M1\r\n212W1\r\n";

TEST(StatementOffer, AllStatementsWriteTheCopyThatBecomesTheInput) {
  Harness h("J");
  Install(h);
  h.fs.Put("UMF.ZDA", kZda);
  EXPECT_EQ(Go(h, {"UMF.DAT"}), 0);
  EXPECT_EQ(h.Screen(),
            "Zelora-Q  Version 1.0  vom 22.12.2026\n"
            "Testinstallation\n"
            "Eingabedatei: UMF.DAT Auswerten ab Zeile 1\n"
            "Beschreibung: UMF.ZDB   2 Variable\n"
            "DatenTransformationsDatei: UMF.ZDA - durchfuehren ? (ESC) (J/N/B) \xAFJ\n"
            "Kopfzeile: UMF.ZDA  Testanweisungen\n"
            "  1=\\\\ Geschlecht als Buchstabe\n"
            "  2=\\BEDINGUNG SEX=1\\4=M\\4=W\n"
            "  3=\\ZAEHLEN 5:1-3=1\n"
            "Durchfuehren 2 Transformationen fuer UMF.DAT\n"
            "aufbereitete Eingabedatei: UMF.ZDT   Anz Vgg: 4\n"
            "FileSize inkl Ctrl-Z am Dateiende: 28\n"
            "Datei <UMF.ZSH> eingerichtet\n"
            "Protokoll:    UMF.ZDP - neu\n"
            "\n"
            "Beginn Auswertung (AnyKey oder Esc) \xAF\n"
            "--- Ende Zelora-Q ---\n");
  EXPECT_EQ(h.fs.Get("UMF.ZDT"), kZdt);
  EXPECT_EQ(h.fs.Get("UMF.DAT"), kData);
  EXPECT_FALSE(h.fs.Exists("UMF.ZT$"));
  const zq::Run& r = h.run;
  EXPECT_LT(r.st.TrfLge, 0);  // applied once, to the copy
  EXPECT_EQ(r.core.input_name, "UMF.ZDT");
  EXPECT_EQ(r.core.input_ext, "ZDT");
  EXPECT_EQ(r.core.base_name, "UMF.");
  EXPECT_EQ(r.data.name, "UMF.ZDT");
  EXPECT_EQ(r.cs.out.data_name, "UMF.ZDT");
  EXPECT_EQ(r.pat.AnzVgge, 4);
  EXPECT_EQ(h.fs.Get("UMF.ZDP").substr(0, 67),
            "Zelora-Q  Version 1.0  vom 22.12.2026\r\nProtokoll fuer Datei UMF.ZDT");
}

TEST(StatementOffer, EachStatementConfirmed) {
  Harness h("Bnj");
  Install(h);
  h.fs.Put("UMF.ZDA", kZda);
  Start(h, {"UMF.DAT"});
  EXPECT_EQ(h.Screen(),
            "Zelora-Q  Version 1.0  vom 22.12.2026\n"
            "Testinstallation\n"
            "Eingabedatei: UMF.DAT Auswerten ab Zeile 1\n"
            "Beschreibung: UMF.ZDB   2 Variable\n"
            "DatenTransformationsDatei: UMF.ZDA - durchfuehren ? (ESC) (J/N/B) \xAF" "B\n"
            "Kopfzeile: UMF.ZDA  Testanweisungen\n"
            "  1=\\\\ Geschlecht als Buchstabe\n"
            "  2=\\BEDINGUNG SEX=1\\4=M\\4=W\xAFn\n"
            "  3=\\ZAEHLEN 5:1-3=1\xAFj\n"
            "Durchfuehren 1 Transformationen fuer UMF.DAT\n"
            "aufbereitete Eingabedatei: UMF.ZDT   Anz Vgg: 4\n"
            "FileSize inkl Ctrl-Z am Dateiende: 28\n"
            "Datei <UMF.ZSH> eingerichtet\n"
            "Protokoll:    UMF.ZDP - neu\n");
  EXPECT_EQ(h.fs.Get("UMF.ZDT"), "112 2\r\n230 0\r\n125 1\r\n212 1\r\n");
  EXPECT_EQ(h.run.pat.AnzVgge, 4);
}

// No statements taken: neither declined ones nor, in confirm mode, all
// refused; the data file stays the input, nothing is copied.
TEST(StatementOffer, NoStatementsNoCopy) {
  struct Case {
    const char* keys;
    std::string row;
  };
  const Case cases[] = {
      {"N", "DatenTransformationsDatei: UMF.ZDA - durchfuehren ? (ESC) (J/N/B) \xAFN"},
      {"x", "DatenTransformationsDatei: UMF.ZDA - durchfuehren ? (ESC) (J/N/B) \xAFx"},
      {"bnn", "  3=\\ZAEHLEN 5:1-3=1\xAFn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Harness h(c.keys);
    Install(h);
    h.fs.Put("UMF.ZDA", kZda);
    Start(h, {"UMF.DAT"});
    EXPECT_TRUE(HasRow(h, c.row)) << h.Screen();
    EXPECT_FALSE(Shows(h, "Durchfuehren"));
    EXPECT_FALSE(h.fs.Exists("UMF.ZDT"));
    EXPECT_EQ(h.run.st.TrfLge, 0);
    EXPECT_EQ(h.run.core.input_name, "UMF.DAT");
    EXPECT_EQ(h.run.pat.AnzVgge, 4);
    EXPECT_TRUE(HasRow(h, "Protokoll:    UMF.ZDP - neu"));
  }
}

TEST(StatementOffer, EscEndsTheStart) {
  Harness h("{Esc}");
  Install(h);
  h.fs.Put("UMF.ZDA", kZda);
  EXPECT_EQ(Go(h, {"UMF.DAT"}), 0);
  EXPECT_EQ(h.Screen(),
            "Zelora-Q  Version 1.0  vom 22.12.2026\n"
            "Testinstallation\n"
            "Eingabedatei: UMF.DAT Auswerten ab Zeile 1\n"
            "Beschreibung: UMF.ZDB   2 Variable\n"
            "DatenTransformationsDatei: UMF.ZDA - durchfuehren ? (ESC) (J/N/B) \xAF\n"
            "\n"
            "--- Ende Zelora-Q ---\n");
  EXPECT_FALSE(h.fs.Exists("UMF.ZDT"));
  EXPECT_FALSE(h.fs.Exists("UMF.ZSH"));
  EXPECT_EQ(h.run.st.TrfLge, 0);
}

// A faulty statement is counted; "J" to going on copies with the sound
// ones, anything else ends the start.
TEST(StatementOffer, FaultyStatements) {
  const std::string zda = "Kopf\r\n\\BEDINGUNG SEX=1\\4=M\r\n\\UNSINN 1\r\n";
  struct Case {
    const char* keys;
    bool goes_on;
  };
  for (const Case& c : {Case{"JJ", true}, Case{"Jj", true}, Case{"Jn", false}, Case{"J{Esc}", false}}) {
    SCOPED_TRACE(c.keys);
    Harness h(c.keys);
    Install(h);
    h.fs.Put("UMF.ZDA", zda);
    Start(h, {"UMF.DAT"});
    const std::string screen = h.Screen();
    const std::string tail =
        "  1=\\BEDINGUNG SEX=1\\4=M\n"
        "  2=\\UNSINN 1\n"
        " +++ Anw unbekannt\n"
        "\n"
        " +++ TraFo-Anw fehlerhaft.\n"
        " +++ Trotzdem weiter (J/N)";
    EXPECT_NE(screen.find(tail), std::string::npos) << screen;
    EXPECT_EQ(h.fs.Exists("UMF.ZDT"), c.goes_on);
    if (c.goes_on) {
      EXPECT_EQ(h.fs.Get("UMF.ZDT"), "112M\r\n230\r\n125M\r\n212\r\n");
      EXPECT_TRUE(HasRow(h, "Durchfuehren 1 Transformationen fuer UMF.DAT"));
      EXPECT_EQ(h.run.pat.AnzVgge, 4);
    } else {
      EXPECT_LE(h.run.pat.AnzVgge, 0);
      EXPECT_FALSE(h.fs.Exists("UMF.ZSH"));
    }
  }
}

// The call's start line and filter: earlier lines kept, filtered ones
// dropped, the filter cleared for the copy.
TEST(StatementOffer, CopyFollowsTheCall) {
  Harness h("J");
  Install(h);
  h.fs.Put("UMF.ZDA", kZda);
  Start(h, {"UMF.DAT", "2", "1=2"});
  EXPECT_EQ(h.fs.Get("UMF.ZDT"), "112\r\n230W0\r\n212W1\r\n");
  EXPECT_TRUE(HasRow(h, "aufbereitete Eingabedatei: UMF.ZDT   Anz Vgg: 2")) << h.Screen();
  EXPECT_EQ(h.run.core.call.filter_col, 0);
  EXPECT_EQ(h.run.core.call.start_line, 2);
  EXPECT_EQ(h.run.pat.AnzVgge, 2);
}

/// The first three columns of the run's available cases, in order.
std::vector<std::string> AvailableCases(Harness& h) {
  std::vector<std::string> cases;
  for (int i = 0; i < h.run.data.EliMax; ++i) {
    if (!h.run.data.index.IsSelected(i)) continue;
    ReadCase(h.run.data, i);
    cases.push_back(h.run.data.line.substr(0, 3));
  }
  return cases;
}

/// The number of lines of a text.
int LineCount(const std::string& text) {
  int n = 0;
  for (char ch : text) n += ch == '\n';
  return n;
}

// The copy holds the whole file: the lines before the start line, then
// every line from there on that passes the filter. The run itself takes the
// cases the call names, the same as without statements.
TEST(StatementOffer, TheCopyIsWholeAndTheRunTakesTheCallsCases) {
  // SEX (column 1) of the ten lines: 1 2 1 2 2 1 2 1 2 1.
  const std::string data =
      "112\r\n230\r\n125\r\n212\r\n241\r\n133\r\n227\r\n118\r\n219\r\n144\r\n";
  struct Case {
    std::vector<std::string> call;
    int copy_lines;  // lines of the copy
    int copied;      // cases of the copy ("Anz Vgg")
    int cases;       // the run's cases
  };
  const Case cases[] = {
      {{"UMF.DAT", "3,4"}, 10, 8, 4},
      {{"UMF.DAT", "3,4", "1=2"}, 6, 4, 2},
      {{"UMF.DAT", "1,3", "1=1"}, 5, 5, 2},
      {{"UMF.DAT", "4", "1=1"}, 6, 3, 3},
      {{"UMF.DAT", "5"}, 10, 6, 6},
      {{"UMF.DAT", "2,1", "1=1"}, 5, 4, 0},
      {{"UMF.DAT", "1,1", "1=2"}, 5, 5, 0},
  };
  for (const Case& c : cases) {
    std::string call;
    for (const std::string& w : c.call) call += w + " ";
    SCOPED_TRACE(call);
    Harness plain;
    Install(plain);
    plain.fs.Put("UMF.DAT", data);
    Start(plain, c.call);
    Harness h("J");
    Install(h);
    h.fs.Put("UMF.DAT", data);
    h.fs.Put("UMF.ZDA", kZda);
    Start(h, c.call);
    EXPECT_EQ(LineCount(h.fs.Get("UMF.ZDT")), c.copy_lines);
    EXPECT_TRUE(HasRow(h, "aufbereitete Eingabedatei: UMF.ZDT   Anz Vgg: " + std::to_string(c.copied)))
        << h.Screen();
    if (c.cases == 0) {
      EXPECT_LE(plain.run.pat.AnzVgge, 0);
      EXPECT_LE(h.run.pat.AnzVgge, 0);
      EXPECT_TRUE(Shows(h, "keine gueltigen Datensaetze erfasst")) << h.Screen();
      continue;
    }
    EXPECT_EQ(plain.run.pat.AnzVgge, c.cases);
    EXPECT_EQ(h.run.pat.AnzVgge, c.cases);
    EXPECT_EQ(AvailableCases(h), AvailableCases(plain));
  }
}

// A large file with a start line and count: the copy holds every line, the
// run the cases asked for.
TEST(StatementOffer, LargeFileCopiedWholeForAShortCall) {
  std::string data;
  for (int i = 0; i < 4000; ++i) data += std::to_string(1 + i % 2) + std::to_string(10 + i % 90) + "\r\n";
  Harness h("J");
  Install(h);
  h.fs.Put("UMF.DAT", data);
  h.fs.Put("UMF.ZDA", kZda);
  Start(h, {"UMF.DAT", "3,400"});
  const std::string copy = h.fs.Get("UMF.ZDT");
  EXPECT_EQ(LineCount(copy), 4000);
  EXPECT_EQ(copy.substr(copy.size() - 7), "249W0\r\n");  // the last line, transformed
  EXPECT_TRUE(HasRow(h, "aufbereitete Eingabedatei: UMF.ZDT   Anz Vgg: 3998")) << h.Screen();
  EXPECT_EQ(h.run.pat.AnzVgge, 400);
  EXPECT_EQ(h.run.data.EliMax, 402);
}

/// A file system that notes every open and can make the writes to one file
/// fail; the files are in memory, each wrapped to count its use.
class WatchedFs : public FileSystem {
 public:
  std::unique_ptr<File> Open(std::string_view name, OpenMode mode, int* io) override {
    opens.emplace_back(UpperCase(std::string(name)), mode);
    std::unique_ptr<File> f = mem.Open(name, mode, io);
    if (!f) return f;
    if (opens.back().first == failing_writes) return std::make_unique<NoWrites>(std::move(f));
    return std::make_unique<CountingFile>(std::move(f));
  }
  bool Exists(std::string_view name) override { return mem.Exists(name); }
  std::string CurrentDir() override { return mem.CurrentDir(); }
  bool Rename(std::string_view from, std::string_view to, int* io) override {
    return mem.Rename(from, to, io);
  }
  bool Remove(std::string_view name, int* io) override { return mem.Remove(name, io); }

  MemoryFileSystem mem;
  std::vector<std::pair<std::string, OpenMode>> opens;  ///< name (upper case) and mode
  std::string failing_writes;  ///< the file whose writes fail (upper case)

 private:
  struct NoWrites : CountingFile {
    using CountingFile::CountingFile;
    bool Write(const void*, size_t) override { return false; }
  };
};

/// A run on the watched file system, set up like the fixture's.
struct WatchedRun {
  explicit WatchedRun(std::string_view keys) : term(keys), run(term, fs) {
    Harness ref;  // the representations and clock of every test run
    run.cs.out.repr = ref.run.cs.out.repr;
    run.cs.out.KodArt = ref.run.cs.out.KodArt;
    run.cs.out.disp = ref.run.cs.out.disp;
    run.cs.clock = ref.run.cs.clock;
    run.core.program_path = "ZQ";
    fs.mem.Put(kZsy, SmallZsy());
    fs.mem.Put(kZsx, "UMF.DAT\r\n#HILFE\r\n");
    fs.mem.Put("UMF.DAT", kData);
    fs.mem.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
    fs.mem.Put("UMF.ZDA", kZda);
  }
  bool ShowsRow(const std::string& text) const {
    for (int i = 1; i <= run.con.screen().rows(); ++i)
      if (run.con.screen().RowTrimmed(i) == text) return true;
    return false;
  }
  HeadlessTerminal term;
  WatchedFs fs;
  Run run;
};

TEST(StatementOffer, TheDataFileIsOnlyRead) {
  WatchedRun w("Jx");
  EXPECT_EQ(MainProgram(w.run, {"UMF.DAT"}), 0);
  ASSERT_EQ(w.fs.mem.Get("UMF.ZDT"), kZdt);
  int data_opens = 0;
  for (const auto& [name, mode] : w.fs.opens) {
    if (name != "UMF.DAT") continue;
    ++data_opens;
    EXPECT_EQ(mode, OpenMode::kRead);
  }
  EXPECT_GE(data_opens, 2);  // looked for, then copied
  EXPECT_EQ(w.fs.mem.Get("UMF.DAT"), kData);
}

// A copy that cannot be written completely leaves no NAME.ZDT (an earlier
// one stays as it was) and no partial file; the start ends with a message.
TEST(StatementOffer, FailedCopyLeavesNoCopyAndEndsTheStart) {
  struct Case {
    const char* what;
    bool old_copy;
    bool fail_write;  // else the rename fails
    std::string message;
  };
  const std::string failed = " +++ E/A-Fehler beim Schreiben der Datei UMF.ZDT";
  const Case cases[] = {
      {"write fails", false, true, failed},
      {"write fails, an earlier copy", true, true, failed},
      {"rename fails", false, false, failed + ": Zugriff verweigert (#5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WatchedRun w("J");
    if (c.old_copy) w.fs.mem.Put("UMF.ZDT", "alt\r\n");
    if (c.fail_write) w.fs.failing_writes = "UMF.ZT$";
    else w.fs.mem.FailOpen("UMF.ZDT", kIoAccessDenied);
    EXPECT_EQ(MainProgram(w.run, {"UMF.DAT"}), kExitStartFailed);
    EXPECT_TRUE(w.ShowsRow("Durchfuehren 2 Transformationen fuer UMF.DAT"));
    EXPECT_TRUE(w.ShowsRow(c.message)) << w.run.con.screen().RowTrimmed(11);
    EXPECT_TRUE(w.ShowsRow("--- Ende Zelora-Q ---"));
    EXPECT_FALSE(w.ShowsRow("aufbereitete Eingabedatei: UMF.ZDT   Anz Vgg: 4"));
    EXPECT_EQ(w.fs.mem.Exists("UMF.ZDT"), c.old_copy);
    if (c.old_copy) {
      EXPECT_EQ(w.fs.mem.Get("UMF.ZDT"), "alt\r\n");
    }
    EXPECT_FALSE(w.fs.mem.Exists("UMF.ZT$"));
    EXPECT_FALSE(w.fs.mem.Exists("UMF.ZSH"));
    EXPECT_EQ(w.fs.mem.Get("UMF.DAT"), kData);
    EXPECT_LE(w.run.pat.AnzVgge, 0);
  }
}

// Keys that end at any prompt of the offer end the run through its end.
TEST(StatementOffer, KeysEndingAtEachPromptEndTheRun) {
  const std::string offer = "DatenTransformationsDatei: UMF.ZDA - durchfuehren ? (ESC) (J/N/B) \xAF";
  const std::string pause = "ESC= abbrechen, @= protokollieren, sonst weiter \xAE";
  struct Case {
    const char* what;
    const char* keys;
    std::string zda;
    std::vector<std::string> params;
    std::string last_row;  // the row above the end
    bool copy;
  };
  const Case cases[] = {
      {"offer", "", kZda, {"UMF.DAT"}, offer, false},
      {"confirm", "B", kZda, {"UMF.DAT"}, "  2=\\BEDINGUNG SEX=1\\4=M\\4=W\xAF", false},
      {"going on after faults", "J", "K\r\n\\X\r\n", {"UMF.DAT"}, " +++ Trotzdem weiter (J/N)",
       false},
      {"pause after the offer", "{Enter}J", kZda, {"UMF.DAT", "/@"}, pause, false},
      {"pause after the copy", "{Enter}J{Enter}", kZda, {"UMF.DAT", "/@"}, pause, true},
      {"Beginn Auswertung", "J", kZda, {"UMF.DAT"}, "Beginn Auswertung (AnyKey oder Esc) \xAF", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(c.keys);
    Install(h);
    h.fs.Put("UMF.ZDA", c.zda);
    EXPECT_EQ(Go(h, c.params), 0);
    std::vector<std::string> rows;
    for (int i = 1; i <= 25; ++i)
      if (!h.Row(i).empty()) rows.push_back(h.Row(i));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.back(), "--- Ende Zelora-Q ---");
    EXPECT_EQ(rows[rows.size() - 2], c.last_row) << h.Screen();
    EXPECT_EQ(h.fs.Exists("UMF.ZDT"), c.copy);
    EXPECT_FALSE(h.fs.Exists("UMF.ZT$"));
    EXPECT_FALSE(h.run.core.main_loop_ran);
  }
}

// The sample's statement file compiles without a fault and fills the free
// columns 36-45 of every case of the copy.
TEST(StatementOffer, SampleStatementsFillTheFreeColumns) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  Harness h("J");
  h.fs.Put(kZsy, SourceFile("share/ZELORA-Q.ZSY"));
  h.fs.Put(kZsx, SourceFile("share/ZELORA-Q.ZSX"));
  const std::string data = SourceFile("examples/UMFRAGE.DAT");
  h.fs.Put("UMFRAGE.DAT", data);
  h.fs.Put("UMFRAGE.ZDB", SourceFile("examples/UMFRAGE.ZDB"));
  h.fs.Put("UMFRAGE.ZDA", SourceFile("examples/UMFRAGE.ZDA"));
  Start(h, {"UMFRAGE.DAT"});
  EXPECT_FALSE(Shows(h, "+++")) << h.Screen();
  EXPECT_TRUE(HasRow(h, "Durchfuehren 3 Transformationen fuer UMFRAGE.DAT")) << h.Screen();
  EXPECT_TRUE(HasRow(h, "aufbereitete Eingabedatei: UMFRAGE.ZDT   Anz Vgg: 300"));
  const std::string copy = h.fs.Get("UMFRAGE.ZDT");
  ASSERT_EQ(copy.size(), data.size());
  // Case 1: five media, satisfaction 24 from six answers (mean 4.0),
  // BILDUNG 4 gives BILD2 2; the other columns as they were.
  EXPECT_EQ(copy.substr(0, 50), "0001 25034442 545424 011111 101 04 5 246 40 2 07\r\n");
  for (size_t line = 0; line < data.size(); line += 50) {
    EXPECT_EQ(copy.substr(line, 35), data.substr(line, 35)) << "case " << line / 50 + 1;
    EXPECT_EQ(copy.substr(line + 45, 5), data.substr(line + 45, 5)) << "case " << line / 50 + 1;
    EXPECT_NE(copy.substr(line + 35, 10), std::string(10, ' ')) << "case " << line / 50 + 1;
  }
}

// ---------------------------------------------------------------------------
// Statements on every case read

TEST(CaseReading, StatementsRunWhileSwitchedOn) {
  Harness h;
  Install(h);
  Start(h, {"UMF.DAT"});
  ASSERT_EQ(h.run.pat.AnzVgge, 4);
  h.run.st = Code().Add(Cond(1, {{1, 1}}, "1", 10, "X")).st;
  const int16_t len = h.run.st.TrfLge;
  struct Case {
    int16_t trf;
    char col10;
  };
  for (const Case& c : {Case{len, 'X'}, Case{static_cast<int16_t>(-len), ' '}, Case{0, ' '}}) {
    SCOPED_TRACE(c.trf);
    h.run.st.TrfLge = c.trf;
    ReadCase(h.run.data, 0);
    EXPECT_EQ(h.run.data.line.substr(0, 3), "112");
    EXPECT_EQ(h.run.data.line[9], c.col10);
  }
}

// After the copy the selection header names the copy with the statements
// switched off.
TEST(CaseReading, PatternScreenShowsTheCopyWithStatementsOff) {
  Harness h("Jx");
  Install(h);
  h.fs.Put("UMF.ZDA", kZda);
  Go(h, {"UMF.DAT"});
  EXPECT_EQ(h.Row(1).substr(0, 7), "UMF.ZDT");
  EXPECT_NE(h.Row(1).find("\\TFM: aus."), std::string::npos) << h.Row(1);
}

}  // namespace
}  // namespace zq::test

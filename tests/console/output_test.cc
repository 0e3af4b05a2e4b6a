/*
 * Checks where a result goes, to the screen, a protocol file or the printer, and what each of them
 * holds afterwards. An output starts when SetOutput finds a key from '@' to 'Z' in key.preset;
 * out.mode then picks protocol or printer, and Out and OutLn write to the bound channel. A second
 * SetOutput with ' ' appends the end mark "<$>", closes the file and makes "CON" current again.
 * The later tests let writes fail and follow the cut from the message on the screen to the repair
 * at the next output.
 */
#include "console/output.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "console/keys.h"
#include "support/harness.h"
#include "support/memory_files.h"

namespace zq {
namespace {

using test::Harness;

/// A run with a data file name, banner and protocol file name.
struct Proto : Harness {
  explicit Proto(std::string_view keys = {}) : Harness(keys) {
    run.cs.out.banner = "Zelora-Q 1.0";
    run.cs.out.data_name = "DATEN.DAT";
    run.cs.out.settings_name = "C:\\WORK\\ZELORA-Q.ZSY";
    run.cs.out.protocol_name = "DATEN.ZDP";
  }
  /// One analysis started and ended with the given key.
  void Analysis(char key, std::string_view result) {
    // SetOutput reads the destination from the preset key, so the key is set before each call. The
    // blank lies outside '@' to 'Z' and leads back to the console; after a result on the screen
    // this second call changes nothing.
    run.cs.key.preset = static_cast<uint8_t>(key);
    SetOutput(run.io);
    OutLn(run.io, result);
    run.cs.key.preset = ' ';
    SetOutput(run.io);
  }
  std::string Header() const {
    return "Zelora-Q 1.0\r\nProtokoll fuer Datei DATEN.DAT" + std::string(26, ' ') +
           " [ 1. 2.2003,09:05] \r\n";
  }
};

TEST(Output, LowerCaseKeyKeepsTheResultOnTheScreen) {
  Proto o;
  o.Analysis('h', "Ergebnis");
  EXPECT_EQ(o.Screen(), "Ergebnis\n");
  EXPECT_FALSE(o.fs.Exists("DATEN.ZDP"));
}

TEST(Output, UpperCaseKeyAppendsTheResultToTheProtocol) {
  Proto o;
  o.fs.Put("DATEN.ZDP", "alt\r\n");
  o.run.cs.key.preset = 'H';
  SetOutput(o.run.io);
  EXPECT_EQ(o.run.cs.out.current, "DATEN.ZDP");
  EXPECT_EQ(Disp(o.run.io, 13), '#');  // file representation -1 while bound to the file
  Out(o.run.io, "Ergebnis ");
  OutLn(o.run.io, std::string(1, Disp(o.run.io, 13)));
  o.run.cs.key.preset = ' ';
  SetOutput(o.run.io);
  EXPECT_EQ(o.Screen(), " ---> *.ZDP\n");
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), "alt\r\nErgebnis #\r\n<$>\r\n");
  EXPECT_EQ(o.run.cs.out.current, "CON");
  EXPECT_FALSE(o.run.cs.out.file);  // flushed and closed on the way back
  EXPECT_EQ(Disp(o.run.io, 13), '\xDB');
  // Back on the console a second return does nothing.
  SetOutput(o.run.io);
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), "alt\r\nErgebnis #\r\n<$>\r\n");
}

TEST(Output, OnlyAtToZSelectTheFile) {
  // '[' directly follows 'Z' and '`' directly precedes 'a' in ASCII, so they catch a check that
  // merely excludes lower case. For a file that was not created, Get gives an empty text.
  for (char key : {'@', 'A', 'Z', '[', '`', 'a', ' '}) {
    Proto o;
    o.Analysis(key, "x");
    bool to_file = key >= '@' && key <= 'Z';
    EXPECT_EQ(o.fs.Get("DATEN.ZDP"), to_file ? "x\r\n<$>\r\n" : "") << key;
  }
}

TEST(Output, RebindingWhileOnTheFileKeepsOneEndMark) {
  Proto o;
  o.run.cs.key.preset = 'D';
  SetOutput(o.run.io);
  OutLn(o.run.io, "eins");
  // There is no blank key in between, so the file is still bound here. The end mark waits for the
  // return to the console, and both results share one.
  o.run.cs.key.preset = 'A';
  SetOutput(o.run.io);
  OutLn(o.run.io, "zwei");
  o.run.cs.key.preset = ' ';
  SetOutput(o.run.io);
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), "eins\r\nzwei\r\n<$>\r\n");
}

TEST(Output, NegativeModeWritesTheProtocolAnew) {
  Proto o;
  o.fs.Put("DATEN.ZDP", "altes Protokoll\r\n");
  // The minus sign asks for a new file, and this output is used up by that: the file gets the
  // header, the console becomes current again and the result appears on the screen. The mode turns
  // to 2, so the next output is appended.
  o.run.cs.out.mode = -2;
  o.Analysis('H', "Ergebnis");
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), o.Header());
  EXPECT_EQ(o.Screen(), " ---> *.ZDPDATEN.ZDP NEU\nErgebnis\n");
  EXPECT_EQ(o.run.cs.out.mode, 2);
  EXPECT_EQ(o.run.cs.out.current, "CON");
  o.Analysis('H', "neu");
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), o.Header() + "neu\r\n<$>\r\n");
}

TEST(Output, PrinterGetsItsInitSequenceOnceThenTheShortOne) {
  Proto o;
  o.fs.Put("ZELORA-Q.ZSY",
           "\xF5 Zelora-Q\r\n"
           "## 027040xyz\r\n"
           "#I Init\r\n"
           "#iXweiter\r\n"
           "#s schmal\r\n"
           "##\r\n"
           "#i nicht im ersten Block\r\n");
  // Mode 0 means not yet initialised: the first output sends the "#I" line and raises the mode to
  // 1, after which "#i" is sent. The groups 027 and 040 of the "##" line become the bytes 27 and
  // 40, ESC and "(", ahead of either. The character right after "#I" or "#i" is dropped, be it the
  // blank or the X.
  o.run.cs.out.mode = 0;
  o.Analysis('K', "Tabelle");
  EXPECT_EQ(o.Screen(), " ---> Drucker\n");
  EXPECT_EQ(o.run.cs.out.mode, 1);
  o.Analysis('K', "Tabelle");
  EXPECT_EQ(o.fs.Get("PRN"),
            "\x1b(InitTabelle\r\n<$>\r\n"
            "\x1b(weiterTabelle\r\n<$>\r\n");
}

TEST(Output, PrinterWithoutControlBlockGetsNoSequence) {
  Proto o;
  o.fs.Put("ZELORA-Q.ZSY", "\xF5 Zelora-Q\r\n&&-1\r\n");
  o.run.cs.out.mode = 0;
  o.Analysis('K', "Tabelle");
  EXPECT_EQ(o.fs.Get("PRN"), "Tabelle\r\n<$>\r\n");
}

TEST(Output, SequencePrefixStopsAtTheFirstBadGroupAndHoldsTwelve) {
  Proto o;
  // The prefix is read in groups of three characters: "065" is A, " 66" is B, and "x67" is no
  // number, so "068" behind it is not reached.
  o.fs.Put("ZELORA-Q.ZSY", "## 065 66x67068\r\n#I!tx\r\n");
  o.run.cs.out.current = "PRN";
  ASSERT_EQ(OpenChannel(o.run.io, 1), 1);
  SendPrinterSequence(o.run.io, 'I');
  CloseChannel(o.run.io);
  EXPECT_EQ(o.fs.Get("PRN"), "ABtx");  // " 66" converts, "x67" ends the prefix

  Proto p;
  p.fs.Put("ZELORA-Q.ZSY", "## 065065065065065065065065065065065065065065\r\n#Ix!\r\n");
  p.run.cs.out.current = "PRN";
  ASSERT_EQ(OpenChannel(p.run.io, 1), 1);
  SendPrinterSequence(p.run.io, 'I');
  CloseChannel(p.run.io);
  EXPECT_EQ(p.fs.Get("PRN"), std::string(12, 'A') + "!");
}

TEST(Output, ProtocolThatCannotBeOpenedLeavesTheResultOnTheScreen) {
  Proto o("{Enter}");
  o.fs.FailOpen("DATEN.ZDP", 5);
  o.run.cs.key.preset = 'H';
  SetOutput(o.run.io);
  // The cleared preset key is how the caller learns that the file is not bound. The Enter has
  // answered the prompt behind the message.
  EXPECT_EQ(o.run.cs.key.preset, 0);
  EXPECT_EQ(o.run.cs.out.current, "CON");
  EXPECT_EQ(o.term.pending(), 0u);
  OutLn(o.run.io, "Ergebnis");
  o.run.cs.key.preset = ' ';
  SetOutput(o.run.io);
  EXPECT_EQ(o.Screen(), " ---> *.ZDP+++ Mehrfachzugriff (#5) \xAF\nErgebnis\n");
  EXPECT_FALSE(o.fs.Exists("DATEN.ZDP"));
}

TEST(Output, OpenChannelFlags) {
  Proto o("x");
  o.fs.Put("DATEN.ZDP", "alt\r\n");
  // OpenChannel takes the name from out.current, and CloseChannel puts "CON" back there, so the
  // name is set anew before each opening. Flag 0 creates the file and drops "alt", flag 1 appends;
  // success returns the flag itself, failure 255.
  o.run.cs.out.current = "DATEN.ZDP";
  EXPECT_EQ(OpenChannel(o.run.io, 0), 0);
  EXPECT_EQ(Disp(o.run.io, 13), '\xDB');  // a creation keeps the screen characters
  OutLn(o.run.io, "neu");
  CloseChannel(o.run.io);
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), "neu\r\n");
  o.run.cs.out.current = "DATEN.ZDP";
  EXPECT_EQ(OpenChannel(o.run.io, 1), 1);
  EXPECT_EQ(Disp(o.run.io, 13), '#');
  OutLn(o.run.io, "dazu");
  CloseChannel(o.run.io);
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), "neu\r\ndazu\r\n");
  EXPECT_EQ(o.run.cs.out.current, "CON");
  EXPECT_EQ(Disp(o.run.io, 13), '\xDB');

  o.fs.FailOpen("DATEN.ZDP", 4);
  o.run.cs.out.current = "DATEN.ZDP";
  EXPECT_EQ(OpenChannel(o.run.io, 1), 255);
  EXPECT_EQ(o.Row(1), "+++ Mehrfachzugriff (#4) \xAF");
}

TEST(Output, ProtocolHeaderLines) {
  Proto o;
  o.run.cs.out.current = "DATEN.ZDP";
  ASSERT_EQ(OpenChannel(o.run.io, 0), 0);
  WriteProtocolHeader(o.run.io);
  CloseChannel(o.run.io);
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), o.Header());
}

TEST(Output, DateTimeStampFormats) {
  struct Case {
    int day, month, year, hour, minute;
    const char* stamp;
  } cases[] = {
      {1, 2, 2003, 9, 5, " 1. 2.2003,09:05"},
      {9, 3, 2002, 0, 7, " 9. 3.2002,00:07"},
      {31, 12, 1999, 23, 59, "31.12.1999,23:59"},
  };
  for (const Case& c : cases) {
    std::tm t{};
    // std::tm counts months from 0 and years from 1900: February 2003 is held as 1 and 103. The
    // stamp pads day and month with blanks, hour and minute with zeros, which keeps it at 16
    // characters.
    t.tm_mday = c.day;
    t.tm_mon = c.month - 1;
    t.tm_year = c.year - 1900;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    EXPECT_EQ(DateTimeStamp(t), c.stamp);
  }
  Proto o;
  EXPECT_EQ(DateTimeStamp(o.run.io), " 1. 2.2003,09:05");
  o.run.cs.clock = nullptr;
  EXPECT_EQ(DateTimeStamp(o.run.io).size(), 16u);  // local time
}

TEST(Output, DisplayCharactersFollowKodArt) {
  Proto o;
  o.run.cs.out.KodArt = 1;
  SetDisplayChars(o.run.io, DisplayFor::kFile);
  EXPECT_EQ(Disp(o.run.io, 1), '\xDA');
  // A new KodArt takes effect with the next SetDisplayChars. It selects the set for files; kScreen
  // gives index 21 its screen character although KodArt is still -1.
  o.run.cs.out.KodArt = -1;
  SetDisplayChars(o.run.io, DisplayFor::kFile);
  EXPECT_EQ(Disp(o.run.io, 1), '+');
  EXPECT_EQ(Disp(o.run.io, 21), '\xBB');
  SetDisplayChars(o.run.io, DisplayFor::kScreen);
  EXPECT_EQ(Disp(o.run.io, 21), '\xAF');
  EXPECT_EQ(Disp(o.run.io, 23), ' ');
}

/// The settings file with a printer control block.
const char kZsyWithPrinter[] =
    "## 027040\r\n"
    "#I Init\r\n"
    "#i weiter\r\n"
    "##\r\n";

TEST(Output, EveryOutputModeTable) {
  const std::string head = "Zelora-Q 1.0\r\nProtokoll fuer Datei DATEN.DAT" + std::string(26, ' ') +
                           " [ 1. 2.2003,09:05] \r\n";
  struct Case {
    int mode;
    const char* screen;
    std::string protocol, printer;
    int mode_after;
  } cases[] = {
      {2, " ---> *.ZDP\n", "alt\r\nx\r\n<$>\r\n", "", 2},
      {3, " ---> *.ZDP\n", "alt\r\nx\r\n<$>\r\n", "", 3},
      {1, " ---> Drucker\n", "alt\r\n", "\x1b(weiterx\r\n<$>\r\n", 1},
      {0, " ---> Drucker\n", "alt\r\n", "\x1b(Initx\r\n<$>\r\n", 1},
      // Written anew: the header only, the result stays on the screen.
      {-2, " ---> *.ZDPDATEN.ZDP NEU\nx\n", head, "", 2},
      {-3, " ---> *.ZDPDATEN.ZDP NEU\nx\n", head, "", 3},
  };
  // Modes 2 and 3 append to the protocol, 1 and 0 go to the printer, and a negative mode ends with
  // its sign turned, -3 as 3. A new Proto for each row keeps files and modes from carrying over.
  for (const Case& c : cases) {
    Proto o;
    o.fs.Put("ZELORA-Q.ZSY", kZsyWithPrinter);
    o.fs.Put("DATEN.ZDP", "alt\r\n");
    o.run.cs.out.mode = static_cast<int8_t>(c.mode);
    o.Analysis('X', "x");
    EXPECT_EQ(o.Screen(), c.screen) << c.mode;
    EXPECT_EQ(o.fs.Get("DATEN.ZDP"), c.protocol) << c.mode;
    EXPECT_EQ(o.fs.Get("PRN"), c.printer) << c.mode;
    EXPECT_EQ(o.run.cs.out.mode, c.mode_after) << c.mode;
    EXPECT_EQ(o.run.cs.out.current, "CON") << c.mode;
    EXPECT_FALSE(o.run.cs.out.file) << c.mode;
  }
}

TEST(Output, FailedOpeningsLeaveEverythingOnTheScreen) {
  // The protocol cannot be written anew: no header, the old text stays.
  Proto o("{Enter}");
  o.fs.Put("DATEN.ZDP", "alt\r\n");
  o.fs.FailOpen("DATEN.ZDP", 5);
  o.run.cs.out.mode = -2;
  o.Analysis('H', "Ergebnis");
  EXPECT_EQ(o.Screen(), " ---> *.ZDP+++ Mehrfachzugriff (#5) \xAF\nErgebnis\n");
  // The sign is turned although the opening failed, so the request for a new file is spent and
  // mode 2 appends next time.
  EXPECT_EQ(o.run.cs.out.mode, 2);
  // Error number 0 lifts the failure set for that name; the second try at the printer below
  // depends on this.
  o.fs.FailOpen("DATEN.ZDP", 0);
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), "alt\r\n");

  // The printer cannot be opened: no sequence, and the next try still initialises.
  Proto p("x");
  p.fs.Put("ZELORA-Q.ZSY", kZsyWithPrinter);
  p.fs.FailOpen("PRN", 5);
  p.run.cs.out.mode = 0;
  p.run.cs.key.preset = 'K';
  SetOutput(p.run.io);
  EXPECT_EQ(p.run.cs.key.preset, 0);
  EXPECT_EQ(p.run.cs.out.current, "CON");
  EXPECT_EQ(p.run.cs.out.mode, 0);
  EXPECT_EQ(p.Screen(), " ---> Drucker\n+++ Mehrfachzugriff (#5) \xAF\n");
  p.fs.FailOpen("PRN", 0);
  p.Analysis('K', "t");
  EXPECT_EQ(p.fs.Get("PRN"), "\x1b(Initt\r\n<$>\r\n");
}

/// A file system whose files accept no writes.
class FullDisk : public MemoryFileSystem {
 public:
  std::unique_ptr<File> Open(std::string_view name, OpenMode mode, int* io) override {
    std::unique_ptr<File> f = MemoryFileSystem::Open(name, mode, io);
    // A failed opening passes through as null, and files opened for reading are not wrapped, so
    // reading works as usual.
    if (!f || mode == OpenMode::kRead) return f;
    return std::make_unique<NoWrites>(std::move(f));
  }

 private:
  // Owns the wrapped file and forwards to it, except for Write and Flush. Flush reports success,
  // so the failure shows in the result of Write alone.
  struct NoWrites : File {
    explicit NoWrites(std::unique_ptr<File> f) : inner(std::move(f)) {}
    long Read(void* buf, size_t n) override { return inner->Read(buf, n); }
    bool Write(const void*, size_t) override { return false; }
    bool Seek(int64_t pos) override { return inner->Seek(pos); }
    int64_t Size() override { return inner->Size(); }
    bool Flush() override { return true; }
    bool Lock() override { return inner->Lock(); }
    std::unique_ptr<File> inner;
  };
};

TEST(Output, AResultThatCannotBeWrittenIsReported) {
  HeadlessTerminal term("{Enter}");
  FullDisk fs;
  zq::Run run(term, fs);
  run.cs.out.repr = {test::kReprM1, test::kRepr0, test::kRepr1};
  run.cs.out.protocol_name = "DATEN.ZDP";
  run.cs.key.preset = 'H';
  SetOutput(run.io);
  OutLn(run.io, "Ergebnis");
  run.cs.key.preset = ' ';
  SetOutput(run.io);
  EXPECT_EQ(run.con.screen().RowTrimmed(1), " ---> *.ZDP");
  // Once output is back on the console, the failure has been shown, its prompt answered and
  // write_failed cleared for the next output.
  EXPECT_EQ(run.con.screen().RowTrimmed(2), "+++ Schreibfehler auf DATEN.ZDP \xAF");
  EXPECT_EQ(term.pending(), 0u);
  EXPECT_EQ(run.cs.out.current, "CON");
  EXPECT_FALSE(run.cs.out.write_failed);
}

/// The note line that follows a cut output.
const std::string kNote = "+++ Ausgabe davor unvollstaendig (Schreibfehler) +++\r\n";

// A result cut by a full medium: the screen says so; the next output to the
// file, an analysis or a logged statement line, starts on a line of its own
// after the note, wherever the cut fell.
TEST(Output, OutputAfterACutStartsOnANewLineAfterTheNote) {
  // The whole result with its end mark, against which the cuts are measured. The first line takes
  // 9 bytes with CR LF, so 8 cuts between the two, 9 falls on a line start and 13 comes after "
  // 1:".
  const std::string table = "Tabelle\r\n  1:  25\r\n  2:  41\r\n<$>\r\n";
  struct Case {
    const char* what;
    size_t kept;      // bytes of the result that reached the file
    std::string mend;  // what ends the cut line
  };
  const Case cases[] = {
      {"cut inside a line", 13, "\r\n"},
      {"cut between CR and LF", 8, "\n"},
      {"cut after a line", 9, ""},
      {"nothing of it written", 0, ""},
  };
  for (bool log : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (log ? ", a logged line next" : ", an analysis next"));
      Proto o("{Enter}");
      o.fs.Put("DATEN.ZDP", "alt\r\n");
      // The first write breaks off with ENOSPC after c.kept bytes, and later ones succeed. The
      // message shows this error as number 39.
      o.fs.FailNth(FileOp::kWrite, 1, ENOSPC, c.kept);
      o.Analysis('H', "Tabelle\r\n  1:  25\r\n  2:  41");
      EXPECT_EQ(o.run.con.screen().RowTrimmed(2),
                "+++ Schreibfehler auf DATEN.ZDP: Datentraeger voll (#39) \xAF");
      EXPECT_EQ(o.fs.Get("DATEN.ZDP"), "alt\r\n" + table.substr(0, c.kept));
      // Space again.
      std::string next = "DATEN.ZDP abgeschlossen. <$$$>\r\n<$>\r\n";
      if (log) {
        // A logged line is appended without an end mark, so the expected text has no "<$>" here.
        LogToFile(o.run.io);
        OutLn(o.run.io, "\\BEDINGUNG SEX=1");
        LogToConsole(o.run.io);
        next = "\\BEDINGUNG SEX=1\r\n";
      } else {
        o.Analysis('@', "DATEN.ZDP abgeschlossen. <$$$>");
      }
      // The repair completes what is there: after "Tabelle\r" a lone LF is enough, inside a line
      // CR LF is added, and at a line start the note follows at once.
      EXPECT_EQ(o.fs.Get("DATEN.ZDP"), "alt\r\n" + table.substr(0, c.kept) + c.mend + kNote + next);
      // The note is written once: the output after it is whole.
      o.Analysis('H', "weiter");
      EXPECT_EQ(o.fs.Get("DATEN.ZDP"),
                "alt\r\n" + table.substr(0, c.kept) + c.mend + kNote + next + "weiter\r\n<$>\r\n");
    }
  }
}

// A protocol cut in an earlier run (its text ends inside a line) gets the
// line end and the note before the next output; a whole one nothing.
TEST(Output, AProtocolCutBeforeIsMendedWhenAppendedTo) {
  struct Case {
    std::string before, after;
  };
  // A file counts as whole when it is empty or ends in LF, with or without CR, or in 0x1A, the DOS
  // end-of-file character. A final CR is half a line end and gets just its LF.
  const Case cases[] = {
      {"alt\r\nhalbe Zei", "alt\r\nhalbe Zei\r\n" + kNote},
      {"alt\r\nhalbe Zeile\r", "alt\r\nhalbe Zeile\r\n" + kNote},
      {"alt\r\n", "alt\r\n"},
      {"alt\n", "alt\n"},
      {"alt\r\n\x1A", "alt\r\n\x1A"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Proto o;
    // No write has failed in this run, so the repair must rest on the last bytes of the file.
    o.fs.Put("DATEN.ZDP", c.before);
    o.Analysis('H', "neu");
    EXPECT_EQ(o.fs.Get("DATEN.ZDP"), c.after + "neu\r\n<$>\r\n");
    EXPECT_EQ(o.Screen(), " ---> *.ZDP\n");
  }
}

// Within one opening, nothing written after a failed write reaches the
// file, even when the medium takes it again.
TEST(Output, NothingIsWrittenBehindAFailedWrite) {
  Proto o("{Enter}");
  o.fs.FailNth(FileOp::kWrite, 1, ENOSPC, 10);
  o.run.cs.key.preset = 'H';
  SetOutput(o.run.io);
  const std::string line(40000, 'x');
  // Only the first write is set to fail, so the medium would take the later ones; the ten bytes in
  // the file prove that they were held back. The next opening mends the line and writes again.
  for (int i = 0; i < 3; ++i) OutLn(o.run.io, line);  // more than one write
  o.run.cs.key.preset = ' ';
  SetOutput(o.run.io);
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), std::string(10, 'x'));
  o.Analysis('H', "neu");
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), std::string(10, 'x') + "\r\n" + kNote + "neu\r\n<$>\r\n");
}

// The printer file is not read back: a cut of this run is mended there too.
// A protocol written anew after a cut starts with its header only.
TEST(Output, PrinterAndProtocolWrittenAnewAfterACut) {
  Proto p("{Enter}");
  p.fs.Put("ZELORA-Q.ZSY", kZsyWithPrinter);
  p.run.cs.out.mode = 1;
  // Nine bytes are ESC, "(", "weiter" and the T of the result, as the sequence counts towards the
  // same write. Next time the line end and the note go out ahead of the sequence.
  p.fs.FailNth(FileOp::kWrite, 1, ENOSPC, 9);
  p.Analysis('K', "Tabelle");
  EXPECT_EQ(p.fs.Get("PRN"), "\x1b(weiterT");
  p.Analysis('K', "neu");
  EXPECT_EQ(p.fs.Get("PRN"), "\x1b(weiterT\r\n" + kNote + "\x1b(weiterneu\r\n<$>\r\n");

  Proto o("{Enter}");
  o.fs.FailNth(FileOp::kWrite, 1, ENOSPC, 4);
  o.Analysis('H', "Tabelle");
  // Creating the file anew removes the cut text and the memory of the cut: neither this opening
  // nor the append after it writes a note.
  o.run.cs.out.mode = -2;
  o.Analysis('H', "am Bildschirm");
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), o.Header());
  o.Analysis('H', "neu");
  EXPECT_EQ(o.fs.Get("DATEN.ZDP"), o.Header() + "neu\r\n<$>\r\n");
}

TEST(Output, FilesGetTheBytesAsGivenAndTheFileCharacters) {
  // No translation: data bytes pass unchanged; only the display characters
  // come from the representation of KodArt.
  for (int kod : {-1, 1}) {
    Proto o;
    o.run.cs.out.KodArt = static_cast<int8_t>(kod);
    o.run.cs.key.preset = 'H';
    SetOutput(o.run.io);
    // Disp has to be called after SetOutput, which loads the set for the file. Before it, KodArt
    // -1 would still give the screen's '\xDB' in place of '#'.
    OutLn(o.run.io, std::string("M\x84nner ") + Disp(o.run.io, 13) + Disp(o.run.io, 21));
    o.run.cs.key.preset = ' ';
    SetOutput(o.run.io);
    EXPECT_EQ(o.fs.Get("DATEN.ZDP"),
              kod < 0 ? "M\x84nner #\xBB\r\n<$>\r\n" : "M\x84nner \xDB\xAF\r\n<$>\r\n")
        << kod;
  }
}

TEST(Output, ConsoleOutputGoesToTheScreen) {
  Proto o;
  Out(o.run.io, "a");
  OutLn(o.run.io, "b");
  OutLn(o.run.io);
  Out(o.run.io, "c");
  // Screen() closes its last row with a line end too, although "c" was written without one.
  EXPECT_EQ(o.Screen(), "ab\n\nc\n");
}

}  // namespace
}  // namespace zq

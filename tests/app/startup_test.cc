// Start-up dialogues: settings files, the call and its errors, the default
// call, the file family checks, the trace pause and the run initialisation.
#include "base/command_line.h"
#include "app/startup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "console/keys.h"
#include "console/output.h"
#include "app/fixture.h"
#include "support/source_file.h"

namespace zq::test {
namespace {

// Drives the start-up with scripted keys and files put into the harness, then checks screen rows,
// written files and the state of the run. Install lays down a working set of files, and a test
// changes single ones before the call. Start leaves the run open to inspection after the start-up,
// while Go plays the whole program and returns its exit code. Many tests read the result from
// AnzVgge: a positive value counts the usable cases, 0 means that none was taken, and -1 marks a
// refused call or a failed file access.
TEST(StartUp, MissingSettingsFilesAreNamedOnOneLine) {
  struct Case {
    bool zsy, zsx;
    std::string line;
  };
  const Case cases[] = {
      {false, true, " +++ es fehlt Datei  +++ C:\\WORK\\ZELORA-Q.ZSY"},
      {true, false, " +++ es fehlt Datei  +++ C:\\WORK\\ZELORA-Q.ZSX"},
      {false, false, " +++ es fehlt Datei  +++ C:\\WORK\\ZELORA-Q.ZSY +++ C:\\WORK\\ZELORA-Q.ZSX"},
  };
  for (const Case& c : cases) {
    Harness h("x");
    h.fs.Put("UMF.DAT", kData);
    if (c.zsy) h.fs.Put(kZsy, SmallZsy());
    if (c.zsx) h.fs.Put(kZsx, "UMF.DAT\r\n");
    EXPECT_EQ(Go(h, {"UMF.DAT"}), kExitStartFailed);
    EXPECT_EQ(h.Row(2), c.line);
    EXPECT_EQ(h.Row(3), "");
    EXPECT_EQ(h.Row(4), "--- Ende Zelora-Q ---");
    EXPECT_FALSE(h.fs.Exists("UMF.ZSH"));  // the data was not touched
  }
}

// Each settings file is looked for in the current folder first, then in the
// installation's folder; in neither, the message names the current folder.
TEST(StartUp, SettingsFilesOfTheCurrentFolderComeBeforeTheInstalledOnes) {
  const std::string inst = "C:\\ZQ\\SHARE\\ZELORA-Q\\";
  struct Case {
    const char* what;
    bool here_zsy, here_zsx, inst_zsy, inst_zsx;
    // The empty zsy name also selects the branch below that expects the error message instead of a
    // started run.
    std::string zsy, zsx;  // the names the run reads, empty: it stops
  };
  // The two files are resolved separately, so a run may mix folders: the third case reads its ZSY
  // beside the data and its ZSX from the installation.
  const Case cases[] = {
      {"both here", true, true, true, true, kZsy, kZsx},
      {"both installed", false, false, true, true, inst + "ZELORA-Q.ZSY", inst + "ZELORA-Q.ZSX"},
      {"own ZSY beside the data", true, false, true, true, kZsy, inst + "ZELORA-Q.ZSX"},
      {"neither", false, false, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h("x");
    h.fs.Put("UMF.DAT", kData);
    h.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
    // Has to be set before Start, which does the lookup. The path ends in a backslash because the
    // file name is appended to it directly.
    h.run.core.install_dir = inst;
    if (c.here_zsy) h.fs.Put(kZsy, SmallZsy());
    if (c.here_zsx) h.fs.Put(kZsx, "UMF.DAT\r\n");
    if (c.inst_zsy) h.fs.Put(inst + "ZELORA-Q.ZSY", SmallZsy());
    if (c.inst_zsx) h.fs.Put(inst + "ZELORA-Q.ZSX", "UMF.DAT\r\n");
    Start(h, {"UMF.DAT"});
    if (c.zsy.empty()) {
      EXPECT_EQ(h.Row(2), " +++ es fehlt Datei  +++ " + kZsy + " +++ " + kZsx);
      EXPECT_FALSE(h.fs.Exists("UMF.ZSH"));
      continue;
    }
    EXPECT_EQ(h.run.core.zsy_name, c.zsy);
    EXPECT_EQ(h.run.core.zsx_name, c.zsx);
    EXPECT_GT(h.run.pat.AnzVgge, 0) << h.Screen();
  }
}

TEST(StartUp, ReadyRunShowsEachStepAndWaitsAtTheStart) {
  Harness h;
  Install(h);
  // The name is given in lower case and appears in upper case from here on. No key is scripted, so
  // the run reaches the start prompt, finds the keys at an end and still closes in order with exit
  // code 0.
  EXPECT_EQ(Go(h, {"umf.dat"}), 0);
  EXPECT_EQ(h.Screen(),
            "Zelora-Q  Version 1.0  vom 22.12.2026\n"
            "Testinstallation\n"
            "Eingabedatei: UMF.DAT Auswerten ab Zeile 1\n"
            "Beschreibung: UMF.ZDB   2 Variable\n"
            "FileSize inkl Ctrl-Z am Dateiende: 20\n"
            "Datei <UMF.ZSH> eingerichtet\n"
            "Protokoll:    UMF.ZDP - neu\n"
            "\n"
            "Beginn Auswertung (AnyKey oder Esc) \xAF\n"
            "--- Ende Zelora-Q ---\n");
  // The base name keeps its dot and the extension goes without one, so the two joined give
  // UMF.DAT.
  EXPECT_EQ(h.run.core.base_name, "UMF.");
  EXPECT_EQ(h.run.core.input_ext, "DAT");
  EXPECT_EQ(h.run.pat.AnzVgge, 4);
  // The protocol holds CR LF line ends, unlike the screen text above. Its header carries date and
  // time, so the exact comparison needs a harness clock that gives the same moment in each run.
  EXPECT_EQ(h.fs.Get("UMF.ZDP"),
            "Zelora-Q  Version 1.0  vom 22.12.2026\r\n"
            "Protokoll fuer Datei UMF.DAT                           [ 1. 2.2003,09:05] \r\n"
            "<$>\r\n");
}

// The words of a call, each run through the start-up on its own.
TEST(StartUp, CallWords) {
  struct Case {
    // The first entry is the data file. The second may hold several words, which are split at
    // blanks before the call; further entries would be ignored.
    std::vector<std::string> words;
    // When this is false, the four values after it are not compared.
    bool ok;
    int start;
    int count;
    int col;
    std::string value;
  };
  // For example, 5=ABCDEFGHIJK sets column 5 and keeps the first nine of the eleven characters as
  // the value. In 1,3 2,0 the second word replaces both start line and count, so the limit of 3 is
  // gone again and 65000 stands for no limit.
  const Case cases[] = {
      {{"UMF.DAT", "3,2"}, true, 3, 2, 0, ""},
      {{"UMF.DAT", "12,0"}, true, 12, 65000, 0, ""},       // a count of 0 keeps no limit
      {{"UMF.DAT", "2,99999"}, true, 2, 65000, 0, ""},     // above 32767: no limit
      {{"UMF.DAT", "1,3 2,0"}, true, 2, 65000, 0, ""},     // the last count given decides
      {{"UMF.DAT", "2"}, true, 2, 65000, 0, ""},
      {{"UMF.DAT", "5=ABCDEFGHIJK"}, true, 1, 65000, 5, "ABCDEFGHI"},
      {{"UMF.DAT", "1 1,3 1=1 UMF.ZDB"}, true, 1, 3, 1, "1"},
      {{"UMF.DAT", "5="}, false, 1, 65000, 0, ""},
      {{"UMF.DAT", "=A"}, false, 1, 65000, 0, ""},
      {{"UMF.DAT", ",7"}, false, 1, 65000, 0, ""},
      {{"UMF.DAT", "7,"}, false, 1, 65000, 0, ""},
      {{"UMF.DAT", "x=1"}, false, 1, 65000, 0, ""},
      {{"UMF.DAT", "2,x"}, false, 1, 65000, 0, ""},
      {{"UMF.DAT", "0"}, false, 1, 65000, 0, ""},          // no line 0
      {{"UMF.DAT", "256"}, false, 1, 65000, 0, ""},        // start line holds 1..255
      {{"UMF.DAT", "0=1"}, false, 1, 65000, 0, ""},        // no column 0
      {{"UMF.DAT", "NOFILE.ZDB"}, false, 1, 65000, 0, ""},
  };
  for (const Case& c : cases) {
    Harness h;
    Install(h);
    std::vector<std::string> params;
    // Reading with >> drops the blanks, so "1 1,3 1=1 UMF.ZDB" becomes four parameters after the
    // data file, just as a command line would deliver them.
    std::istringstream in(c.words[0] + (c.words.size() > 1 ? " " + c.words[1] : ""));
    for (std::string w; in >> w;) params.push_back(w);
    Start(h, params);
    std::string what = c.words.size() > 1 ? c.words[1] : "";
    // Comparing the two truth values checks both sides at once: a good call must not show the
    // message and a bad one must.
    EXPECT_EQ(Shows(h, " +++ fehlerhafter Aufruf:"), !c.ok) << what;
    if (!c.ok) {
      EXPECT_EQ(h.run.pat.AnzVgge, -1) << what;
      continue;
    }
    // Only the parsed call is checked here, not whether it finds cases: 12,0 is accepted although
    // the data has just four lines.
    EXPECT_EQ(h.run.core.call.start_line, c.start) << what;
    EXPECT_EQ(h.run.core.call.line_count, c.count) << what;
    EXPECT_EQ(h.run.core.call.filter_col, c.col) << what;
    EXPECT_EQ(h.run.core.call.filter_value, c.value) << what;
  }
}

TEST(StartUp, WrongWordShowsItAboveTheUsage) {
  Harness h;
  Install(h);
  Start(h, {"UMF.DAT", "5="});
  EXPECT_EQ(h.Row(3), " +++ fehlerhafter Aufruf:");
  EXPECT_EQ(h.Row(4), "5=");
  EXPECT_EQ(h.Row(5), "Aufruf: ZQ UMF.DAT 5=");
  EXPECT_EQ(h.Row(6), "<eindatei> [<abzeile>[,<anzahl>]] [<spalte>=<auswahl>] [*.zdb] [/@]");
  EXPECT_EQ(h.run.con.screen().At(6, 1).attr, 0x0F);  // bright white on black
  EXPECT_EQ(h.run.con.screen().At(6, 1).ch, '<');
  // The bright colour belongs to the usage line alone. If it were not reset, the text that follows
  // would be bright too.
  EXPECT_EQ(h.run.con.screen().attr(), kNormalAttr);
}

TEST(StartUp, FiveParametersAreAcceptedASixthIsNot) {
  Harness h;
  Install(h);
  h.fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
  Start(h, {"UMF.DAT", "1", "1,3", "1=1", "UMF.ZDB"});
  EXPECT_FALSE(Shows(h, "fehlerhafter Aufruf"));
  EXPECT_EQ(h.run.pat.AnzVgge, 2);  // cases 1 and 3 of the first three have SEX 1

  Harness six;
  Install(six);
  // The sixth word, 2, would be a valid start line by itself, so the refusal comes from the number
  // of parameters. Accordingly no single word is shown between the message and the call line.
  Start(six, {"UMF.DAT", "1", "1,3", "1=1", "UMF.ZDB", "2"});
  EXPECT_EQ(six.Row(3), " +++ fehlerhafter Aufruf:");
  EXPECT_EQ(six.Row(4), "Aufruf: ZQ mehr als 5 Aufrufparameter");
  EXPECT_EQ(six.run.pat.AnzVgge, -1);
}

TEST(StartUp, DescriptionNames) {
  struct Case {
    std::string word;
    std::string error_line;  // empty: accepted
    std::string used;
  };
  const Case cases[] = {
      {"other.zdb", "", "OTHER.ZDB"},
      {"OTHER", "", "OTHER.ZDB"},  // the extension is added
      {"VERYLONGNAME.ZDB", " +++ nicht gefunden: VERYLONGNAME.ZDB", ""},
      {"LONELY", " +++ nicht gefunden: LONELY.ZDB", ""},
      {"UMF.ZDA", "NamensKollision oder unzul Datei-Typ: UMF.ZDA", ""},
      {"UMF.DAT", "NamensKollision oder unzul Datei-Typ: UMF.DAT", ""},
  };
  for (const Case& c : cases) {
    Harness h("n");  // the statement file is declined
    Install(h);
    const std::string desc = "* 0 Test\r\n1:SEX\r\n";
    h.fs.Put("OTHER.ZDB", desc);
    // A file with the bare name exists beside OTHER.ZDB, yet the word OTHER must lead to
    // OTHER.ZDB. LONELY below exists only without the extension and is therefore reported as
    // missing.
    h.fs.Put("OTHER", desc);
    // The file is present under its full name, so the refusal cannot come from its absence. Its
    // twelve characters before the dot are more than the eight of a DOS file name.
    h.fs.Put("VERYLONGNAME.ZDB", desc);
    h.fs.Put("LONELY", desc);
    // Present so that the word UMF.ZDA is refused for its type and not as a missing file. It is
    // also the statement file belonging to UMF.DAT, which is why the accepted cases need the key
    // n.
    h.fs.Put("UMF.ZDA", "");
    Start(h, {"UMF.DAT", c.word});
    if (c.error_line.empty()) {
      EXPECT_EQ(h.run.core.description_name, c.used) << c.word;
      // UMF.ZDB describes two variables and this description only one, so the count shows which
      // file was really read.
      EXPECT_TRUE(HasRow(h, "Beschreibung: " + c.used + "   1 Variable")) << c.word;
    } else {
      EXPECT_TRUE(HasRow(h, " +++ fehlerhafter Aufruf: ")) << c.word;
      EXPECT_TRUE(HasRow(h, c.error_line)) << c.word << "\n" << h.Screen();
      EXPECT_FALSE(Shows(h, "Beschreibung:")) << c.word;
    }
  }
}

TEST(StartUp, DataFileNamedLikeItsDescriptionIsACollision) {
  Harness h;
  Install(h);
  h.fs.Put("X.ZDB", "* 0 Test\r\n1:SEX\r\n");
  // With no description named, the one belonging to X.ZDB would be X.ZDB itself, so one file would
  // have to serve as data and description.
  Start(h, {"X.ZDB"});
  EXPECT_TRUE(HasRow(h, "NamensKollision oder unzul Datei-Typ: X.ZDB"));
  EXPECT_EQ(h.run.pat.AnzVgge, -1);
}

TEST(StartUp, DataFileNamedLikeTheListOrProtocolFileIsRefusedUntouched) {
  // These are the names the run would use for its own list and protocol files for X. Accepting
  // them as data would let the run write into its own input, hence the check on the unchanged
  // content below.
  for (std::string name : {"X.ZSH", "X.ZDP"}) {
    Harness h;
    Install(h);
    h.fs.Put("X.ZDB", "* 0 Test\r\n1:SEX\r\n");
    h.fs.Put(name, kData);
    Start(h, {name});
    EXPECT_TRUE(HasRow(h, "NamensKollision oder unzul Datei-Typ: " + name)) << h.Screen();
    EXPECT_EQ(h.run.pat.AnzVgge, -1);
    EXPECT_EQ(h.fs.Get(name), kData);
  }
}

TEST(StartUp, MissingInputFile) {
  for (std::string name : {"NOPE.DAT", ".DAT"}) {
    Harness h;
    Install(h);
    // The file exists, but its name has nothing before the dot. It must be reported as not present
    // all the same.
    h.fs.Put(".DAT", kData);
    Start(h, {name});
    EXPECT_EQ(h.Row(3), "Eingabedatei: " + name + " +++ nicht vorhanden");
    EXPECT_EQ(h.run.pat.AnzVgge, -1);
  }
}

TEST(StartUp, DefaultCallWithEmptyAnswerIsUsedUnchanged) {
  Harness h("{Enter}");
  Install(h, "UMF.DAT 2 1=2 &&dos");
  Start(h, {});
  // The part from && on does not belong to the call and is missing from the text shown; its effect
  // is checked through KodArt below.
  EXPECT_EQ(h.Row(3), "Aufruf: ZQ <UMF.DAT 2 1=2 >");
  EXPECT_EQ(h.Row(5), "Eingabedatei: UMF.DAT    - sonst \xAE");
  EXPECT_EQ(h.Row(6), " Auswerten ab Zeile 2 wenn ab Spalte 1=2");
  EXPECT_EQ(h.run.cs.out.KodArt, 1);
  EXPECT_EQ(h.run.pat.AnzVgge, 2);  // lines 2 and 4 start with 2
  EXPECT_EQ(h.run.data.index.Signed()[0], 0);
  EXPECT_EQ(h.run.data.index.Signed()[2], 0);  // line 3 fails the filter
}

TEST(StartUp, DefaultCallAnsweredWithAnotherFile) {
  Harness h("b.dat{Enter}");
  Install(h, "UMF.DAT 2 1=2");
  h.fs.Put("B.DAT", "1\r\n2\r\n3\r\n");
  h.fs.Put("B.ZDB", "* 0 Test\r\n1:SEX\r\n");
  Start(h, {});
  // The literal is split in two because a hex escape takes in every hex digit that follows:
  // written in one piece, the b of b.dat would become part of the escape.
  EXPECT_EQ(h.Row(5), "Eingabedatei: UMF.DAT    - sonst \xAE" "b.dat");
  EXPECT_EQ(h.Row(6), "Eingabedatei: B.DAT Auswerten ab Zeile 1");
  EXPECT_EQ(h.run.core.call.filter_col, 0);
  EXPECT_EQ(h.run.pat.AnzVgge, 3);
  EXPECT_TRUE(h.fs.Exists("B.ZSH"));
}

TEST(StartUp, StatementFileOfATransformedCopyIsNotApplied) {
  Harness h;
  Install(h);
  h.fs.Put("UMF.ZDT", kData);
  h.fs.Put("UMF.ZDA", "SEX = 1 \\ 2\r\n");
  Start(h, {"UMF.ZDT", "UMF.ZDB"});
  EXPECT_TRUE(HasRow(h, "DatenTransformationsDatei: UMF.ZDA - nicht realisierbar, da bereits *.ZDT"));
  // No statement was loaded, and the four cases are used as they stand, since the ZDT extension
  // marks data that has already been transformed.
  EXPECT_EQ(h.run.st.TrfLge, 0);
  EXPECT_EQ(h.run.pat.AnzVgge, 4);
}

TEST(StartUp, StatementFileWithoutDescriptionNeedsOne) {
  Harness h("{Enter}");
  Install(h);
  h.fs.Put("N.DAT", kData);
  h.fs.Put("N.ZDA", "");
  Start(h, {"N.DAT"});
  // The line end inside the text makes sure that nothing follows the remark on its row.
  EXPECT_TRUE(Shows(h, "DatenTransformationsDatei: N.ZDA - nur, wenn *.ZDB\n")) << h.Screen();
}

TEST(StartUp, StartLineBehindTheLastLineLeavesNoCase) {
  Harness h;
  Install(h);
  Start(h, {"UMF.DAT", "9"});
  // The count is 0 and not -1, because the call itself was valid and merely found no line to use.
  // No protocol is created for such a run.
  EXPECT_EQ(h.run.pat.AnzVgge, 0);
  EXPECT_TRUE(Shows(h, "Protokoll:    UMF.ZDP +++ keine gueltigen Datensaetze erfasst +++\n"));
  EXPECT_FALSE(h.fs.Exists("UMF.ZDP"));
}

TEST(StartUp, EmptyDataFileSaysSo) {
  Harness h;
  Install(h);
  h.fs.Put("E.DAT", "");
  Start(h, {"E.DAT", "UMF.ZDB"});
  EXPECT_TRUE(Shows(h, " +++ keine gueltigen Datensaetze erfasst +++\n"));
  EXPECT_LE(h.run.pat.AnzVgge, 0);
}

TEST(StartUp, ProtocolIsExtendedOnTheNextRun) {
  Harness h;
  Install(h);
  h.fs.Put("UMF.ZDP", "alt\r\n");
  Start(h, {"UMF.DAT"});
  EXPECT_TRUE(HasRow(h, "Protokoll:    UMF.ZDP - erweitern"));
  EXPECT_EQ(h.fs.Get("UMF.ZDP").substr(0, 5), "alt\r\n");
  // Opening the protocol does not redirect the output: it stays on the screen, and the protocol's
  // name is only kept for later use.
  EXPECT_EQ(h.run.cs.out.current, "CON");
  EXPECT_EQ(h.run.cs.out.protocol_name, "UMF.ZDP");
}

TEST(StartUp, ProtocolInUseEndsTheStart) {
  Harness h;
  Install(h);
  // Access denied appears as #5 in the message and ends the start. A write-protected protocol is
  // treated differently and lets the run go on.
  h.fs.FailOpen("UMF.ZDP", kIoAccessDenied);
  Start(h, {"UMF.DAT"});
  EXPECT_TRUE(HasRow(h, "Protokoll:    UMF.ZDP - neu  +++ Mehrfachzugriff (#5) auf Datei UMF.ZDP"))
      << h.Screen();
  EXPECT_EQ(h.run.pat.AnzVgge, -1);
}

TEST(StartUp, FileMissing) {
  Harness h;
  h.fs.Put("A.DAT", "x");
  // The name is found regardless of case. An empty name, tested last, counts as missing.
  EXPECT_FALSE(FileMissing(h.run, "a.dat"));
  EXPECT_TRUE(FileMissing(h.run, "B.DAT"));
  EXPECT_TRUE(FileMissing(h.run, ""));
}

TEST(StartUp, CheckFileAccess) {
  Harness h;
  // A count that looks like a started run, so that the tests can tell code 0, which changes
  // nothing, from any other code, which overwrites it with -1.
  h.run.pat.AnzVgge = 4;
  CheckFileAccess(h.run, 0, "X");
  EXPECT_EQ(h.run.pat.AnzVgge, 4);
  EXPECT_EQ(h.Screen(), "");
  CheckFileAccess(h.run, 5, "UMF.ZSH");
  // Without a file name the message ends after the code.
  CheckFileAccess(h.run, 3, "");
  EXPECT_EQ(h.Row(1), " +++ Mehrfachzugriff (#5) auf Datei UMF.ZSH");
  EXPECT_EQ(h.Row(2), " +++ Mehrfachzugriff (#3)");
  EXPECT_EQ(h.run.pat.AnzVgge, -1);
}

TEST(TracePause, KeysDecideTheTraceLevel) {
  struct Case {
    std::string key;
    int trace;
    bool esc;
    std::string row;
  };
  // Return leaves the level as it was and clears the prompt. An @ sets level 1 and another key
  // such as x sets 0, both with the key echoed. Esc leaves the level alone too, but makes the
  // function return true, which tells the caller to stop.
  const Case cases[] = {
      {"{Enter}", -1, false, ""},
      {"@", 1, false, "ESC= abbrechen, @= protokollieren, sonst weiter \xAE @"},
      {"x", 0, false, "ESC= abbrechen, @= protokollieren, sonst weiter \xAE x"},
      {"{Esc}", -1, true, "ESC= abbrechen, @= protokollieren, sonst weiter \xAE \x1B"},
  };
  for (const Case& c : cases) {
    Harness h(c.key);
    h.run.cs.trace = -1;
    EXPECT_EQ(TracePause(h.run.io), c.esc) << c.key;
    EXPECT_EQ(h.run.cs.trace, c.trace) << c.key;
    EXPECT_EQ(h.Row(1), c.row) << c.key;
    // After Return the cursor is back on the cleared row, so the next output takes the place of
    // the prompt; the other keys move on to a new row.
    EXPECT_EQ(h.run.con.screen().cursor_row(), c.row.empty() ? 1 : 2) << c.key;
  }
  Harness off;  // trace off: no pause at all
  EXPECT_FALSE(TracePause(off.run.io));
  EXPECT_EQ(off.Screen(), "");
}

TEST(StartUp, TraceShowsCountsAndPausesAtEachStep) {
  Harness h("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  Install(h);
  Start(h, {"UMF.DAT", "/@@"});
  EXPECT_TRUE(HasRow(h, "4 Zeilen aus UMF.DAT gelesen, max Zeilenlaenge 3")) << h.Screen();
  EXPECT_TRUE(HasRow(h, "4 Vorgaenge stehen zur Verfuegung"));
  EXPECT_TRUE(HasRow(h, "0 Listen existent fuer UMF.ZSH"));
  EXPECT_EQ(h.run.pat.AnzVgge, 4);
}

TEST(StartUp, EscAtATracePauseEndsTheStart) {
  Harness h("{Esc}");
  Install(h);
  // Leaving by Esc is the user's choice and no failure, so the exit code is 0 and the case count
  // is 0 instead of -1. The pause comes before the list file is set up, which therefore does not
  // exist.
  EXPECT_EQ(Go(h, {"UMF.DAT", "/@"}), 0);
  EXPECT_EQ(h.run.pat.AnzVgge, 0);
  EXPECT_FALSE(h.fs.Exists("UMF.ZSH"));
  EXPECT_TRUE(HasRow(h, "--- Ende Zelora-Q ---"));
}

TEST(InitRun, ShowsLimitsAtTraceLevelOne) {
  Harness h("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  Install(h);
  Start(h, {"UMF.DAT", "/@@"});
  // Clears what Start has written, so that the comparison sees the output of InitRun alone. Start
  // has to run first because InitRun prints the parameters of that call, each followed by a blank.
  h.run.con.screen().ClrScr();
  const bool ok = InitRun(h.run);
  EXPECT_EQ(h.Screen(),
            "Parameter-String:\n"
            "<UMF.DAT /@@ >\n"
            "\n"
            "Maximalwerte:\n"
            "PufMax=     1024\n"
            "VarMax=      128\n"
            "VarMux=       64\n"
            "MusMux=       64\n"
            "MusMax=      500\n"
            "EliMax=        4\n"
            "HisMax=       60\n");
  EXPECT_TRUE(ok);
}

TEST(InitRun, LoadsRepresentationsSyntaxCharactersAndDefaults) {
  Harness h;
  Install(h);
  std::string zsy = SmallZsy();
  // Other syntax characters and another screen string.
  size_t at = zsy.find("&& 0 Bild :/  ,- ()$");
  // Old and new text are both 20 characters long, so the rest of the line keeps its columns.
  zsy.replace(at, 20, "&& 0 Bild ;|  +~ []#");
  h.fs.Put(kZsy, zsy);
  Start(h, {"UMF.DAT"});
  // A leftover entry, to show that InitRun resets the history. The reset value is a single blank,
  // not an empty string.
  h.run.cs.hist.entry[3] = "xyz";
  EXPECT_TRUE(InitRun(h.run));
  const SyntaxChars& s = h.run.pat.syn;
  // The seven characters are joined in the order in which they stand in the settings line, leaving
  // out the blanks between them.
  EXPECT_EQ(std::string({s.DriVarSeparator, s.GroupSeparator, s.ListSeparator, s.RangeMark,
                         s.RepeatOpen, s.RepeatClose, s.NumberMark}),
            ";|+~[]#");
  EXPECT_EQ(h.run.cs.out.repr[0].substr(0, 4), "++++");
  EXPECT_EQ(h.run.cs.out.repr[1], kRepr0.substr(0, 40));
  // Disp counts from 1 and the string from 0, so position 21 is index 20.
  EXPECT_EQ(Disp(h.run.io, 21), kRepr0[20]);
  EXPECT_EQ(h.run.cs.key_hint, std::string("(Esc) (Ret) (<") + kRepr0[15] + kRepr0[15] + ") ");
  EXPECT_EQ(h.run.cs.help_hint, "Hilfe/Info: (F1) ");
  EXPECT_EQ(h.run.cs.hist.entry[3], " ");
  EXPECT_EQ(h.run.cs.out.mode, 2);
  EXPECT_FALSE(h.run.pat.missing.on);
}

TEST(InitRun, FaultyRepresentationBlockEndsTheRun) {
  struct Case {
    std::string block;
    std::string message;
    std::string line;
  };
  const Case cases[] = {
      // A representation number outside -1..1.
      {"&& 5 falsch\r\n* Ende\r\n*\r\n", "+++ Fehler Datei C:\\WORK\\ZELORA-Q.ZSY in Zeile 4 eof= FALSE",
       "* Ende"},
      // The block is the end of the file.
      {"&& 0 Bild :/  ,- ()$x\r\n", "+++ Fehler Datei C:\\WORK\\ZELORA-Q.ZSY in Zeile 3 eof= TRUE",
       "&& 0 Bild :/  ,- ()$x"},
      // No block at all.
      {"* nichts\r\n", "+++ Fehler Datei C:\\WORK\\ZELORA-Q.ZSY in Zeile 3 eof= TRUE", "* nichts"},
  };
  for (const Case& c : cases) {
    Harness h("x");
    Install(h);
    h.fs.Put(kZsy, "\xF5 Kopf\r\n* x\r\n" + c.block);
    EXPECT_EQ(Go(h, {"UMF.DAT"}), kExitStartFailed);
    EXPECT_TRUE(HasRow(h, c.message)) << c.block << "\n" << h.Screen();
    EXPECT_TRUE(HasRow(h, c.line)) << c.block;
    EXPECT_FALSE(Shows(h, "Beginn Auswertung")) << c.block;
    EXPECT_TRUE(HasRow(h, "--- Ende Zelora-Q ---")) << c.block;
  }
}

TEST(StartUp, FaultyActionTableStopsTheStart) {
  Harness h;
  Install(h);
  std::string zsy = SmallZsy();
  // The entry that should be number 02 now says 03. The numbers have to follow each other without
  // a gap, so loading stops at this entry, before the data file is even announced.
  zsy.replace(zsy.find("$02="), 4, "$03=");
  h.fs.Put(kZsy, zsy);
  EXPECT_EQ(Go(h, {"UMF.DAT"}), kExitStartFailed);
  EXPECT_TRUE(HasRow(h, " +++ Fehler Datei C:\\WORK\\ZELORA-Q.ZSY in Zeile 6 Anweis 3: KEINE eof= FALSE"))
      << h.Screen();
  EXPECT_TRUE(HasRow(h, "$03=  0   KEINE;"));
  EXPECT_FALSE(Shows(h, "Eingabedatei"));
  EXPECT_TRUE(HasRow(h, "--- Ende Zelora-Q ---"));
}

TEST(StartUp, ActionTableKeepsNamesAndSlots) {
  Harness h;
  Install(h);
  Start(h, {"UMF.DAT"});
  // The index is the number of the entry in the settings file: 0 is ENDE and 2 is the entry $02,
  // KEINE.
  EXPECT_EQ(h.run.core.actions.action_name[0], "ENDE");
  EXPECT_EQ(h.run.core.actions.action_slot[0], 75);
  EXPECT_EQ(h.run.core.actions.action_slot[1], 10);
  EXPECT_EQ(h.run.core.actions.action_slot[2], 0);  // slot 0: neither shown nor accepted
}

// Installed and alternative settings files both carry a run to its start.
TEST(StartUp, WorksWithTheShippedSettingsPairs) {
  if (!std::getenv("ZQ_SOURCE_DIR")) GTEST_SKIP() << "ZQ_SOURCE_DIR not set";
  // Folders lacking one of the two files are passed over, so the count is needed to keep the test
  // from succeeding without having tried a single pair.
  int pairs = 0;
  for (std::string dir : {"share", "tests/app/fixtures/alt"}) {
    std::string zsy, zsx;
    if (!test::ReadSourceFile(dir + "/ZELORA-Q.ZSY", &zsy) || !test::ReadSourceFile(dir + "/ZELORA-Q.ZSX", &zsx))
      continue;
    ++pairs;
    Harness h;
    Install(h);
    h.fs.Put(kZsy, zsy);
    h.fs.Put(kZsx, zsx);
    Start(h, {"UMF.DAT"});
    // An assertion that ends the test, because InitRun below needs a run that has started
    // properly.
    ASSERT_EQ(h.run.pat.AnzVgge, 4) << dir << "\n" << h.Screen();
    EXPECT_TRUE(InitRun(h.run)) << dir << "\n" << h.Screen();
    EXPECT_FALSE(h.run.cs.out.repr[1].empty()) << dir;
    EXPECT_FALSE(h.run.core.call_line.empty()) << dir;
  }
  EXPECT_GT(pairs, 0);
}

}  // namespace
}  // namespace zq::test

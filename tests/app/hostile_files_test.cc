// Files that are no files, files that may not be read, and a medium that
// may not be written, in memory: each is named with what it is, and the
// start-up ends or goes on as for a missing or faulty file of its kind.
#include <gtest/gtest.h>

#include "app/fixture.h"
#include "app/listfile.h"
#include "data/listfile.h"
#include "data/lists.h"

namespace zq::test {
namespace {

/// A file of the run replaced by a pipe, or made unreadable: the message,
/// and whether the run can go on.
TEST(HostileFiles, AFileThatCannotBeReadIsNamedWithWhatItIs) {
  struct Case {
    std::string name;
    int io;  // 0: a pipe; else the file fails to open with this code
    std::string row;
    bool ready;
  };
  const std::string pipe = "ist keine Datei, sondern eine Pipe (FIFO)";
  const Case cases[] = {
      {kZsy, 0, " +++ " + kZsy + " " + pipe, false},
      {kZsx, 0, " +++ " + kZsx + " " + pipe, false},
      {"UMF.DAT", 0, "Eingabedatei: UMF.DAT +++ keine Datei, sondern eine Pipe (FIFO)", false},
      {"UMF.ZDB", 0, "Beschreibung: UMF.ZDB +++ keine Datei, sondern eine Pipe (FIFO)", true},
      {"UMF.ZDA", 0, " +++ UMF.ZDA " + pipe, true},
      {"UMF.ZSH", 0, " +++ UMF.ZSH " + pipe, false},
      {"UMF.ZDP", 0, " +++ UMF.ZDP " + pipe, false},
      {kZsy, kIoAccessDenied, " +++ " + kZsy + " ist nicht lesbar: Zugriff verweigert (#5)", false},
      {"UMF.DAT", kIoAccessDenied, "Eingabedatei: UMF.DAT +++ nicht lesbar: Zugriff verweigert (#5)",
       false},
      {"UMF.ZDB", kIoReadFault, "Beschreibung: UMF.ZDB +++ nicht lesbar: Lesefehler (#30)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + std::to_string(c.io));
    Harness h("\r");  // Return where the missing description asks
    Install(h);
    h.fs.Put("UMF.ZDA", "\\ SEX=1 \\ 2: 1\r\n");
    if (c.io == 0) {
      h.fs.SetKind(c.name, FileKind::kPipe);
    } else {
      h.fs.FailOpen(c.name, c.io);
    }
    Start(h, {"UMF.DAT"});
    EXPECT_TRUE(HasRow(h, c.row)) << h.Screen();
    EXPECT_EQ(h.run.pat.AnzVgge > 0, c.ready) << h.Screen();
    EXPECT_FALSE(Shows(h, "nicht vorhanden ")) << h.Screen();
    EXPECT_FALSE(Shows(h, "es fehlt Datei"));
    EXPECT_FALSE(Shows(h, "Mehrfachzugriff"));
    EXPECT_EQ(h.fs.Kind(c.name), c.io == 0 ? FileKind::kPipe : FileKind::kRegular);
    if (c.name == "UMF.ZDB") {
      EXPECT_EQ(h.run.data.AnzVar, 0);
    }
    if (c.name == "UMF.ZDA") {
      EXPECT_EQ(h.run.st.TrfLge, 0);  // no statement was read
    }
  }
}

// A description named in the call that is no file is said so, not taken
// for a faulty call word.
TEST(HostileFiles, ANamedDescriptionThatIsNoFileIsSaidSo) {
  Harness h;
  Install(h);
  h.fs.SetKind("ANDERS.ZDB", FileKind::kDirectory);
  Start(h, {"UMF.DAT", "anders.zdb"});
  EXPECT_TRUE(HasRow(h, " +++ ANDERS.ZDB ist keine Datei, sondern ein Verzeichnis")) << h.Screen();
  EXPECT_LE(h.run.pat.AnzVgge, 0);
}

/// The list file of an earlier run holding one list, and its protocol.
void EarlierRun(Harness& first) {
  Install(first);
  Start(first, {"UMF.DAT"});
  ASSERT_GT(first.run.pat.AnzVgge, 0) << first.Screen();
  ASSERT_EQ(SaveList(first.run.core.lists, first.run.data, "1", "alle").fault, ListFault::kOk);
  ASSERT_TRUE(WriteListCount(first.run));
  ASSERT_TRUE(CloseListFile(first.run));
  first.run.cs.out.file.reset();
}

// On a medium that may not be written the data is analysed all the same:
// the lists are read, saving is refused with the cause, the protocol is
// said to be unwritable and gets nothing, and nothing is "Mehrfachzugriff".
TEST(HostileFiles, DataOnAWriteProtectedMediumIsAnalysed) {
  Harness first;
  EarlierRun(first);
  const std::string lists = first.fs.Get("UMF.ZSH");
  const std::string protocol = first.fs.Get("UMF.ZDP");

  auto medium = [&](Harness& h) {
    Install(h);
    h.fs.Put("UMF.ZSH", lists);
    h.fs.Put("UMF.ZDP", protocol);
    h.fs.WriteProtect(true);
  };
  Harness h;
  medium(h);
  Start(h, {"UMF.DAT"});
  EXPECT_GT(h.run.pat.AnzVgge, 0);
  EXPECT_TRUE(HasRow(h, " +++ Listendatei UMF.ZSH nur lesbar: schreibgeschuetzt (#19)")) << h.Screen();
  EXPECT_TRUE(HasRow(h, " +++ E/A-Fehler beim Schreiben der Datei UMF.ZDP: schreibgeschuetzt (#19)"));
  EXPECT_FALSE(Shows(h, "Mehrfachzugriff"));

  // The whole run: the pattern prompt is reached, and at its end nothing
  // is written and nothing claims to be.
  Harness run("x");
  medium(run);
  EXPECT_EQ(Go(run, {"UMF.DAT"}), 3);  // its protocol is lost: an I/O error
  EXPECT_TRUE(Shows(run, "RET / ESC, Variable:")) << run.Screen();
  EXPECT_FALSE(Shows(run, "Mehrfachzugriff"));
  EXPECT_FALSE(Shows(run, "Schreibfehler")) << run.Screen();
  EXPECT_FALSE(Shows(run, "abgeschlossen")) << run.Screen();
  EXPECT_EQ(run.fs.Get("UMF.ZSH"), lists);
  EXPECT_EQ(run.fs.Get("UMF.ZDP"), protocol);

  // An analysis sent to the protocol says that it cannot be written; the
  // result is on the screen.
  Harness upper("xSEX\rH ");
  medium(upper);
  EXPECT_EQ(Go(upper, {"UMF.DAT"}), 3);
  EXPECT_TRUE(Shows(upper, "+++ Schreibfehler auf UMF.ZDP: schreibgeschuetzt (#19)")) << upper.Screen();
  EXPECT_EQ(upper.fs.Get("UMF.ZDP"), protocol);
}

TEST(HostileFiles, AReadOnlyListFileIsReadAndRefusesSaving) {
  Harness first;
  EarlierRun(first);
  const std::string lists = first.fs.Get("UMF.ZSH");

  Harness h;
  Install(h);
  h.fs.Put("UMF.ZSH", lists);
  h.fs.WriteProtect(true);
  Start(h, {"UMF.DAT"});
  ASSERT_GT(h.run.pat.AnzVgge, 0) << h.Screen();
  ListState& s = h.run.core.lists;
  EXPECT_EQ(s.count, 1);
  EXPECT_EQ(s.read_only, kIoWriteProtected);
  EXPECT_EQ(FindList(s, "1").number, 1);
  EXPECT_EQ(CombineList(s, h.run.data, "1", ListOp::kLoad).fault, ListFault::kOk);
  EXPECT_EQ(SaveList(s, h.run.data, "2", "neu").fault, ListFault::kReadOnly);
  EXPECT_TRUE(WriteListCount(h.run));
  EXPECT_TRUE(CloseListFile(h.run));
  EXPECT_EQ(h.fs.Get("UMF.ZSH"), lists);

  // A damaged list file is not mended there: only its whole lists count.
  Harness cut;
  Install(cut);
  cut.fs.Put("UMF.ZSH", lists.substr(0, lists.size() - 3));
  cut.fs.WriteProtect(true);
  Start(cut, {"UMF.DAT"});
  EXPECT_GT(cut.run.pat.AnzVgge, 0) << cut.Screen();
  EXPECT_EQ(cut.run.core.lists.count, 0);
  EXPECT_EQ(cut.fs.Get("UMF.ZSH"), lists.substr(0, lists.size() - 3));
}

// A list file that is missing cannot be made on such a medium: the cause
// is named, and the start-up ends as before.
TEST(HostileFiles, NoListFileOnAWriteProtectedMediumEndsTheStart) {
  Harness h;
  Install(h);
  h.fs.WriteProtect(true);
  Start(h, {"UMF.DAT"});
  EXPECT_TRUE(Shows(h, "E/A-Fehler beim Schreiben der Datei UMF.ZSH: schreibgeschuetzt (#19)"))
      << h.Screen();
  EXPECT_FALSE(Shows(h, "Mehrfachzugriff"));
  EXPECT_EQ(h.run.pat.AnzVgge, -1);
}

}  // namespace
}  // namespace zq::test

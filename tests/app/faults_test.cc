// Every file operation of a whole run made to fail in turn: the run ends in
// order or goes on with a message that names the file, never reports a
// success it did not have, and leaves no list file or transformed copy that
// a later run would take for whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/limits.h"
#include "action/action_run.h"
#include "app/fixture.h"
#include "data/listfile.h"
#include "data/lists.h"
#include "data/state.h"
#include "help/recorder.h"
#include "support/source_file.h"
#include "support/memory_files.h"

namespace zq::test {
namespace {

/// The key the start banner waits for in the editions that show it.
const std::string kBannerKey = kBannerWaits ? "x" : "";

/// The statement file: column 4 from SEX, column 5 counting ones.
const std::string kStatements =
    "UMF.ZDA  Testanweisungen\r\n"
    "\\BEDINGUNG SEX=1\\4=M\\4=W\r\n"
    "\\ZAEHLEN 5:1-3=1\r\n";

/// Takes the statements, starts, collects SEX, sends its frequencies to the
/// protocol, saves the selection as a background list under the name and
/// ends.
std::string Session(const std::string& list) {
  return kBannerKey + "Jx" "SEX{Enter}H{Enter}{Esc}SICHERN " + list + "{Enter}alle{Enter}ENDE{Enter}";
}

/// The installed settings files (their call made UMF.DAT), the twelve cases,
/// their description and the statement file.
void InstallSession(MemoryFileSystem& fs) {
  static const std::string zsy = SourceFile("share/ZELORA-Q.ZSY");
  static const std::string zsx = [] {
    std::string z = SourceFile("share/ZELORA-Q.ZSX");
    return z.replace(0, z.find("\r\n"), "UMF.DAT");
  }();
  fs.Put(kZsy, zsy);
  fs.Put(kZsx, zsx);
  fs.Put("UMF.DAT", kTwelve);
  fs.Put("UMF.ZDB", "* 0 Test\r\n1:SEX\r\n2-3:AGE\r\n");
  fs.Put("UMF.ZDA", kStatements);
}

/// One run of the session on the files; the screens it showed.
struct SessionRun {
  SessionRun(MemoryFileSystem& files, const std::string& keys) : r(keys) {
    r.fs = files;
    r.run.core.program_path = "ZQ";
    r.run.cs.clock = Harness().run.cs.clock;
    exit = MainProgram(r.run, {"UMF.DAT"});
    files = r.fs;
  }
  /// True when a screen shown, or the last one, has a row holding all the texts.
  bool ShowedRow(const std::vector<std::string>& texts) const {
    auto has = [&](const Screen& s) {
      for (int row = 1; row <= s.rows(); ++row) {
        const std::string line = RowOf(s, row);
        bool all = true;
        for (const std::string& t : texts) all = all && line.find(t) != std::string::npos;
        if (all) return true;
      }
      return false;
    };
    for (const Screen& s : r.term.shown)
      if (has(s)) return true;
    return has(r.run.con.screen());
  }
  RecordedRun r;
  int exit = -1;
};

/// The bare file name (as shown) of a memory file key.
std::string Shown(const std::string& key) {
  const size_t slash = key.rfind('/');
  return slash == std::string::npos ? key : key.substr(slash + 1);
}

/// True when the list file would be taken as whole by a later run: its
/// header reads, it holds the index, and every list it counts is whole.
bool ListFileWhole(MemoryFileSystem& fs, std::string* why) {
  const std::string bytes = fs.Get("UMF.ZSH");
  const ListHeader h = ParseListHeader(bytes);
  if (bytes.size() < static_cast<size_t>(kListHeaderSize) || h.elimax != 12 ||
      static_cast<int64_t>(bytes.size()) < h.offset) {
    *why = "header or index cut: " + std::to_string(bytes.size()) + " bytes";
    return false;
  }
  DataState d;
  d.EliMax = 12;
  d.file_size = static_cast<int64_t>(kTwelve.size());
  int io = 0;
  ListState s;
  const ListOpenResult open = OpenLists(s, fs.Open("UMF.ZSH", OpenMode::kReadWrite, &io), "UMF.ZSH", d);
  if (open.io_error || open.damage != kListWhole) {
    *why = "damage " + std::to_string(open.damage);
    return false;
  }
  return true;
}

/// Fails every operation of the session on the files in turn, with each
/// system error, and checks what each run shows and leaves.
void FailEachOperation(const MemoryFileSystem& start, const std::string& list, int lists) {
  const std::string keys = Session(list);
  const std::string counted = std::to_string(lists) + " Hintergrundlisten";
  // The run without a failure, as the measure of the others.
  MemoryFileSystem clean = start;
  SessionRun good(clean, keys);
  ASSERT_EQ(good.exit, 0);
  ASSERT_TRUE(good.ShowedRow({"aufbereitete Eingabedatei: UMF.ZDT"}));
  ASSERT_TRUE(good.ShowedRow({counted}));
  const std::string copy = clean.Get("UMF.ZDT");
  ASSERT_EQ(copy.substr(0, 7), "112M2\r\n");
  ASSERT_NE(clean.Get("UMF.ZDP").find("UMF.ZDP abgeschlossen. <$$$>"), std::string::npos);

  struct Op {
    FileOp op;
    const char* name;
  };
  const Op ops[] = {{FileOp::kOpen, "open"},   {FileOp::kRead, "read"},
                    {FileOp::kWrite, "write"}, {FileOp::kRename, "rename"},
                    {FileOp::kClose, "close"}};
  const int errors[] = {ENOSPC, EIO, EACCES};
  int fired = 0;
  for (const Op& op : ops) {
    MemoryFileSystem count = start;
    count.FailNth(op.op, 0, 0);
    const long before = count.Count(op.op);
    SessionRun measured(count, keys);
    const long total = count.Count(op.op) - before;
    ASSERT_GT(total, 0) << op.name;
    for (int err : errors) {
      for (long n = 1; n <= total; ++n) {
        MemoryFileSystem fs = start;
        fs.FailNth(op.op, n, err);
        SessionRun run(fs, keys);
        const std::string hit = fs.FailedName();
        SCOPED_TRACE(std::string(op.name) + " #" + std::to_string(n) + " errno " +
                     std::to_string(err) + " on " + hit);
        ASSERT_FALSE(hit.empty());
        ++fired;
        EXPECT_TRUE(run.ShowedRow({"--- Ende Zelora-Q ---"}));
        // The run went on as if nothing had failed, or the failure was shown.
        const bool as_clean = fs.Get("UMF.ZDT") == copy && fs.Get("UMF.ZSH") == clean.Get("UMF.ZSH") &&
                              fs.Get("UMF.ZDP") == clean.Get("UMF.ZDP");
        // The copy and the list file are written under other names until
        // they are whole; their messages name them.
        const std::string named = hit == "UMF.ZT$" ? "UMF.ZDT" : hit == "UMF.ZS$" ? "UMF.ZSH" : Shown(hit);
        const bool shown = run.ShowedRow({"+++", named});
        EXPECT_TRUE(shown || as_clean) << "failure not shown";
        // The failure ended the start (1) or came during the run (3); a
        // status of success only where nothing was lost. (A description
        // that does not open is taken as none: the run goes on with column
        // positions.)
        EXPECT_TRUE(run.exit == kExitOk || run.exit == kExitStartFailed ||
                    run.exit == kExitIoError) << run.exit;
        if (run.exit == kExitOk && hit != "UMF.ZDB") {
          EXPECT_TRUE(as_clean || !shown) << "a shown failure ends with 0";
        }
        // No success is claimed for what failed.
        if (fs.Exists("UMF.ZDT")) {
          EXPECT_EQ(fs.Get("UMF.ZDT"), copy) << "a transformed copy that is not whole";
        } else {
          EXPECT_FALSE(run.ShowedRow({"aufbereitete Eingabedatei: UMF.ZDT"}));
        }
        EXPECT_FALSE(fs.Exists("UMF.ZT$"));
        EXPECT_FALSE(fs.Exists("UMF.ZS$"));
        std::string why;
        if (fs.Exists("UMF.ZSH")) {
          EXPECT_TRUE(ListFileWhole(fs, &why)) << why;
        } else {
          EXPECT_FALSE(run.ShowedRow({"Datei <UMF.ZSH> eingerichtet"}));
        }
        if (run.ShowedRow({counted})) {
          // A list counted at the end is in the file for the next run.
          EXPECT_NE(fs.Get("UMF.ZSH").find("[" + std::string(12 - list.size(), ' ') + list + "]"),
                    std::string::npos);
        }
        EXPECT_EQ(fs.Get("UMF.DAT"), kTwelve);
      }
    }
  }
  EXPECT_GT(fired, 30);
}

// The first run: the copy, the list file and the protocol are made.
TEST(FaultInjection, EveryFailedOperationOfAFirstRunIsShown) {
  MemoryFileSystem fs;
  InstallSession(fs);
  FailEachOperation(fs, "maenner", 1);
}

// A later run: the copy made again, the list file and the protocol opened
// and added to.
TEST(FaultInjection, EveryFailedOperationOfALaterRunIsShown) {
  MemoryFileSystem fs;
  InstallSession(fs);
  SessionRun first(fs, Session("maenner"));
  ASSERT_EQ(first.exit, 0);
  // The files of the first run, copied so that the runs share nothing.
  MemoryFileSystem later;
  for (const char* name : {"ZELORA-Q.ZSY", "ZELORA-Q.ZSX", "UMF.DAT", "UMF.ZDB", "UMF.ZDA", "UMF.ZDT",
                           "UMF.ZSH", "UMF.ZDP"})
    later.Put(name, fs.Get(name));
  FailEachOperation(later, "frauen", 2);
}

// A list file that could not be written whole is not left behind, and the
// next run, with space again, makes it anew as at a first start.
TEST(ListFileFaults, FailedCreationLeavesNoListFile) {
  for (long n : {1L, 2L}) {  // the header, the line index
    SCOPED_TRACE(n);
    Harness h(kBannerKey);
    Install(h);
    h.fs.FailNth(FileOp::kWrite, n, ENOSPC);
    Start(h, {"UMF.DAT"});
    EXPECT_TRUE(HasRow(h, " +++ E/A-Fehler beim Schreiben der Datei UMF.ZSH: Datentraeger voll (#39)"))
        << h.Screen();
    EXPECT_FALSE(Shows(h, "eingerichtet"));
    EXPECT_FALSE(Shows(h, "Mehrfachzugriff"));
    EXPECT_FALSE(h.fs.Exists("UMF.ZSH"));
    EXPECT_EQ(h.run.pat.AnzVgge, -1);

    Harness again(kBannerKey);
    again.fs = h.fs;
    again.run.core.program_path = "ZQ";
    Start(again, {"UMF.DAT"});
    EXPECT_TRUE(HasRow(again, "Datei <UMF.ZSH> eingerichtet")) << again.Screen();
    EXPECT_EQ(again.run.pat.AnzVgge, 4);
  }
}

// A list file shorter than its header is what a failed creation leaves: it
// is made anew, with no warning about another data file.
// The list file is written under another name first; never under the
// name of the data file itself.
TEST(ListFileFaults, TheListFileIsNeverWrittenOverTheDataFile) {
  Harness h(kBannerKey);
  Install(h);
  h.fs.Put("UMF.ZS$", kData);
  Start(h, {"UMF.ZS$"});
  EXPECT_TRUE(HasRow(h, "Datei <UMF.ZSH> eingerichtet")) << h.Screen();
  EXPECT_EQ(h.fs.Get("UMF.ZS$"), kData);
  EXPECT_FALSE(h.fs.Exists("UMF.ZS~"));
  EXPECT_EQ(h.run.pat.AnzVgge, 4);
}

TEST(ListFileFaults, ShortListFileIsMadeAnew) {
  for (size_t size : {size_t{0}, size_t{100}}) {
    SCOPED_TRACE(size);
    Harness h(kBannerKey);
    Install(h);
    h.fs.Put("UMF.ZSH", std::string(size, ' '));
    Start(h, {"UMF.DAT"});
    EXPECT_TRUE(HasRow(h, "Datei <UMF.ZSH> eingerichtet")) << h.Screen();
    EXPECT_FALSE(Shows(h, "ungleich"));
    EXPECT_EQ(h.run.pat.AnzVgge, 4);
    const ListHeader head = ParseListHeader(h.fs.Get("UMF.ZSH"));
    EXPECT_EQ(head.elimax, 4);
    EXPECT_EQ(head.offset, kListHeaderSize + 4 * 5);
  }
}

// The writes at the end of a run: the protocol's closing line and the list
// count; each one that fails is shown, and the run still ends in order.
TEST(ListFileFaults, FailedWritesAtTheEndAreShown) {
  struct Case {
    const char* what;
    long from_last;  // 0 = the last write of the run
    std::string row;
  };
  const Case cases[] = {
      {"list count", 0, " +++ E/A-Fehler beim Schreiben der Datei UMF.ZSH: Datentraeger voll (#39)"},
      {"closing line", 1, "+++ Schreibfehler auf UMF.ZDP: Datentraeger voll (#39) \xAF"},
  };
  // A list saved and given up again: the count on disk is then out of date
  // and is written at the end, after the protocol's closing line.
  const std::string keys = kBannerKey + "x{Esc}SICHERN a{Enter}{Enter}ZURUECK{Enter}ENDE{Enter}";
  Harness clean(keys);
  Install(clean);
  clean.fs.Put(kZsy, SourceFile("share/ZELORA-Q.ZSY"));  // the list actions
  Go(clean, {"UMF.DAT"});
  const long writes = clean.fs.Count(FileOp::kWrite);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(keys);
    Install(h);
    h.fs.Put(kZsy, SourceFile("share/ZELORA-Q.ZSY"));
    h.fs.FailNth(FileOp::kWrite, writes - c.from_last, ENOSPC);
    EXPECT_EQ(Go(h, {"UMF.DAT"}), kExitIoError);
    EXPECT_TRUE(HasRow(h, c.row)) << h.Screen();
    EXPECT_TRUE(HasRow(h, "--- Ende Zelora-Q ---"));
  }
}

// A full medium in the middle of a table sent to the protocol, then space
// again: the table is cut, the screen says so, and the closing line of the
// run stands on a line of its own after the note. A protocol left cut by an
// earlier run is mended the same way when the next run appends to it.
TEST(ProtocolFaults, ACutTableIsClosedOnALineOfItsOwn) {
  const std::string keys = kBannerKey + "xSEX{Enter}H{Enter}";
  const std::string note = "+++ Ausgabe davor unvollstaendig (Schreibfehler) +++\r\n";
  const std::string closing = "UMF.ZDP abgeschlossen. <$$$>\r\n";
  Harness clean(keys);
  Install(clean);
  clean.fs.FailNth(FileOp::kWrite, 0, 0);
  Go(clean, {"UMF.DAT"});
  const std::string whole = clean.fs.Get("UMF.ZDP");
  // The header and its "<$>", the table, the closing line.
  const size_t table = whole.find("<$>\r\n") + 5;
  ASSERT_EQ(whole.substr(whole.size() - closing.size()), closing);
  ASSERT_GT(whole.size(), table + closing.size() + 40);
  const size_t kept = 40;  // inside a line of the table
  ASSERT_EQ(whole.substr(table + kept - 1, 2).find_first_of("\r\n"), std::string::npos);

  Harness h(keys);
  Install(h);
  // The table is the run's last write but one (the closing line is the last).
  h.fs.FailNth(FileOp::kWrite, clean.fs.Count(FileOp::kWrite) - 1, ENOSPC, kept);
  EXPECT_EQ(Go(h, {"UMF.DAT"}), 3);  // a lost result is an I/O error of the run
  EXPECT_EQ(h.fs.FailedName(), "UMF.ZDP");
  EXPECT_TRUE(Shows(h, "+++ Schreibfehler auf UMF.ZDP: Datentraeger voll (#39)")) << h.Screen();
  EXPECT_EQ(h.fs.Get("UMF.ZDP"), whole.substr(0, table + kept) + "\r\n" + note + closing);

  // The next run on a protocol that ends inside a line.
  Harness later(keys);
  Install(later);
  later.fs.Put("UMF.ZDP", whole.substr(0, table + kept));
  Go(later, {"UMF.DAT"});
  EXPECT_EQ(later.fs.Get("UMF.ZDP"), whole.substr(0, table + kept) + "\r\n" + note + whole);
}

}  // namespace
}  // namespace zq::test

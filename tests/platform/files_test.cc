// File layer: DOS names on disk and in memory, I/O codes, locks, text lines.
#include "support/memory_files.h"
#include "platform/disk_files.h"
#include "platform/line_reader.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace zq {
namespace {

namespace fs = std::filesystem;

/// A fresh temporary directory that is the current directory during the test.
class DiskTest : public ::testing::Test {
 protected:
  // Each test starts in its own empty directory, so the relative names used below resolve there
  // and nothing is left over from another test.
  void SetUp() override {
    // mkdtemp writes the unique suffix over the X characters in place, so the template must be a
    // writable array and not a pointer to a literal.
    char tmpl[] = "/tmp/zq_files_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    // The old directory has to be saved before the switch, as TearDown goes back to it.
    old_ = fs::current_path();
    fs::current_path(dir_);
    // A value inherited from the environment would send printer output elsewhere and break the
    // test that expects the default file name.
    unsetenv("ZELORA_PRN");
  }
  void TearDown() override {
    // Leave the directory before deleting it, otherwise the process would be left with a current
    // directory that no longer exists.
    fs::current_path(old_);
    fs::remove_all(dir_);
    unsetenv("ZELORA_PRN");
  }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes it, so
  // the bytes are in the file when this returns. Binary mode keeps CR LF as written.
  static void Create(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
  // Reads through the standard library and not through File, so a check of written bytes does not
  // depend on the reading code under test.
  static std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Reads from the current position to the end. The 7-byte buffer forces several calls: 22 bytes
  // arrive as 7, 7, 7 and 1, then 0 stops the loop. A result of -1 stops it too, so an error shows
  // up as missing text.
  static std::string ReadAll(File& f) {
    std::string s;
    char buf[7];
    long n;
    while ((n = f.Read(buf, sizeof buf)) > 0) s.append(buf, n);
    return s;
  }
  fs::path dir_, old_;
  DiskFileSystem disk_;
};

TEST_F(DiskTest, NamesMatchIgnoringCaseWithEitherSeparatorAndDrive) {
  fs::create_directory("Daten");
  Create("Daten/Umfrage.Txt", "hello");
  // These two names differ in case alone, so the test needs a file system that tells them apart.
  // Otherwise the second Create would overwrite the first and "lower" would be gone.
  Create("exact.dat", "lower");
  Create("EXACT.DAT", "upper");
  struct Case {
    const char* name;
    const char* content;
  };
  const Case cases[] = {
      {"DATEN\\UMFRAGE.TXT", "hello"},
      {"c:daten/umfrage.txt", "hello"},
      {"C:Daten\\\\UMFRAGE.txt", "hello"},
      {"exact.dat", "lower"},  // an exact match wins
      {"EXACT.DAT", "upper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting at -1 shows that a successful Open stores its code as well, and does not leave the
    // variable alone.
    int io = -1;
    auto f = disk_.Open(c.name, OpenMode::kRead, &io);
    ASSERT_TRUE(f);
    EXPECT_EQ(io, kIoOk);
    EXPECT_EQ(ReadAll(*f), c.content);
    EXPECT_TRUE(disk_.Exists(c.name));
  }
  // The path a name stands for: as written when it exists so, separators
  // single, each missing component matched.
  EXPECT_EQ(DiskFileSystem::MapName("Daten\\Umfrage.Txt"), "Daten/Umfrage.Txt");
  EXPECT_EQ(DiskFileSystem::MapName("Daten//Umfrage.Txt"), "Daten/Umfrage.Txt");
  // The ".." is kept and not folded away. DATEN is matched to Daten, the second Daten exists as
  // written, and the last component is matched to Umfrage.Txt.
  EXPECT_EQ(DiskFileSystem::MapName("./DATEN/../Daten/UMFRAGE.TXT"), "./Daten/../Daten/Umfrage.Txt");
  // The directory is matched, but no file resembles neu.zdp, so that component stays as given.
  EXPECT_EQ(DiskFileSystem::MapName("daten/neu.zdp"), "Daten/neu.zdp");
  // An absolute name built from the current directory is matched too.
  EXPECT_TRUE(disk_.Exists(disk_.CurrentDir() + "DATEN\\umfrage.TXT"));
  // The trailing slash is part of the result; the concatenation above relies on it.
  EXPECT_EQ(disk_.CurrentDir(), fs::current_path().string() + "/");
  // A new file gets the name as formed, inside the matched directory.
  int io;
  ASSERT_TRUE(disk_.Open("DATEN\\NEU.ZDP", OpenMode::kRewrite, &io));
  EXPECT_TRUE(fs::exists("Daten/NEU.ZDP"));
}

TEST_F(DiskTest, FailuresGiveDosCodes) {
  fs::create_directory("sub");
  Create("ro.txt", "x");
  chmod("ro.txt", 0444);
  struct Case {
    const char* name;
    OpenMode mode;
    int io;
  };
  const Case cases[] = {
      {"missing.txt", OpenMode::kRead, kIoFileNotFound},
      {"missing.txt", OpenMode::kReadWrite, kIoFileNotFound},
      {"nodir\\x.txt", OpenMode::kRead, kIoPathNotFound},
      {"nodir\\x.txt", OpenMode::kRewrite, kIoPathNotFound},
      {"ro.txt\\x.txt", OpenMode::kRead, kIoPathNotFound},
      {"sub", OpenMode::kRead, kIoNotAFile},
      {"sub", OpenMode::kRewrite, kIoNotAFile},
      {"CON", OpenMode::kRewrite, kIoAccessDenied},
      {"con:", OpenMode::kAppend, kIoAccessDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int io = 0;
    EXPECT_FALSE(disk_.Open(c.name, c.mode, &io));
    EXPECT_EQ(io, c.io);
  }
  if (geteuid() != 0) {  // root may write anyway
    int io = 0;
    EXPECT_FALSE(disk_.Open("RO.TXT", OpenMode::kReadWrite, &io));
    EXPECT_EQ(io, kIoAccessDenied);
  }
  EXPECT_FALSE(disk_.Exists("sub"));
  EXPECT_FALSE(disk_.Exists("missing.txt"));
}

TEST_F(DiskTest, ModesRewriteAppendReadWriteAndSeek) {
  int io;
  auto f = disk_.Open("P.ZDP", OpenMode::kRewrite, &io);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->Write("first\r\n"));
  // Close before opening again. In a plain assignment Open would run first, while the previous
  // File still held the same file open.
  f.reset();
  f = disk_.Open("p.zdp", OpenMode::kAppend, &io);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->Write("second\r\n"));
  EXPECT_TRUE(f->Seek(0));
  EXPECT_TRUE(f->Write("third\r\n"));  // appending ignores the position
  // 7 bytes of "first", 8 of "second" and 7 of "third", line ends included, make 22. Had the Seek
  // counted, "third" would have overwritten the start and the size would be 15.
  EXPECT_EQ(f->Size(), 22);
  f.reset();
  EXPECT_EQ(Slurp("P.ZDP"), "first\r\nsecond\r\nthird\r\n");

  f = disk_.Open("P.ZDP", OpenMode::kReadWrite, &io);
  ASSERT_TRUE(f);
  // Offset 7 is the first byte after "first" and its CR LF. The six bytes written there replace
  // "second" exactly and leave its line end in place.
  ASSERT_TRUE(f->Seek(7));
  EXPECT_TRUE(f->Write("SECOND"));
  EXPECT_TRUE(f->Flush());
  ASSERT_TRUE(f->Seek(0));
  EXPECT_EQ(ReadAll(*f), "first\r\nSECOND\r\nthird\r\n");
  f.reset();

  f = disk_.Open("P.ZDP", OpenMode::kRead, &io);
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->Write("x"));
  f.reset();
  f = disk_.Open("p.ZDP", OpenMode::kRewrite, &io);
  ASSERT_TRUE(f);
  // Rewriting empties the file when it is opened, before anything is written.
  EXPECT_EQ(f->Size(), 0);
}

// Reads of a file opened for reading, in sizes small and large, across the
// blocks read ahead, after seeks and at the end, give the file's bytes.
TEST_F(DiskTest, ReadsInAnySizeAndAfterSeeksGiveTheFile) {
  std::string bytes;
  // The values run from '0' to 'z', so no control bytes occur. The i / 251 term shifts the 75-byte
  // pattern by one every 251 bytes, so that data from a wrong offset is noticed: at i = 251 the
  // sum is 1758, which leaves 33 and gives 'Q', where the plain pattern would give 'P'.
  for (int i = 0; i < 100000; ++i) bytes += static_cast<char>('0' + (i * 7 + i / 251) % 75);
  Create("BIG.DAT", bytes);
  int io;
  auto f = disk_.Open("BIG.DAT", OpenMode::kRead, &io);
  ASSERT_TRUE(f);
  std::string got;
  // One round of these sizes takes 80283 bytes. The next 511 and 1 reach 80795, so the following
  // request for 40000 runs into the end of the file and returns the last 19205.
  const size_t sizes[] = {511, 1, 40000, 3, 32768, 7000};
  for (size_t k = 0; got.size() < bytes.size(); ++k) {
    std::string part(sizes[k % 6], '\0');
    const long n = f->Read(part.data(), part.size());
    // Also keeps the loop finite: a result of 0 or -1 would add nothing useful and the loop might
    // not end.
    ASSERT_GT(n, 0);
    // Short only at the end of the file.
    if (got.size() + part.size() <= bytes.size()) {
      ASSERT_EQ(n, static_cast<long>(part.size()));
    }
    got += part.substr(0, static_cast<size_t>(n));
  }
  EXPECT_EQ(got, bytes);
  char c = 0;
  // At the end of the file a read gives 0, which is distinct from the -1 of an error.
  EXPECT_EQ(f->Read(&c, 1), 0);
  // The positions go forward and backward. At 99999 one byte is left, and substr shortens the
  // expected text likewise; at 32767 the read crosses offset 32768. A failed read of -1 becomes
  // the largest size_t, so all 600 zero bytes are compared and the check fails.
  for (int64_t pos : {int64_t{5}, int64_t{99999}, int64_t{32767}, int64_t{0}}) {
    ASSERT_TRUE(f->Seek(pos));
    std::string part(600, '\0');
    const long n = f->Read(part.data(), part.size());
    EXPECT_EQ(part.substr(0, static_cast<size_t>(n)), bytes.substr(static_cast<size_t>(pos), 600));
  }
  // Reads at an offset are not moved by what was read ahead.
  std::string at(10, '\0');
  // The last read began at offset 0, so a ReadAt that used the current position instead of its own
  // argument would return other bytes.
  EXPECT_EQ(f->ReadAt(at.data(), at.size(), 70000), 10);
  EXPECT_EQ(at, bytes.substr(70000, 10));
}

// A file without a mapping (here a pipe) is read as it comes.
// Only a regular file is opened: a pipe would wait for its writer, a
// device give bytes without end. Neither may hold the program, in any mode.
TEST_F(DiskTest, APipeOrADeviceIsRefusedWithoutWaiting) {
  ASSERT_EQ(mkfifo("PIPE.DAT", 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", "ZERO.DAT"), 0);
  fs::create_directory("SUB.ZDP");
  struct Case {
    const char* name;
    FileKind kind;
    const char* text;
  };
  const Case cases[] = {
      {"pipe.dat", FileKind::kPipe, "keine Datei, sondern eine Pipe (FIFO)"},
      {"ZERO.DAT", FileKind::kCharDevice, "keine Datei, sondern ein Zeichengeraet"},
      {"sub.zdp", FileKind::kDirectory, "keine Datei, sondern ein Verzeichnis"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(disk_.Kind(c.name), c.kind);
    EXPECT_FALSE(disk_.Exists(c.name));
    EXPECT_EQ(ReadFault(disk_, c.name), c.text);
    for (OpenMode mode : {OpenMode::kRead, OpenMode::kReadWrite, OpenMode::kRewrite, OpenMode::kAppend}) {
      int io = 0;
      EXPECT_FALSE(disk_.Open(c.name, mode, &io));
      EXPECT_EQ(io, kIoNotAFile);
    }
  }
  EXPECT_TRUE(fs::is_fifo("PIPE.DAT"));  // nothing was written over
  // The printer may be a pipe; one nobody reads is refused, not waited for.
  setenv("ZELORA_PRN", (dir_ / "PIPE.DAT").c_str(), 1);
  int io = 0;
  EXPECT_FALSE(disk_.Open("PRN", OpenMode::kAppend, &io));
  EXPECT_EQ(io, kIoNotAFile);
  bool missing = false;
  EXPECT_EQ(ReadFault(disk_, "none.dat", &missing), "");
  EXPECT_TRUE(missing);
  Create("ok.dat", "1\r\n");
  EXPECT_EQ(ReadFault(disk_, "OK.DAT", &missing), "");
  EXPECT_FALSE(missing);
}

// A name that exists as typed is the file; the case-insensitive lookup
// takes over only without one, and then always takes the same entry.
TEST_F(DiskTest, TheNameAsTypedWinsOverOnesMatchingIgnoringCase) {
  Create("data.dat", "five\r\n");
  Create("Data.dat", "eight\r\n");
  fs::create_directory("Sub");
  Create("Sub/x.dat", "x\r\n");
  auto first_line = [&](const char* name) {
    int io = 0;
    auto f = disk_.Open(name, OpenMode::kRead, &io);
    std::string line;
    if (f) LineReader(*f).ReadLine(&line);
    return line;
  };
  EXPECT_EQ(first_line("data.dat"), "five");
  EXPECT_EQ(first_line("Data.dat"), "eight");
  EXPECT_EQ(first_line("DATA.DAT"), "eight");  // no exact name: the first in byte order
  struct Case {
    const char* name;
    const char* found;
    int matches;  // all entries equal ignoring case
    bool exact;
  };
  const Case cases[] = {
      {"data.dat", "data.dat", 2, true},   {"Data.dat", "Data.dat", 2, true},
      {"DATA.DAT", "Data.dat", 2, false},  {"dAtA.dat", "Data.dat", 2, false},
      {"sub\\X.DAT", "Sub/x.dat", 1, false}, {"Sub/x.dat", "Sub/x.dat", 1, true},
      {"none.dat", "none.dat", 0, false},  {"C:data.dat", "data.dat", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FoundName f = disk_.Find(c.name);
    EXPECT_EQ(f.name, c.found);
    // A name there as given is taken without reading the folder.
    EXPECT_EQ(f.matches, c.exact ? 1 : c.matches);
    EXPECT_EQ(disk_.CaseMatches(c.name), c.matches);
    EXPECT_EQ(f.exact, c.exact);
  }
}

TEST_F(DiskTest, PrinterFileIsAlwaysAppended) {
  int io;
  for (const char* line : {"one\r\n", "two\r\n"}) {
    // Both passes ask for kRewrite, yet the second must not drop the line of the first. The file
    // is closed at the end of each pass, so this holds across separate opens.
    auto f = disk_.Open("PRN", OpenMode::kRewrite, &io);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->Write(line));
  }
  EXPECT_EQ(Slurp("ZELORA-Q.PRN"), "one\r\ntwo\r\n");
  // The variable takes effect on the next Open of a file system object that has already written to
  // the default file.
  setenv("ZELORA_PRN", (dir_ / "drucker.txt").c_str(), 1);
  auto f = disk_.Open("prn", OpenMode::kRewrite, &io);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->Write("three"));
  f.reset();
  EXPECT_EQ(Slurp(dir_ / "drucker.txt"), "three");
}

TEST_F(DiskTest, LockConflictsBetweenTwoOpens) {
  Create("LIST.ZSH", "x");
  int io;
  auto a = disk_.Open("list.zsh", OpenMode::kReadWrite, &io);
  auto b = disk_.Open("LIST.ZSH", OpenMode::kReadWrite, &io);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->Lock());
  // Locking again through the same open succeeds, while b is refused although it is in the same
  // process: the lock belongs to the open file and not to the process.
  EXPECT_TRUE(a->Lock());
  EXPECT_FALSE(b->Lock());
  // Destroying the File releases its lock, which lets b take it.
  a.reset();
  EXPECT_TRUE(b->Lock());
}

// A rename replaces the target at once (a reader of the old file keeps its
// bytes); the names match as opening does. Failures give DOS codes.
TEST_F(DiskTest, RenameReplacesTheTargetAndRemoveDeletes) {
  Create("Neu.Tmp", "new");
  Create("ZIEL.DAT", "old");
  int io = -1;
  // Opened before the rename, so that the check further down can show that this reader still sees
  // the replaced file.
  auto reader = disk_.Open("ziel.dat", OpenMode::kRead, &io);
  ASSERT_TRUE(reader);
  EXPECT_TRUE(disk_.Rename("NEU.TMP", "c:Ziel.Dat", &io));
  EXPECT_EQ(io, kIoOk);
  // The existing spelling ZIEL.DAT is kept as the target, although the call said Ziel.Dat.
  EXPECT_EQ(Slurp("ZIEL.DAT"), "new");
  EXPECT_FALSE(fs::exists("Neu.Tmp"));
  EXPECT_EQ(ReadAll(*reader), "old");
  EXPECT_TRUE(disk_.Rename("ZIEL.DAT", "neu.dat", &io));  // a new name is taken as given
  EXPECT_EQ(Slurp("neu.dat"), "new");

  fs::create_directory("sub");
  struct Case {
    const char* from;
    const char* to;
    int io;
  };
  // Source and target are both checked: a bad directory on either side is "path not found", and a
  // directory as source or a device on either side is refused.
  const Case cases[] = {
      {"missing.dat", "x.dat", kIoFileNotFound},
      {"nodir\\x.dat", "x.dat", kIoPathNotFound},
      {"neu.dat", "nodir\\x.dat", kIoPathNotFound},
      {"sub", "x.dat", kIoAccessDenied},
      {"neu.dat", "CON", kIoAccessDenied},
      {"PRN", "x.dat", kIoAccessDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    io = 0;
    EXPECT_FALSE(disk_.Rename(c.from, c.to, &io));
    EXPECT_EQ(io, c.io);
  }
  // None of the refused renames touched the source or its content.
  EXPECT_EQ(Slurp("neu.dat"), "new");

  EXPECT_TRUE(disk_.Remove("NEU.DAT", &io));
  EXPECT_FALSE(fs::exists("neu.dat"));
  EXPECT_FALSE(disk_.Remove("neu.dat", &io));
  EXPECT_EQ(io, kIoFileNotFound);
  EXPECT_FALSE(disk_.Remove("sub", &io));
  EXPECT_EQ(io, kIoAccessDenied);
  EXPECT_TRUE(fs::is_directory("sub"));
  EXPECT_FALSE(disk_.Remove("CON", &io));
  EXPECT_EQ(io, kIoAccessDenied);
}

// An entry that is no file, in memory: never opened, and said what it is.
TEST(MemoryFilesTest, AnEntryThatIsNoFileIsRefused) {
  MemoryFileSystem m;
  m.Put("X.ZDB", "* 0\r\n");
  m.SetKind("x.zdb", FileKind::kPipe);
  EXPECT_FALSE(m.Exists("X.ZDB"));
  EXPECT_EQ(m.Kind("X.ZDB"), FileKind::kPipe);
  for (OpenMode mode : {OpenMode::kRead, OpenMode::kRewrite, OpenMode::kAppend}) {
    int io = 0;
    EXPECT_FALSE(m.Open("X.ZDB", mode, &io));
    EXPECT_EQ(io, kIoNotAFile);
  }
  EXPECT_EQ(ReadFault(m, "X.ZDB"), "keine Datei, sondern eine Pipe (FIFO)");
  m.FailOpen("Y.DAT", kIoAccessDenied);
  m.Put("Y.DAT", "1\r\n");
  EXPECT_EQ(ReadFault(m, "Y.DAT"), "nicht lesbar: Zugriff verweigert (#5)");
  m.Put("X.ZDB", "* 0\r\n");  // a file again
  EXPECT_EQ(m.Kind("X.ZDB"), FileKind::kRegular);
  EXPECT_EQ(m.Find("x.zdb").matches, 1);
}

TEST(MemoryFilesTest, RenameAndRemove) {
  MemoryFileSystem m;
  m.Put("neu.tmp", "new");
  m.Put("ZIEL.DAT", "old");
  int io = -1;
  auto reader = m.Open("ZIEL.DAT", OpenMode::kRead, &io);
  // The full path names the same file as plain ziel.dat, since C:\WORK is the current directory of
  // the memory file system.
  EXPECT_TRUE(m.Rename("NEU.TMP", "C:\\WORK\\ziel.dat", &io));
  EXPECT_EQ(io, kIoOk);
  EXPECT_EQ(m.Get("ZIEL.DAT"), "new");
  EXPECT_FALSE(m.Exists("neu.tmp"));
  char buf[8];
  EXPECT_EQ(reader->Read(buf, sizeof buf), 3);  // the open file keeps the old bytes
  EXPECT_EQ(std::string(buf, 3), "old");
  // Storing under the new name and then erasing the old one would lose the file here, as both are
  // the same entry.
  EXPECT_TRUE(m.Rename("ziel.dat", "ZIEL.DAT", &io));  // onto itself: nothing changes
  EXPECT_EQ(m.Get("ZIEL.DAT"), "new");

  EXPECT_FALSE(m.Rename("missing", "x", &io));
  EXPECT_EQ(io, kIoFileNotFound);
  m.FailOpen("X.DAT", kIoAccessDenied);  // a name that cannot be written
  EXPECT_FALSE(m.Rename("ZIEL.DAT", "x.dat", &io));
  EXPECT_EQ(io, kIoAccessDenied);
  EXPECT_EQ(m.Get("ZIEL.DAT"), "new");
  EXPECT_FALSE(m.Rename("ZIEL.DAT", "CON", &io));
  EXPECT_EQ(io, kIoAccessDenied);

  // X.DAT was not stored, but the code set by FailOpen comes before the "file not found" that the
  // name would otherwise give.
  EXPECT_FALSE(m.Remove("x.dat", &io));
  EXPECT_EQ(io, kIoAccessDenied);
  EXPECT_TRUE(m.Remove("ziel.dat", &io));
  EXPECT_FALSE(m.Exists("ZIEL.DAT"));
  EXPECT_FALSE(m.Remove("ziel.dat", &io));
  EXPECT_EQ(io, kIoFileNotFound);

  // A file system without its own renaming refuses.
  struct Bare : FileSystem {
    std::unique_ptr<File> Open(std::string_view, OpenMode, int*) override { return nullptr; }
    bool Exists(std::string_view) override { return false; }
    std::string CurrentDir() override { return "/"; }
  } bare;
  EXPECT_FALSE(bare.Rename("a", "b", &io));
  EXPECT_EQ(io, kIoAccessDenied);
  EXPECT_FALSE(bare.Remove("a", &io));
  EXPECT_EQ(io, kIoAccessDenied);
}

TEST(MemoryFilesTest, NamesModesAndLocks) {
  MemoryFileSystem m;
  m.Put("umfrage.txt", "abc");
  int io = -1;
  for (const char* name : {"UMFRAGE.TXT", "c:umfrage.txt", "C:\\WORK\\Umfrage.Txt", "./umfrage.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(m.Exists(name));
    EXPECT_TRUE(m.Open(name, OpenMode::kRead, &io));
  }
  EXPECT_EQ(m.Get("C:/WORK/UMFRAGE.TXT"), "abc");
  EXPECT_FALSE(m.Exists("\\umfrage.txt"));  // the root is not the current directory
  EXPECT_FALSE(m.Open("none.txt", OpenMode::kRead, &io));
  EXPECT_EQ(io, kIoFileNotFound);
  EXPECT_FALSE(m.Open("CON", OpenMode::kRewrite, &io));
  EXPECT_EQ(io, kIoAccessDenied);
  m.FailOpen("umfrage.txt", kIoAccessDenied);
  EXPECT_FALSE(m.Open("UMFRAGE.TXT", OpenMode::kRead, &io));
  EXPECT_EQ(io, kIoAccessDenied);
  // Code 0 takes the failure away again; without this the opens below would be refused.
  m.FailOpen("umfrage.txt", 0);

  auto a = m.Open("umfrage.txt", OpenMode::kAppend, &io);
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->Write("de"));
  auto r = m.Open("umfrage.txt", OpenMode::kRead, &io);
  EXPECT_FALSE(r->Write("x"));
  EXPECT_TRUE(a->Lock());
  EXPECT_FALSE(r->Lock());
  a.reset();
  EXPECT_TRUE(r->Lock());
  EXPECT_EQ(m.Get("umfrage.txt"), "abcde");

  auto w = m.Open("umfrage.txt", OpenMode::kRewrite, &io);
  EXPECT_EQ(w->Size(), 0);
  // Seeking past the end is allowed. The write at offset 2 fills the gap with zero bytes, so the
  // file becomes three bytes long.
  EXPECT_TRUE(w->Seek(2));
  EXPECT_TRUE(w->Write("z"));
  // The length is given explicitly because a string built from the bare literal would stop at the
  // first zero byte.
  EXPECT_EQ(m.Get("umfrage.txt"), std::string("\0\0z", 3));

  // As on disk, a rewrite of the printer file appends, so two opens leave "pp".
  for (int i = 0; i < 2; ++i) m.Open("PRN", OpenMode::kRewrite, &io)->Write("p");
  EXPECT_EQ(m.Get("prn"), "pp");
}

TEST(LineReaderTest, LineEnds) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  };
  // The Ctrl-Z literal is split because a following c would be read as part of the hex escape. In
  // the last case 4095 characters put the CR at byte 4096 and the LF at the start of the next
  // buffer, where it must not count as an extra empty line.
  const Case cases[] = {
      {"CR LF", "a\r\nbb\r\n", {"a", "bb"}},
      {"LF", "a\nbb\n", {"a", "bb"}},
      {"CR alone", "a\rbb\r", {"a", "bb"}},
      {"no final line end", "a\r\nbb", {"a", "bb"}},
      {"empty lines kept", "\r\n\r\nx\r\n", {"", "", "x"}},
      {"Ctrl-Z ends the text", "a\r\nb\x1A" "c\r\n", {"a", "b"}},
      {"Ctrl-Z at a line start", "a\r\n\x1A", {"a"}},
      {"empty file", "", {}},
      {"long line across buffers", std::string(10000, 'x') + "\r\ny", {std::string(10000, 'x'), "y"}},
      {"CR LF split at the buffer end", std::string(4095, 'x') + "\r\ny", {std::string(4095, 'x'), "y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryFileSystem m;
    m.Put("T", c.text);
    int io;
    auto f = m.Open("T", OpenMode::kRead, &io);
    LineReader lr(*f);
    std::vector<std::string> got;
    std::string line;
    while (lr.ReadLine(&line)) got.push_back(line);
    EXPECT_EQ(got, c.lines);
    // ReadLine returns false both at the end and on a read error; Eof and failed tell the two
    // apart.
    EXPECT_TRUE(lr.Eof());
    EXPECT_FALSE(lr.failed());
  }
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

// The Nth operation of a kind fails once, with the DOS code of its system
// error; the others go on, and a failed write stores nothing.
TEST(MemoryFaultsTest, TheNthOperationFailsOnceWithItsCause) {
  MemoryFileSystem m;
  m.Put("A.DAT", "abc");
  int io = 0;
  m.FailNth(FileOp::kWrite, 2, ENOSPC);
  auto f = m.Open("B.DAT", OpenMode::kRewrite, &io);
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->Write("1"));
  EXPECT_FALSE(f->Write("2"));
  EXPECT_EQ(f->error(), kIoDiskFull);
  EXPECT_EQ(m.FailedName(), "B.DAT");
  EXPECT_TRUE(f->Write("3"));
  EXPECT_EQ(m.Get("B.DAT"), "13");
  EXPECT_EQ(m.Count(FileOp::kWrite), 3);
  // A full medium that still takes the first bytes of a write.
  m.FailNth(FileOp::kWrite, 1, ENOSPC, 2);
  EXPECT_FALSE(f->Write("4567"));
  EXPECT_EQ(m.Get("B.DAT"), "1345");

  struct Case {
    FileOp op;
    int err;
    int io;
  };
  const Case cases[] = {
      {FileOp::kOpen, EACCES, kIoWriteProtected},  // opened for writing
      {FileOp::kRead, EIO, kIoReadFault},
      {FileOp::kRename, ENOSPC, kIoDiskFull},
      {FileOp::kClose, EIO, kIoWriteFault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.op));
    m.FailNth(c.op, 1, c.err);
    auto g = m.Open("A.DAT", OpenMode::kReadWrite, &io);
    int got = 0;
    char buf[4];
    switch (c.op) {
      case FileOp::kOpen: got = io; EXPECT_FALSE(g); break;
      case FileOp::kRead: EXPECT_EQ(g->Read(buf, 3), -1); got = g->error(); break;
      case FileOp::kRename: EXPECT_FALSE(m.Rename("A.DAT", "C.DAT", &got)); break;
      case FileOp::kClose: EXPECT_FALSE(g->Close()); got = g->error();
        EXPECT_TRUE(g->Close()); break;  // closed once
      case FileOp::kWrite: break;
    }
    EXPECT_EQ(got, c.io);
    EXPECT_EQ(m.Get("A.DAT"), "abc");
    EXPECT_TRUE(m.Exists("A.DAT"));
  }
  // Cleared: nothing fails.
  m.FailNth(FileOp::kOpen, 0, 0);
  EXPECT_TRUE(m.Open("A.DAT", OpenMode::kRead, &io));
}

TEST(IoCodesTest, SystemErrorsByCause) {
  struct Case {
    int err;
    bool writing;
    int io;
  };
  const Case cases[] = {
      {ENOSPC, true, kIoDiskFull},       {EDQUOT, true, kIoDiskFull},
      {EROFS, true, kIoWriteProtected},  {EACCES, true, kIoWriteProtected},
      {EACCES, false, kIoAccessDenied},  {EIO, true, kIoWriteFault},
      {EIO, false, kIoReadFault},        {ENOENT, false, kIoFileNotFound},
      {EMFILE, false, kIoTooManyFiles},  {EISDIR, true, kIoAccessDenied},
  };
  for (const Case& c : cases) {
    const IoAccess access = c.writing ? IoAccess::kWrite : IoAccess::kRead;
    EXPECT_EQ(IoCodeOfError(c.err, access), c.io) << c.err;
  }
  EXPECT_EQ(IoCause(kIoDiskFull), "Datentraeger voll");
  EXPECT_EQ(IoCause(kIoOk), "");
}

}  // namespace
}  // namespace zq

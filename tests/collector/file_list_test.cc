// The file list: 8+3 keys, skipped entries, the scan of a directory and the order.
#include "collector/file_list.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "temp_dir.h"

namespace fk {
namespace {

// Checks how file names become 8+3 keys, which directory entries a scan takes, and how the list is
// ordered, shown and opened. ScanTest fills a temporary directory, splits the path from the
// pattern, scans with the real file system and sorts, so results do not depend on the order the
// directory yields. Key, sort and display are also tested on entries made by hand, without a disk.
// The last test opens a pipe and a device directly, since the open has to refuse them by itself.
TEST(EntryKeyTest, NameAndExtensionCutOrPadded) {
  EXPECT_EQ(EntryKey("INT01.DAT"), "INT01   DAT");
  EXPECT_EQ(EntryKey("README"), "README     ");
  EXPECT_EQ(EntryKey("interview_welle1.data"), "interviedat");
  // The first dot parts name and extension, so "tar" is the extension and "gz" is lost. A leading
  // dot, as in the next case, leaves the name field blank.
  EXPECT_EQ(EntryKey("a.tar.gz"), "a       tar");
  EXPECT_EQ(EntryKey(".profile"), "        pro");
  EXPECT_EQ(EntryKey("x."), "x          ");
  EXPECT_EQ(EntryKey("12345678.123"), "12345678123");
}

TEST(IsProgramFileTest, AnyLetterCaseByLastExtension) {
  for (const char* name : {"RUN.EXE", "run.exe", "Run.Exe", "CMD.COM", "x.com", "MAIN.OBJ",
                           "main.obj", "setup.v2.exe", ".exe"})
    EXPECT_TRUE(IsProgramFile(name)) << name;
  // The whole extension has to match, not just the three letters a key would keep:
  // "welle1.combined" would have "com" in its key and still is no program.
  for (const char* name : {"exe", "EXE.DAT", "data.ex", "x.objects.dat", "comfile", "welle1.combined",
                           "tool.EXEC"})
    EXPECT_FALSE(IsProgramFile(name)) << name;
}

class ScanTest : public ::testing::Test {
 protected:
  /// Scans dir_ with the pattern; the output file is the named one if it exists.
  FileList Scan(const std::string& pattern = "*.*", const std::string& output = "") {
    PosixFileSystem fs;
    InputPath path = SplitInputPath(dir_.path() + "/" + pattern);
    std::optional<FileInfo> out;
    // Without an output name, or when that file does not exist, `out` stays empty and the scan
    // leaves nothing out on its account.
    if (!output.empty()) out = fs.Stat(output);
    FileList list;
    ScanDirectory(fs, path, out, &list);
    SortFileList(&list);
    return list;
  }
  static std::vector<std::string> Names(const FileList& list) {
    std::vector<std::string> names;
    for (const FileEntry& e : list.entries) names.push_back(e.name);
    return names;
  }
  TempDir dir_;
};

TEST_F(ScanTest, TakesHiddenAndLongNamesSkipsProgramsDirectoriesAndDevices) {
  dir_.Write("int02.dat", "2\r\n");
  dir_.Write("INT01.DAT", "1\r\n");
  dir_.Write(".versteckt", "h\r\n");
  dir_.Write("interview_welle_zwei.txt", "l\r\n");
  dir_.Write("PROG.EXE", "MZ");
  dir_.Write("tool.Com", "x");
  dir_.Write("main.obj", "x");
  std::filesystem::create_directory(dir_ / "unterordner");
  std::filesystem::create_directory(dir_ / "ordner.dat");
  ASSERT_EQ(::mkfifo((dir_ / "rohr").c_str(), 0600), 0);
  // A link counts as what it points to: this one leads to a regular file and is listed, while the
  // next leads nowhere and is skipped.
  std::filesystem::create_symlink("INT01.DAT", dir_ / "verweis.dat");
  std::filesystem::create_symlink("fehlt", dir_ / "tot.dat");

  FileList list = Scan();
  // Four plain files and one link. Three programs, two directories, the pipe and the dead link are
  // neither listed nor counted.
  EXPECT_EQ(list.found, 5);
  EXPECT_EQ(Names(list), (std::vector<std::string>{".versteckt", "INT01.DAT", "int02.dat",
                                                   "interview_welle_zwei.txt", "verweis.dat"}));
  EXPECT_EQ(list.entries[3].key, "intervietxt");
  PosixFileSystem fs;
  // The drive prefix is kept for display but dropped from the path that is opened.
  InputPath path = SplitInputPath("C:" + dir_.path());
  // A name the 8+3 fields would cut is shown whole.
  EXPECT_EQ(DisplayName(path, list.entries[3]), "C:" + dir_.path() + "/interview_welle_zwei.txt");
  EXPECT_EQ(OpenPath(path, list.entries[3]), dir_ / "interview_welle_zwei.txt");
}

TEST_F(ScanTest, PatternSelectsWithoutRegardToCase) {
  dir_.Write("a.dat", "");
  dir_.Write("B.DAT", "");
  dir_.Write("c.txt", "");
  EXPECT_EQ(Names(Scan("*.DAT")), (std::vector<std::string>{"a.dat", "B.DAT"}));
}

TEST_F(ScanTest, OutputFileIsNeverListedUnderAnyName) {
  dir_.Write("a.dat", "a");
  dir_.Write("alle.dat", "collected");
  // A hard link gives the output a second name in the same directory. Comparing names would miss
  // it, so the scan has to recognise the file itself.
  ASSERT_EQ(::link((dir_ / "alle.dat").c_str(), (dir_ / "zweitname.dat").c_str()), 0);
  FileList list = Scan("*.*", dir_ / "alle.dat");
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a.dat"}));
  EXPECT_EQ(list.found, 1);
}

TEST_F(ScanTest, MissingDirectoryFindsNothing) {
  PosixFileSystem fs;
  FileList list;
  ScanDirectory(fs, SplitInputPath(dir_ / "fehlt"), std::nullopt, &list);
  EXPECT_EQ(list.found, 0);
  EXPECT_TRUE(list.entries.empty());
}

TEST_F(ScanTest, CountsBeyondTheLimitButKeepsNoMore) {
  // These names have no dot, yet "*.*" must match them. The two files over the limit are counted
  // in `found` but not stored.
  for (int i = 0; i < kMaxFiles + 2; ++i) dir_.Write("f" + std::to_string(i), "");
  FileList list = Scan();
  EXPECT_EQ(list.found, kMaxFiles + 2);
  EXPECT_EQ(list.entries.size(), static_cast<size_t>(kMaxFiles));
}

TEST(SortFileListTest, ByKeyShortNamesFirstLetterCaseAside) {
  FileList list;
  // "interview2.dat" and "interview1.dat" share the key "interviedat" and go in the wrong way
  // round, so only the comparison of real names can put them in order.
  for (const char* name : {"ab.dat", "B.DAT", "abc.dat", "a.txt", "ABC.AAA", "interview2.dat",
                           "interview1.dat", "a"})
    list.entries.push_back(FileEntry{EntryKey(name), name});
  SortFileList(&list);
  std::vector<std::string> names;
  for (const FileEntry& e : list.entries) names.push_back(e.name);
  // "a" (blank extension) before "a.txt"; equal keys by real name.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "a.txt", "ab.dat", "ABC.AAA", "abc.dat", "B.DAT",
                                             "interview1.dat", "interview2.dat"}));
}

TEST(PrintableTest, ControlBytesAndBrokenCharactersBecomeQuestionMarks) {
  // With an empty name the text is built from the key, padding included: six characters, two
  // blanks, then the dot and extension. The escape byte becomes a question mark so that it cannot
  // steer a terminal.
  EXPECT_EQ(DisplayName(InputPath{}, FileEntry{EntryKey("a\x1b[2Jb.dat"), ""}), "a?[2Jb  .dat");
  // A two-byte character cut by the 8-character field.
  EXPECT_EQ(DisplayName(InputPath{}, FileEntry{EntryKey("umfrage\xc3\xa4.dat"), ""}),
            "umfrage?.dat");
  // With its name, one the field cuts is shown whole.
  EXPECT_EQ(DisplayName(InputPath{}, FileEntry{EntryKey("umfrage\xc3\xa4.dat"), "umfrage\xc3\xa4.dat"}),
            "umfrage\xc3\xa4.dat");
  EXPECT_EQ(DisplayName(InputPath{}, FileEntry{EntryKey("a\x1b[2Jbcdefgh.dat"), "a\x1b[2Jbcdefgh.dat"}),
            "a?[2Jbcdefgh.dat");
  // The field counts bytes, not characters: the umlaut takes two, making six in all, so two blanks
  // follow. A complete character stays as it is.
  EXPECT_EQ(DisplayName(InputPath{}, FileEntry{EntryKey("\xc3\xa4rger.dat"), ""}),
            "\xc3\xa4rger  .dat");
}

// A pipe or a device in a file's place is refused at the open, without
// waiting for a writer, whatever the scan saw before.
TEST(PosixOpenTest, OnlyARegularFileIsOpened) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "rohr.dat").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir / "nullen.dat");
  PosixFileSystem fs;
  for (const char* name : {"rohr.dat", "nullen.dat"}) {
    SCOPED_TRACE(name);
    int err = 0;
    EXPECT_FALSE(fs.OpenRead(dir / name, &err));
    EXPECT_EQ(err, kNotAFile);
    // Reset so that the check after OpenOutput cannot pass on the value OpenRead left behind.
    err = 0;
    EXPECT_FALSE(fs.OpenOutput(dir / name, OutputStart::kEmpty, &err));
    EXPECT_EQ(err, kNotAFile);
  }
  EXPECT_EQ(KindText(fs.Stat(dir / "rohr.dat")->type), "eine Pipe (FIFO)");
  // Stat follows the link and reports the device behind it.
  EXPECT_EQ(KindText(fs.Stat(dir / "nullen.dat")->type), "ein Zeichengeraet");
  // The counter-check: an ordinary file in the same directory does open.
  dir.Write("echt.dat", "1\r\n");
  int err = 0;
  EXPECT_TRUE(fs.OpenRead(dir / "echt.dat", &err));
}

}  // namespace
}  // namespace fk

// Input path: drive, directory and pattern; host paths; name patterns.
#include "collector/input_path.h"

#include <gtest/gtest.h>

namespace fk {
namespace {

// Checks the path functions on plain strings, without touching a disk. SplitInputPath cuts an
// argument into drive, directory and pattern, HostPath turns a DOS spelling into one the host can
// open, and MatchPattern compares a pattern with a real file name.
TEST(SplitInputPathTest, DriveDirectoryAndPattern) {
  struct {
    const char* arg;
    const char* drive;
    const char* directory;
    const char* pattern;
  } cases[] = {
      {"C:\\DATEN", "C:", "\\DATEN\\", "*.*"},
      {"C:\\DATEN\\", "C:", "\\DATEN\\", "*.*"},
      {"C:\\DATEN\\*.DAT", "C:", "\\DATEN\\", "*.DAT"},
      {"C:*.DAT", "C:", "", "*.DAT"},
      {"C:", "C:", "", "*.*"},
      {"DATEN", "", "DATEN/", "*.*"},
      {"daten/welle2", "", "daten/welle2/", "*.*"},
      {"/srv/umfrage/", "", "/srv/umfrage/", "*.*"},
      {"daten/INT??.*", "", "daten/", "INT??.*"},
      {"daten\\sub/*.dat", "", "daten\\sub/", "*.dat"},
      {"*.dat", "", "", "*.dat"},
      {".", "", "./", "*.*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    InputPath p = SplitInputPath(c.arg);
    EXPECT_EQ(p.drive, c.drive);
    // A directory that is not empty ends in a separator, so a name can be appended directly. The
    // one added follows the spelling of the argument: a backslash for "C:\DATEN", a slash for
    // "DATEN".
    EXPECT_EQ(p.directory, c.directory);
    EXPECT_EQ(p.pattern, c.pattern);
  }
}

TEST(HostPathTest, DropsDriveAndTurnsBackslashes) {
  EXPECT_EQ(HostPath("C:\\DATEN\\ALLE.DAT"), "/DATEN/ALLE.DAT");
  // Without a separator after the drive the path stays relative.
  EXPECT_EQ(HostPath("c:alle.dat"), "alle.dat");
  EXPECT_EQ(HostPath("daten\\welle/x.dat"), "daten/welle/x.dat");
  EXPECT_EQ(HostPath(""), "");
  EXPECT_EQ(HostPath(SplitInputPath("C:").directory), "");
}

TEST(MatchPatternTest, DosPatternsOnRealNames) {
  struct {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "a.dat", true},         {"*.*", "interview_welle1", true},
      {"*.*", ".hidden", true},       {"*.DAT", "int01.dat", true},
      {"*.DAT", "int01.dat.bak", false}, {"*.dat", "int01.txt", false},
      {"INT??.*", "int01.dat", true}, {"INT??.*", "int001.dat", false},
      {"INT??.*", "INT01", true},     {"*1*", "welle1.dat", true},
      {"a*b*c", "axxbyyc", true},     {"a*b*c", "axxbyy", false},
      {"*", "", true},                {"?", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " " + c.name);
    EXPECT_EQ(MatchPattern(c.pattern, c.name), c.match);
  }
}

}  // namespace
}  // namespace fk

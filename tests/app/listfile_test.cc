// The list file: header and index bytes, reopening with warnings, the lock
// of a run, and the list count rewritten at the end.
#include "base/command_line.h"
#include "app/listfile.h"

#include <gtest/gtest.h>

#include "app/fixture.h"
#include "data/listfile.h"
#include "data/lists.h"

namespace zq::test {
namespace {

/// Little-endian bytes of a 32-bit value.
std::string LE(int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
          static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
}

TEST(ListFile, HeaderFieldsAreRightAlignedDecimalText) {
  ListHeader h{148, 20, 4, 3};
  std::string b = FormatListHeader(h);
  ASSERT_EQ(b.size(), 128u);
  EXPECT_EQ(b.substr(0, 36), "         148          20     4     3");
  EXPECT_EQ(b.substr(36, 91), std::string(91, ' '));
  EXPECT_EQ(b[127], '\xFF');
  ListHeader back = ParseListHeader(b);
  EXPECT_EQ(back.offset, 148);
  EXPECT_EQ(back.file_size, 20);
  EXPECT_EQ(back.elimax, 4);
  EXPECT_EQ(back.count, 3);
  // Fields that do not convert, or a header cut short, read as 0.
  ListHeader bad = ParseListHeader("  garbage!!!          20");
  EXPECT_EQ(bad.offset, 0);
  EXPECT_EQ(bad.file_size, 20);
  EXPECT_EQ(bad.count, 0);
}

TEST(ListFile, CreatedAtTheFirstStartByteForByte) {
  Harness h;
  Install(h);
  Start(h, {"UMF.DAT", "2"});
  std::string f = h.fs.Get("UMF.ZSH");
  // Header: offset 128 + 4 * (4 + 1), data file size 20, EliMax 4, no lists.
  EXPECT_EQ(f.substr(0, 128), FormatListHeader({148, 20, 4, 0}));
  // Index: entry 0 written as 1 (although line 1 is excluded), the last as -1.
  EXPECT_EQ(f.substr(128), LE(1) + LE(6) + LE(11) + LE(16) + LE(-1));
  EXPECT_EQ(f.size(), 148u);
  EXPECT_TRUE(HasRow(h, "FileSize inkl Ctrl-Z am Dateiende: 20"));
  EXPECT_TRUE(HasRow(h, "Datei <UMF.ZSH> eingerichtet"));
  EXPECT_EQ(h.run.core.lists.count, 0);
  EXPECT_EQ(h.run.core.lists.next, 1);
  EXPECT_EQ(h.run.core.lists.offset, 148);
  EXPECT_EQ(h.run.core.lists.record_size, 4 + 128);
}

TEST(ListFile, FilteredCasesAreStoredAsExcluded) {
  Harness h;
  Install(h);
  Start(h, {"UMF.DAT", "1=2"});
  std::string f = h.fs.Get("UMF.ZSH");
  EXPECT_EQ(f.substr(128), LE(1) + LE(6) + LE(0) + LE(16) + LE(-1));
}

TEST(ListFile, SecondStartWarnsWhenTheDataFileChanged) {
  Harness h;
  Install(h);
  // Two whole lists of the four lines the file was made for.
  std::string list = FormatListRecord(ListName("1"), 1, "", "+-0-");
  h.fs.Put("UMF.ZSH", FormatListHeader({148, 20, 4, 2}) + std::string(20, '\0') + list + list);
  h.fs.Put("UMF.DAT", kData + "123\r\n");
  Start(h, {"UMF.DAT"});
  EXPECT_TRUE(HasRow(h, "FileSize 25 ungleich *.ZLI 20")) << h.Screen();
  EXPECT_TRUE(HasRow(h, "EliMax 5 ungleich *.ZLI 4"));
  EXPECT_FALSE(Shows(h, "eingerichtet"));
  EXPECT_EQ(h.run.pat.AnzVgge, 5);  // only a warning: the run goes on
  EXPECT_EQ(h.run.core.lists.count, 2);
  EXPECT_EQ(h.run.core.lists.next, 3);
  EXPECT_EQ(h.run.core.lists.offset, 148);  // where the stored lists are
  EXPECT_EQ(h.run.core.lists.record_size, 4 + 128);  // the size they were made with
}

TEST(ListFile, MatchingHeaderGivesNoWarning) {
  Harness h;
  Install(h);
  Start(h, {"UMF.DAT"});
  CloseListFile(h.run);
  Harness again;
  Install(again);
  again.fs.Put("UMF.ZSH", h.fs.Get("UMF.ZSH"));
  Start(again, {"UMF.DAT"});
  EXPECT_FALSE(Shows(again, "ungleich"));
  EXPECT_FALSE(Shows(again, "eingerichtet"));
  EXPECT_EQ(again.run.pat.AnzVgge, 4);
}

TEST(ListFile, ASecondRunOnTheSameDataIsRefused) {
  Harness h;
  Install(h);
  h.fs.Put("UMF.ZSH", FormatListHeader({148, 20, 4, 0}) + std::string(20, '\0'));
  int io = 0;
  std::unique_ptr<File> other = h.fs.Open("UMF.ZSH", OpenMode::kReadWrite, &io);
  ASSERT_TRUE(other && other->Lock());
  EXPECT_EQ(Go(h, {"UMF.DAT"}), kExitStartFailed);
  EXPECT_TRUE(HasRow(h, " +++ Mehrfachzugriff (#5) auf Datei UMF.ZSH")) << h.Screen();
  EXPECT_FALSE(Shows(h, "Protokoll:"));
  EXPECT_FALSE(Shows(h, "Beginn Auswertung"));
  EXPECT_TRUE(HasRow(h, "--- Ende Zelora-Q ---"));
  EXPECT_FALSE(h.fs.Exists("UMF.ZDP"));
}

TEST(ListFile, ListFileThatCannotBeOpenedEndsTheStart) {
  Harness h;
  Install(h);
  h.fs.Put("UMF.ZSH", FormatListHeader({148, 20, 4, 0}));
  h.fs.FailOpen("UMF.ZSH", kIoTooManyFiles);
  Start(h, {"UMF.DAT"});
  EXPECT_TRUE(HasRow(h, " +++ Mehrfachzugriff (#4) auf Datei UMF.ZSH"));
  EXPECT_EQ(h.run.pat.AnzVgge, -1);
}

TEST(ListFile, CountIsRewrittenInPlace) {
  Harness h;
  Install(h);
  std::string index = LE(1) + LE(6) + LE(11) + LE(16) + LE(-1);
  const std::string record = FormatListRecord(ListName("A"), 0, "", "----");
  h.fs.Put("UMF.ZSH", FormatListHeader({148, 20, 4, 1}) + index + record);
  Start(h, {"UMF.DAT"});
  h.run.core.lists.count = 12;
  ASSERT_TRUE(WriteListCount(h.run));
  std::string f = h.fs.Get("UMF.ZSH");
  EXPECT_EQ(f.substr(0, 128), FormatListHeader({148, 20, 4, 12}));
  EXPECT_EQ(f.substr(128), index + record);
  CloseListFile(h.run);
  EXPECT_FALSE(WriteListCount(h.run));
}

}  // namespace
}  // namespace zq::test

#include "data/cases.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/strings.h"
#include "support/harness.h"
#include "support/counting_file.h"
#include "platform/disk_files.h"

namespace zq {
namespace {

using test::CountingFile;
using test::Harness;

/// A file whose reads (or seeks) fail once armed.
class FailingFile : public File {
 public:
  explicit FailingFile(std::unique_ptr<File> f) : f_(std::move(f)) {}
  long Read(void* buf, size_t n) override { return fail_read ? -1 : f_->Read(buf, n); }
  bool Write(const void* buf, size_t n) override { return f_->Write(buf, n); }
  bool Seek(int64_t pos) override { return !fail_seek && f_->Seek(pos); }
  int64_t Size() override { return f_->Size(); }
  bool Flush() override { return f_->Flush(); }
  bool Lock() override { return f_->Lock(); }
  bool fail_read = false, fail_seek = false;

 private:
  std::unique_ptr<File> f_;
};

/// Opens D.DAT holding the bytes as the run's data file.
void Open(Harness& h, const std::string& bytes) {
  h.fs.Put("D.DAT", bytes);
  int io = 0;
  h.run.data.file = h.fs.Open("D.DAT", OpenMode::kRead, &io);
  ASSERT_TRUE(h.run.data.file);
}

/// The case line i without its trailing blanks.
std::string Case(Harness& h, int i) {
  ReadCase(h.run.data, i);
  EXPECT_EQ(h.run.data.line.size(), static_cast<size_t>(CaseLen));
  return TrimmedCopy(h.run.data.line);
}

TEST(IndexLines, LineEnds) {
  struct Fixture {
    const char* what;
    std::string bytes;
    std::vector<int32_t> index;
    std::vector<std::string> cases;
  };
  const Fixture fixtures[] = {
      {"CR LF", "ab\r\ncde\r\nf\r\n", {1, 5, 10, 13}, {"ab", "cde", "f"}},
      {"LF only", "ab\ncde\nf\n", {1, 4, 8, 10}, {"ab", "cde", "f"}},
      {"CR only", "ab\rcde\r", {1, 4, 8}, {"ab", "cde"}},
      {"no final line end", "ab\r\ncd", {1, 5, 7}, {"ab", "cd"}},
      {"final Ctrl-Z", "ab\r\ncd\r\n\x1A", {1, 5, 9}, {"ab", "cd"}},
      {"Ctrl-Z after the last line", "ab\r\ncd\x1A", {1, 5, 7}, {"ab", "cd"}},
      {"empty lines", "\r\n\r\nx\r\n", {1, 3, 5, 8}, {"", "", "x"}},
      {"LF then CR", "a\n\rb\r\n", {1, 3, 4, 7}, {"a", "", "b"}},
      {"Ctrl-Z padding", "ab\r\n\x1A\x1A\x1A", {1, 5}, {"ab"}},
      {"text after Ctrl-Z", "ab\r\ncd\x1A\x1A" "ef", {1, 5, 7}, {"ab", "cd"}},
      {"Ctrl-Z inside a line is data", "a\x1A" "b\r\n", {1, 6}, {"a\x1A" "b"}},
      {"empty file", "", {1}, {}},
      {"only Ctrl-Z", "\x1A", {1}, {}},
  };
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.what);
    Harness h;
    Open(h, f.bytes);
    EXPECT_EQ(IndexLines(h.run.data, 1, 65000).lines, static_cast<int>(f.cases.size()));
    EXPECT_EQ(h.run.data.EliMax, static_cast<int>(f.cases.size()));
    EXPECT_EQ(h.run.data.index.Signed(), f.index);
    for (size_t i = 0; i < f.cases.size(); ++i) EXPECT_EQ(Case(h, static_cast<int>(i)), f.cases[i]);
  }
}

// Line ends and a closing Ctrl-Z are found at any place of a run of text,
// among bytes above 127 and control codes that are data.
TEST(IndexLines, LineEndsAtAnyPlaceInLongText) {
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    for (int k = 0; k <= 20; ++k) {
      SCOPED_TRACE(std::to_string(k) + (end == "\r\n" ? " CR LF" : end == "\n" ? " LF" : " CR"));
      std::string first(static_cast<size_t>(k), 'a');
      if (k > 2) first[static_cast<size_t>(k / 2)] = '\t';
      if (k > 4) first[1] = '\xFF';
      std::string second(static_cast<size_t>(k + 9), '\x1B');
      second[static_cast<size_t>(k)] = '\x01';
      const std::string last(static_cast<size_t>(k), 'z');
      Harness h;
      Open(h, first + end + second + end + last + "\x1A" + "rest");
      const int32_t second_start = k + static_cast<int32_t>(end.size()) + 1;
      const int32_t last_start = second_start + k + 9 + static_cast<int32_t>(end.size());
      const int lines = k > 0 ? 3 : 2;  // an empty last line before the Ctrl-Z is no case
      EXPECT_EQ(IndexLines(h.run.data, 1, 65000).lines, lines);
      std::vector<int32_t> want{1, second_start, last_start};
      if (k > 0) want.push_back(last_start + k);
      EXPECT_EQ(h.run.data.index.Signed(), want);
      EXPECT_EQ(Case(h, 0), TrimmedCopy(first));
      EXPECT_EQ(Case(h, 1), second);
      if (k > 0) {
        EXPECT_EQ(Case(h, 2), last);
      }
    }
  }
}

TEST(IndexLines, LongestLineAndRecordLength) {
  Harness h;
  Open(h, "abc\r\nabcdefg\r\nab");
  IndexLines(h.run.data, 1, 65000);
  EXPECT_EQ(h.run.data.longest, 7);
  EXPECT_EQ(h.run.data.record_len, 9);
}

TEST(IndexLines, LinesAcrossScanBlocks) {
  // A line longer than a scan block, and a CR LF pair split by a block end.
  Harness h;
  std::string a(PufMax + 300, 'a');
  std::string b(2 * PufMax - static_cast<int>(a.size()) - 2 - 1, 'b');  // CR at byte 2*PufMax
  Open(h, a + "\r\n" + b + "\r\n" + "c\r\n");
  auto* counting = new CountingFile(std::move(h.run.data.file));
  h.run.data.file.reset(counting);
  ASSERT_EQ(IndexLines(h.run.data, 1, 65000).lines, 3);
  // The scan reads whole blocks: two full ones, the rest, the end of the file.
  EXPECT_EQ(counting->reads, 4);
  EXPECT_EQ(counting->bytes, static_cast<size_t>(4 * PufMax));
  const int32_t second_start = static_cast<int32_t>(a.size()) + 3;
  const int32_t third_start = second_start + static_cast<int32_t>(b.size()) + 2;
  EXPECT_EQ(third_start - 2, 2 * PufMax);  // the CR closes the second block
  EXPECT_EQ(h.run.data.index.Signed(),
            (std::vector<int32_t>{1, second_start, third_start, third_start + 3}));
  EXPECT_EQ(h.run.data.longest, static_cast<int>(a.size()));
  EXPECT_EQ(Case(h, 0), a.substr(0, CaseLen));
  EXPECT_EQ(Case(h, 1), b.substr(0, CaseLen));
  EXPECT_EQ(Case(h, 2), "c");
}

TEST(ReadCase, LongLinesAreCutToTheCaseLine) {
  Harness h;
  std::string longline;
  for (int i = 0; i < 300; ++i) longline += static_cast<char>('A' + i % 26);
  Open(h, "kurz\r\n" + longline + "\r\nzz\r\n");
  IndexLines(h.run.data, 1, 65000);
  EXPECT_EQ(h.run.data.longest, 300);
  EXPECT_EQ(Case(h, 1), longline.substr(0, CaseLen));
  // A short case after a long one holds nothing of the longer line.
  ReadCase(h.run.data, 0);
  EXPECT_EQ(h.run.data.line, "kurz" + std::string(CaseLen - 4, ' '));
  EXPECT_EQ(Case(h, 2), "zz");
}

// A pass over the cases reads the file ahead at a case's offset, one read
// for the cases that follow; a case at or before the last one starts a new
// pass and reads again.
TEST(ReadCase, OneReadAheadServesTheCasesThatFollow) {
  Harness h;
  std::string bytes;
  for (int i = 0; i < 50; ++i) bytes += "Fall " + std::to_string(i) + std::string(100, '.') + "\r\n";
  Open(h, bytes);
  IndexLines(h.run.data, 1, 65000);
  auto* counting = new CountingFile(std::move(h.run.data.file));
  h.run.data.file.reset(counting);
  ReadCase(h.run.data, 42);
  EXPECT_EQ(counting->seeks, 0);
  EXPECT_EQ(counting->reads, 1);
  EXPECT_EQ(h.run.data.current, 42);
  EXPECT_EQ(h.run.data.line.substr(0, 8), "Fall 42.");
  for (int i = 43; i < 50; ++i) {
    ReadCase(h.run.data, i);
    EXPECT_EQ(h.run.data.line.substr(0, 8), "Fall " + std::to_string(i) + ".") << i;
  }
  EXPECT_EQ(counting->reads, 1);
  ReadCase(h.run.data, 10);  // a new pass
  EXPECT_EQ(counting->reads, 2);
  EXPECT_EQ(h.run.data.line.substr(0, 8), "Fall 10.");
}

TEST(ReadCase, StateSignDoesNotChangeTheText) {
  Harness h;
  Open(h, "eins\r\nzwei\r\ndrei\r\n");
  IndexLines(h.run.data, 1, 65000);
  h.run.data.index.SetAside(1);
  EXPECT_EQ(Case(h, 1), "zwei");
  h.run.data.index.Exclude(2);  // excluded: no position, an empty line
  EXPECT_EQ(Case(h, 2), "");
}

// A failing read or seek of the data file is reported and ends the run; it
// never yields a blank or partial case.
TEST(ReadCase, ReadFaultsEndTheRun) {
  for (int what = 0; what < 3; ++what) {
    SCOPED_TRACE(what);
    Harness h;
    h.run.data.name = "D.DAT";
    Open(h, "eins\r\nzwei\r\n");
    auto* failing = new FailingFile(std::move(h.run.data.file));
    h.run.data.file.reset(failing);
    // The error names the data file; the main loop writes the message.
    auto expect_fault = [&](auto&& call) {
      try {
        call();
        ADD_FAILURE() << "no DataReadError";
      } catch (const DataReadError& e) {
        EXPECT_EQ(e.source, DataReadError::kDataFile);
        EXPECT_EQ(e.name, "D.DAT");
      }
    };
    if (what == 0) {
      failing->fail_read = true;
      expect_fault([&] { IndexLines(h.run.data, 1, 65000); });
    } else {
      ASSERT_EQ(IndexLines(h.run.data, 1, 65000).lines, 2);
      (what == 1 ? failing->fail_read : failing->fail_seek) = true;
      expect_fault([&] { ReadCase(h.run.data, 1); });
    }
    EXPECT_TRUE(h.run.data.io_error);
  }
}

TEST(IndexLines, StartLineAndCountStopTheScan) {
  std::string bytes;
  for (int i = 1; i <= 10; ++i) bytes += "Zeile" + std::to_string(i) + "\r\n";
  Harness h;
  Open(h, bytes);
  EXPECT_EQ(IndexLines(h.run.data, 3, 2).lines, 4);
  EXPECT_EQ(h.run.data.EliMax, 4);
  // Entry 4 is the position after the fourth line, where line 5 begins.
  EXPECT_EQ(h.run.data.index.Signed(), (std::vector<int32_t>{1, 9, 17, 25, 33}));
  EXPECT_EQ(Case(h, 3), "Zeile4");
  // The same on LF-only ends, where the stop comes at the LF itself.
  Harness u;
  std::string lf;
  for (int i = 1; i <= 10; ++i) lf += "Zeile" + std::to_string(i) + "\n";
  Open(u, lf);
  EXPECT_EQ(IndexLines(u.run.data, 3, 2).lines, 4);
  EXPECT_EQ(u.run.data.index.Signed().back(), 29);
}

TEST(IndexLines, MoreLinesThanCasesAllowed) {
  std::string bytes;
  for (int i = 0; i < MusMax + 5; ++i) bytes += "1\r\n";
  {
    Harness h;
    Open(h, bytes);
    const IndexResult got = IndexLines(h.run.data, 1, 65000);
    EXPECT_EQ(got.lines, 0);
    EXPECT_TRUE(got.overflow);
    EXPECT_EQ(h.run.data.EliMax, 0);
  }
  {
    // The beginning of a longer file, up to the last case the store can hold.
    Harness h;
    Open(h, bytes);
    const IndexResult got = IndexLines(h.run.data, 1, MusMax);
    EXPECT_EQ(got.lines, MusMax);
    EXPECT_FALSE(got.overflow);
    EXPECT_EQ(h.run.data.index.size(), static_cast<size_t>(MusMax + 1));
    EXPECT_EQ(h.Screen(), "");
  }
  {
    Harness h;
    Open(h, bytes);
    const IndexResult got = IndexLines(h.run.data, 2, MusMax);
    EXPECT_EQ(got.lines, 0);
    EXPECT_TRUE(got.overflow);
  }
  {
    // Exactly as many lines as allowed, the last without a line end.
    Harness h;
    Open(h, bytes.substr(0, 3 * MusMax - 2));
    EXPECT_EQ(IndexLines(h.run.data, 1, 65000).lines, MusMax);
  }
}

TEST(Value, SlotsAndColumnPositions) {
  Harness h;
  Open(h, "12345\r\n" + std::string(250, ' ') + "WXYZ+\r\n");
  IndexLines(h.run.data, 1, 65000);
  auto slot = [&](int k, int start, int len) {
    h.run.data.var[k].start = static_cast<int16_t>(start);
    h.run.data.var[k].len = static_cast<uint8_t>(len);
  };
  slot(1, 2, 3);
  slot(2, 4, 5);   // runs past the end of the short line
  slot(3, 200, 2); // beyond the end of the short line
  slot(4, 253, 4); // beyond the case line
  slot(5, 0, 2);   // column 0 does not exist
  ReadCase(h.run.data, 0);
  EXPECT_EQ(Value(h.run.data, 1), "234");
  EXPECT_EQ(Value(h.run.data, 2), "45   ");
  EXPECT_EQ(Value(h.run.data, 3), "  ");
  EXPECT_EQ(Value(h.run.data, 5), " 1");
  ReadCase(h.run.data, 1);
  EXPECT_EQ(Value(h.run.data, 4), "YZ  ");
}

TEST(Value, ColumnFilter) {
  Harness h;
  Open(h, "xxABy\r\nxxAC\r\n");
  IndexLines(h.run.data, 1, 65000);
  CallFilter& call = h.run.core.call;
  auto passes = [&] { return PassesFilter(h.run.data, call.filter_col, call.filter_value); };
  ReadCase(h.run.data, 0);
  EXPECT_TRUE(passes());  // no filter
  call.filter_col = 3;
  call.filter_value = "AB";
  EXPECT_TRUE(passes());
  ReadCase(h.run.data, 1);
  EXPECT_FALSE(passes());
  call.filter_value = "AC ";  // blanks past the line end match
  EXPECT_TRUE(passes());
}

TEST(ShowCaseMap, TwelveAvailableCases) {
  Harness h;
  h.run.data.EliMax = 12;
  for (int i = 0; i < 12; ++i) h.run.data.index.Add(1 + 5 * i);
  h.run.data.index.Add(61);
  const int avail = ShowCaseMap(h.run.io, h.run.data);
  EXPECT_EQ(h.Row(24), "   1: ***** *****  **");
  EXPECT_EQ(h.Row(25), "12 Eingabezeilen: 12 Vorgaenge verfuegbar");
  EXPECT_EQ(avail, 12);
  EXPECT_EQ(h.run.con.screen().At(25, 20).attr, kNormalAttr);
}

TEST(ShowCaseMap, StatesOverSeveralLines) {
  Harness h;
  h.run.data.EliMax = 60;
  std::vector<int32_t> index;
  for (int i = 0; i < 60; ++i) index.push_back(i < 3 ? 0 : (i % 2 ? -(1 + i) : 1 + i));
  index.push_back(100);
  h.run.data.index = CaseIndex::FromSigned(std::move(index));
  const int avail = ShowCaseMap(h.run.io, h.run.data);
  EXPECT_EQ(h.Row(22), "");
  EXPECT_EQ(h.Row(23), "   1: ...-* -*-*-  *-*-* -*-*-  *-*-*   26: -*-*-  *-*-* -*-*-  *-*-* -*-*-");
  EXPECT_EQ(h.Row(24), "  51: *-*-* -*-*-");
  EXPECT_EQ(h.Row(25), "60 Eingabezeilen: 28 Vorgaenge verfuegbar");
  EXPECT_EQ(avail, 28);
}

TEST(ShowCaseMap, NoAvailableCaseBlinks) {
  Harness h;
  h.run.data.EliMax = 3;
  h.run.data.index = CaseIndex::FromSigned({0, -5, 0, 9});
  const int avail = ShowCaseMap(h.run.io, h.run.data);
  EXPECT_EQ(h.Row(24), "   1: .-.");
  EXPECT_EQ(h.Row(25), "3 Eingabezeilen: 0 Vorgaenge verfuegbar");
  EXPECT_EQ(h.run.con.screen().At(25, 18).attr, 0x8F);
  EXPECT_EQ(h.run.con.screen().attr(), kNormalAttr);
  EXPECT_EQ(avail, 0);
}

}  // namespace
}  // namespace zq

namespace zq {
namespace {

// The data file changes on disk between indexing and reading: a line that is
// no longer whole where it was indexed ends the run with its number, never a
// blank case; a mapped file that shrank must not kill the program.
TEST(ReadCase, FileChangedOnDiskAfterIndexing) {
  char tmpl[] = "/tmp/zq-changed-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string path = std::string(tmpl) + "/D.DAT";
  std::string lines;
  for (int i = 0; i < 300; ++i) lines += "Fall " + std::to_string(1000 + i) + std::string(40, '.') + "\r\n";
  const int64_t line = 51;  // bytes of one line
  struct Case {
    const char* what;
    std::string after;  // the file's bytes when the cases are read
    int first_bad;      // first line (1-based) no longer whole; 0 none
  };
  std::string shifted = lines;
  shifted.insert(static_cast<size_t>(10 * line), "x");  // line 11 one byte longer
  shifted.resize(lines.size());
  const Case cases[] = {
      {"unchanged", lines, 0},
      {"cut inside line 151", lines.substr(0, static_cast<size_t>(150 * line + 20)), 151},
      {"emptied", "", 1},
      {"rewritten with a line end moved", shifted, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    { std::ofstream(path, std::ios::binary) << lines; }
    Harness h;
    DiskFileSystem disk;
    int io = 0;
    h.run.data.file = disk.Open(path, OpenMode::kRead, &io);
    h.run.data.name = "D.DAT";
    ASSERT_EQ(IndexLines(h.run.data, 1, 65000).lines, 300);
    ReadCase(h.run.data, 0);  // the file is mapped before it changes
    { std::ofstream(path, std::ios::binary | std::ios::trunc) << c.after; }
    int bad = 0;
    for (int i = 0; i < 300 && bad == 0; ++i) {
      try {
        ReadCase(h.run.data, i);
        EXPECT_EQ(h.run.data.line.substr(0, 9), "Fall " + std::to_string(1000 + i)) << i;
      } catch (const DataReadError& e) {
        EXPECT_EQ(e.source, DataReadError::kDataFile);
        EXPECT_EQ(e.name, "D.DAT");
        bad = e.changed_line;
      }
    }
    EXPECT_EQ(bad, c.first_bad);
  }
  std::filesystem::remove_all(tmpl);
}

}  // namespace
}  // namespace zq

// Byte copy and line copy of one file into the collected file.
#include "collector/copy.h"

#include <gtest/gtest.h>

#include <sstream>

#include "fake_fs.h"
#include "temp_dir.h"

namespace fk {
namespace {

// Runs CopyWhole and CopyFiltered on files in a temporary directory and compares status, counts
// and the bytes of the output. A test writes its input and the output's old content straight
// through dir_, sets write_budget or failing_read on fs_ if a failure is wanted, and then copies.
// CopyWhole gets both paths, while CopyFiltered writes into an output its caller has opened, which
// Filter does along with building the Selection. One test replaces the directory with
// EndlessLineFs, whose input is computed and whose output is only counted, to see when the bytes
// go out.
class CopyTest : public ::testing::Test {
 protected:
  /// A selection as the main sequence makes it from the parameters.
  static Selection Select(const std::string& arg) {
    // The stream only catches messages about the argument. It is dropped on return, so a bad
    // argument shows up through the counts of the copy and not through a message.
    std::ostringstream s;
    Out out(s);
    Selection sel;
    CheckColumnRanges(arg, &sel, out);
    return sel;
  }
  /// Runs CopyFiltered of `name` into the output file "out".
  FilteredCopy Filter(const std::string& name, const std::string& arg,
                      CopyStatus expect = CopyStatus::kDone) {
    int err = 0;
    // kKeep leaves the old content in place, so what a test wrote to "out" beforehand must still
    // stand in front of the copied lines.
    std::unique_ptr<OutFile> out = fs_.OpenOutput(dir_ / "out", OutputStart::kKeep, &err);
    EXPECT_NE(out, nullptr);
    FilteredCopy copy;
    IoFault fault;
    EXPECT_EQ(CopyFiltered(fs_, dir_ / name, *out, dir_ / "out", Select(arg), &copy, &fault),
              expect);
    out->Close(&err);
    return copy;
  }
  TempDir dir_;
  FaultyFileSystem fs_;
};

TEST_F(CopyTest, WholeCopyAppendsBytesUnchanged) {
  std::string big;
  // Steps of 7 modulo 256 reach each byte value within 256 rounds, so NUL, CR, LF and Ctrl-Z all
  // occur inside the data and must pass through untouched. The CR LF added below ends the last
  // line, which keeps the copy from adding one: 5000 + 2 = 5002 bytes.
  for (int i = 0; i < 5000; ++i) big += static_cast<char>(i * 7);  // not a multiple of a block
  big += "\r\n";
  dir_.Write("a", big);
  dir_.Write("b", "Z\n");
  dir_.Write("out", "");
  WholeCopy copy;
  IoFault fault;
  ASSERT_EQ(CopyWhole(fs_, dir_ / "a", dir_ / "out", &copy, &fault), CopyStatus::kDone);
  EXPECT_EQ(copy.bytes, 5002);
  EXPECT_EQ(copy.total, 5002);
  EXPECT_FALSE(copy.short_copy);
  ASSERT_EQ(CopyWhole(fs_, dir_ / "b", dir_ / "out", &copy, &fault), CopyStatus::kDone);
  // The byte count starts again with each file, while the total is the size of the output: 5002 +
  // 2 = 5004.
  EXPECT_EQ(copy.bytes, 2);
  EXPECT_EQ(copy.total, 5004);
  EXPECT_EQ(dir_.Read("out"), big + "Z\n");
}

TEST_F(CopyTest, WholeCopyKeepsTheCasesOfEachFileApart) {
  // Ctrl-Z at the end of a read: data when more follows, the text's end when not.
  std::string block_z = std::string(kCopyBlock - 1, 'x') + "\x1a" + "y\r\n";
  // Exactly two blocks, with Ctrl-Z as the very last byte. Nothing follows, so it is dropped and
  // the open line gets CR LF: one byte less and two more make size + 1.
  std::string full_z = std::string(2 * kCopyBlock - 1, 'x') + "\x1a";
  // The text with its CR LF fills the first block exactly and Ctrl-Z comes alone in the second.
  // The copy must remember across the reads that the line was already ended, or it would add a
  // second CR LF.
  std::string lone_z = std::string(kCopyBlock - 2, 'x') + "\r\n\x1a";
  // A missing line end is added as CR LF, so "1\r\n2" grows from 4 to 6 bytes. A lone CR counts as
  // a line end and gets nothing added. A file that is empty, or empty once its Ctrl-Z is dropped,
  // adds nothing at all.
  struct {
    const char* name;
    std::string bytes;
    int64_t added;        // bytes the output grows by
    std::string written;  // what the output holds after "vorher\r\n"
  } cases[] = {
      {"no_end", "1\r\n2", 6, "1\r\n2\r\n"},
      {"cr_end", "1\r2\r", 4, "1\r2\r"},
      {"ctrl_z", "1\r\n\x1a", 3, "1\r\n"},
      {"ctrl_z_no_end", "1\x1a", 3, "1\r\n"},
      {"only_ctrl_z", "\x1a", 0, ""},
      {"inner_ctrl_z", "1\x1a" "2\r\n", 5, "1\x1a" "2\r\n"},
      {"ctrl_z_at_block_end", block_z, static_cast<int64_t>(block_z.size()), block_z},
      {"ctrl_z_ends_last_block", full_z, static_cast<int64_t>(full_z.size()) + 1,
       full_z.substr(0, full_z.size() - 1) + "\r\n"},
      {"ctrl_z_alone_in_last_block", lone_z, static_cast<int64_t>(kCopyBlock),
       lone_z.substr(0, kCopyBlock)},
      {"empty", "", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.Write(c.name, c.bytes);
    dir_.Write("out", "vorher\r\n");
    WholeCopy copy;
    IoFault fault;
    ASSERT_EQ(CopyWhole(fs_, dir_ / c.name, dir_ / "out", &copy, &fault), CopyStatus::kDone);
    EXPECT_EQ(copy.bytes, static_cast<int64_t>(c.bytes.size()));  // all of it read
    EXPECT_FALSE(copy.short_copy);
    // The 8 is the length of "vorher\r\n", which the output held before the copy.
    EXPECT_EQ(copy.total, 8 + c.added);
    EXPECT_EQ(dir_.Read("out"), "vorher\r\n" + c.written);
  }
}

TEST_F(CopyTest, ShortWriteIsMarkedAndStopsTheFile) {
  // The count is what reached the output, wherever in a block the write fell short.
  std::string data;
  // The text repeats after 23 letters, so output shifted by anything but a multiple of 23 bytes
  // fails the comparison below.
  for (size_t i = 0; i < 3 * kCopyBlock; ++i) data += static_cast<char>('a' + i % 23);
  struct {
    const char* name;
    size_t size;  // bytes of the file
    long budget;  // bytes the output takes
  } cases[] = {
      {"within_the_first_block", 5000, 3000},
      {"within_a_later_block", 3 * kCopyBlock, static_cast<long>(kCopyBlock) + 1000},
      {"at_a_block_end", 3 * kCopyBlock, static_cast<long>(kCopyBlock)},
      {"nothing", 3 * kCopyBlock, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.Write("a", data.substr(0, c.size));
    dir_.Write("out", "12");
    // The budget counts down as the output takes bytes, so it is set anew for each case. Writes
    // through dir_ do not touch it.
    fs_.write_budget = c.budget;
    WholeCopy copy;
    IoFault fault;
    // A short write still gives kDone here and is told through short_copy alone. CopyFiltered
    // differs: it returns kIoError when the output is full.
    ASSERT_EQ(CopyWhole(fs_, dir_ / "a", dir_ / "out", &copy, &fault), CopyStatus::kDone);
    EXPECT_TRUE(copy.short_copy);
    EXPECT_EQ(copy.bytes, c.budget);
    EXPECT_EQ(copy.total, 2 + c.budget);
    // After the short write nothing more may follow, not even a closing CR LF. With a budget of
    // 3000 the output holds "12" and 3000 bytes, 3002 in total.
    EXPECT_EQ(dir_.Read("out"), "12" + data.substr(0, static_cast<size_t>(c.budget)));
  }
}

TEST_F(CopyTest, FileIsNeverCopiedIntoItself) {
  dir_.Write("out", "abc\r\n");
  WholeCopy copy;
  IoFault fault;
  EXPECT_EQ(CopyWhole(fs_, dir_ / "out", dir_ / "out", &copy, &fault), CopyStatus::kOutputFile);
  EXPECT_EQ(dir_.Read("out"), "abc\r\n");
  // Here the output is already open when the same file is named as input. The copy must notice
  // this before it writes, or it would read back its own lines.
  Filter("out", "1=a ", CopyStatus::kOutputFile);
  EXPECT_EQ(dir_.Read("out"), "abc\r\n");
}

TEST_F(CopyTest, OpenAndReadFailuresNameTheFile) {
  WholeCopy copy;
  IoFault fault;
  EXPECT_EQ(CopyWhole(fs_, dir_ / "fehlt", dir_ / "out", &copy, &fault), CopyStatus::kIoError);
  EXPECT_EQ(fault.code, ENOENT);
  EXPECT_EQ(fault.name, dir_ / "fehlt");
  dir_.Write("kaputt", "abc");
  // The fake compares path strings, so this must be spelled just as the path handed to CopyWhole.
  // The open succeeds and the first read fails with EIO.
  fs_.failing_read = dir_ / "kaputt";
  EXPECT_EQ(CopyWhole(fs_, dir_ / "kaputt", dir_ / "out", &copy, &fault), CopyStatus::kIoError);
  EXPECT_EQ(fault.code, EIO);
  EXPECT_EQ(fault.name, dir_ / "kaputt");
}

TEST_F(CopyTest, FilteredCopyOfEveryKindOfLineEnd) {
  // Taken lines are written with CR LF whatever ended them in the input. Empty lines count as
  // read, an empty file counts as one line, and a Ctrl-Z alone after the last line end counts as
  // none.
  struct {
    const char* name;
    std::string bytes;
    int64_t read;
    int64_t taken;
    std::string written;
  } cases[] = {
      {"crlf", "1AB\r\n2xx\r\n3AB\r\n", 3, 2, "1AB\r\n3AB\r\n"},
      {"lf", "1AB\n2xx\n3AB\n", 3, 2, "1AB\r\n3AB\r\n"},
      {"cr", "1AB\r2xx\r3AB\r", 3, 2, "1AB\r\n3AB\r\n"},
      {"no_end", "1AB\r\n2xx\r\n3AB", 3, 2, "1AB\r\n3AB\r\n"},
      {"empty_lines", "\r\n\r\n1AB\r\n", 3, 1, "1AB\r\n"},
      {"empty_file", "", 1, 0, ""},
      {"ctrl_z", "1AB\r\n2AB\x1a", 2, 2, "1AB\r\n2AB\r\n"},
      {"ctrl_z_line", "1AB\r\n\x1a", 1, 1, "1AB\r\n"},
      {"none", "1xx\r\n", 1, 0, ""},
      // CR, Ctrl-Z (closing the first read) and LF are two line ends.
      {"cr_ctrl_z_lf", "1AB" + std::string(kCopyBlock - 5, 'x') + "\r\x1a\n2AB\r\n", 3, 2,
       "1AB" + std::string(kCopyBlock - 5, 'x') + "\r\n2AB\r\n"},
      // A Ctrl-Z closing one read of a long line is data when more follows.
      {"ctrl_z_at_read_end", "1AB" + std::string(kCopyBlock - 4, 'x') + "\x1a" + "y\r\n", 1, 1,
       "1AB" + std::string(kCopyBlock - 4, 'x') + "\x1a" + "y\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.Write(c.name, c.bytes);
    dir_.Write("out", "");
    // Columns count from 1: "1AB" has AB in columns 2 to 3 and is taken, "2xx" is not.
    FilteredCopy copy = Filter(c.name, "2-3=AB ");
    EXPECT_EQ(copy.read, c.read);
    EXPECT_EQ(copy.taken, c.taken);
    EXPECT_EQ(dir_.Read("out"), c.written);
  }
}

TEST_F(CopyTest, FilteredCopyKeepsLongLinesWholeAndAppends) {
  // 70005 bytes in one line. The END shows that the tail arrives too, and the second copy of the
  // line, which has no line end, must gain one.
  std::string long_line = "AB" + std::string(70000, 'x') + "END";
  dir_.Write("long", long_line + "\r\nxx\r\n" + long_line);
  dir_.Write("out", "vorher\r\n");
  FilteredCopy copy = Filter("long", "1-2=AB ");
  EXPECT_EQ(copy.read, 3);
  EXPECT_EQ(copy.taken, 2);
  EXPECT_EQ(dir_.Read("out"), "vorher\r\n" + long_line + "\r\n" + long_line + "\r\n");
}

/// A file of `size` bytes "AB..." without a line end, made up while it is read,
/// and an output that only counts; the output's count when the input ends.
class EndlessLineFs : public FileSystem {
 public:
  explicit EndlessLineFs(int64_t size) : size_(size) {}
  int64_t written = 0;          ///< bytes the output took
  int64_t written_at_end = -1;  ///< bytes the output had taken when the input ended

  bool List(const std::string&, std::vector<std::string>*, int*) override { return false; }
  std::optional<FileInfo> Stat(const std::string&) override { return std::nullopt; }
  std::unique_ptr<InFile> OpenRead(const std::string&, int*) override {
    // The files keep a plain pointer back to this object, so it must outlive them.
    return std::make_unique<In>(this);
  }
  std::unique_ptr<OutFile> OpenOutput(const std::string&, OutputStart, int*) override {
    return std::make_unique<Counter>(this);
  }

 private:
  class In : public InFile {
   public:
    explicit In(EndlessLineFs* fs) : fs_(fs) {}
    long Read(char* buf, size_t n, int*) override {
      int64_t left = fs_->size_ - pos_;
      // Only the first read at the end records the count; the test for a negative value keeps
      // later reads from overwriting it.
      if (left == 0 && fs_->written_at_end < 0) fs_->written_at_end = fs_->written;
      size_t got = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(n)));
      for (size_t i = 0; i < got; ++i) buf[i] = pos_ + static_cast<int64_t>(i) < 2 ? "AB"[pos_ + i] : 'x';
      pos_ += static_cast<int64_t>(got);
      return static_cast<long>(got);
    }
    // The third value is 1 here and 2 in Counter, so that input and output pass for two different
    // files.
    FileInfo Info() override { return FileInfo{true, 1, 1, fs_->size_}; }

   private:
    EndlessLineFs* fs_;
    int64_t pos_ = 0;
  };
  class Counter : public OutFile {
   public:
    explicit Counter(EndlessLineFs* fs) : fs_(fs) {}
    // Takes everything and stores nothing, so the test needs no room for 64 MiB of output.
    size_t Write(const char*, size_t n, int*) override {
      fs_->written += static_cast<int64_t>(n);
      return n;
    }
    FileInfo Info() override { return FileInfo{true, 1, 2, fs_->written}; }
    bool Close(int*) override { return true; }

   private:
    EndlessLineFs* fs_;
  };
  int64_t size_;
};

TEST_F(CopyTest, FilteredCopyStreamsALineOfAnyLength) {
  // A taken line goes out while it is read, not held until its end.
  constexpr int64_t kSize = 64 << 20;
  EndlessLineFs fs(kSize);
  int err = 0;
  std::unique_ptr<OutFile> out = fs.OpenOutput("out", OutputStart::kEmpty, &err);
  FilteredCopy copy;
  IoFault fault;
  ASSERT_EQ(CopyFiltered(fs, "lang", *out, "out", Select("1-2=AB "), &copy, &fault),
            CopyStatus::kDone);
  EXPECT_EQ(copy.read, 1);
  EXPECT_EQ(copy.taken, 1);
  // The two extra bytes are the CR LF added to a line that came without an end.
  EXPECT_EQ(fs.written, kSize + 2);
  // At least 63 of the 64 MiB must be out when the input ends. A copy that held the line until its
  // end would have written nothing by then.
  EXPECT_GT(fs.written_at_end, kSize - (1 << 20));
}

TEST_F(CopyTest, FilteredCopyReportsAFullDisk) {
  dir_.Write("a", "AB\r\nAB\r\n");
  dir_.Write("out", "");
  // Both lines are taken and need 8 bytes, so 5 run out within the second line. The fault must
  // then name the output and not the input.
  fs_.write_budget = 5;
  int err = 0;
  std::unique_ptr<OutFile> out = fs_.OpenOutput(dir_ / "out", OutputStart::kKeep, &err);
  FilteredCopy copy;
  IoFault fault;
  EXPECT_EQ(CopyFiltered(fs_, dir_ / "a", *out, dir_ / "out", Select("1=A "), &copy, &fault),
            CopyStatus::kIoError);
  EXPECT_EQ(fault.code, ENOSPC);
  EXPECT_EQ(fault.name, dir_ / "out");
}

}  // namespace
}  // namespace fk

// The line index of the data file, fetching one case by seek and read,
// values of variables and column positions, and the case map.
#include "data/cases.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/screen.h"
#include "base/strings.h"
#include "base/limits.h"
#include "console/io.h"
#include "data/line_scan.h"
#include "data/state.h"

namespace zq {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kCtrlZ = '\x1A';
/// Bytes of the data file read at once for the cases that follow.
constexpr int64_t kReadAhead = 64 * 1024;

/// Reports a failed seek or read of the data file and ends the run.
[[noreturn]] void ReadError(DataState& d, int changed_line = 0) {
  d.io_error = true;
  throw DataReadError{DataReadError::kDataFile, d.name, changed_line};
}

}  // namespace

namespace {

/// How a counted line ends.
enum class LineEnd { kTerminated, kMissing };

/// One pass of the line index over the data file: the lines counted so far
/// and where the scan stands.
class LineIndexer {
 public:
  /// How a block of the file left the pass.
  enum class Step { kMore, kDone, kOverflow };

  /// A pass over d's file that stops after line last_wanted.
  LineIndexer(DataState& d, long last_wanted) : d_(d), last_wanted_(last_wanted) {}
  /// Scans the next block of the file, of `got` bytes.
  Step Feed(const char* block, long got);
  /// Ends the pass at the end of the file (`done`: the pass stopped before
  /// it): a last line without a line end is a case too; false on overflow.
  bool Finish(bool done);
  /// Lines counted.
  int lines() const { return lines_; }
  /// Position of the first byte behind the last line counted.
  int64_t line_start() const { return line_start_; }

 private:
  /// Counts the line that ends before position end; false on overflow. The
  /// overflow check comes first: the index never holds more than MusMax lines.
  /// Inlined into the scan: it runs once a line of the file.
  [[gnu::always_inline]] inline bool EndLine(int64_t end, LineEnd how);

  DataState& d_;           ///< the data file's state, whose index is built
  const long last_wanted_; ///< the last line the call asks for
  int64_t pos_ = 0;        ///< 1-based position of the byte looked at
  int64_t line_start_ = 1; ///< position of the first byte of the current line
  int64_t ctrlz_ = 0;      ///< first Ctrl-Z of the current line, 0 = none
  bool after_cr_ = false;  ///< the byte before was a carriage return
  bool stop_ = false;      ///< the last wanted line has been counted
  int lines_ = 0;          ///< lines counted
};

inline bool LineIndexer::EndLine(int64_t end, LineEnd how) {
  d_.index.Add(static_cast<int32_t>(line_start_));
  d_.line_end.push_back(static_cast<int32_t>(how == LineEnd::kTerminated ? end : -end));
  ++lines_;
  d_.longest = std::max<int>(d_.longest, static_cast<int>(end - line_start_));
  if (lines_ > MusMax) {
    d_.index.clear();
    d_.line_end.clear();
    d_.longest = 0;
    return false;
  }
  if (lines_ >= last_wanted_) stop_ = true;
  return true;
}

LineIndexer::Step LineIndexer::Feed(const char* block, long got) {
  const std::string_view text(block, static_cast<size_t>(got));
  for (long j = 0; j < got; ++j) {
    if (!after_cr_) {
      // Between line ends only a Ctrl-Z matters: runs of other bytes are
      // passed over at once.
      const long k = static_cast<long>(FindLineControl(text, static_cast<size_t>(j)));
      pos_ += k - j;
      j = k;
      if (j >= got) break;
    }
    ++pos_;
    const char b = block[j];
    if (after_cr_) {
      after_cr_ = false;
      if (b == kLF) {
        // The line feed of a CR LF pair belongs to the line end.
        line_start_ = pos_ + 1;
        if (stop_) return Step::kDone;
        continue;
      }
      if (stop_) return Step::kDone;
    }
    if (b == kCR || b == kLF) {
      // A carriage return ends a line; so does a line feed on its own.
      if (!EndLine(pos_, LineEnd::kTerminated)) return Step::kOverflow;
      line_start_ = pos_ + 1;
      ctrlz_ = 0;
      after_cr_ = b == kCR;
      if (stop_ && !after_cr_) return Step::kDone;
    } else if (b == kCtrlZ && ctrlz_ == 0) {
      ctrlz_ = pos_;
    }
  }
  return Step::kMore;
}

bool LineIndexer::Finish(bool done) {
  d_.text_end = pos_ + 1;
  if (done || stop_ || pos_ < line_start_) return true;
  // A Ctrl-Z closes the text, so what follows it is no data.
  const int64_t end = ctrlz_ > 0 ? ctrlz_ : pos_ + 1;
  d_.text_end = end;
  if (end > line_start_) {
    if (!EndLine(end, LineEnd::kMissing)) return false;
    line_start_ = end;
  }
  return true;
}

}  // namespace

IndexResult IndexLines(DataState& d, int start_line, int line_count) {
  d.index.clear();
  d.line_end.clear();
  d.longest = 0;
  d.record_len = 2;
  d.EliMax = 0;
  d.text_end = 1;
  if (!d.file) return {};
  if (!d.file->Seek(0)) ReadError(d);
  d.file_size = d.file->Size();
  // Room for every line the index can take (a line holds at least its end).
  const auto most = static_cast<size_t>(std::clamp<int64_t>(d.file_size + 2, 2, MusMax + 2));
  d.index.reserve(most);
  d.line_end.reserve(most);
  const long last_wanted = static_cast<long>(start_line) + line_count - 1;
  // A count that ends before the first line takes none.
  if (last_wanted < 1) {
    d.index.Add(1);
    return {};
  }
  std::vector<char> block(PufMax);
  LineIndexer scan(d, last_wanted);
  LineIndexer::Step step = LineIndexer::Step::kMore;
  while (step == LineIndexer::Step::kMore) {
    const long got = d.file->Read(block.data(), block.size());
    if (got < 0) ReadError(d);
    if (got == 0) break;
    step = scan.Feed(block.data(), got);
  }
  if (step == LineIndexer::Step::kOverflow || !scan.Finish(step == LineIndexer::Step::kDone))
    return {0, true};
  d.index.Add(static_cast<int32_t>(scan.line_start()));
  d.EliMax = scan.lines();
  d.record_len = d.longest + 2;
  return {scan.lines(), false};
}

std::string_view CaseTextRead(DataState& d, int i) {
  // A pass over the cases goes forward through the file; a case at or
  // before the last one read starts a new pass, which reads the file anew.
  if (i <= d.current) d.ahead_len = 0;
  d.current = i;
  const int64_t pos = d.index.Offset(i);
  if (pos == 0 || !d.file) return {};
  // One buffer for every record: a case needs at most the case line and its line end.
  if (d.record.size() < static_cast<size_t>(CaseLen) + 1) d.record.resize(CaseLen + 1);
  char* rec = d.record.data();
  if (static_cast<size_t>(i) < d.line_end.size()) {
    // One read of the line as indexed, its line end included; what was
    // read must still be that line, or the file changed under the run.
    const int64_t end = d.line_end[static_cast<size_t>(i)];
    const bool terminated = end > 0;
    const int64_t text = std::llabs(end) - pos;
    const int64_t take = std::min<int64_t>(text, CaseLen);
    const int64_t want = take + (terminated && take == text ? 1 : 0);
    // The line comes from the bytes read ahead, which are read anew (one
    // read for many cases) when they do not hold it.
    const int64_t from = pos - 1;
    auto held = [&] { return from >= d.ahead_from && from + want <= d.ahead_from + d.ahead_len; };
    if (!held()) {
      // As much as the file holds from here, up to the read-ahead size; the
      // room is not cleared first, the read fills what is used.
      const int64_t size = std::max(want, std::min(kReadAhead, d.file_size - from));
      if (d.ahead_size < size) {
        d.ahead.reset(new char[static_cast<size_t>(size)]);
        d.ahead_size = size;
      }
      const long got = d.file->ReadAt(d.ahead.get(), static_cast<size_t>(size), from);
      d.ahead_from = from;
      d.ahead_len = std::max<long>(got, 0);
      if (got < 0) ReadError(d);
    }
    const char* src = rec;
    long got = 0;
    if (held()) {
      src = d.ahead.get() + (from - d.ahead_from);
      got = static_cast<long>(want);
    } else {
      // Read ahead came back short (the file is shorter than indexed): this
      // line alone decides whether it is still whole.
      d.ahead_len = 0;
      got = want > 0 ? d.file->ReadAt(rec, static_cast<size_t>(want), from) : 0;
      if (got < 0) ReadError(d);
    }
    // The read must come out as long as the line was, ended where its line
    // end was: a file cut or rewritten with lines of other lengths shows.
    bool whole = got == want;
    if (whole && want > take) whole = src[take] == kCR || src[take] == kLF;
    if (whole && take < text && terminated) {
      // A line longer than the case line: its line end is checked apart.
      char at = 0;
      const long one = d.file->ReadAt(&at, 1, std::llabs(end) - 1);
      if (one < 0) ReadError(d);
      whole = one == 1 && (at == kCR || at == kLF);
    }
    if (!whole) ReadError(d, i + 1);
    return {src, static_cast<size_t>(take)};
  }
  // Without the line ends of an index (a hand-made one) the record is read
  // up to its first line end, never past the end of the text. At or behind
  // the end of the text there is nothing to read (and no empty buffer is
  // handed to the file).
  int64_t want = std::min<int64_t>(d.record_len > 0 ? d.record_len : CaseLen + 1, CaseLen + 1);
  want = std::max<int64_t>(0, std::min(want, d.text_end - pos));
  if (want == 0) return {};
  long got = d.file->ReadAt(rec, static_cast<size_t>(want), pos - 1);
  if (got < 0) ReadError(d);
  long n = 0;
  while (n < got && rec[n] != kCR && rec[n] != kLF) ++n;
  return {rec, static_cast<size_t>(std::min<long>(n, CaseLen))};
}

void ReadCase(DataState& d, int i) {
  const std::string_view text = CaseText(d, i);
  const long n = static_cast<long>(text.size());
  // The case line: the text, then blanks up to its 254 columns. Only what
  // the case before left beyond this text needs blanking.
  if (d.line.size() != static_cast<size_t>(CaseLen)) {
    d.line.assign(CaseLen, ' ');
    d.line_used = 0;
  }
  if (n > 0) std::memcpy(d.line.data(), text.data(), static_cast<size_t>(n));
  if (d.line_used > n) std::memset(d.line.data() + n, ' ', static_cast<size_t>(d.line_used - n));
  d.line_used = static_cast<int>(n);
  // Switched-on statements are applied here, so every reader sees them;
  // they may write anywhere in the line.
  if (d.transform && d.transform(d.line)) d.line_used = CaseLen;
}

bool CasesTransformed(const DataState& d) {
  return d.transform && (!d.transform_on || d.transform_on());
}

std::string Columns(const DataState& d, int start, int len) {
  std::string v(std::max(len, 0), ' ');
  for (int c = 0; c < len; ++c) {
    int col = start + c;
    if (col >= 1 && col <= static_cast<int>(d.line.size())) v[c] = d.line[col - 1];
  }
  return v;
}

std::string Value(const DataState& d, int k) {
  if (k < 1 || k > VarMax) return {};
  const Variable& v = d.var[k];
  return Columns(d, v.start, v.len);
}

bool PassesFilter(const DataState& d, int col, const std::string& value) {
  if (col == 0) return true;
  return Columns(d, col, static_cast<int>(value.size())) == value;
}

int ShowCaseMap(Io& io, const DataState& d) {
  const int n = d.EliMax;
  Screen& s = io.con.screen();
  int row = 24 - n / 50 - (n % 50 != 0 ? 1 : 0);
  if (row >= 1) s.GotoXY(1, row);
  int16_t avail = 0;
  for (int i = 1; i <= n; ++i) {
    if (i % 50 == 1) {
      io.con.WriteLn();
      s.ClrEol();
    }
    if (i % 25 == 1) io.con.Write(IntStr(i, 4) + ": ");
    const CaseState e = d.index.State(i - 1);
    if (e == CaseState::kExcluded) {
      io.con.Write(".");
    } else if (e == CaseState::kSetAside) {
      io.con.Write("-");
    } else {
      io.con.Write("*");
      ++avail;
    }
    if (i % 5 == 0) io.con.Write(" ");
    if (i % 10 == 0) io.con.Write(" ");
  }
  io.con.WriteLn();
  io.con.Write(IntStr(n) + " Eingabezeilen: ");
  if (avail == 0) s.TextColor(kWhite, Screen::Blink::kOn);
  io.con.Write(IntStr(avail) + " Vorgaenge verfuegbar ");
  s.TextColor(kLightGray);
  return avail;
}

}  // namespace zq

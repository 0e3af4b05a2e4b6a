// The transformed copy: the data file read in blocks, split into lines as
// the line index splits them, each case line run through the statements.
#include "statements/copy.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/limits.h"
#include "platform/files.h"
#include "statements/runner.h"

namespace zq {

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kCtrlZ = '\x1A';
/// Bytes read, and gathered for writing, at a time.
constexpr size_t kBlock = 64 * 1024;
/// A line count of this or more sets no limit.
constexpr int kNoLimit = 65000;

/// The copy under way: the lines as they are taken from the data file.
class Copier {
 public:
  Copier(const StatementState& st, const CallFilter& call, File& copy)
      : st_(st), call_(call), copy_(copy) {
    if (call.line_count > 0 && call.line_count < kNoLimit)
      last_ = static_cast<long>(call.start_line) + call.line_count - 1;
    out_.reserve(kBlock + 512);
  }

  /// Takes one line (text and line end). False once a write failed.
  bool Line(std::string& text, std::string_view end) {
    ++number_;
    if (number_ >= call_.start_line) {
      if (!Passes(text)) return true;
      RunStatementsOnCopyLine(st_, text);
      ++result.cases;
      if (last_ == 0 || number_ <= last_) ++result.called;
    }
    out_ += text;
    out_ += end;
    return out_.size() < kBlock || Flush();
  }
  /// Takes bytes that are no line (what follows a closing Ctrl-Z).
  bool Tail(std::string_view bytes) {
    out_ += bytes;
    return Flush();
  }
  /// Writes what is gathered; false when the write failed.
  bool Flush() {
    if (out_.empty()) return !result.write_failed;
    if (!copy_.Write(out_.data(), out_.size())) result.write_failed = true;
    out_.clear();
    return !result.write_failed;
  }
  CopyResult result;

 private:
  /// The column filter on the line as read: columns past its end, and past
  /// the case line, read as blanks, as in a case read for analysis.
  bool Passes(const std::string& text) const {
    if (call_.filter_col == 0) return true;
    const std::string& v = call_.filter_value;
    for (size_t k = 0; k < v.size(); ++k) {
      const long col = call_.filter_col + static_cast<long>(k);
      const char c = col >= 1 && col <= CaseLen && static_cast<size_t>(col) <= text.size()
                         ? text[static_cast<size_t>(col - 1)]
                         : ' ';
      if (c != v[k]) return false;
    }
    return true;
  }

  const StatementState& st_;
  const CallFilter& call_;
  File& copy_;
  long number_ = 0;  ///< lines taken so far
  long last_ = 0;    ///< last line of the call's line count, 0: all
  std::string out_;  ///< bytes gathered for the copy
};

}  // namespace

CopyResult WriteTransformedCopy(const StatementState& st, const CallFilter& call, File& data,
                                File& copy) {
  Copier c(st, call, copy);
  if (!data.Seek(0)) {
    c.result.read_failed = true;
    return c.result;
  }
  std::vector<char> block(kBlock);
  std::string line;
  bool after_cr = false;  // the byte before was a carriage return
  bool go = true;
  while (go) {
    const long got = data.Read(block.data(), block.size());
    if (got < 0) {
      c.result.read_failed = true;
      return c.result;
    }
    if (got == 0) break;
    for (long j = 0; j < got && go; ++j) {
      const char b = block[static_cast<size_t>(j)];
      if (after_cr) {
        after_cr = false;
        // The line feed of a CR LF pair belongs to the line end.
        if (b == kLF) {
          go = c.Line(line, "\r\n");
          line.clear();
          continue;
        }
        go = c.Line(line, "\r");
        line.clear();
        if (!go) break;
      }
      if (b == kCR) {
        after_cr = true;
      } else if (b == kLF) {
        go = c.Line(line, "\n");
        line.clear();
      } else {
        line.push_back(b);
      }
    }
  }
  if (go && after_cr) {
    go = c.Line(line, "\r");
    line.clear();
  }
  if (go && !line.empty()) {
    // A last line without a line end; a Ctrl-Z in it closes the text, and
    // what follows is no data: kept as it is.
    const size_t z = line.find(kCtrlZ);
    std::string tail;
    if (z != std::string::npos) {
      tail = line.substr(z);
      line.resize(z);
    }
    if (!line.empty()) go = c.Line(line, {});
    if (go && !tail.empty()) c.Tail(tail);
  }
  c.Flush();
  return c.result;
}

}  // namespace zq

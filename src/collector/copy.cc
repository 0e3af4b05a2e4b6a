// Byte copy and line copy of one file.
#include "collector/copy.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace fk {
namespace {

/// The end-of-text mark of DOS text files.
constexpr char kCtrlZ = '\x1A';

/// Buffered bytes for the output file.
class LineWriter {
 public:
  explicit LineWriter(OutFile& out) : out_(out) {}
  /// Adds bytes; false when a write fell short.
  bool Add(std::string_view bytes, int* err) {
    buf_.append(bytes);
    return buf_.size() < kFlushAt || Flush(err);
  }
  /// Writes what is buffered; false when the write fell short.
  bool Flush(int* err) {
    size_t put = out_.Write(buf_.data(), buf_.size(), err);
    bool whole = put == buf_.size();
    buf_.clear();
    return whole;
  }

 private:
  static constexpr size_t kFlushAt = 64 * 1024;
  OutFile& out_;
  std::string buf_;
};

}  // namespace

CopyStatus CopyWhole(FileSystem& fs, const std::string& input, const std::string& output,
                     WholeCopy* result, IoFault* fault) {
  *result = WholeCopy{};
  int err = 0;
  std::unique_ptr<InFile> in = fs.OpenRead(input, &err);
  if (!in) {
    *fault = IoFault{err, input};
    return CopyStatus::kIoError;
  }
  std::unique_ptr<OutFile> out = fs.OpenOutput(output, OutputStart::kKeep, &err);
  if (!out) {
    *fault = IoFault{err, output};
    return CopyStatus::kIoError;
  }
  FileInfo in_info = in->Info();
  FileInfo out_info = out->Info();
  if (in_info.SameFile(out_info)) return CopyStatus::kOutputFile;
  int64_t written = 0;
  char last = '\n';     // last byte written; none counts as a line end
  bool held_z = false;  // a Ctrl-Z ended the last block: held back, it may end the text
  bool whole = true;    // every write went through
  std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(kCopyBlock);
  char* block = buffer.get();
  for (;;) {
    long got = in->Read(block, kCopyBlock, &err);
    if (got < 0) {
      *fault = IoFault{err, input};
      return CopyStatus::kIoError;
    }
    if (got == 0) break;
    if (held_z) {
      // More follows, so that Ctrl-Z is data.
      held_z = false;
      if (out->Write(&kCtrlZ, 1, &err) != 1) {
        whole = false;
        break;
      }
      ++written;
      ++result->bytes;
      last = kCtrlZ;
    }
    size_t n = static_cast<size_t>(got);
    if (block[n - 1] == kCtrlZ) {
      held_z = true;
      --n;
    }
    size_t put = n > 0 ? out->Write(block, n, &err) : 0;
    written += static_cast<int64_t>(put);
    result->bytes += static_cast<int64_t>(put);
    if (put > 0) last = block[put - 1];
    if (put != n) {
      whole = false;
      held_z = false;
      break;
    }
  }
  // A Ctrl-Z at the very end marks the end of the text; it is read, not copied,
  // or it would stand in front of the next file's first case.
  if (held_z) ++result->bytes;
  // The next file's first case starts on a line of its own.
  if (whole && last != '\n' && last != '\r') {
    size_t put = out->Write("\r\n", 2, &err);
    written += static_cast<int64_t>(put);
    whole = put == 2;
  }
  result->short_copy = !whole || result->bytes != in_info.size;
  result->total = out_info.size + written;
  if (!out->Close(&err)) {
    *fault = IoFault{err, output};
    return CopyStatus::kIoError;
  }
  return CopyStatus::kDone;
}

CopyStatus CopyFiltered(FileSystem& fs, const std::string& input, OutFile& output,
                        const std::string& output_name, const Selection& sel,
                        FilteredCopy* result, IoFault* fault) {
  *result = FilteredCopy{};
  int err = 0;
  std::unique_ptr<InFile> in = fs.OpenRead(input, &err);
  if (!in) {
    *fault = IoFault{err, input};
    return CopyStatus::kIoError;
  }
  if (in->Info().SameFile(output.Info())) return CopyStatus::kOutputFile;
  // A line is decided once its first KeyColumns() characters are in; the rest
  // streams to the output or is dropped, so a line of any length needs no more
  // memory than its key columns.
  LineWriter writer(output);
  const size_t decisive = KeyColumns(sel);
  std::string head;       // the current line's first characters, until it is decided
  bool started = false;   // the current line has a character
  bool decided = false;   // whether the current line is taken is known
  bool taking = false;    // the current line goes to the output
  bool write_failed = false;
  auto add = [&](const char* from, const char* to) {
    if (from == to) return;
    started = true;
    if (!decided) {
      size_t n = std::min(decisive - head.size(), static_cast<size_t>(to - from));
      head.append(from, n);
      from += n;
      if (head.size() < decisive) return;
      decided = true;
      taking = LineSelected(sel, head);
      if (taking) write_failed = !writer.Add(head, &err);
    }
    if (taking && from < to && !write_failed) write_failed = !writer.Add({from, to}, &err);
  };
  auto end_line = [&] {
    ++result->read;
    if (!decided) {
      taking = LineSelected(sel, head);
      if (taking) write_failed = !writer.Add(head, &err);
    }
    if (taking) {
      ++result->taken;
      if (!write_failed) write_failed = !writer.Add("\r\n", &err);
    }
    head.clear();
    started = decided = taking = false;
  };
  std::unique_ptr<char[]> chunk = std::make_unique_for_overwrite<char[]>(kCopyBlock);
  bool after_cr = false;  // an LF right after a CR ends no second line
  bool held_z = false;    // a Ctrl-Z ended the bytes read so far: no data if the file ends there
  for (;;) {
    long got = in->Read(chunk.get(), kCopyBlock, &err);
    if (got < 0) {
      *fault = IoFault{err, input};
      return CopyStatus::kIoError;
    }
    if (got == 0) break;
    const char* p = chunk.get();
    const char* end = p + got;
    if (held_z) {
      add(&kCtrlZ, &kCtrlZ + 1);  // more follows, so it is data
      after_cr = false;
    }
    held_z = end[-1] == kCtrlZ;
    if (held_z) --end;
    while (p < end && !write_failed) {
      if (after_cr && *p == '\n') ++p;
      after_cr = false;
      const char* stop = p;
      while (stop < end && *stop != '\r' && *stop != '\n') ++stop;
      add(p, stop);
      if (stop == end) break;
      after_cr = *stop == '\r';
      end_line();
      p = stop + 1;
    }
    if (write_failed) break;
  }
  // The text after the last line end is a line too; a file always has one.
  // A Ctrl-Z as the last byte marks the end of the text and is no data.
  if (!write_failed && (started || result->read == 0)) end_line();
  if (write_failed || !writer.Flush(&err)) {
    *fault = IoFault{err, output_name};
    return CopyStatus::kIoError;
  }
  return CopyStatus::kDone;
}

}  // namespace fk

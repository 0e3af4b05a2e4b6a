// Byte copy and line copy of one file.
#include "collector/copy.h"

#include <memory>

namespace fk {
namespace {

/// The end-of-text mark of DOS text files.
constexpr char kCtrlZ = '\x1A';

/// Buffered lines for the output file.
class LineWriter {
 public:
  explicit LineWriter(OutFile& out) : out_(out) {}
  bool Put(std::string_view line, int* err) {
    buf_.append(line);
    buf_.append("\r\n");
    return buf_.size() < kFlushAt || Flush(err);
  }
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
  std::unique_ptr<OutFile> out = fs.OpenOutput(output, false, &err);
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
  char block[kCopyBlock];
  for (;;) {
    long got = in->Read(block, sizeof block, &err);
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
  LineWriter writer(output);
  auto take = [&](std::string_view line) {
    ++result->read;
    if (!LineSelected(sel, line)) return true;
    ++result->taken;
    return writer.Put(line, &err);
  };
  std::string line;
  std::string chunk(64 * 1024, '\0');
  bool after_cr = false;  // an LF right after a CR ends no second line
  bool write_failed = false;
  for (;;) {
    long got = in->Read(chunk.data(), chunk.size(), &err);
    if (got < 0) {
      *fault = IoFault{err, input};
      return CopyStatus::kIoError;
    }
    if (got == 0) break;
    const char* p = chunk.data();
    const char* end = p + got;
    while (p < end && !write_failed) {
      if (after_cr && *p == '\n') ++p;
      after_cr = false;
      const char* stop = p;
      while (stop < end && *stop != '\r' && *stop != '\n') ++stop;
      line.append(p, stop);
      if (stop == end) break;
      after_cr = *stop == '\r';
      write_failed = !take(line);
      line.clear();
      p = stop + 1;
    }
    if (write_failed) break;
  }
  // The text after the last line end is a line too; a file always has one.
  // A Ctrl-Z as the last byte marks the end of the text and is no data.
  if (!line.empty() && line.back() == kCtrlZ) line.pop_back();
  if (!write_failed && (!line.empty() || result->read == 0)) write_failed = !take(line);
  if (write_failed || !writer.Flush(&err)) {
    *fault = IoFault{err, output_name};
    return CopyStatus::kIoError;
  }
  return CopyStatus::kDone;
}

}  // namespace fk

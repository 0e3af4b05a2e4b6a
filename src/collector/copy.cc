// Byte copy and line copy of one file.
#include "collector/copy.h"

#include <memory>

namespace fk {
namespace {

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
  int64_t start = out_info.size;
  char block[kCopyBlock];
  for (;;) {
    long got = in->Read(block, sizeof block, &err);
    if (got < 0) {
      *fault = IoFault{err, input};
      return CopyStatus::kIoError;
    }
    if (got == 0) break;
    size_t put = out->Write(block, static_cast<size_t>(got), &err);
    result->bytes += static_cast<int64_t>(put);
    if (put != static_cast<size_t>(got)) break;
  }
  result->short_copy = result->bytes != in_info.size;
  result->total = start + result->bytes;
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
  if (!write_failed && (!line.empty() || result->read == 0)) write_failed = !take(line);
  if (write_failed || !writer.Flush(&err)) {
    *fault = IoFault{err, output_name};
    return CopyStatus::kIoError;
  }
  return CopyStatus::kDone;
}

}  // namespace fk
